#pragma once
// The program's command line: the game (windowed or headless) and its support sub-commands.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lanerunner {

struct ProgramOptions {
    bool headless = false;
    std::optional<int> frames;     // headless: frames to run; windowed: stop after that many
    std::uint64_t seed = 0;        // 0 means a seed taken from the clock
    std::optional<double> fixedDt; // fixed frame step in seconds (default 1/60 headless)
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> contentDir; // else found at start (app/ContentSearch.h)
    std::optional<std::string> deviceId;
    std::optional<std::string> date;             // YYYY-MM-DD: the device's local date the game sees
    std::optional<std::filesystem::path> script; // automation script; runs headless
    std::optional<std::filesystem::path> record; // the run's inputs are written there
    std::optional<std::filesystem::path> replay; // a recorded run played again; runs headless
    bool bot = false;                            // the bot plays (app/BotPlayer.h)
    bool botIdle = false;                        // the bot only starts a run and stays on its game over
    std::optional<double> soak;                  // game minutes of a soak run (app/automation/Soak.h); headless
    // The ad network, "house" or "failing"; else the settings' one in a window, "failing" headless.
    std::optional<std::string> ads;
    // The window and pictures (app/WindowedRun.cpp).
    int windowWidth = 540; // portrait, as on a phone
    int windowHeight = 960;
    bool windowGiven = false; // --window: a window of that size for this run, whatever the settings say
    bool fullscreen = false;
    std::optional<std::filesystem::path> screenshot; // PNG of the last frame
    bool drawAll = false;  // headless with a screenshot: every frame drawn offscreen, not only the last
    bool demo = false;     // the renderer's test scene instead of the game
    bool uncapped = false; // no vertical sync or frame cap (for measuring)
    // "auto", "high", "medium" or "low": the 3D scene's quality for this run, whatever the setting.
    std::optional<std::string> quality;
    bool resetConsent = false;  // the startup flow asks again (its answers forgotten)
    bool resetSettings = false; // the player's settings go back to their defaults
};

struct ParseResult {
    std::optional<ProgramOptions> options; // set when the program should go on
    int exitCode = 0;                      // when not set: 0 after --help, 2 after a bad command line
};

ParseResult parseCommandLine(int argc, char** argv);

} // namespace lanerunner
