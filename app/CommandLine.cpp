/*
 * Turns the program's arguments into a ProgramOptions, or into an exit code when the program
 * should stop. The flags are bound to the fields of one options object; the parser checks each
 * value alone and fills them in, then the flags that imply a headless run set `headless`, and last
 * the combinations are checked. That order matters, as the combination rules read the final
 * `headless`. A refusal goes to the error stream with the help text and gives code 2.
 */
#include "app/CommandLine.h"

#include "engine/core/DeviceCalendar.h"

#include "app/WindowedRun.h"
#include "engine/core/Time.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <sstream>

namespace lanerunner {

namespace {

// A stream prints 0.0001 where std::to_string would give 0.000100, which keeps the ranges short in
// the help and the refusals.
template <class T>
std::string plainNumber(T value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

template <class T>
std::string rangeText(T low, T high) {
    return plainNumber(low) + " to " + plainNumber(high);
}

// A decimal whole number from `low` to `high`, with the flag's range in the refusal. The text is
// given on in plain form, as the option's own conversion would read "010" as octal 8.
template <class T>
CLI::Validator wholeNumberIn(T low, T high) {
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            T value{};
            // from_chars skips no spaces, takes no plus sign and stops at the first character it
            // cannot use: "12x" leaves `end` before the text's end and is refused. A value too
            // large for T sets `error` and is refused too.
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            const bool whole = error == std::errc() && end == text.data() + text.size();
            if (whole && value >= low && value <= high) {
                // The rewritten text reaches the option because callers attach this with
                // transform(), not check(): "010" goes on as "10".
                text = std::to_string(value);
                return {};
            }
            return "must be a whole number from " + rangeText(low, high) + ", not " + text;
        },
        "INT " + rangeText(low, high));
}

// A finite decimal number from `low` to `high`, with the flag's range in the refusal. NaN would pass
// any comparison-only check, and hexadecimal ("0x10") is no decimal number here.
CLI::Validator decimalIn(double low, double high, const std::string& unit, const std::string& typeName) {
    return CLI::Validator(
        [low, high, unit](std::string& text) -> std::string {
            double value = 0;
            // The default format reads "0x10" as 0 and stops at the x, so the end test refuses it;
            // "inf" and "nan" do parse, and isfinite turns them away.
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            const bool number = error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
            if (number && value >= low && value <= high) return {};
            return "must be a number of " + unit + " from " + rangeText(low, high) + ", not " + text;
        },
        typeName + " " + rangeText(low, high));
}

// CLI11 keeps references to the fields of `o` and writes them during parse, so `o` must stay in
// place until then. An option not given leaves its optional empty, which is how conflictOf and the
// run tell it from a given one.
void addGameOptions(CLI::App& app, ProgramOptions& o) {
    app.add_flag("--headless", o.headless, "Run without a window, sound or real clock");
    app.add_option("--frames", o.frames, "Number of frames to run, then exit")
        ->transform(wholeNumberIn(1, std::numeric_limits<int>::max()));
    app.add_option("--seed", o.seed, "Seed of the random generator (0: from the clock)")
        ->transform(wholeNumberIn<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
    app.add_option("--fixed-dt", o.fixedDt, "Fixed frame step in seconds")
        ->check(decimalIn(1e-4, engine::Time::kMaxFrameSeconds, "seconds", "SECONDS"));
    app.add_option("--data-dir", o.dataDir, "Folder of the saved data and the log");
    app.add_option("--content", o.contentDir, "Folder of the game's content (default: the installed one)");
    app.add_option("--device-id", o.deviceId, "Device identifier that binds the saved data");
    // Checked here but kept as text: assembleWorld parses it again and dereferences the result
    // without a test, so a bad date has to stop at this point.
    app.add_option("--date", o.date, "The device's local date the game sees, YYYY-MM-DD (default: the machine's)")
        ->check([](const std::string& text) -> std::string {
            return engine::DeviceCalendar::parseIsoDate(text) ? "" : "not a date of the form YYYY-MM-DD: " + text;
        });
    app.add_option("--script", o.script, "Run an automation script (implies --headless)")->check(CLI::ExistingFile);
    app.add_flag("--reset-consent", o.resetConsent,
                 "Forget the answers of the startup dialogs (age, terms, ads, language): they are asked again");
    app.add_flag("--reset-settings", o.resetSettings,
                 "Put the settings (sound volumes, fullscreen, vertical sync, reduced motion, steering keys) back to "
                 "their defaults");
    app.add_flag("--bot", o.bot, "The bot plays: runs, and Play and Restart on the menu and after a game over");
    app.add_flag("--bot-idle", o.botIdle,
                 "The bot answers the startup questions and presses Play, then neither steers nor restarts: "
                 "the run stays on its game-over screen (for measuring)");
    app.add_option("--soak", o.soak,
                   "Soak run: the bot plays headless for this many game minutes; fails on error lines, "
                   "memory growth or slow frames")
        ->check(decimalIn(0.01, 24.0 * 60, "minutes", "MINUTES"));
    app.add_option("--ads", o.ads,
                   "Ad network: house (the game's own ads) or failing (every load fails); "
                   "default: the settings' one in a window, failing headless")
        ->check(CLI::IsMember({"house", "failing"}));
    app.add_option("--record", o.record, "Write the run's inputs, frame steps and seed to this file");
    app.add_option("--replay", o.replay, "Play a recorded run again (implies --headless; then --script, if given)")
        ->check(CLI::ExistingFile);
}

// Combinations the program could only honour in part; refused rather than quietly changed.
std::optional<std::string> conflictOf(const ProgramOptions& o) {
    // The optionals are tested for being given, not for their value. The first rule that matches
    // gives the message, so the order picks which one the user sees.
    if (o.script && o.frames) return "--frames does not go with --script: the script says how many frames run";
    if (!o.headless && o.fixedDt) return "--fixed-dt needs --headless: a window runs on the real clock";
    if (o.headless && o.fullscreen) return "--fullscreen does not go with --headless";
    if (o.drawAll && !(o.headless && o.screenshot)) return "--draw-all needs --headless and --screenshot";
    if (o.soak && (o.script || o.replay || o.frames || o.screenshot || o.fixedDt || o.ads)) {
        return "--soak goes only with --data-dir, --device-id, --seed, --window and --record";
    }
    if (o.botIdle && (o.bot || o.record || o.replay || o.soak || o.script)) {
        return "--bot-idle goes without --bot, --record, --replay, --soak and --script";
    }
    // By now `headless` is set for a replay, so --fixed-dt gets past the window rule above and
    // meets the recording's own message. A seed of 0 counts as not given, so --seed 0 passes.
    // --script may go along, and runs after the replay.
    if (o.replay) {
        if (o.record) return "--record does not go with --replay";
        if (o.frames) return "--frames does not go with --replay: the recording says how many frames run";
        if (o.fixedDt) return "--fixed-dt does not go with --replay: the recording holds every frame's step";
        if (o.seed != 0) return "--seed does not go with --replay: the recording holds the seed";
        if (o.date) return "--date does not go with --replay: the recording holds the date";
        if (o.bot) return "--bot does not go with --replay: the recording holds when the bot played";
        if (o.ads) return "--ads does not go with --replay: the recording holds the ad network";
    }
    if (o.screenshot && !o.headless && !o.frames) {
        return "--screenshot in a window needs --frames, to know which frame to keep";
    }
    return std::nullopt;
}

} // namespace

ParseResult parseCommandLine(int argc, char** argv) {
    CLI::App app{"Lane Runner: a three-lane endless runner", "lanerunner"};
    ProgramOptions options;
    addGameOptions(app, options);
    addWindowOptions(app, options);
    app.footer("Support tool for the saved data: lanerunner prefs --help");
    // CallForHelp derives from ParseError, so it must be caught first; otherwise --help would
    // print to the error stream and end with code 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::cerr << "lanerunner: " << e.what() << "\n" << app.help();
        return {std::nullopt, 2};
    }
    // Set before the conflict check: --script with --fixed-dt 0.02 is then accepted, while
    // --script with --fullscreen is refused as a headless run.
    if (options.script || options.replay || options.soak) options.headless = true;
    if (auto conflict = conflictOf(options)) {
        std::cerr << "lanerunner: " << *conflict << "\n" << app.help();
        return {std::nullopt, 2};
    }
    return {options, 0};
}

} // namespace lanerunner
