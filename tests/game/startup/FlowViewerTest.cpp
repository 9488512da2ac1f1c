// The flow viewer in the startup scene: which item shows next, what is skipped, choosing flows,
// menus and nested flows, styles, and every answer reaching the top.
#include "tests/game/startup/FlowWorld.h"

#include <gtest/gtest.h>

namespace Overture::testing {
namespace {

using namespace std::chrono;
using Names = std::vector<std::string>;

// Records shared by the flow tests. ByAge's dialogIndex counts into its own dialogsAndSubFlows, so
// an age of 18 or more picks index 1, Y, and a lower one picks index 0, X. The text ends in a
// comma and is only the inside of a list: FlowWorld puts the brackets around it.
constexpr const char* kDialogs = R"(
    {"kind": "Dialog_Standard", "name": "A", "enable": false},
    {"kind": "Dialog_Standard", "name": "B"},
    {"kind": "Dialog_Standard", "name": "L", "RedirectsToWebsite": true, "URL": "https://lanerunner.example/terms"},
    {"kind": "Dialog_Standard", "name": "C", "dialogType": "AcceptAndDeny"},
    {"kind": "Dialog_Standard", "name": "X"},
    {"kind": "Dialog_Standard", "name": "Y"},
    {"kind": "Dialog_AgeGate", "name": "Age", "tag": "AgeGate"},
    {"kind": "FloatDialogChoice", "name": "Adult", "comparison": "GreaterThanEqualTo", "number": 18},
    {"kind": "FloatDialogChoice", "name": "Young", "comparison": "LessThan", "number": 18},
    {"kind": "Flow", "name": "ByAge", "chooseDialogFromPreviousResult": true, "dialogsAndSubFlows": ["X", "Y"],
     "dialogChoice": [{"dialogIndex": 1, "comparison": "Adult"}, {"dialogIndex": 0, "comparison": "Young"}]},
)";

// `more` must hold at least one record, because kDialogs ends in a comma; the tests put their Root
// flow there.
std::string records(const std::string& more) { return kDialogs + more; }

TEST(FlowViewer, ASequentialRunSkipsWhatDoesNotApplyAndStopsAtAnEmptyEntry) {
    struct Case {
        const char* what;
        const char* entries;
        Names shownInTurn;
    } cases[] = {
        {"disabled and link skipped", R"(["A", "B", "L", "C"])", {"B", "C"}},
        {"an empty second entry ends the run", R"(["B", null, "C"])", {"B"}},
        {"an empty flow", R"([])", {}},
    };
    for (const auto& c : cases) {
        FlowWorld game(
            records(std::string(R"({"kind": "Flow", "name": "Root", "dialogsAndSubFlows": )") + c.entries + "}"),
            "Root");
        game.start();
        Names seen;
        // accept() presses the button and runs a frame, so the next view is already up when
        // shown() is asked again. The loop can answer only standard dialogs, since accept() looks
        // for an OVT_Dialog; an age gate in a case would leave it without a view to press.
        while (!game.shown().empty()) {
            seen.push_back(game.shown().back());
            game.accept();
        }
        EXPECT_EQ(seen, c.shownInTurn) << c.what;
        game.frames(1);
        EXPECT_EQ(game.world.sceneName(), "menu") << c.what << ": the finished flow goes on to the menu";
        EXPECT_TRUE(game.world.system<engine::Browser>()->opened().empty()) << c.what << ": a run opens no link";
    }
}

TEST(FlowViewer, AChoosingFlowShowsTheOneItemItsChoicesPickFromThePreviousAnswer) {
    struct Case {
        year_month_day birth;
        Names after;
    } cases[] = {
        {1996y / January / 1d, {"Y"}}, // 30 on the fixed today below
        {2015y / January / 1d, {"X"}},
    };
    for (const auto& c : cases) {
        // ByAge comes right after Age because it chooses by the answer before it. With today at 25
        // December 2026 the 1996 birth gives 30, so Adult wins and shows Y; the 2015 birth gives
        // 11, so Young wins and shows X.
        FlowWorld game(records(R"({"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["Age", "ByAge", "B"]})"),
                       "Root");
        game.setToday(2026y / December / 25d);
        game.start();
        game.age(c.birth);
        EXPECT_EQ(game.shown(), c.after);
        game.accept();
        EXPECT_EQ(game.shown(), Names{"B"}) << "the choosing flow showed one item";
    }
}

TEST(FlowViewer, AChoosingFlowWithoutAWinnerOrThatHasChosenShowsNothing) {
    FlowWorld game(records(R"({"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["B", "ByAge", "C"]})"), "Root");
    game.start();
    game.accept(); // "Accept" is no age: no choice wins
    // B's answer was the one ByAge had to choose by. With no winner the flow is passed over as a
    // whole, so C follows without X or Y appearing.
    EXPECT_EQ(game.shown(), Names{"C"});

    // No date is set here: Adult and Young cover every age between them, so either X or Y shows
    // whatever today is, and accept() answers both alike.
    FlowWorld again(records(R"({"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["Age", "ByAge", "B"]})"),
                    "Root");
    again.start();
    again.age(1990y / May / 5d);
    again.accept();
    EXPECT_EQ(again.shown(), Names{"B"});
    // B is still unanswered when the run restarts, so its view stays on screen. The new run asks
    // Age again, passes over ByAge and opens a second B, which gives the expected pair; a repeated
    // choice would show X or Y last instead.
    again.manager().StartDialogs(true); // the run starts over
    again.frames(1);
    again.age(1990y / May / 5d);
    EXPECT_EQ(again.shown(), (Names{"B", "B"})) << "a choice is made once per game run";
}

TEST(FlowViewer, AMenuOpensItsItemsOverItAndClosesWithTheFlowsOwnAnswer) {
    FlowWorld game(records(R"(
        {"kind": "Flow", "name": "Terms", "tag": "T", "showAsMenu": true, "dialogsAndSubFlows": ["A", "B", "L", "C"]},
        {"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["Terms", "X"]})"),
                   "Root");
    game.start();
    EXPECT_EQ(game.shown(), Names{"Terms"});
    // The menu gives each item a button, including A, which is disabled, and L, which is a link; a
    // sequential run skips both.
    for (const char* item : {"A", "B", "L", "C"})
        EXPECT_TRUE(game.world.findByName(std::string("menu_") + item)) << item;
    EXPECT_FALSE(game.top<OVT_FlowMenu>().denyButton->object().activeSelf());

    game.menuItem("C");
    EXPECT_EQ(game.shown(), (Names{"Terms", "C"})) << "the dialog lies over the menu";
    game.deny();
    EXPECT_EQ(game.shown(), Names{"Terms"}) << "an answer from a menu moves nothing on";
    game.menuItem("A"); // switched off, but a menu opens it all the same
    game.accept();
    game.menuItem("L");
    EXPECT_EQ(game.world.system<engine::Browser>()->opened(), Names{"https://lanerunner.example/terms"});
    game.menuAccept();
    EXPECT_EQ(game.shown(), Names{"X"});
    // Answers are logged in the order given: C before A, then the menu's own when it closes. B was
    // never opened and L only opened the browser, so neither has a line.
    EXPECT_EQ(game.answers(), (Names{"name: C, tag:, result: Deny", "name: A, tag:, result: Accept",
                                     "name: Terms, tag:T, result: Accept"}));
}

TEST(FlowViewer, ANestedFlowsAnswersReachTheTopAndChooseForTheFlowAfterIt) {
    FlowWorld game(records(R"(
        {"kind": "Flow", "name": "Inner", "dialogsAndSubFlows": ["B", "Age"]},
        {"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["Inner", "ByAge"]})"),
                   "Root");
    game.setToday(2026y / December / 25d);
    game.start();
    game.accept();
    // The birthday in 2026 has passed by 25 December, so the age is 10, and Young picks index 0,
    // X.
    game.age(2016y / June / 1d);
    EXPECT_EQ(game.shown(), Names{"X"}) << "the age given inside the nested flow chose";
    game.accept();
    EXPECT_EQ(game.answers(), (Names{"name: B, tag:, result: Accept", "name: Age, tag:AgeGate, result: 10",
                                     "name: X, tag:, result: Accept"}));
}

TEST(FlowViewer, StylesTheTopFlowImposesOrTheOverrideGivesTheViews) {
    const std::string styles = R"(
        {"kind": "DialogStyle", "name": "Top", "dialogBackground": {"color": [1, 0, 0, 1]}},
        {"kind": "DialogStyle", "name": "Own", "dialogBackground": {"color": [0, 0, 1, 1]}},
        {"kind": "Dialog_Standard", "name": "Styled", "appearance": "Own"},
        {"kind": "Flow", "name": "Inner", "dialogsAndSubFlows": ["Styled"]},)";
    struct Case {
        const char* force;
        // The first name is for Styled as Root's direct item, the second for the same record
        // reached through Inner. When forced, Root's style wins at both depths; when not, the
        // dialog's own does.
        std::vector<std::string> ownStyleThenNested;
    } cases[] = {{"true", {"Top", "Top"}}, {"false", {"Own", "Own"}}};
    for (const auto& c : cases) {
        FlowWorld game(
            records(styles + R"({"kind": "Flow", "name": "Root", "appearance": "Top", "forceAppearanceOnChildren": )" +
                    c.force + R"(, "dialogsAndSubFlows": ["Styled", "Inner"]})"),
            "Root");
        game.start();
        for (const std::string& expected : c.ownStyleThenNested) {
            EXPECT_EQ(game.top<OVT_Dialog>().finalStyle()->styleName, expected) << "force " << c.force;
            game.accept();
        }
    }
}

TEST(FlowViewer, CriticalSettingsArePresentWhenEveryApplicableOneIsStored) {
    // B ends the flow so that a view is still open after Must is accepted: the run is not
    // finished, the startup scene stays loaded, and the viewer reference taken below can still be
    // used.
    FlowWorld game(records(R"(
        {"kind": "Dialog_Standard", "name": "Must", "isCritical": true},
        {"kind": "Dialog_Standard", "name": "OnPhones", "isCritical": true, "OnlyEnableOn": ["Android"]},
        {"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["Must", "OnPhones", "B"]})"),
                   "Root");
    game.start();
    OVT_FlowViewer& viewer = game.manager().dialogFlows;
    EXPECT_FALSE(viewer.CheckCritialDialogsSettingsPresent());
    EXPECT_EQ(game.log->lines.back(), "OVT: Detected missing critical setting: Must");
    game.accept();
    EXPECT_TRUE(viewer.CheckCritialDialogsSettingsPresent()) << "the phone-only item does not count here";
}

TEST(Dialog, EachDialogTypeAnswersWithItsButtons) {
    struct Case {
        const char* type;
        std::function<void(FlowWorld&)> answer;
        const char* stored; // under the dialog's name
    } cases[] = {
        {"AcceptOnly", [](FlowWorld& g) { g.accept(); }, "1"},
        {"AcceptAndDeny", [](FlowWorld& g) { g.deny(); }, "0"},
        {"ToggleAndClose", [](FlowWorld& g) { g.close(false); }, "0"},
        {"ToggleAndClose", [](FlowWorld& g) { g.close(true); }, "1"},
    };
    for (const auto& c : cases) {
        FlowWorld game(std::string(R"({"kind": "Dialog_Standard", "name": "D", "dialogType": ")") + c.type +
                           R"("}, {"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["D"]})",
                       "Root");
        game.start();
        // The buttons are read before the answer: D is the only item, so answering it ends the
        // flow, and the scene that holds this view gives way to the menu.
        const OVT_Dialog& view = game.top<OVT_Dialog>();
        const bool toggle = std::string(c.type) == "ToggleAndClose";
        EXPECT_EQ(view.acceptButton->object().activeSelf(), !toggle) << c.type;
        EXPECT_EQ(view.denyButton->object().activeSelf(), std::string(c.type) == "AcceptAndDeny") << c.type;
        EXPECT_EQ(view.closeButton->object().activeSelf(), toggle) << c.type;
        c.answer(game);
        // The default of -1 tells a stored 0 from no answer at all; the store can still be read
        // after the dialog has closed.
        EXPECT_EQ(std::to_string(game.store.getInt("D", -1)), c.stored) << c.type;
    }
}

} // namespace
} // namespace Overture::testing
