#pragma once
// The language choice: one button per language the game ships, each named in its own language and
// written in that language's font; choosing one makes it the game's language and reports its code.
#include "game/startup/OVT_DialogBase.h"
#include "game/startup/OVT_DialogRoot.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Font;
class Material;
class SceneObject;
class TextLabel;
} // namespace engine

namespace Overture {

struct AvailableLanguage {
    std::string code;                   // "en"
    std::string name;                   // in its own language: "English"
    std::shared_ptr<engine::Font> font; // none: the default font
    std::shared_ptr<engine::Material> fontMaterial;
};

class OVT_LangButton : public engine::Component {
public:
    void SetData(const std::string& locStr, const AvailableLanguage& language);

    engine::TextLabel* label = nullptr; // the first label on the button unless set
    AvailableLanguage font;
};

class OVT_LanguageSelect : public OVT_DialogRoot {
public:
    void SetData(std::shared_ptr<const OVT_DialogBase> desc, std::shared_ptr<const OVT_DialogStyle> style) override;
    void childClick(const OVT_LangButton& button);
    void childClick(const std::string& code);

    // Builds one language button (an object with an OVT_LangButton and a Button) under the view.
    std::function<engine::SceneObject&(OVT_LanguageSelect&, const AvailableLanguage&, int index)> buttonTemplate;
    // Every language the game ships, in the tables' order: filled by SetData.
    std::vector<AvailableLanguage> languages;
    engine::TextLabel* titleText = nullptr;
    std::string chosenLocale;
    std::shared_ptr<const OVT_Dialog_Language> desc;

private:
    std::vector<AvailableLanguage> availableLanguages();
    void CreateButton(const AvailableLanguage& language, int index);
};

} // namespace Overture
