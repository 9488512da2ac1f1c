#pragma once
// The bot that plays the game by itself (`bot on` in scripts, --bot on the command line): in a run
// it hands the lane bot's swipe (game/track/LaneBot: what lies ahead in each lane) to the runner
// every frame, as the swipe recogniser would; in the startup flow it answers as a consenting adult
// (born 30 years ago, accepting each dialog, keeping the first language); on the menu it presses
// Play and after a game over Restart, through the Input system like a player's click, so a bot can
// play for hours.
// Its decisions come from the game's state alone, so a recorded run with the bot replays the same.
#include "engine/core/System.h"

namespace engine {
class SceneObject;
}

#include <glm/vec2.hpp>
#include <optional>

namespace lanerunner {

class BotPlayer : public engine::System {
public:
    void setOn(bool on) { on_ = on; }
    // Off: it answers the startup flow and presses Play but neither steers nor restarts, so a run
    // ends at its first obstacle and stays on the game-over screen (to measure that screen).
    void setSteers(bool steers) { steers_ = steers; }
    bool on() const { return on_; }
    int swipesMade() const { return swipes_; }
    int buttonsPressed() const { return presses_; }

    // After everything moved this frame: what the bot does takes effect in the next frame.
    void onRender(engine::World& world) override;

private:
    void play(engine::World& world);
    void pressButtons(engine::World& world);
    bool answerFlow(engine::World& world);
    bool press(engine::World& world, engine::SceneObject& object);

    bool on_ = false;
    bool steers_ = true;
    int swipes_ = 0;
    int presses_ = 0;
    std::optional<glm::vec2> held_; // a press made last frame, released this frame
};

} // namespace lanerunner
