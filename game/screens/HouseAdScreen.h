#pragma once
// The house ads of the local ad network: what they promote (the missions the player has not
// finished yet) and the full-screen panel that shows one over whatever is on screen, above every
// other canvas, until its close button is pressed or 5 s of real time have passed (paused games
// included). The panel is part of the scene it is shown in: a scene change closes it.
#include "engine/core/Component.h"
#include "engine/services/HouseAdNetwork.h"

#include <vector>

namespace engine {
class TextLabel;
class World;
} // namespace engine

namespace game {

class HouseAdPanel : public engine::Component {
public:
    static constexpr float kShownSeconds = 5;

    engine::HouseAdReport report;
    engine::TextLabel* countdown = nullptr; // "Closes in 5"

    void onFrame() override;
    void onDestroy() override;
    void Close();

private:
    float shownFor_ = 0;
    bool closed_ = false;
};

// One ad per unfinished mission, in the missions' order; none once every mission is paid.
std::vector<engine::HouseAd> houseAdCatalogue();

// Shows the ad in the world's current scene; false while another one is on screen.
bool presentHouseAd(engine::World& world, const engine::HouseAd& ad, engine::HouseAdReport report);

} // namespace game
