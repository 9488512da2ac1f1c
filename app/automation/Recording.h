#pragma once
// A run's inputs, kept so that the run can be played again: the seed, every frame's time step and
// every input event with the number of frames that had started when it was queued, and the script
// commands that change the game without input (scene, set, prefs set) with theirs. Played back on
// the same program and a data folder in the same state, the run goes the same way: the game draws
// its randomness from the seed and its time from the frame steps, and sees the same input in the
// same frames. The state at the end (what `dump` gives) is kept too, so a replay can check itself.
//
// The file is text, one record a line (numbers that must come back exactly as C hex floats):
//   lanerunner-recording 1
//   seed 42
//   screen 540 960                             the screen at the start
//   ads house                                  the ad network, when not the failing one
//   frame 0x1.1111111111111p-6                 the next frame's step, in seconds
//   event 3 KeyDown 0x0p+0 0x0p+0 0 0 0 Left   frames started, type, x, y, finger, width, height, key
//   command 0 scene main                       frames started, the script line
//   end {"scene": "main", ...}
#include "engine/core/Clock.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Input;
class World;
} // namespace engine

namespace lanerunner {

struct Recording {
    struct Event {
        std::uint64_t framesStarted;
        engine::InputEvent event;
        std::string command; // when not empty, a script line instead of the input event
        int line = 0;        // its line in the file it was read from
    };
    std::uint64_t seed = 0;
    int screenWidth = 540;
    int screenHeight = 960;
    std::string ads = "failing"; // the ad network the run had (ProgramOptions::ads)
    std::vector<double> frameSeconds;
    std::vector<Event> events; // in the order they were queued
    nlohmann::json endState;   // null until the run has ended (always set in a recording read back)

    void write(std::ostream& out) const;
    // The recording, or why the text is not one: a malformed line, a command other than the four
    // a recording holds (scene, set, prefs set, bot), or no end state (a file cut short).
    static std::variant<Recording, std::string> read(std::istream& in);

    // Sets the screen, then runs every recorded frame with its events queued and its commands run
    // (by `command`) where they were; a command that returns false stops it, and it returns false.
    // The world must run on a ReplayClock of frameSeconds and the recorded seed.
    bool playBack(engine::World& world, engine::Input& input, const std::function<bool(const Event&)>& command) const;
};

// Records into a Recording: wraps the world's clock and listens to its Input's queue.
class InputRecorder {
public:
    explicit InputRecorder(std::uint64_t seed) { recording_.seed = seed; }
    // The clock to give the world: `inner`, with every step it gives kept.
    std::unique_ptr<engine::Clock> wrap(std::unique_ptr<engine::Clock> inner);
    // Keeps the screen as it stands now and every event queued from now on.
    void listenTo(engine::Input& input);
    // Keeps a script line that changes the game without input, where it ran.
    void command(const std::string& line);
    Recording& recording() { return recording_; }

private:
    Recording recording_;
};

// Gives the recorded steps one by one; after the last it repeats it (the replay stops before).
class ReplayClock : public engine::Clock {
public:
    explicit ReplayClock(std::vector<double> steps) : steps_(std::move(steps)) {}
    double nextFrameSeconds() override;

private:
    std::vector<double> steps_;
    size_t next_ = 0;
};

// The top-level keys where two dumps differ (empty: the same state).
std::vector<std::string> differingKeys(const nlohmann::json& a, const nlohmann::json& b);

} // namespace lanerunner
