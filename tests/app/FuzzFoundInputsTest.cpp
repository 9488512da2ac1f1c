// Inputs the fuzz targets (fuzz/, tools/fuzz) found faults with, kept in tests/fixtures/fuzz/<target>/:
// each must now be refused cleanly. The sanitizer build catches what a plain build would let by.
#include "app/SettingsLoader.h"
#include "app/automation/Recording.h"
#include "app/automation/Script.h"
#include "engine/anim/ClipFile.h"
#include "engine/render/ModelFile.h"
#include "game/startup/FlowRecords.h"
#include "game/track/SegmentTemplate.h"
#include "tests/support/FileText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>

namespace lanerunner {
namespace {

// Refused as the loaders promise: with a std::runtime_error naming the file.
template <class Load>
bool throwsRuntimeError(Load load) {
    // Only std::runtime_error and types derived from it count as a refusal. Any other exception
    // passes through to the test and fails it, and a load that returns normally gives false.
    try {
        load();
    } catch (const std::runtime_error&) {
        return true;
    }
    return false;
}

// Each name in the table is also a fixture folder: a file in fuzz/clips goes to the "clips"
// lambda, which returns true only when the parser refuses it.
TEST(FuzzFoundInputs, AreRefusedCleanly) {
    const std::pair<const char*, std::function<bool(const std::string&)>> targets[] = {
        {"recording",
         [](const std::string& text) {
             std::istringstream in(text);
             // A refusal here is a returned value, not an exception: the result holds a
             // std::string in place of a recording.
             return std::holds_alternative<std::string>(Recording::read(in));
         }},
        {"script", [](const std::string& text) { return std::holds_alternative<ScriptError>(parseScript(text)); }},
        {"settings",
         [](const std::string& text) { return throwsRuntimeError([&] { parseSettings(text, "settings.json"); }); }},
        {"clips",
         [](const std::string& text) {
             return throwsRuntimeError([&] { engine::ClipFile::parse(text, "rigs/found.json"); });
         }},
        {"models",
         [](const std::string& bytes) {
             return throwsRuntimeError([&] {
                 // The span views the string's own bytes without a copy, and its explicit length
                 // keeps zero bytes inside a binary file from ending it early.
                 engine::ModelFile::parse(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                                          "models/found.glb");
             });
         }},
        {"segments",
         [](const std::string& text) {
             return throwsRuntimeError([&] { game::parseSegment(text, "segments/found.seg", "found"); });
         }},
        {"flows",
         [](const std::string& text) {
             // This parser's refusal is a FlowRecordError, so the narrower catch accepts no other
             // kind of exception.
             try {
                 Overture::FlowRecords::parse(text, "flows/found.json");
             } catch (const Overture::FlowRecordError&) {
                 return true;
             }
             return false;
         }},
    };
    const auto root = std::filesystem::path(LANERUNNER_FIXTURES_DIR) / "fuzz";
    for (const auto& [target, refuses] : targets) {
        // Iterating over a folder that does not exist would throw, so a target without one is
        // passed over.
        if (!std::filesystem::exists(root / target)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(root / target)) {
            // EXPECT lets the remaining files run after one is accepted, and the path tells which
            // it was.
            EXPECT_TRUE(refuses(testing_support::fileText(entry.path()))) << entry.path();
        }
    }
}

} // namespace
} // namespace lanerunner
