#pragma once
// The language the player chose, kept in the plain preferences under "Language" (where the startup
// flow's language question stores its answer), and applied to the whole game at once: every
// localised label and every label's font follow the selected locale.
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace Overture {

inline constexpr std::string_view kLanguageKey = "Language";

// Selects the stored language, if one is stored and shipped; English otherwise.
void applyStoredLanguage(engine::World& world);
// Selects a shipped language and stores it; false (nothing changes) for another code.
bool chooseLanguage(engine::World& world, std::string_view code);

} // namespace Overture
