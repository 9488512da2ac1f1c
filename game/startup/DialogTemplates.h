#pragma once
// The object templates the flow viewer makes its views from: the standard dialog, the age gate, the
// language choice and the menu of a nested flow, each a panel over the screen in the canvas units
// of the 1080 x 1920 reference screen.
#include <string_view>

namespace engine {
class World;
}

namespace Overture {

class OVT_FlowViewer;

inline constexpr std::string_view kStandardDialogTemplate = "OVT_Dialog";
inline constexpr std::string_view kAgeGateTemplate = "OVT_AgeGate";
inline constexpr std::string_view kLanguageTemplate = "OVT_LanguageSelect";
inline constexpr std::string_view kMenuTemplate = "OVT_FlowMenu";

void defineDialogTemplates(engine::World& world);

// Gives a viewer the game's dialog templates and the system browser for its links.
void useGameDialogs(engine::World& world, OVT_FlowViewer& viewer);

} // namespace Overture
