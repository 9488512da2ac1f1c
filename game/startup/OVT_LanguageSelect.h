#pragma once
// The language choice: one button per language the game ships, each named in its own language;
// choosing one reports its locale code.
#include "game/startup/OVT_DialogBase.h"
#include "game/startup/OVT_DialogView.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
class SceneObject;
class TextLabel;
} // namespace engine

namespace Overture {

struct AvailableLanguage {
    std::string code; // "en"
    std::string name; // in its own language: "English"
};

class OVT_LanguageSelect : public OVT_DialogView {
public:
    void SetData(std::shared_ptr<const OVT_DialogBase> record, std::shared_ptr<const OVT_DialogStyle> style);
    void childClick(const std::string& code);

    // Builds one language button under the view, calling back with its code when pressed.
    std::function<void(OVT_LanguageSelect&, const AvailableLanguage&)> buttonTemplate;
    std::vector<AvailableLanguage> languages{{"en", "English"}};
    engine::Image* background = nullptr;
    engine::TextLabel* titleText = nullptr;
    std::shared_ptr<const OVT_Dialog_Language> desc;
    std::shared_ptr<const OVT_DialogStyle> finalStyle;
};

} // namespace Overture
