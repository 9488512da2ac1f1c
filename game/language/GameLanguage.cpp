/*
 * Moves the language choice between the preferences and the world's Localization.
 * applyStoredLanguage carries the stored code into the selected locale; chooseLanguage carries a
 * new code into the locale and then into the store. Without a PreferencesService nothing is
 * restored or stored, but a language can still be chosen.
 */
#include "game/language/GameLanguage.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesService.h"

namespace Overture {

namespace {

engine::Localization& localization(engine::World& world) {
    return LR_PRESENT(world.system<engine::Localization>(), "the world's Localization");
}

} // namespace

void applyStoredLanguage(engine::World& world) {
    const auto* prefs = world.system<engine::PreferencesService>();
    if (!prefs || !prefs->preferences().hasKey(kLanguageKey)) return;
    const std::string code = prefs->preferences().getString(kLanguageKey);
    if (!localization(world).setSelectedLocale(code))
        world.log().info("the stored language " + code + " is not shipped; keeping " +
                         localization(world).selectedLocale());
}

bool chooseLanguage(engine::World& world, std::string_view code) {
    // The locale goes first, so a refused code is not stored over a good one.
    if (!localization(world).setSelectedLocale(code)) return false;
    if (const auto* prefs = world.system<engine::PreferencesService>()) {
        try {
            prefs->preferences().setString(kLanguageKey, std::string(code));
        } catch (const std::exception& e) {
            world.log().error("the chosen language is not kept: " + std::string(e.what()));
        }
    }
    // Also true when storing failed, since the language has been switched all the same.
    return true;
}

} // namespace Overture
