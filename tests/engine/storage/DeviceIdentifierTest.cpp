#include "engine/storage/DeviceIdentifier.h"
#include "tests/engine/storage/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(DeviceIdentifier, TheMachineIdWhenThereIsOne) {
    testing_support::TempFolder folder;
    const auto machineId = folder.path() / "machine-id";
    std::ofstream(machineId) << "3d1219c7c4c5404aaa1f6d2a48adfda4\n";
    EXPECT_EQ(engine::deviceIdentifier(folder.path(), {folder.path() / "absent", machineId}),
              "3d1219c7c4c5404aaa1f6d2a48adfda4");
    EXPECT_FALSE(fs::exists(folder.path() / engine::kDeviceIdFileName));
}

TEST(DeviceIdentifier, WithoutAMachineIdARandomOneIsMadeOnceAndKept) {
    testing_support::TempFolder folder;
    const auto notAnId = folder.path() / "machine-id";
    std::ofstream(notAnId) << "uninitialized\n";
    const std::string first = engine::deviceIdentifier(folder.path(), {notAnId});
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(engine::deviceIdentifier(folder.path(), {notAnId}), first);

    testing_support::TempFolder otherMachine;
    EXPECT_NE(engine::deviceIdentifier(otherMachine.path(), {}), first);
}

} // namespace
