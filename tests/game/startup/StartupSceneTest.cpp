// The startup scene: a first start asks and stores every answer; a later start restores them in flow
// order and goes straight to the menu; the scene reads the answers it knows.
#include "engine/ui/TextLabel.h"
#include "game/language/GameLanguage.h"
#include "game/language/LanguageController.h"
#include "tests/game/startup/FlowWorld.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

namespace Overture::testing {
namespace {

using namespace std::chrono;
using Names = std::vector<std::string>;

// Root asks Age before Lang while the records list Lang first, so the restored answers can show
// that flow order counts and not record order. Names and tags differ too: the store is keyed by
// name, while the log prints both.
constexpr const char* kFlow = R"(
    {"kind": "Dialog_Language", "name": "Lang", "tag": "Language Selection"},
    {"kind": "Dialog_AgeGate", "name": "Age", "tag": "AgeGate"},
    {"kind": "Dialog_Standard", "name": "Track", "tag": "tracking", "dialogType": "AcceptAndDeny"},
    {"kind": "Dialog_Standard", "name": "Read"},
    {"kind": "Flow", "name": "TermsAndConditionsFlow", "showAsMenu": true, "denyButtonOnMenu": true, "dialogsAndSubFlows": ["Read"]},
    {"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["Age", "Lang", "Track", "TermsAndConditionsFlow"]}
)";

TEST(StartupScene, AFirstStartStoresEveryAnswerAndALaterOneRestoresThemInFlowOrder) {
    FlowWorld game(kFlow, "Root");
    game.setToday(2026y / December / 25d);
    game.start();
    EXPECT_EQ(game.log->lines.at(0), "OVT has not been run before. Showing OVT");
    game.age(2009y / December / 26d); // 16, a day short of 17
    game.language("fr");
    game.accept();
    game.menuDeny();
    game.frames(1);
    EXPECT_EQ(game.world.sceneName(), "menu");
    EXPECT_EQ(game.store.getInt("OVTHasShown"), 1);
    EXPECT_EQ(game.store.getInt("Age"), 16);
    EXPECT_EQ(game.store.getString("Lang"), "fr");
    EXPECT_EQ(game.store.getInt("Track"), 1);
    EXPECT_EQ(game.store.getInt("TermsAndConditionsFlow", -1), 0);
    EXPECT_FALSE(game.store.hasKey("Read")) << "a menu item never opened has no answer";

    // A later start: nothing is shown, the answers come back from the store in flow order.
    game.store.setInt("Track", 5); // any int but 1 reads as Deny
    // The first start has already written "Dialogs complete", and completed() begins at the first
    // such line, so the log must be emptied for the checks below to see the second start alone.
    game.log->lines.clear();
    game.start();
    EXPECT_EQ(game.shown(), Names{});
    EXPECT_EQ(game.log->lines.at(0), "OVT settings retrived from previous run.");
    // Read has no stored answer and so no line, and Track's 5 comes back as Deny. completed()
    // takes everything up to the end of the log, so it is compared before further frames run.
    EXPECT_EQ(game.completed(),
              (Names{"name: Age, tag:AgeGate, result: 16", "name: Lang, tag:Language Selection, result: fr",
                     "name: Track, tag:tracking, result: Deny", "name: TermsAndConditionsFlow, tag:, result: Deny"}));
    game.frames(1);
    EXPECT_EQ(game.world.sceneName(), "menu");
}

TEST(StartupScene, TheSceneReadsTheAnswersItKnows) {
    FlowWorld game(kFlow, "Root");
    game.setToday(2026y / December / 25d);
    game.start();
    OVT_Scene& scene = game.scene();
    game.age(1996y / December / 25d);
    game.language("de");
    game.deny();
    // menuAccept() would run a frame after the click, and the menu would replace the scene whose
    // reference is read below. A bare click leaves that scene in place with the answers already in
    // its fields.
    game.top<OVT_FlowMenu>().acceptButton->click(); // the menu loads at the end of this frame
    EXPECT_EQ(scene.age, 30);
    EXPECT_EQ(scene.currentLanguage, "de");
    EXPECT_FALSE(scene.personalizedAds);
    EXPECT_TRUE(scene.termsAccepted);
    const Names& lines = game.log->lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Dialog closed name: Age, tag:AgeGate, result: 30"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "OVT Manager - all dialogs shown. Saving first run key and continuing..."),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Dialogs complete"), lines.end());
}

TEST(StartupScene, ForcedShowingAsksAgainThoughTheAnswersAreStored) {
    // The setting is made through setUp, which runs while the scene is built and before its start
    // steps; made after start() it would come too late to keep the stored answers from being
    // restored.
    FlowWorld game(
        R"({"kind": "Dialog_Standard", "name": "D"}, {"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["D"]})",
        "Root", [](OVT_Manager& manager) { manager.ForceShowEveryTime = true; });
    // These two keys are what an ordinary later start restores from, so only the forced setting
    // can bring D up.
    game.store.setInt("OVTHasShown", 1);
    game.store.setInt("D", 1);
    game.start();
    EXPECT_EQ(game.shown(), Names{"D"});
}

// Each language is named in its own script, in the order of the buttons; the comparisons check the
// order as well as the names.
const Names kShipped{"English", "Deutsch", "Español", "Français", "日本語", "Русский", "简体中文"};

// The names on the language buttons shown, in their order.
Names shownLanguages(const game::testing::RunTestWorld& game) {
    // The names follow the order of the world's objects, and buttons in inactive panels are left
    // out, so a hidden language list does not count.
    Names names;
    for (const auto& object : game.world.objects())
        if (object->activeInHierarchy() && object->getComponent<OVT_LangButton>())
            names.push_back(object->getComponentInChildren<engine::TextLabel>()->text());
    return names;
}

// A start whose questions were answered, on the menu.
void answeredBefore(game::testing::RunTestWorld& game) {
    // The keys are stored before the menu loads, and the startup scene is not run at all.
    // AdPersonalisation is left unset, so a test can store its own value first.
    for (const char* key : {"OVTHasShown", "AgeGate", "TermsAndConditionsFlow"}) game.store.setInt(key, 1);
    game.store.setString("Language", "en");
    game.world.loadScene("menu");
    game.frames(2);
}

TEST(StartupScene, TheGamesOwnFlowWalksToTheMenuAndIsNotAskedAgain) {
    // RunTestWorld loads the real startup scene with the game's own flow, not one built from a
    // test's records, so the steps below must follow that flow's order: age, ads, terms, language.
    game::testing::RunTestWorld game;
    game.world.system<engine::DeviceCalendar>()->setToday(2026y / December / 25d);
    game.world.loadScene("startup");
    game.frames(2);
    auto* ageGate = game.world.findComponent<OVT_AgeGate>();
    ASSERT_TRUE(ageGate);
    ageGate->ChooseDate(1996y / March / 1d);
    ageGate->acceptButton->click();
    game.frames(1);
    game.click("closeButton"); // ads: the switch left off
    game.frames(1);
    game.click("menu_Terms");
    game.frames(1);
    game.world.findComponent<OVT_Dialog>()->acceptButton->click();
    game.frames(1);
    game.click("menuAccept");
    game.frames(1);
    EXPECT_EQ(shownLanguages(game), kShipped);
    game.click("lang_en");
    game.frames(2);
    EXPECT_EQ(game.world.sceneName(), "menu");
    EXPECT_EQ(game.store.getInt("AgeGate"), 30);
    EXPECT_EQ(game.store.getInt("AdPersonalisation", -1), 0);
    EXPECT_EQ(game.store.getInt("TermsAndConditionsFlow"), 1);
    EXPECT_EQ(game.store.getString("Language"), "en");
    EXPECT_FALSE(game.store.hasKey("Tracking")) << "the tracking question is for iOS";

    // The same world keeps its store, so this start finds the answers and reaches the menu in two
    // frames with no input.
    game.world.loadScene("startup");
    game.frames(2);
    EXPECT_EQ(game.world.sceneName(), "menu");
}

// The terms are a long text in every language, read page by page with the arrows under it.
TEST(StartupScene, TheTermsAreReadPageByPageInEveryLanguage) {
    for (const auto& table : testing_support::gameContent().strings) {
        game::testing::RunTestWorld game;
        game.input->setScreenSize(540, 960);
        ASSERT_TRUE(chooseLanguage(game.world, table.locale));
        game.world.loadScene("startup");
        game.frames(2);
        auto* ageGate = game.world.findComponent<OVT_AgeGate>();
        ageGate->ChooseDate(1996y / March / 1d);
        ageGate->acceptButton->click();
        game.frames(1);
        // The ads question is asked once a program run: its flow's choice stays made.
        if (game.shown("closeButton")) game.click("closeButton");
        game.frames(1);
        game.click("menu_Terms");
        game.frames(2);
        // Only the current page number is compared, so the count of pages can differ from language
        // to language. The forward arrow being shown is the sign that there is a second page.
        const std::string pages = game.text("pageNum");
        EXPECT_TRUE(pages.starts_with("1 / ")) << table.locale << ": " << pages;
        EXPECT_TRUE(game.shown("pageForward")) << table.locale;
        game.click("pageForward");
        game.frames(2);
        EXPECT_TRUE(game.text("pageNum").starts_with("2 / ")) << table.locale;
    }
}

TEST(StartupScene, TheReviewsLanguageQuestionListsEveryLanguageAndTheGameFollowsTheChoiceAtOnce) {
    game::testing::RunTestWorld game;
    answeredBefore(game);
    // The store starts with English, so the game is first turned to German; choosing English in
    // the review is then a real change, visible in both captions and in the store.
    game.click("Language"); // the menu's own panel first
    game.frames(1);
    game.click("lang_de");
    game.frames(1);
    ASSERT_EQ(game.text("playButtonCaption"), "Spielen");
    game.click("Privacy");
    game.frames(1);
    game.click("menu_Language");
    game.frames(1);
    EXPECT_EQ(shownLanguages(game), kShipped);
    game.click("lang_en");
    game.frames(1);
    EXPECT_EQ(game.text("playButtonCaption"), "Play") << "the menu under the review follows at once";
    EXPECT_EQ(game.text("menu_AskAgainCaption"), "Ask me again") << "and so does the review";
    EXPECT_EQ(game.store.getString("Language"), "en");

    // Each name in its own language's font, whatever the game shows around it.
    ASSERT_TRUE(chooseLanguage(game.world, "zh_Hans"));
    game.click("menu_Language");
    game.frames(2);
    const LanguageController& controller = LanguageController::Instance(game.world);
    for (const char* code : {"en", "ja", "zh_Hans"})
        EXPECT_EQ(
            game.world.findByName(std::string("lang_") + code)->getComponentInChildren<engine::TextLabel>()->font(),
            controller.GetFont(code)->font)
            << code;
}

TEST(StartupScene, TheReviewShowsTheStoredAdsAnswerAndClosingItChangesNothing) {
    for (const int stored : {1, 0}) {
        game::testing::RunTestWorld game;
        // The value is stored before answeredBefore loads the menu. Both 1 and 0 are tried because
        // a switch that ignored the store would still match one of them.
        game.store.setInt("AdPersonalisation", stored);
        answeredBefore(game);
        game.click("Privacy");
        game.frames(1);
        game.click("menu_AdPersonalisation");
        game.frames(1);
        EXPECT_EQ(game.world.findComponent<OVT_Dialog>()->toggleButton->toggle->isOn(), stored == 1);
        game.click("closeButton");
        game.frames(1);
        game.click("menuAccept");
        game.frames(1);
        EXPECT_EQ(game.store.getInt("AdPersonalisation", -1), stored);
    }
}

TEST(StartupScene, EscapeOnAReviewDialogAnswersItAndNothingBehindIt) {
    game::testing::RunTestWorld game;
    answeredBefore(game);
    game.click("Privacy");
    game.frames(1);
    game.click("menu_AskAgain");
    game.frames(1);
    // The key is down for one frame and then released. The two frames after the release give the
    // menu time to react, so a quit panel opened by the same Escape would be seen.
    game.input->keyDown("Escape");
    game.frames(1);
    game.input->keyUp("Escape");
    game.frames(2);
    EXPECT_EQ(game.store.getInt("AskAgain", -1), 0) << "Escape answers Deny";
    EXPECT_TRUE(game.shown("menuAccept")) << "the review stays open";
    EXPECT_FALSE(game.shown("quitPanel")) << "the menu behind does not ask whether to quit";
    game.click("menuAccept");
    game.frames(1);
    // The same key press must now reach the menu, which also shows that the quit panel stayed away
    // earlier because of the dialog and not because the menu ignores Escape.
    game.input->keyDown("Escape");
    game.frames(1);
    game.input->keyUp("Escape");
    game.frames(1);
    EXPECT_TRUE(game.shown("quitPanel")) << "with the review closed, Escape is the menu's again";
}

TEST(StartupScene, TheMenusReviewCanAskEveryQuestionAgainAtTheNextStart) {
    game::testing::RunTestWorld game;
    answeredBefore(game);
    game.click("Privacy");
    game.frames(1);
    game.click("menu_AskAgain");
    game.frames(1);
    game.world.findComponent<OVT_Dialog>()->denyButton->click(); // changed their mind
    game.frames(1);
    game.click("menuAccept");
    game.frames(1);
    EXPECT_TRUE(game.store.hasKey("OVTHasShown"));

    game.click("Privacy");
    game.frames(1);
    game.click("menu_AskAgain");
    game.frames(1);
    game.world.findComponent<OVT_Dialog>()->acceptButton->click();
    game.frames(1);
    game.click("menuAccept");
    game.frames(1);
    // These are the four keys that answeredBefore stores, so each of its answers must be gone.
    // They are checked once the review has been closed with its accept button.
    for (const char* key : {"OVTHasShown", "AgeGate", "TermsAndConditionsFlow", "Language"})
        EXPECT_FALSE(game.store.hasKey(key)) << key;
    // With OVTHasShown gone, this counts as a first start again and opens with the age gate.
    game.world.loadScene("startup");
    game.frames(2);
    EXPECT_TRUE(game.world.findComponent<OVT_AgeGate>()) << "the next start asks again";
}

} // namespace
} // namespace Overture::testing
