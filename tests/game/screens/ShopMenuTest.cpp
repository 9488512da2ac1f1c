// The character shop on the real menu and run scenes: first start, buying, paging, selecting and
// dressing, the sword, the turning preview and the rewarded video's outcomes.
#include "game/screens/ShopMenu.h"

#include "engine/core/DeviceCalendar.h"
#include "engine/core/Log.h"
#include "engine/l10n/LongDate.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/VideoAds.h"
#include "engine/ui/Button.h"
#include "game/content/CharacterTable.h"
#include "game/look/CharacterLook.h"
#include "game/look/ModelLibrary.h"
#include "game/screens/CharRotate.h"
#include "game/screens/VideoAdScreen.h"
#include "tests/game/run/RunTestWorld.h"

#include <glm/gtc/quaternion.hpp>

#include <filesystem>
#include <fstream>
#include <map>

namespace game {
namespace {

using testing::RunTestWorld;

// A video-ad service that answers every show with the outcome set, and remembers its calls.
struct ScriptedVideoAds final : engine::VideoAds {
    // Held through a shared_ptr because the world takes ownership of the service. The test keeps
    // its own pointer to the record and can still read the counts once the service has been moved
    // away.
    struct Calls {
        std::vector<std::string> initialized;
        int shows = 0;
    };
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    engine::VideoAdOutcome outcome = engine::VideoAdOutcome::Finished;
    void initialize(const std::string& gameId) override { calls->initialized.push_back(gameId); }
    void showRewarded(ShowDone done) override {
        // The answer is given inside the call itself, before showRewarded returns, so the shop has
        // to cope with a callback that comes while it is still asking.
        ++calls->shows;
        done(outcome);
    }
};

// Hands out the call record before the service is given to the world. Pass null for calls, as by
// default, when the test looks only at the outcome.
std::unique_ptr<ScriptedVideoAds> scripted(engine::VideoAdOutcome outcome,
                                           std::shared_ptr<ScriptedVideoAds::Calls>* calls = nullptr) {
    auto ads = std::make_unique<ScriptedVideoAds>();
    ads->outcome = outcome;
    if (calls) *calls = ads->calls;
    return ads;
}

// The menu with today's gift paid, so only the shop moves the gold.
struct ShopWorld : RunTestWorld {
    // With no service passed, the world keeps the one tests run with, whose shows fail; see the
    // end of the local video test. The body runs after the base has built the world, so the
    // calendar can be asked there, and before a scene is loaded.
    explicit ShopWorld(std::unique_ptr<engine::VideoAds> videos = nullptr)
        : RunTestWorld(nullptr, buildStraightTrack, nullptr, std::move(videos)) {
        // The date comes from the world's own calendar, not the machine's clock, so the stored day
        // and the day the menu compares it with cannot differ.
        ProtectedPrefs::SetString("LastGiftDateTime",
                                  engine::formatLongDate(world.system<engine::DeviceCalendar>()->today()));
    }
    // Preferences a start should see must be stored before this call. The one frame gives the
    // scene's components time to start and dress the models.
    void open() {
        world.loadScene("menu");
        frames(1);
    }
    void openShop() {
        click("Characters");
        frames(1);
    }
    // Looked up again at each call, because the menu scene and the run scene each bring a shop of
    // their own. Don't keep the reference across a scene load.
    ShopMenu& shop() const { return *world.findComponent<ShopMenu>(true); }
    // A missing model, a model without a wardrobe and a wardrobe with nothing on all give an empty
    // string, so a comparison with a character's name fails with a message instead of crashing.
    std::string wearing(engine::SceneObject* model) const {
        const RunnerWardrobe* w = model ? wardrobeOf(*model) : nullptr;
        return w && w->wearing ? w->wearing->name : "";
    }
    // The shop's preview and the menu's runner are two models with a wardrobe each. Paging changes
    // the preview at once, while the menu's runner is dressed again when the shop closes, so tests
    // ask for them separately.
    std::string preview() const { return wearing(shop().PlayerMesh); }
    std::string menuRunner() const { return wearing(shop().PlayerMeshMenu); }
};

// Names are read from the shipped table, so renaming a character there breaks no test here.
std::string nameOf(int character) { return testing_support::gameContent().characters.character(character).name; }

// Nothing is stored but the gift's date, so this start counts as the first one. It must write
// ownership for the whole range 1 to 15 and the worn character, and then dress both models from
// that.
TEST(ShopMenu, FirstStartOwnsCharacterOneWearsItAndShowsItSelected) {
    ShopWorld t;
    t.open();
    EXPECT_EQ(ProtectedPrefs::GetInt("Character1", -1), 1);
    // The default of -1 tells a key written as 0 from one that was never written.
    for (int n = 2; n <= 15; ++n) EXPECT_EQ(ProtectedPrefs::GetInt("Character" + std::to_string(n), -1), 0) << n;
    EXPECT_EQ(ProtectedPrefs::GetInt("Player", -1), 1);
    EXPECT_EQ(t.menuRunner(), nameOf(1));
    t.openShop();
    EXPECT_TRUE(t.shown("characterStore"));
    EXPECT_FALSE(t.shown("mainPanel"));
    EXPECT_EQ(t.preview(), nameOf(1));
    EXPECT_TRUE(t.shown("selectBtn"));
    EXPECT_FALSE(t.shown("buyBtn"));
    EXPECT_EQ(t.text("selectButtonText"), "Selected");
}

// A stored Player marks a later start, even when its number is no character. Ownership is then
// left as found, and the stored number is not corrected: 16 stays 16 in the preferences while both
// models wear character 1.
TEST(ShopMenu, ALaterStartLeavesOwnershipAloneAndWearsTheStoredCharacterOrCharacterOne) {
    struct Case {
        int player;
        int worn;
    };
    // The numbers 0, 16 and -7 lie outside 1 to 15 and fall back to character 1. The numbers 1 and
    // 15 are the ends of the valid range.
    for (const Case c : {Case{3, 3}, Case{15, 15}, Case{2, 2}, Case{1, 1}, Case{0, 1}, Case{16, 1}, Case{-7, 1}}) {
        ShopWorld t;
        ProtectedPrefs::SetInt("Player", c.player);
        ProtectedPrefs::SetInt("Character5", 1);
        t.open();
        EXPECT_FALSE(ProtectedPrefs::HasKey("Character1")) << c.player; // missing, and left missing
        EXPECT_FALSE(ProtectedPrefs::HasKey("Character2")) << c.player;
        EXPECT_EQ(ProtectedPrefs::GetInt("Character5"), 1) << c.player;
        EXPECT_EQ(ProtectedPrefs::GetInt("Player"), c.player);
        EXPECT_EQ(t.menuRunner(), nameOf(c.worn)) << c.player;
        EXPECT_EQ(t.preview(), nameOf(c.worn)) << c.player;
    }
}

// A save without character 1 (older than its grant): its button says it is free, never a blank
// price or the one of the character shown before, and buying it costs nothing.
TEST(ShopMenu, CharacterOneNotOwnedIsShownAsFree) {
    ShopWorld t;
    ProtectedPrefs::SetInt("Player", 2);
    ProtectedPrefs::SetInt("Character2", 1);
    ProtectedPrefs::SetInt("Coins", 500);
    t.open();
    t.openShop();
    // The shop opens on the worn character 2, so one step left reaches character 1. The field numb
    // counts from 0 while characters count from 1, which makes character 1 number 0.
    t.click("lRow");
    t.frames(1);
    ASSERT_EQ(t.shop().numb, 0);
    EXPECT_TRUE(t.shown("buyBtn"));
    EXPECT_EQ(t.text("price"), "Free");
    // Two steps right pass character 2 and stop at character 3, whose price is 25 000. Coming back
    // then shows whether that text is left standing on character 1, which has no price of its own
    // to overwrite it.
    t.click("rRow");
    t.click("rRow");
    t.frames(1);
    EXPECT_EQ(t.text("price"), "25 000");
    t.click("lRow");
    t.click("lRow");
    t.frames(1);
    EXPECT_EQ(t.text("price"), "Free") << "not the price shown before";
    t.click("buyBtn");
    t.frames(1);
    EXPECT_EQ(ProtectedPrefs::GetInt("Character1"), 1);
    EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 500);
    EXPECT_TRUE(t.shown("selectBtn"));
}

// "Selected" is the worn character's state, not a button: it takes no press and looks it; the
// others owned are pressable.
TEST(ShopMenu, TheWornCharacterShowsSelectedAsAStateAndTheOthersAButton) {
    ShopWorld t;
    // Stored before the start without a Player key. The start still makes character 1 the worn
    // one, and the ownership set here has to survive it, or the select button would not show for
    // character 2.
    ProtectedPrefs::SetInt("Character2", 1);
    t.open();
    t.openShop();
    // One button serves whichever character is shown, so this reference stays good while paging
    // and only its state is read again.
    auto& select = *t.find("selectBtn")->getComponent<engine::Button>();
    EXPECT_EQ(select.state(), engine::UiControl::State::Selected);
    EXPECT_FALSE(select.acceptsPointer());
    t.click("rRow");
    t.frames(1);
    EXPECT_EQ(select.state(), engine::UiControl::State::Normal);
    t.click("selectBtn");
    t.frames(1);
    EXPECT_EQ(t.text("selectButtonText"), "Selected");
    EXPECT_EQ(select.state(), engine::UiControl::State::Selected);
}

// The cases sit around the price of character 2, 10 000. Exactly that much buys and leaves 0, one
// gold less buys nothing and takes nothing, and 25 000 leaves 15 000.
TEST(ShopMenu, BuyingTakesExactlyThePriceOrNothingAndTheSelectButtonFollows) {
    struct Case {
        int gold;
        int owned;
        int goldAfter;
    };
    for (const Case c : {Case{10000, 1, 0}, Case{9999, 0, 9999}, Case{25000, 1, 15000}}) {
        ShopWorld t;
        ProtectedPrefs::SetInt("Coins", c.gold);
        t.open();
        t.openShop();
        t.click("rRow");
        t.frames(1);
        EXPECT_EQ(t.text("price"), "10 000");
        EXPECT_TRUE(t.shown("buyBtn"));
        t.click("buyBtn");
        t.frames(1);
        EXPECT_EQ(ProtectedPrefs::GetInt("Character2"), c.owned) << c.gold;
        EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), c.goldAfter) << c.gold;
        // Exactly one of the two buttons shows: buy while the character is not owned, select once
        // it is. A refused purchase must leave the buy button standing.
        EXPECT_EQ(t.shown("selectBtn"), c.owned == 1) << c.gold;
        EXPECT_EQ(t.shown("buyBtn"), c.owned == 0) << c.gold;
        if (c.owned) {
            EXPECT_EQ(t.text("selectButtonText"), "Select");
        }
        EXPECT_EQ(ProtectedPrefs::GetInt("Player"), 1) << "buying is not selecting";
    }
}

// Walks the row from end to end. A step past either end must leave both the number and the preview
// where they are, not come round to the other side.
TEST(ShopMenu, TheArrowsStopAtTheFirstAndTheLastCharacterWithEveryPriceOnTheWay) {
    ShopWorld t;
    t.open();
    t.openShop();
    t.click("lRow");
    t.frames(1);
    EXPECT_EQ(t.shop().numb, 0);
    EXPECT_EQ(t.preview(), nameOf(1));
    const char* prices[] = {"10 000",  "25 000",  "35 000",  "50 000",  "70 000",  "90 000",  "100 000",
                            "115 000", "125 000", "135 000", "150 000", "199 000", "199 000", "199 000"};
    // Character 1 has no entry in the list, so character n finds its price at n - 2: character 2
    // at index 0 and character 15 at index 13. Thousands are set apart by a space, as the label
    // writes them.
    for (int n = 2; n <= 15; ++n) {
        t.click("rRow");
        t.frames(1);
        EXPECT_EQ(t.preview(), nameOf(n));
        EXPECT_EQ(t.text("price"), prices[n - 2]) << n;
    }
    t.click("rRow");
    t.frames(1);
    EXPECT_EQ(t.shop().numb, 14);
    EXPECT_EQ(t.preview(), nameOf(15));
}

TEST(ShopMenu, SelectingShowsSelectedNextFrameAndDressesTheMenuRunnerWhenTheShopCloses) {
    ShopWorld t;
    ProtectedPrefs::SetInt("Character8", 1);
    t.open();
    t.openShop();
    // The shop opens on character 1, number 0, so seven steps right reach number 7, which is
    // character 8.
    for (int i = 0; i < 7; ++i) t.click("rRow");
    t.frames(1);
    EXPECT_EQ(t.text("selectButtonText"), "Select");
    t.click("selectBtn");
    // The choice is stored by the press itself, so it is checked before a frame runs. The button's
    // text follows in the next frame, which is why that check comes after one.
    EXPECT_EQ(ProtectedPrefs::GetInt("Player"), 8);
    t.frames(1);
    EXPECT_EQ(t.text("selectButtonText"), "Selected");
    EXPECT_EQ(t.menuRunner(), nameOf(1)) << "dressed when the shop closes";
    // This is the preview's own wardrobe, already dressed while paging. The shop's own kruk, cap
    // and spectate are looked at further down, after the shop has closed.
    const RunnerWardrobe& preview = *wardrobeOf(*t.shop().PlayerMesh);
    EXPECT_TRUE(preview.kruk->activeSelf() && preview.cap->activeSelf()) << "character 8 wears the cap";
    t.click("isMenuOff");
    t.frames(1);
    EXPECT_FALSE(t.shown("characterStore"));
    EXPECT_TRUE(t.shown("mainPanel"));
    EXPECT_EQ(t.menuRunner(), nameOf(8));
    EXPECT_TRUE(t.shop().kruk->activeSelf());
    EXPECT_TRUE(t.shop().cap->activeSelf());
    EXPECT_FALSE(t.shop().spectate->activeSelf());
}

TEST(ShopMenu, TheAccessoriesFollowTheCharacterTable) {
    // Character: kruk and cap, glasses, hair piece.
    struct Case {
        int n;
        bool cap, glasses, hair;
    };
    // Character 8 covers the cap with its kruk, 9 the glasses, 13 and 15 the hair piece, and 1 and
    // 14 wear none. A piece left on by mistake fails as surely as one missing.
    for (const Case c : {Case{1, false, false, false}, Case{8, true, false, false}, Case{9, false, true, false},
                         Case{13, false, false, true}, Case{14, false, false, false}, Case{15, false, false, true}}) {
        ShopWorld t;
        ProtectedPrefs::SetInt("Player", c.n);
        // The run is started without opening the menu, so the dressing seen here is the run
        // scene's own work from the stored Player.
        t.startRun();
        const RunnerWardrobe& w = *wardrobeOf(t.runner().object());
        EXPECT_EQ(w.wearing->name, nameOf(c.n));
        EXPECT_EQ(w.kruk->activeSelf(), c.cap) << c.n;
        EXPECT_EQ(w.cap->activeSelf(), c.cap) << c.n;
        EXPECT_EQ(w.spectate->activeSelf(), c.glasses) << c.n;
        EXPECT_EQ(w.hair->activeSelf(), c.hair) << c.n;
    }
}

TEST(ShopMenu, EveryPartWearsTheCharactersSkinAndTheAccessoriesHangOnTheHeadAndHand) {
    ShopWorld t;
    t.open();
    t.openShop();
    // The wardrobe object stays the same while paging; what changes is its wearing pointer and the
    // parts' materials. That is why wearing is read again at each step.
    const RunnerWardrobe& w = *wardrobeOf(*t.shop().PlayerMesh);
    // Without this check an empty list would let the loop over the parts pass with nothing
    // compared, and front() below would have no element to return.
    ASSERT_FALSE(w.skinned.empty());
    for (const engine::SceneObject* piece : {w.cap, w.kruk, w.spectate, w.hair})
        EXPECT_EQ(piece->parent()->name(), "Head") << piece->name();
    EXPECT_EQ(w.sword->parent()->name(), "RightHand");
    // Two laps through the characters: each shows its own skin, the same material and picture each
    // time it comes round, so a change of character makes no texture.
    const ModelLibrary& library = models(t.world);
    std::map<std::string, const engine::Texture*> firstLap;
    for (int lap = 0; lap < 2; ++lap) {
        for (int step = 0; step < CharacterTable::kCount; ++step) {
            ASSERT_NE(w.wearing, nullptr);
            const Character& c = *w.wearing;
            const auto skin = library.skin(c.skinPicture);
            ASSERT_NE(skin, nullptr) << c.skinPicture;
            // Compares the material objects themselves, not their looks: each part has to share
            // the library's one material for that picture, so a copy that looks the same would
            // fail.
            for (const engine::MeshRenderer* part : w.skinned) EXPECT_EQ(part->material, skin) << c.name;
            const engine::Texture* picture = w.skinned.front()->material->mainTexture().get();
            if (lap == 0) {
                // Each new character's picture is compared with those seen before it, which covers
                // every pair once without a second loop.
                for (const auto& [other, seen] : firstLap) EXPECT_NE(seen, picture) << c.name << " and " << other;
                firstLap[c.name] = picture;
            } else {
                EXPECT_EQ(firstLap.at(c.name), picture) << c.name;
            }
            t.click("rRow");
            t.frames(1);
        }
    }
    // The map is keyed by name, so a full count also proves that no two characters share a name
    // and that paging skipped none.
    EXPECT_EQ(firstLap.size(), static_cast<std::size_t>(CharacterTable::kCount));
}

// The threshold is tried from both sides, 99 without and 100 with the sword, in the menu and in a
// run. The last part passes it while the shop is open, where nothing may change until the models
// are dressed again.
TEST(ShopMenu, TheSwordShowsFromAHundredSwordsAtTheNextDressing) {
    for (int swords : {99, 100}) {
        ShopWorld t;
        ProtectedPrefs::SetInt("Swords", swords);
        t.open();
        EXPECT_EQ(t.shop().sword->activeSelf(), swords >= 100) << swords;
        t.startRun();
        EXPECT_EQ(wardrobeOf(t.runner().object())->sword->activeSelf(), swords >= 100) << swords;
    }
    ShopWorld t;
    ProtectedPrefs::SetInt("Swords", 99);
    t.open();
    t.openShop();
    ProtectedPrefs::SetInt("Swords", 100);
    t.frames(2);
    EXPECT_FALSE(t.shop().sword->activeSelf()) << "not before the next dressing";
    t.click("isMenuOff");
    // Checked with no frame in between: closing the shop dresses the models during the press
    // itself.
    EXPECT_TRUE(t.shop().sword->activeSelf());
}

// One press of the key has to do two things in the menu: close the shop, dressing the runner as
// its own button would, and bring up the quit panel.
TEST(ShopMenu, TheBackKeyDressesTheModelsAndHidesTheShop) {
    ShopWorld t;
    ProtectedPrefs::SetInt("Character3", 1);
    t.open();
    t.openShop();
    t.click("rRow");
    t.click("rRow");
    t.frames(1);
    // The choice is stored but the menu's runner still wears character 1 at this point, so the
    // check for character 3 below proves that the key dressed it.
    t.click("selectBtn");
    t.input->keyDown("Escape");
    t.frames(1);
    t.input->keyUp("Escape");
    t.frames(1);
    EXPECT_FALSE(t.shown("characterStore"));
    EXPECT_TRUE(t.shown("quitPanel"));
    EXPECT_EQ(t.menuRunner(), nameOf(3));
    EXPECT_TRUE(t.shop().PlayerMeshMenu->activeSelf()) << "the menu's runner is back on the stage";
}

// The same component sits in both scenes. In the run it must leave the video service alone, which
// the shared call record shows; the menu loaded afterwards in the same world must initialise it
// once.
TEST(ShopMenu, InTheRunSceneItOnlyDressesAndTouchesNoAd) {
    std::shared_ptr<ScriptedVideoAds::Calls> calls;
    ShopWorld t(scripted(engine::VideoAdOutcome::Finished, &calls));
    ProtectedPrefs::SetInt("Player", 9);
    t.startRun();
    const ShopMenu& shop = t.shop();
    EXPECT_TRUE(shop.noMenu);
    EXPECT_EQ(shop.rewardButton, nullptr);
    EXPECT_EQ(shop.rewardWindow, nullptr);
    EXPECT_TRUE(calls->initialized.empty());
    EXPECT_EQ(t.wearing(&t.runner().object()), nameOf(9));
    t.open();
    // Asserted rather than expected, because the next line reads the first entry and must not run
    // on an empty list.
    ASSERT_EQ(calls->initialized.size(), 1u) << "the menu's shop initialises the service";
    EXPECT_EQ(calls->initialized[0], ShopMenu::videoGameId);
}

// The preview's turn about its vertical axis, in degrees, from how it faced before.
float turnedBy(const engine::Transform& model, const glm::quat& before) {
    // The quaternion's angle carries no sign by itself; the direction is in the axis. A turn of
    // -30 degrees comes out as 30 about an axis pointing down, and the negative y turns it back to
    // -30. An unchanged model gives 0.
    const glm::quat change = glm::inverse(before) * model.localRotation();
    return glm::degrees(glm::angle(change)) * (glm::axis(change).y < 0 ? -1.0f : 1.0f);
}

// The turn depends on the side the finger has moved to, not on how far: 60 and 120 to the left
// both give +3 degrees a frame, 90 and 150 to the right both give -3. Touch and mouse must behave
// alike, and a cancelled touch must stop it like a lifted one.
TEST(CharRotate, ADragTurnsThePreviewEveryFrameUntilTheTouchEnds) {
    enum class End { Lift, Cancel };
    struct Case {
        bool mouse;
        float dx;
        End end;
        float perFrame;
    };
    // Dragging to the left turns by +3 degrees a frame.
    for (const Case c : {Case{false, -120, End::Lift, 3}, Case{false, 90, End::Cancel, -3},
                         Case{true, 150, End::Lift, -3}, Case{true, -60, End::Lift, 3}}) {
        ShopWorld t;
        t.open();
        t.openShop();
        engine::Transform& model = t.shop().PlayerMesh->transform();
        if (c.mouse)
            t.input->pointerDown(270, 500);
        else
            t.input->touchDown(1, 270, 500);
        t.frames(1);
        if (c.mouse)
            t.input->pointerMove(270 + c.dx, 500);
        else
            t.input->touchMove(1, 270 + c.dx, 500);
        t.frames(1);
        // Taken after the frame that handled the move, so only the ten resting frames count: 10
        // times 3 is 30 degrees, far below the half turn at which the sign would become unclear.
        const glm::quat start = model.localRotation();
        t.frames(10); // the finger rests
        EXPECT_NEAR(turnedBy(model, start), 10 * c.perFrame, 0.01f) << c.dx;
        if (c.mouse)
            t.input->pointerUp();
        else if (c.end == End::Lift)
            t.input->touchUp(1);
        else
            t.input->touchCancel(1);
        // One frame lets the end of the touch be handled. The model's facing is taken after it,
        // and five more frames must not move it.
        t.frames(1);
        const glm::quat stopped = model.localRotation();
        t.frames(5);
        EXPECT_NEAR(turnedBy(model, stopped), 0, 0.01f) << c.dx;
    }
}

TEST(ShopMenu, EachVideoOutcomeIsLoggedOrPaidAfterItsPopup) {
    using engine::VideoAdOutcome;
    struct Case {
        VideoAdOutcome outcome;
        const char* line; // "" for none
        bool error;
    };
    for (const Case c : {Case{VideoAdOutcome::Failed, "The ad failed to be shown.", true},
                         Case{VideoAdOutcome::Skipped, "The ad was skipped before reaching the end.", false},
                         Case{VideoAdOutcome::Finished, "", false}}) {
        ShopWorld t(scripted(c.outcome));
        ProtectedPrefs::SetInt("Coins", 1000);
        // Attached once the world exists and before the scene loads. Declared after the world, it
        // is also destroyed before it.
        engine::LogCapture log(t.world.log());
        t.open();
        t.openShop();
        EXPECT_TRUE(t.shown("rewardButton"));
        EXPECT_FALSE(t.shown("rewardWindow"));
        t.click("rewardButton");
        t.frames(2); // the answer comes on the main thread, the frame after
        if (*c.line) {
            EXPECT_TRUE(log.contains(c.line));
            // Counts whole lines among the errors: a failed ad gives exactly one, while a skipped
            // one is logged but is no error.
            EXPECT_EQ(std::count(log.errors.begin(), log.errors.end(), c.line), c.error ? 1 : 0);
            // Longer than the paid path below needs from answer to payment, 1.6 + 0.2 + 3 = 4.8
            // seconds, so a popup or payment that came late by mistake would show.
            t.seconds(6);
            EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 1000);
            EXPECT_FALSE(t.shown("rewardWindow"));
            continue;
        }
        // The message is set before its window appears, so it can be read already. Which reward
        // comes is not fixed, so its gold is looked up by the message; 0 stands for no match.
        const std::string message = t.text("rewardInfo");
        int reward = 0;
        for (const auto& r : ShopMenu::rewards())
            if (r.message == message) reward = r.gold;
        ASSERT_GT(reward, 0) << message;
        // Takes away the sounds made so far, so the count of Push below concerns the popup alone.
        t.sounds();
        // Together with the next wait this pins the popup's delay between 1.6 and 1.8 seconds.
        // Three seconds later it must be gone and the gold paid, which keeps the two steps in
        // order.
        t.seconds(1.6f);
        EXPECT_FALSE(t.shown("rewardWindow"));
        t.seconds(0.2f);
        EXPECT_TRUE(t.shown("rewardWindow"));
        EXPECT_EQ(RunTestWorld::count(t.sounds(), "Push"), 1);
        EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 1000) << "paid when the popup goes";
        t.seconds(3);
        EXPECT_FALSE(t.shown("rewardWindow"));
        EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 1000 + reward);
    }
}

TEST(ShopMenu, TheLocalVideoPlaysToTheEndOrIsSkippedAndFailsWhenSetTo) {
    enum class Watch { ToTheEnd, Skip };
    for (const Watch watch : {Watch::ToTheEnd, Watch::Skip}) {
        // The service has to exist before the world that owns it, yet its presenter needs that
        // world. The lambda therefore holds a reference to this pointer, which is filled in right
        // after the world is built and before a video is asked for.
        engine::World* shown = nullptr;
        auto videos = std::make_unique<engine::LocalVideoAds>(
            engine::LocalVideoAds::Mode::Play,
            [&shown](engine::VideoAds::ShowDone done) { return presentVideoAd(*shown, std::move(done)); });
        ShopWorld t(std::move(videos));
        shown = &t.world;
        engine::LogCapture log(t.world.log());
        t.open();
        t.openShop();
        t.click("rewardButton");
        t.frames(1);
        EXPECT_TRUE(t.shown("VideoAdScreen"));
        EXPECT_EQ(t.text("VideoAdCountdown"), "Reward in 5");
        t.seconds(2);
        EXPECT_EQ(t.text("VideoAdCountdown"), "Reward in 3");
        if (watch == Watch::Skip) {
            t.click("VideoAdSkip");
            t.frames(2);
            EXPECT_FALSE(t.shown("VideoAdScreen"));
            EXPECT_TRUE(log.contains("The ad was skipped before reaching the end."));
            continue;
        }
        // With the two seconds already waited this makes 5.1, just past the countdown of 5, so the
        // video ends by itself. A reward message then shows that the shop was told it finished.
        t.seconds(3.1f);
        EXPECT_FALSE(t.shown("VideoAdScreen"));
        EXPECT_NE(t.text("rewardInfo"), "");
        EXPECT_FALSE(log.contains("The ad failed to be shown."));
    }
    ShopWorld failing; // the tests' and headless runs' service
    engine::LogCapture log(failing.world.log());
    failing.open();
    failing.openShop();
    failing.click("rewardButton");
    failing.frames(2);
    EXPECT_FALSE(failing.shown("VideoAdScreen"));
    EXPECT_EQ(std::count(log.errors.begin(), log.errors.end(), "The ad failed to be shown."), 1);
}

TEST(CharacterTable, AFaultyTableStopsTheLoadWithOneLineNamingTheCharacter) {
    // Each case writes this one file anew, and it is removed at the end.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "lanerunner-characters-test.json";
    const std::string good = R"({"name": "A", "price": 5, "colors": {"skin": "#ffffff", "hair": "#000000",
        "shirt": "#ff0000", "trousers": "#00ff00", "shoes": "#0000ff", "accent": "#123456"}, "accessories": []})";
    // Builds a table of count entries. The first and third can be chosen and the others are the
    // valid one, so index 2 is what the messages call character 3. With a count of 14 the table is
    // one short.
    auto table = [&](const std::string& first, const std::string& third, int count = 15) {
        std::string text = R"({"characters": [)";
        for (int i = 0; i < count; ++i) {
            if (i) text += ",";
            text += i == 0 ? first : i == 2 ? third : good;
        }
        return text + "]}";
    };
    std::string free = good;
    // The valid entry costs 5, but character 1 has to be free, so a loadable table needs this copy
    // in first place. The 10 is the length of the text being replaced.
    free.replace(free.find("\"price\": 5"), 10, "\"price\": 0");
    // Spoils one field of the valid entry. The text searched for must occur in it, since replace
    // throws when given a position past the end.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const std::pair<std::string, std::string> cases[] = {
        {table(free, good, 14), "characters: 14 entries, the shop sells 15"},
        {table(free, with("#ff0000", "red")), "character 3: colors.shirt: not a colour #rrggbb"},
        {table(free, with("[]", "[\"hat\"]")), "character 3: accessories: 'hat' is none of kruk, cap, glasses, hair"},
        {table(free, with("\"price\": 5", "\"price\": -5")), "character 3: price: not a whole number of gold from 0"},
        {table(good, good), "character 1: price: must be 0"},
        {"{\"characters\": 3", "parse error"},
    };
    for (const auto& [text, problem] : cases) {
        // The stream is a temporary, closed at the end of this statement, so load reads a complete
        // file.
        std::ofstream(file) << text;
        try {
            CharacterTable::load(file);
            ADD_FAILURE() << "loaded: " << problem;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(file.filename().string()), std::string::npos) << e.what();
        }
    }
    // The same builder with nothing spoilt has to load, which shows that the cases above failed
    // for their one change and not for the way the text is put together.
    std::ofstream(file) << table(free, good);
    EXPECT_EQ(CharacterTable::load(file).character(3).name, "A");
    std::filesystem::remove(file);
}

TEST(CharacterTable, TheShippedCharactersLookDifferentAtAGlance) {
    const CharacterTable& table = testing_support::gameContent().characters;
    // The shirt is the largest patch of colour on a small screen; no two may be alike.
    for (int a = 1; a <= 15; ++a) {
        for (int b = a + 1; b <= 15; ++b) {
            const Character &x = table.character(a), &y = table.character(b);
            const glm::vec3 d = glm::vec3(x.shirt) - glm::vec3(y.shirt);
            const glm::vec3 legs = glm::vec3(x.trousers) - glm::vec3(y.trousers);
            // Shirt and trousers distances are added, so a pair may be close in one if the other
            // makes up for it: 0.2 apart in each gives 0.4 and passes, 0.1 and 0.2 give 0.3 and
            // fail.
            EXPECT_GT(glm::length(d) + glm::length(legs), 0.35f) << x.name << " and " << y.name;
        }
    }
}

} // namespace
} // namespace game
