/*
 * Checks where the device identifier comes from: the first usable machine-id file among the paths
 * given as third argument, else the identifier kept in the data folder, else a new random one
 * stored there. Each test uses its own temporary folder and candidate paths, so the id of the real
 * machine plays no part. A second call on the same folder shows whether the first result was kept.
 */
#include "engine/storage/DeviceIdentifier.h"
#include "engine/core/Log.h"
#include "tests/engine/storage/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(DeviceIdentifier, TheMachineIdWhenThereIsOne) {
    testing_support::TempFolder folder;
    engine::Log log;
    const auto machineId = folder.path() / "machine-id";
    std::ofstream(machineId) << "3d1219c7c4c5404aaa1f6d2a48adfda4\n";
    // The first candidate does not exist and is passed over; the newline that ends the second is
    // not part of the result.
    EXPECT_EQ(engine::deviceIdentifier(folder.path(), log, {folder.path() / "absent", machineId}),
              "3d1219c7c4c5404aaa1f6d2a48adfda4");
    EXPECT_FALSE(fs::exists(folder.path() / engine::kDeviceIdFileName));
}

TEST(DeviceIdentifier, WithoutAMachineIdARandomOneIsMadeOnceAndKept) {
    testing_support::TempFolder folder;
    engine::Log log;
    const auto notAnId = folder.path() / "machine-id";
    std::ofstream(notAnId) << "uninitialized\n";
    const std::string first = engine::deviceIdentifier(folder.path(), log, {notAnId});
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    // A value made afresh would differ, so equality shows that the first call stored its result.
    EXPECT_EQ(engine::deviceIdentifier(folder.path(), log, {notAnId}), first);

    testing_support::TempFolder otherMachine;
    EXPECT_NE(engine::deviceIdentifier(otherMachine.path(), log, {}), first);
}

// Saved progress is bound to whatever the file held: it is kept aside, never overwritten.
TEST(DeviceIdentifier, AKeptFileThatIsNoIdentifierIsMovedAsideWithOneErrorLine) {
    // The second text has the right length but upper-case digits, and the third is an empty file:
    // both count as damaged too.
    for (const std::string text : {"not an identifier\n", "3D1219C7C4C5404AAA1F6D2A48ADFDA4\n", ""}) {
        SCOPED_TRACE(text);
        testing_support::TempFolder folder;
        const auto kept = folder.path() / engine::kDeviceIdFileName;
        std::ofstream(kept) << text;
        engine::Log log;
        log.setStderr(false);
        engine::LogCapture capture(log);

        const std::string id = engine::deviceIdentifier(folder.path(), log, {});
        EXPECT_EQ(id.size(), 32u);

        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            // rfind from position 0 can match only at the start, so this is a prefix test.
            if (entry.path().filename().string().rfind("device-id.damaged-", 0) == 0) aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        std::ifstream in(aside[0]);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
        ASSERT_EQ(capture.errors.size(), 1u);
        EXPECT_NE(capture.errors[0].find(aside[0].string()), std::string::npos) << capture.errors[0];
        EXPECT_NE(capture.errors[0].find("--device-id"), std::string::npos) << capture.errors[0];
        EXPECT_EQ(engine::deviceIdentifier(folder.path(), log, {}), id);
    }
}

} // namespace
