// The dialogs' faces: the standard dialog's pages, body download, switch and styling, the age gate's
// date picker, the menu, the language buttons and the keyboard, on the startup scene with a test's
// own records.
#include "engine/l10n/Localization.h"
#include "engine/net/WebRequests.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/language/GameLanguage.h"
#include "game/startup/DateDropDown.h"
#include "game/startup/DialogKeys.h"
#include "game/startup/OVT_Switch.h"
#include "game/startup/TextPaging.h"
#include "tests/game/startup/FlowWorld.h"
#include "tests/support/LocalHttpsServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Overture::testing {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using Names = std::vector<std::string>;

// Puts JSON text together, so the pieces bring their own commas: fields starts with one, because
// it continues the dialog's record after its tag, and more ends with one, because it stands before
// that record. The flow Root holds the dialog D alone.
std::string oneDialog(const std::string& fields, const std::string& more = "") {
    return more + R"({"kind": "Dialog_Standard", "name": "D", "tag": "T")" + fields +
           R"(}, {"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["D"]})";
}

// A game dated 10 March 2025, for the picker's lists and the ages.
struct AgeGateWorld {
    FlowWorld game{R"({"kind": "Dialog_AgeGate", "name": "Age", "tag": "AgeGate"},
                      {"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["Age"]})",
                   "Root"};
    std::vector<std::string> shownTexts;
    std::vector<bool> statuses;

    // The day is set before the start because the picker fills its lists from it. The listeners
    // are added after the start and capture this, so they record later changes only, and the
    // struct must stay where it was built.
    AgeGateWorld() {
        game.setToday(2025y / March / 10d);
        game.start();
        picker().DisplayTextChanged.add([this](const std::string& text) { shownTexts.push_back(text); });
        picker().DateStatusChanged.add([this](bool ok) { statuses.push_back(ok); });
    }
    DateDropDown& picker() { return *game.top<OVT_AgeGate>().dateSelector; }
    // Chooses by list index in the order year, month, day, since the first two decide how many
    // days the third offers. A 0 leaves that list alone, which in a fresh picker means its header.
    void pick(int y, int m, int d) {
        // The years run backwards below a header at index 0: 2025 is at 1, 2024 at 2 and 1906 at
        // 120.
        if (y) picker().ddYear->setSelectedIndex(2025 - y + 1);
        if (m) picker().ddMonth->setSelectedIndex(m);
        if (d) picker().ddDay->setSelectedIndex(d);
    }
    // Turns the picker's success flag and output argument into one value, so a test can compare a
    // date or its absence in a single line.
    std::optional<year_month_day> date() {
        year_month_day chosen{};
        if (!picker().GetDateFromDropdowns(chosen)) return std::nullopt;
        return chosen;
    }
};

TEST(DatePicker, ListsTheYearsBackFromTodayAndTheMonthsByName) {
    AgeGateWorld w;
    const auto& years = w.picker().ddYear->options();
    ASSERT_EQ(years.size(), 121u) << "a header and 120 years";
    EXPECT_EQ(years[0].text, "Year");
    EXPECT_EQ(years[1].text, "2025");
    // The header takes index 0 and the current year index 1, so the 120th year is 2025 - 119 =
    // 1906. The field minBoxYear lies one below it, at 1905.
    EXPECT_EQ(years[120].text, "1906");
    EXPECT_EQ(w.picker().minBoxYear, 1905);
    const auto& months = w.picker().ddMonth->options();
    ASSERT_EQ(months.size(), 13u);
    EXPECT_EQ(months[2].text, "February");
    // One header and 31 days. With no month chosen the picker goes by today's month, which
    // setToday made March.
    EXPECT_EQ(w.picker().ddDay->options().size(), 32u) << "the days of March, today's month";
    EXPECT_FALSE(w.picker().DateOK());
    EXPECT_TRUE(w.shownTexts.empty()) << "nothing is reported before the first change";
    EXPECT_FALSE(w.game.top<OVT_AgeGate>().acceptButton->object().activeSelf()) << "no date yet";
}

// Each change of year or month has to refit the day list and pull a day that no longer exists back
// to the month's last one: 31 January turned to February 2023 becomes the 28th. A day that still
// fits is kept, as 30 April turned to May shows.
TEST(DatePicker, TheDayListFollowsTheMonthAndLeapYears) {
    struct Case {
        const char* what;
        // A case can pick several times in one picker, which is how a later change of month or
        // year is tried on a day already chosen.
        std::vector<std::array<int, 3>> picks; // year, month, day in order; 0 leaves a list as it is
        std::optional<year_month_day> date;
        // The header counts too, so 28 days make 29 options and 31 days make 32. The year header
        // stands for 2026, which has no effect on the 30 days of June.
        size_t dayOptions;
    } cases[] = {
        {"31 January, then February of a common year", {{2023, 1, 31}, {0, 2, 0}}, 2023y / February / 28d, 29},
        {"29 February of a leap year", {{2024, 2, 29}}, 2024y / February / 29d, 30},
        {"29 February, then the year before", {{2024, 2, 29}, {2023, 0, 0}}, 2023y / February / 28d, 29},
        {"30 April, then May", {{2000, 4, 30}, {0, 5, 0}}, 2000y / May / 30d, 32},
        {"2000 (a century divisible by 400) is a leap year", {{2000, 2, 29}}, 2000y / February / 29d, 30},
        {"the day header, whatever the month and year", {{1990, 6, 0}}, std::nullopt, 31},
        {"the month header", {{1990, 0, 12}}, std::nullopt, 32},
        {"the year header (read as next year)", {{0, 6, 12}}, std::nullopt, 31},
        {"the last year of the list", {{1906, 12, 31}}, 1906y / December / 31d, 32},
    };
    for (const auto& c : cases) {
        // A new world for each case, so no earlier choice is left in the lists.
        AgeGateWorld w;
        for (const auto& [y, m, d] : c.picks) w.pick(y, m, d);
        EXPECT_EQ(w.date(), c.date) << c.what;
        // The date, the picker's own verdict and the accept button must agree. An accept button
        // left showing without a date would let the player go on with none.
        EXPECT_EQ(w.picker().DateOK(), c.date.has_value()) << c.what;
        EXPECT_EQ(w.picker().ddDay->options().size(), c.dayOptions) << c.what;
        EXPECT_EQ(w.game.top<OVT_AgeGate>().acceptButton->object().activeSelf(), c.date.has_value()) << c.what;
    }
}

// Today is 10 March 2025. Someone born on 10 March 2007 turns 18 that very day, and someone born a
// day later is still 17, so the pair catches an age counted from the years alone.
TEST(AgeGate, ShowsTheAgeAndReportsItInWholeYears) {
    struct Case {
        year_month_day birth;
        const char* text;
        int stored;
    } cases[] = {{2007y / March / 10d, "Age: 18", 18}, {2007y / March / 11d, "Age: 17", 17}};
    for (const auto& c : cases) {
        AgeGateWorld w;
        w.game.top<OVT_AgeGate>().ChooseDate(c.birth);
        EXPECT_EQ(w.shownTexts.back(), c.text);
        EXPECT_EQ(w.game.top<OVT_AgeGate>().Display->text(), c.text);
        EXPECT_EQ(w.statuses.back(), true);
        w.game.top<OVT_AgeGate>().acceptButton->click();
        w.game.frames(1);
        // The answer is stored under the dialog's name, Age, not its tag, and after the frame that
        // follows the press. The default of -100 could not be taken for an age.
        EXPECT_EQ(w.game.store.getInt("Age", -100), c.stored);
    }
    // Starts from a complete date and takes the month away again, so the picker has to withdraw an
    // age it has already shown.
    AgeGateWorld incomplete;
    incomplete.pick(2007, 3, 10);
    incomplete.picker().ddMonth->setSelectedIndex(0);
    EXPECT_EQ(incomplete.shownTexts.back(), "") << "an incomplete date empties the age text";
    EXPECT_EQ(incomplete.statuses.back(), false);
    // Called directly because the button is hidden without a date; the handler has to refuse by
    // itself as well.
    incomplete.game.top<OVT_AgeGate>().AcceptClicked();
    incomplete.game.frames(1);
    EXPECT_EQ(incomplete.game.shown(), Names{"Age"}) << "Accept does nothing without a date";
}

TEST(DatePicker, AnOpenedListScrollsToTheSelection) {
    AgeGateWorld w;
    engine::Dropdown& years = *w.picker().ddYear;
    // Index 60 of the 121 options is the middle one, which gives a scroll position that neither a
    // list left at the top nor one left at the bottom could show.
    years.setSelectedIndex(60);
    years.onClick(engine::PointerEvent{});
    auto* area = years.listObject()->getComponent<engine::ScrollArea>();
    ASSERT_TRUE(area && area->verticalBar.get());
    EXPECT_NEAR(area->verticalBar->value(), 0.5f, 0.001f) << "bottom-to-top: 1 - 60 / 120";
    // The list is closed and a frame run before it is opened again, so the second position comes
    // from a new opening. The scroll area is then looked up anew instead of using the earlier
    // pointer.
    years.hide();
    w.game.frames(1);
    years.setSelectedIndex(0);
    years.onClick(engine::PointerEvent{});
    EXPECT_NEAR(years.listObject()->getComponent<engine::ScrollArea>()->verticalBar->value(), 1.0f, 0.001f)
        << "the header at the top";
}

// Numbered lines without a break at the end, so the text's last line is the last number and no
// empty line follows it.
std::string lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += (i > 1 ? "\nLine " : "Line ") + std::to_string(i);
    return text;
}

// Takes one view from a single page to several and back. The arrows and the page label must appear
// and go with the page count, and stepping past either end must leave the page where it is.
TEST(PagedText, PageControlsShowOnlyForMoreThanOnePage) {
    FlowWorld game(oneDialog(R"(, "localText": "Short.")"), "Root");
    game.start();
    OVT_Dialog& view = game.top<OVT_Dialog>();
    engine::TextLabel& pageLabel = *view.pageNum->myText;
    EXPECT_EQ(view.bodyText->pageCount(), 1);
    EXPECT_FALSE(view.pageForward->activeSelf());
    EXPECT_FALSE(view.pageBack->activeSelf());
    EXPECT_EQ(pageLabel.text(), "");

    view.bodyText->setText(lines(60));
    // The page count comes from the layout, so it is read only after frames have run with the new
    // text.
    game.frames(2);
    const int pages = view.bodyText->pageCount();
    // With at least three pages, page 2 is neither the first nor the last, so the step forward
    // below lands on a page with neighbours on both sides.
    ASSERT_GE(pages, 3);
    const std::string of = " / " + std::to_string(pages);
    EXPECT_TRUE(view.pageForward->activeSelf());
    EXPECT_TRUE(view.pageBack->activeSelf());
    EXPECT_EQ(pageLabel.text(), "1" + of);

    auto& back = *view.pageBack->getComponent<TextPageChange>();
    auto& forward = *view.pageForward->getComponent<TextPageChange>();
    back.PagePrevious();
    game.frames(1);
    EXPECT_EQ(view.bodyText->pageToDisplay(), 1) << "no page before the first";
    // Goes through the button once, to prove that it is wired to the page change; the other steps
    // call the component directly.
    view.pageForward->getComponent<engine::Button>()->click();
    game.frames(1);
    EXPECT_EQ(pageLabel.text(), "2" + of);
    EXPECT_TRUE(view.pageForward->activeSelf()) << "hidden by the change, shown again by the new layout";
    // From page 2 this asks for more steps than there are pages left, so the surplus calls test
    // the stop at the end.
    for (int i = 0; i < pages + 2; ++i) forward.PageNext();
    game.frames(1);
    EXPECT_EQ(view.bodyText->pageToDisplay(), pages) << "no page after the last";
    EXPECT_EQ(pageLabel.text(), std::to_string(pages) + of);
    // The lines of the last page are the text's last lines.
    EXPECT_EQ(view.bodyText->shownLines().back().substr(0, 7), "Line 60");

    view.bodyText->setText("Short again.");
    view.bodyText->setPageToDisplay(1);
    game.frames(1);
    EXPECT_FALSE(view.pageForward->activeSelf());
    EXPECT_EQ(pageLabel.text(), "");
}

TEST(Dialog, TheSwitchStartsOffAndMovesItsKnob) {
    FlowWorld game(oneDialog(R"(, "dialogType": "ToggleAndClose", "toggleText": "Tell me")"), "Root");
    game.start();
    OVT_Switch& toggle = *game.top<OVT_Dialog>().toggleButton;
    EXPECT_FALSE(toggle.toggle->isOn());
    EXPECT_TRUE(toggle.Cover->activeSelf());
    EXPECT_EQ(toggle.label->getComponent<engine::TextLabel>()->text(), "Tell me");
    // The knob moves during the change itself; no frame is run before the checks. On, it is
    // anchored and pivoted at the right edge and set 1 unit inwards, hence -1. Off, it is the
    // mirror image at the left edge with +1.
    toggle.toggle->setIsOn(true);
    EXPECT_FALSE(toggle.Cover->activeSelf());
    EXPECT_EQ(toggle.Switch->anchorMin, glm::vec2(1, 0));
    EXPECT_EQ(toggle.Switch->pivot, glm::vec2(1, 0.5f));
    EXPECT_EQ(toggle.Switch->anchoredPosition, glm::vec2(-1, 0));
    toggle.toggle->setIsOn(false);
    EXPECT_EQ(toggle.Switch->anchorMax, glm::vec2(0, 1));
    EXPECT_EQ(toggle.Switch->anchoredPosition, glm::vec2(1, 0));
}

TEST(DialogStyle, PaintsEveryShownPartByItsRole) {
    // Each part gets a colour no other part has, so a colour that lands on the wrong part is
    // noticed. Deny alone also names a sprite and a draw mode, to show that those are carried over
    // with the colour.
    const std::string style = R"({"kind": "DialogStyle", "name": "S", "sliderColor": [0, 0, 1, 1],
        "dialogBackground": {"color": [0.1, 0.1, 0.1, 1]},
        "acceptButton": {"color": [0, 1, 0, 1]},
        "denyButton": {"sprite": "Rounded", "imageType": "Sliced", "color": [1, 0, 0, 1]},
        "closeButton": {"color": [0, 1, 1, 1]},
        "pageLeft": {"sprite": "ArrowLeft", "color": [1, 1, 0, 1]}},)";
    FlowWorld game(oneDialog(R"(, "dialogType": "AcceptAndDeny", "appearance": "S")", style), "Root");
    game.start();
    OVT_Dialog& view = game.top<OVT_Dialog>();
    const auto face = [](const engine::Button* b) { return b->object().getComponent<engine::Image>(); };
    EXPECT_EQ(face(view.denyButton)->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(face(view.denyButton)->drawMode, engine::Image::DrawMode::Sliced);
    EXPECT_TRUE(face(view.denyButton)->sprite);
    EXPECT_EQ(face(view.acceptButton)->color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(face(view.closeButton)->color, glm::vec4(0, 1, 1, 1)) << "stored shown: styled, then hidden";
    EXPECT_FALSE(view.closeButton->object().activeInHierarchy());
    EXPECT_EQ(view.pageBack->getComponent<engine::Image>()->color, glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(view.background->color, glm::vec4(0.1f, 0.1f, 0.1f, 1));
    // The switch's background takes its colour from sliderColor, which stands in the style itself
    // and not in one of its parts.
    EXPECT_EQ(view.toggleButton->background->color, glm::vec4(0, 0, 1, 1));
    EXPECT_GT(view.titleText->color.r, 0.5f) << "light ink on a dark background";

    // Filled again with another style while Deny is hidden: Deny keeps its look, what is shown changes.
    auto other = std::make_shared<OVT_DialogStyle>(*view.finalStyle());
    // The other style starts as a copy of the one in use, so the two colours changed here are the
    // only differences, and the original stays as it was for whoever shares it.
    other->denyButton.color = {0, 0, 1, 1};
    other->acceptButton.color = {1, 1, 1, 1};
    // Hidden before the refill on purpose: SetData paints what shows, so Deny stays red although
    // the new style has it blue, while Accept turns white.
    view.denyButton->object().setActive(false);
    view.SetData(view.desc, other);
    EXPECT_EQ(face(view.denyButton)->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(face(view.acceptButton)->color, glm::vec4(1, 1, 1, 1));
    // Compares the pointers, so the view must hold the very style it was given and not a merged
    // copy.
    EXPECT_EQ(view.finalStyle(), other) << "the imposed style wins over the record's";
}

// Made without a scene or a record, so this is the plain default of the type, opaque mid grey,
// which an entry has until something sets its colour.
TEST(DialogStyle, NewImageSettingsAreGrey) {
    const OVT_ImageSettings settings;
    EXPECT_EQ(settings.color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
}

TEST(FlowMenu, OneButtonPerEntryAndDenyOnlyWhenAsked) {
    for (const bool deny : {false, true}) {
        FlowWorld game(std::string(R"(
            {"kind": "DialogStyle", "name": "S", "acceptButton": {"color": [0, 1, 0, 1]},
             "menuButton": {"color": [0, 0, 1, 1]}},
            {"kind": "Dialog_Standard", "name": "A", "title": "First"},
            {"kind": "Dialog_Standard", "name": "B", "enable": false},
            {"kind": "Dialog_Standard", "name": "C"}, {"kind": "Dialog_Standard", "name": "E"},
            {"kind": "Flow", "name": "M", "showAsMenu": true, "appearance": "S", "denyButtonOnMenu": )") +
                           (deny ? "true" : "false") + R"(, "dialogsAndSubFlows": ["A", "B", "C", "E"]},
            {"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["M"]})",
                       "Root");
        game.start();
        OVT_FlowMenu& menu = game.top<OVT_FlowMenu>();
        // B is marked as not enabled and still gets its button, so the count is that of the listed
        // entries: A, B, C and E.
        EXPECT_EQ(menu.buttonHolder->getComponentsInChildren<OVT_FlowMenuButton>().size(), 4u);
        EXPECT_EQ(menu.denyButton->object().activeSelf(), deny);
        // Filled before the viewer shows it, the menu still styles what it shows.
        EXPECT_EQ(menu.acceptButton->object().getComponent<engine::Image>()->color, glm::vec4(0, 1, 0, 1));
        // The menu names its buttons menu_ followed by the entry's name. The title is used for the
        // text on the button, as A shows with First.
        EXPECT_EQ(game.world.findByName("menu_C")->getComponent<engine::Image>()->color, glm::vec4(0, 0, 1, 1));
        EXPECT_EQ(game.world.findByName("menu_A")->getComponentInChildren<engine::TextLabel>()->text(), "First");
        // Opens A, accepts it, which leads back to the menu, and opens it again. The stack must
        // then be the menu with A on top, so an answered entry is not used up.
        game.menuItem("A");
        game.accept();
        game.menuItem("A");
        EXPECT_EQ(game.shown(), (Names{"M", "A"})) << "an entry opens any number of times";
    }
}

TEST(LanguageSelect, OneButtonPerLanguageInItsOwnName) {
    FlowWorld game(R"({"kind": "Dialog_Language", "name": "L", "tag": "Lang"},
                      {"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["L"]})",
                   "Root");
    game.start();
    engine::SceneObject* button = game.world.findByName("lang_en");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getComponentInChildren<engine::TextLabel>()->text(), "English");
    EXPECT_EQ(button->getComponent<OVT_LangButton>()->font.code, "en");
    button->getComponent<engine::Button>()->click();
    game.frames(1);
    // The chosen code is stored under the dialog's name, L, and not under its tag, Lang.
    EXPECT_EQ(game.store.getString("L", ""), "en");
}

// Every text of an open dialog is in the language chosen while it shows, not only its buttons.
TEST(DialogLanguage, AnOpenDialogFollowsALanguageChange) {
    // Expected texts come from the table the game itself uses, so the test checks that the dialog
    // follows the language and does not break when a translation is reworded.
    const auto tableText = [](const char* key, const char* locale) {
        return engine::Localization::current()->text(key, locale);
    };
    const auto label = [](FlowWorld& game, const char* name) {
        return game.world.findByName(name)->getComponent<engine::TextLabel>()->text();
    };
    {
        AgeGateWorld w;
        // Chosen before the language changes, so the picker has a selection to keep while its
        // options are rewritten. Born on 1 March 1995, the player is 30 on 10 March 2025.
        w.pick(1995, 3, 1);
        ASSERT_TRUE(chooseLanguage(w.game.world, "ja"));
        EXPECT_EQ(w.picker().ddYear->options().front().text, tableText("date.year", "ja"));
        EXPECT_EQ(w.picker().ddMonth->options()[3].text, tableText("date.month.3", "ja"));
        EXPECT_EQ(label(w.game, "ddMonthCaption"), tableText("date.month.3", "ja"));
        // New option texts must not disturb the lists' sizes: the days are still those of the
        // chosen month, one header and 31 entries.
        EXPECT_EQ(w.picker().ddDay->options().size(), 32u) << "March's days still";
        EXPECT_EQ(label(w.game, "Display"), "年齢：30");
    }
    FlowWorld game(R"({"kind": "Dialog_Standard", "name": "Ads", "tag": "tracking", "dialogType": "ToggleAndClose",
                       "title": {"key": "flow.ads.title", "text": "Ads"},
                       "localText": {"key": "flow.ads.text", "text": "May the ads be chosen for you?"},
                       "toggleText": {"key": "flow.ads.toggle", "text": "Personalised ads"}},
                      {"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["Ads"]})",
                   "Root");
    game.start();
    ASSERT_TRUE(chooseLanguage(game.world, "ru"));
    // The first pair names its type, so the others can be plain braces. The close button's caption
    // has no entry in the record above; its text comes from the shared key dialog.close.
    for (const auto& [name, key] : {std::pair{"titleText", "flow.ads.title"},
                                    {"bodyText", "flow.ads.text"},
                                    {"label", "flow.ads.toggle"},
                                    {"closeButtonCaption", "dialog.close"}})
        EXPECT_EQ(label(game, name), tableText(key, "ru")) << name;
}

// Return with nothing focused yet acts on the first control, so one key accepts. The first Tab
// only puts the focus on Accept and the second moves it to Deny, which is why two are needed for a
// 0. Down and Up cancel each other out.
TEST(DialogKeys, TabMovesTheFocusEnterPressesEscapeDenies) {
    struct Case {
        std::vector<const char*> keys;
        int stored; // -1: still open
    } cases[] = {
        {{"Return"}, 1},               // the first control: Accept
        {{"Tab", "Tab", "Return"}, 0}, // Accept, then Deny
        {{"Tab", "Down", "Up", "Return"}, 1},
        {{"Escape"}, 0},
        {{"Tab"}, -1},
    };
    for (const auto& c : cases) {
        FlowWorld game(oneDialog(R"(, "dialogType": "AcceptAndDeny", "localText": "Short.")"), "Root");
        game.start();
        for (const char* key : c.keys) {
            // The press and the release get a frame each, so two equal keys in a row are seen as
            // two presses.
            game.input->keyDown(key);
            game.frames(1);
            game.input->keyUp(key);
            game.frames(1);
        }
        EXPECT_EQ(game.store.getInt("D", -1), c.stored) << c.keys.size() << " keys, first " << c.keys.front();
        if (c.stored < 0) {
            EXPECT_TRUE(game.world.findByName("focusFrame")) << "the focus shows once a key is used";
        }
    }
}

void tap(FlowWorld& game, const char* key) {
    game.input->keyDown(key);
    game.frames(1);
    game.input->keyUp(key);
    game.frames(1);
}

// Focus can show in two ways, as the UI system's focused control and as a scene object named
// focusFrame. Both are counted, so a result of 2 means the two show at once, which the callers'
// expected 1 rules out.
int focusFrames(const FlowWorld& game) {
    int frames = game.world.system<engine::UiSystem>()->focusedControl() ? 1 : 0;
    for (const auto& object : game.world.objects())
        if (object->activeInHierarchy() && object->name() == "focusFrame") ++frames;
    return frames;
}

// The keys must turn the pages with no control clicked first. Only the start of the label is
// compared, because the number of pages depends on the layout.
TEST(DialogKeys, PageKeysTurnTheLongTextsPages) {
    FlowWorld game(oneDialog(R"(, "localText": "Short.")"), "Root");
    game.start();
    game.top<OVT_Dialog>().bodyText->setText(lines(60));
    game.frames(2);
    ASSERT_TRUE(game.text("pageNum").starts_with("1 / "));
    tap(game, "PageDown");
    EXPECT_TRUE(game.text("pageNum").starts_with("2 / ")) << game.text("pageNum");
    tap(game, "PageUp");
    EXPECT_TRUE(game.text("pageNum").starts_with("1 / ")) << game.text("pageNum");
}

TEST(DialogKeys, EnterOpensAClosedListAndOneFocusFrameShows) {
    // Either key opens the list. The choice inside it is then made with Return in both rounds.
    for (const char* confirm : {"Return", "Space"}) {
        AgeGateWorld w;
        engine::Dropdown& days = *w.picker().ddDay;
        // The first Tab lands on the day list. It stands on its header at index 0, so one Down
        // moves to index 1, the first day.
        tap(w.game, "Tab");
        tap(w.game, confirm);
        EXPECT_TRUE(days.isExpanded()) << confirm;
        EXPECT_EQ(focusFrames(w.game), 1) << confirm;
        tap(w.game, "Down");
        tap(w.game, "Return");
        EXPECT_FALSE(days.isExpanded()) << confirm;
        EXPECT_EQ(days.selectedIndex(), 1) << confirm;
        EXPECT_EQ(focusFrames(w.game), 1) << confirm << ": after the pick too";
    }
}

// The scroll position is 1 at the top and falls towards 0 at the bottom, so wheeling down has to
// lower it and wheeling up raise it again, with the list staying open throughout.
TEST(DialogKeys, TheMouseWheelScrollsAnOpenList) {
    AgeGateWorld w;
    engine::Dropdown& years = *w.picker().ddYear;
    years.onClick(engine::PointerEvent{});
    w.game.frames(1);
    auto& area = *years.listObject()->getComponent<engine::ScrollArea>();
    ASSERT_NEAR(area.verticalPosition(), 1.0f, 0.001f) << "the header at the top";
    const engine::PixelRect rect = years.listObject()->getComponent<engine::UiRect>()->screenRect();
    const glm::vec2 middle = (rect.min + rect.max) * 0.5f;
    // The pointer is put in the middle of the open list first, so that the wheel is turned over
    // it.
    w.game.input->pointerMove(middle.x, middle.y);
    w.game.input->wheel(-2); // towards the player: further down the list
    w.game.frames(1);
    const float down = area.verticalPosition();
    EXPECT_LT(down, 0.99f);
    w.game.input->wheel(1);
    w.game.frames(1);
    EXPECT_GT(area.verticalPosition(), down);
    EXPECT_TRUE(years.isExpanded()) << "the wheel picks nothing";
}

// Serves one text over https from this machine, so the download runs through the real request code
// without depending on a network. Other paths have no route and are answered with 404.
class DownloadedBody : public ::testing::Test {
protected:
    void SetUp() override {
        server.routes().Get("/terms.txt", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("The downloaded terms.", "text/plain");
        });
        server.start();
    }
    void show(FlowWorld& game) {
        // Set before the start, because the dialog's download begins with the flow. The options
        // carry the local server's certificate as trusted, without which the https request would
        // be refused.
        game.world.system<engine::WebRequests>()->setOptions({2000ms, testing_support::LocalHttpsServer::trusted()});
        game.start();
        // The answer arrives in real time, so the loop sleeps between frames, at most 200 times 5
        // ms or about a second. It stops at the first text or the first logged error, so a failing
        // download does not use up the whole wait.
        for (int i = 0; i < 200 && game.top<OVT_Dialog>().bodyText->text() == "" && game.log->errors.empty(); ++i) {
            std::this_thread::sleep_for(5ms);
            game.frames(1);
        }
    }
    // The address goes in before the closing quote added at the end, so it must contain no quote
    // of its own.
    std::string body(const std::string& url) {
        return oneDialog(R"(, "dialogSource": "DOWNLOAD_AND_SHOW", "URL": ")" + url + "\"");
    }
    testing_support::LocalHttpsServer server;
};

TEST_F(DownloadedBody, ShowsTheAnswerOrLogsThePageAndKeepsTheTemplatesText) {
    FlowWorld found(body(server.url("/terms.txt")), "Root");
    show(found);
    EXPECT_EQ(found.top<OVT_Dialog>().bodyText->text(), "The downloaded terms.");

    // The server has no route for this page. The error must name the page and the status, and the
    // body must stay as the template left it, empty.
    FlowWorld missing(body(server.url("/legal/privacy.html")), "Root");
    show(missing);
    EXPECT_EQ(missing.top<OVT_Dialog>().bodyText->text(), "");
    EXPECT_TRUE(missing.log->contains("privacy.html: HTTP Error: HTTP status 404"));

    // A plain http address is turned down before a request is made, so nothing needs to listen
    // there and the error quotes the address in full.
    FlowWorld plain(body("http://127.0.0.1/plain.txt"), "Root");
    show(plain);
    EXPECT_TRUE(plain.log->contains("plain.txt: Error: only https addresses are fetched: http://127.0.0.1/plain.txt"));
}

} // namespace
} // namespace Overture::testing
