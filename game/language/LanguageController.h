#pragma once
// The font of each language. The controller keeps the table from locale code to font and font
// material, follows the localisation's selected locale and announces the entry of the newly
// selected one; each responder puts that font on its own text label. Texts are switched by the
// labels' localisers, apart from this.
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/l10n/Localization.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Font;
class Material;
class TextLabel;
} // namespace engine

namespace Overture {

struct LanguageWithFont {
    std::string locale;                             // "en", "zh_Hans"
    std::shared_ptr<engine::Font> font;             // none: the UI's default font
    std::shared_ptr<engine::Material> fontMaterial; // none: the label's own
};

using LanguageChangedEvent = engine::Event<const LanguageWithFont&>;

class LanguageController : public engine::Singleton<LanguageController> {
public:
    static constexpr const char* kTypeName = "LanguageController";

    ~LanguageController() override;

    void SelectedLocaleChanged(const std::string& locale);
    std::optional<LanguageWithFont> GetFont(const std::string& locale) const;

    const std::optional<LanguageWithFont>& CurrentLanguage() const { return currentLanguage_; }
    void setCurrentLanguage(std::optional<LanguageWithFont> language) { currentLanguage_ = std::move(language); }

    // Its start step, run at most once: by the frame, or earlier by a responder that starts first.
    void startOnce();

    std::vector<LanguageWithFont> languageFonts;
    LanguageChangedEvent LanguageChanged;
    engine::TextReference languageName{"language.name", {}, {}};

private:
    // Replaces the base's step: the controller lives and dies with its scene.
    void onCreate() override;
    void onStart() override { startOnce(); }
    void onDestroy() override { unsubscribe(); }
    void unsubscribe();

    std::optional<LanguageWithFont> currentLanguage_;
    bool started_ = false;
    engine::Localization* localization_ = nullptr;
    engine::Event<const std::string&>::Id listener_ = 0;
};

class LanguageResponder : public engine::Component {
public:
    void LanguageChanged(const LanguageWithFont& language);

    engine::TextLabel* textLabel = nullptr;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    engine::Ref<LanguageController> controller_; // the one listened to
    bool started_ = false;
    LanguageChangedEvent::Id listener_ = 0;
};

} // namespace Overture
