/*
 * Pairs the available locales with the font their script needs and hands the list to the language
 * controller. addLanguageController asks the world's LanguageFonts for the table, which keeps
 * loaded fonts in fonts_ by locale code, so building the table again reuses them.
 */
#include "game/startup/LanguageFonts.h"

#include "engine/core/Fault.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Font.h"

namespace Overture {

std::vector<std::string> LanguageFonts::fontFiles(const std::string& locale) {
    // The faces of the collection: 0 Japanese, 1 Korean, 2 Simplified Chinese, 3 Traditional.
    if (locale == "ja") return {"NotoSansCJK-Regular.ttc#0", "DejaVuSans.ttf", "DroidSansFallbackFull.ttf"};
    if (locale == "zh_Hans") return {"NotoSansCJK-Regular.ttc#2", "DejaVuSans.ttf", "DroidSansFallbackFull.ttf"};
    // An empty list means the locale has no font of its own: table then loads nothing and leaves
    // the entry's font null.
    return {};
}

std::vector<LanguageWithFont> LanguageFonts::table(engine::Log& log) {
    std::vector<LanguageWithFont> entries;
    const engine::Localization* l10n = engine::Localization::current();
    if (!l10n) return entries;
    for (const auto& language : l10n->availableLocales()) {
        LanguageWithFont entry{language.code, nullptr, nullptr};
        if (const auto files = fontFiles(language.code); !files.empty()) {
            auto [it, added] = fonts_.try_emplace(language.code);
            // A failed load stays in the map as an empty entry, so later calls do not try it
            // again.
            if (added) it->second = engine::Font::loadSystem(files, log);
            entry.font = it->second; // none when no file opened: the default font then, logged
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

LanguageController& addLanguageController(engine::World& world) {
    auto& fonts = LR_PRESENT(world.system<LanguageFonts>(), "the world's LanguageFonts");
    auto& controller = world.createObject(LanguageController::kTypeName).addComponent<LanguageController>();
    controller.languageFonts = fonts.table(world.log());
    return controller;
}

} // namespace Overture
