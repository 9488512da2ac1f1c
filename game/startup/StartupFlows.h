#pragma once
// The flow records of the content, reachable from the world (world.system<StartupFlows>()) for the
// scenes that show a flow: the startup scene, and the menu's review of the answers.
#include "engine/core/System.h"
#include "game/startup/FlowRecords.h"

#include <string_view>

namespace engine {
class Preferences;
}

namespace Overture {

class StartupFlows : public engine::System {
public:
    static constexpr std::string_view kStartupFlow = "StartupFlow";  // the game's own flow
    static constexpr std::string_view kReviewMenu = "PrivacyReview"; // its answers, reviewed from the menu
    static constexpr std::string_view kShownKey = "OVTHasShown";

    explicit StartupFlows(FlowRecords flows) : records(std::move(flows)) {}

    // Forgets the stored answers of the startup flow, so that the next start asks again.
    void forgetAnswers(engine::Preferences& preferences) const;

    const FlowRecords records;
};

} // namespace Overture
