// Gold and the best distance outlive the program: two launches on one data folder, each with its
// own store and world, as the program opens them.
#include "engine/core/World.h"
#include "game/GameWorld.h"
#include "game/run/GameControll.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ProtectedStore.h"
#include "game/run/RunStateFields.h"
#include "game/runner/Controller.h"
#include "tests/support/TestContent.h"

#include "engine/ui/TextLabel.h"
#include "tests/engine/storage/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace game {
namespace {

// One launch: the store on `folder`, the run scene, `play`, then everything closed again. The
// store's error lines are added to `storeErrors` when given.
void launch(const std::filesystem::path& folder, const std::function<void(engine::World&)>& play,
            std::vector<std::string>* storeErrors = nullptr) {
    restoreFirstRunState();
    engine::Log log;
    log.setStderr(false);
    engine::LogCapture capture(log);
    struct Collect {
        engine::LogCapture& from;
        std::vector<std::string>* to;
        ~Collect() {
            if (to) to->insert(to->end(), from.errors.begin(), from.errors.end());
        }
    } collect{capture, storeErrors};
    ProtectedStore store({folder, std::string("persistence-device")}, testing_support::gameSettings().protectedStore,
                         log);
    GamePlatform platform;
    platform.openPreferences = [&store](engine::Log& worldLog) -> engine::Preferences& {
        worldLog.setStderr(false);
        return store.preferences();
    };
    GameWorld game(std::move(platform), testing_support::gameSettings(), testing_support::gameContent());
    engine::World& world = game.world();
    world.loadScene("main");
    world.runFrame();
    play(world);
    restoreFirstRunState();
}

TEST(RunPersistence, GoldAndBestDistanceAreThereAtTheNextLaunch) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("lanerunner-persistence-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    launch(folder, [](engine::World& world) {
        ProtectedPrefs::SetInt("Coins", 100);
        world.loadScene("main"); // the run reads the balance at its start
        world.runFrame();
        GameControll::coin = 7;
        Controller::Distance = 64;
        Controller::iDie = true;
        world.runFrame();
    });
    launch(folder, [](engine::World& world) {
        EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 107);
        EXPECT_EQ(ProtectedPrefs::GetFloat("HighScore"), 64);
        Controller::Distance = 20;
        Controller::iDie = true;
        world.runFrame();
        auto* best = world.findByName("goBScore")->getComponent<engine::TextLabel>();
        EXPECT_EQ(best->text(), "640");
    });
    std::filesystem::remove_all(folder);
}

// The disk is full at game over: the gold of the run is kept and written at exit, and the failure
// is logged once with the database file.
TEST(RunPersistence, GoldOfARunEndingOnAFullDiskIsWrittenAtExit) {
    const auto folder = std::filesystem::temp_directory_path() / ("lanerunner-full-disk-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    std::vector<std::string> errors;
    launch(
        folder,
        [](engine::World& world) {
            ProtectedPrefs::SetInt("Coins", 100);
            world.loadScene("main");
            world.runFrame();
            GameControll::coin = 7;
            Controller::Distance = 64;
            testing_support::FileSizeLimit full(0);
            Controller::iDie = true;
            world.runFrame();
            EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 107);
        },
        &errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((folder / engine::SqlitePreferences::kFileName).string()), std::string::npos) << errors[0];
    launch(folder, [](engine::World&) {
        EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 107);
        EXPECT_EQ(ProtectedPrefs::GetFloat("HighScore"), 64);
    });
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace game
