/*
 * Gives the languages that need their own typeface a font, and closes it while no label uses it.
 * The constructor makes one font object per such language, table() hands the same objects to the
 * language controller, and onInput closes unused ones after a scene is built. As the controller's
 * entries and fonts_ share each object, closing one acts on both.
 */
#include "game/language/LanguageFonts.h"

#include "engine/core/Fault.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLabel.h"

#include <set>

namespace Overture {

std::vector<std::string> LanguageFonts::fontFiles(const std::string& locale) {
    // The faces of the collection: 0 Japanese, 1 Korean, 2 Simplified Chinese, 3 Traditional.
    if (locale == "ja") return {"NotoSansCJK-Regular.ttc#0", "DejaVuSans.ttf", "DroidSansFallbackFull.ttf"};
    if (locale == "zh_Hans") return {"NotoSansCJK-Regular.ttc#2", "DejaVuSans.ttf", "DroidSansFallbackFull.ttf"};
    return {};
}

LanguageFonts::LanguageFonts(engine::Log& log) {
    const engine::Localization* l10n = engine::Localization::current();
    if (!l10n) return;
    // Opened when a label first shows the language (each missing file is logged then); a font none
    // of whose files opened leaves its labels to the default font.
    for (const auto& language : l10n->availableLocales())
        if (auto files = fontFiles(language.code); !files.empty())
            fonts_[language.code] = engine::Font::loadSystemOnFirstUse(std::move(files), log);
}

void LanguageFonts::onInput(engine::World& world) {
    // The search through the labels runs once per change of the count, not at each call.
    if (world.scenesBuilt() == scenesSeen_) return;
    scenesSeen_ = world.scenesBuilt();
    std::set<const engine::Font*> used;
    for (const engine::TextLabel* label : world.findComponents<engine::TextLabel>(true))
        used.insert(label->font().get());
    // A label with no font has put a null in the set, which matches no entry here.
    for (const auto& [code, font] : fonts_)
        if (font->opened() && !used.contains(font.get())) font->closeUntilNextUse();
}

std::vector<LanguageWithFont> LanguageFonts::table() const {
    std::vector<LanguageWithFont> entries;
    const engine::Localization* l10n = engine::Localization::current();
    if (!l10n) return entries;
    for (const auto& language : l10n->availableLocales()) {
        const auto font = fonts_.find(language.code);
        // A language without files, such as en, still gets an entry, with a null font: the
        // controller ignores a locale it has no entry for, and the labels would keep the previous
        // language's font.
        entries.push_back({language.code, font != fonts_.end() ? font->second : nullptr, nullptr});
    }
    return entries;
}

LanguageController& addLanguageController(engine::World& world) {
    auto& fonts = LR_PRESENT(world.system<LanguageFonts>(), "the world's LanguageFonts");
    auto& controller = world.createObject(LanguageController::kTypeName).addComponent<LanguageController>();
    // Filled in before the controller starts, since its start looks up the selected locale in this
    // table.
    controller.languageFonts = fonts.table();
    return controller;
}

} // namespace Overture
