// The game in every shipped language: complete tables, fonts that draw them, the language
// controller and its responders, one language for every scene, and no text a player sees that does
// not come from a table.
#include "engine/core/DeviceCalendar.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/l10n/LabelLocalizer.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LongDate.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Utf8.h"
#include "game/language/GameLanguage.h"
#include "game/language/LanguageController.h"
#include "game/language/LanguageFonts.h"
#include "game/pickups/MissionTable.h"
#include "game/run/ProtectedPrefs.h"
#include "game/startup/OVT_DialogBase.h"
#include "game/startup/OVT_Flow.h"
#include "game/startup/StartupFlows.h"
#include "tests/game/run/RunTestWorld.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>
#include <set>
#include <unicode/uchar.h>

namespace Overture {
namespace {

using game::testing::RunTestWorld;

// The string tables of the shared test content, in its order. The tests below rely on English
// being the first table and read it as front().
const std::vector<engine::StringTable>& tables() { return testing_support::gameContent().strings; }

// The argument numbers a pattern uses: {0}, {1, plural, ...}.
std::set<std::string> argumentsOf(const std::string& pattern) {
    // A set, so a translation may reorder or repeat its arguments and still match English.
    std::set<std::string> found;
    int depth = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            // Braces at an even depth open an argument, those at an odd depth a plural's branch.
            // In "{1, plural, one {# coin} other {{0} coins}}" the first brace is at depth 0 and
            // gives "1", the branch braces are at depth 1 and give nothing, and the one inside the
            // second branch is at depth 2 and gives "0". The name runs from the brace to the next
            // comma or closing brace.
            if (depth++ % 2 == 0) found.insert(pattern.substr(i + 1, pattern.find_first_of(",}", i) - i - 1));
        } else if (pattern[i] == '}') {
            --depth;
        }
    }
    return found;
}

// English is the yardstick: its keys are looked up in each table, itself included, where the
// lookup and the arguments match trivially but an empty text still fails. A key that a translation
// has and English lacks is not reported.
TEST(Localisation, SevenLanguagesEachWithEveryKeyAndTheArgumentsOfEnglish) {
    std::vector<std::string> codes;
    for (const auto& table : tables()) codes.push_back(table.locale);
    // Compared as a vector, so the order counts too: front() on the next line must be English.
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "de", "es", "fr", "ja", "ru", "zh_Hans"}));
    const engine::StringTable& english = tables().front();
    for (const auto& table : tables()) {
        for (const auto& [key, text] : english.texts) {
            const auto it = table.texts.find(key);
            if (it == table.texts.end()) {
                ADD_FAILURE() << table.locale << " lacks " << key;
                // The iterator is the end here and must not be read; going on to the next key lets
                // one run list everything that is lacking.
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << table.locale << " " << key;
            EXPECT_EQ(argumentsOf(it->second), argumentsOf(text)) << table.locale << " " << key;
        }
    }
}

// A flow record's English text stands for the table's: where they differed, English would read
// one way in the records and every other language another.
TEST(Localisation, TheFlowRecordsTextsAreThoseOfTheEnglishTable) {
    const auto& content = testing_support::gameContent();
    const engine::StringTable& english = content.strings.front();
    // Each flow's own record goes in beside its items, since a flow has a title to compare as
    // well.
    std::vector<std::shared_ptr<const OVT_FlowItem>> items;
    for (const auto flow : {StartupFlows::kStartupFlow, StartupFlows::kReviewMenu}) {
        items.push_back(content.flows.flow(flow));
        for (const auto& item : content.flows.flow(flow)->GetFlowItems()) items.push_back(item);
    }
    int compared = 0;
    for (const auto& item : items) {
        std::vector<const LocalizedText*> texts{&item->title};
        // The two casts are tried separately, not as alternatives, so an item that is both types
        // gives its URL and its standard texts. A cast that does not fit gives null, and such an
        // item is compared by its title alone.
        if (const auto* dialog = dynamic_cast<const OVT_DialogBase*>(item.get())) texts.push_back(&dialog->URL);
        if (const auto* standard = dynamic_cast<const OVT_Dialog_Standard*>(item.get())) {
            texts.push_back(&standard->localText);
            texts.push_back(&standard->toggleText);
        }
        for (const LocalizedText* text : texts) {
            // A text without a key has no table entry to be compared with.
            if (text->key.empty()) continue;
            const auto it = english.texts.find(text->key);
            ASSERT_NE(it, english.texts.end()) << item->name << ": " << text->key;
            EXPECT_EQ(it->second, text->text) << item->name << ": " << text->key;
            ++compared;
        }
    }
    // Guards against a hollow pass: if the flows came back nearly empty or their keys were blank,
    // the loops would compare nothing and fail nowhere.
    EXPECT_GT(compared, 10);
}

// Gathers each language's whole table and a formatted number into one string, then asks the font
// for each character of it. The raw patterns are checked, so their braces and argument names count
// as characters as well.
TEST(Localisation, EveryGlyphOfEveryTableIsInTheFontOfItsLanguage) {
    engine::Log log;
    log.setStderr(false);
    const engine::Localization l10n(tables());
    for (const auto& table : tables()) {
        std::vector<std::string> files = LanguageFonts::fontFiles(table.locale);
        if (files.empty()) files = {"DejaVuSans.ttf", "DroidSansFallbackFull.ttf"}; // the UI's default
        const auto font = engine::Font::loadSystem(files, log);
        ASSERT_TRUE(font) << table.locale;
        // Checked before the glyphs, so that an absent font file is reported as such and not as a
        // long list of missing characters.
        ASSERT_EQ(font->files().size(), files.size()) << table.locale << ": a font file is missing";
        // The minus sign and the group separators come from the locale and need not occur in any
        // table text. Seven digits give room for two separators, as in -1,234,567.
        std::string shown = l10n.number(-1234567, table.locale); // the locale's digit grouping
        for (const auto& [key, text] : table.texts) shown += text;
        // A set keeps each character once and in order, so the one named in the failure is the
        // lowest code point.
        std::set<char32_t> missing;
        for (char32_t c : engine::decodeUtf8(shown))
            if (c != U'\n' && !font->provides(c)) missing.insert(c);
        // The streamed message is evaluated only when the expectation fails, so begin() is read
        // only when the set has something in it.
        EXPECT_TRUE(missing.empty()) << table.locale << ": " << missing.size() << " characters, the first U+"
                                     << std::hex << static_cast<std::uint32_t>(*missing.begin());
    }
}

// No locale is selected here, so the comparison counts on a fresh Localization answering in
// English. A mission without list text skips that comparison, and one without a counter key needs
// no item name.
TEST(Localisation, TheMissionsEnglishTextsAreThoseOfTheirPickupKinds) {
    const engine::Localization l10n(tables());
    for (const game::Mission& mission : game::MissionTable::all()) {
        EXPECT_EQ(l10n.text(game::MissionTable::popupText(mission)), mission.popupText) << mission.itemTag;
        if (!mission.listText.empty()) {
            EXPECT_EQ(l10n.text(game::MissionTable::listText(mission)), mission.listText) << mission.itemTag;
        }
        if (!mission.counterKey.empty()) {
            EXPECT_TRUE(l10n.hasKey("item." + std::string(mission.itemTag))) << mission.itemTag;
        }
    }
}

// A controller with entries for English and Japanese (twice, the second never used) and labels
// with responders, in a scene of their own.
struct ControllerWorld : RunTestWorld {
    // The locale is set before the controller exists, so that the controller finds "en" at its
    // start. The closing frame lets controller and responders start before a test looks at them.
    ControllerWorld() {
        auto& l10n = *world.system<engine::Localization>();
        l10n.setSelectedLocale("en");
        engine::Log quiet;
        quiet.setStderr(false);
        japanese = engine::Font::loadSystem(LanguageFonts::fontFiles("ja"), quiet);
        other = engine::Font::loadSystem({"DejaVuSans.ttf"}, quiet);
        controller = &world.createObject("LanguageController").addComponent<LanguageController>();
        // English has a null font on purpose: a label back in English is then told apart from one
        // still in Japanese. The second "ja" entry carries another font, which shows up if the
        // search does not stop at the first match.
        controller->languageFonts = {{"en", nullptr, nullptr}, {"ja", japanese, nullptr}, {"ja", other, nullptr}};
        // The callback holds this, so the struct has to stay where it was built; the tests make it
        // as a local and do not copy or move it.
        controller->LanguageChanged.add([this](const LanguageWithFont& l) { raised.push_back(l); });
        for (const char* name : {"first", "second"}) {
            engine::SceneObject& object = world.createObject(name);
            labels.push_back(&object.addComponent<engine::TextLabel>());
            object.addComponent<LanguageResponder>();
        }
        frames(1);
    }
    engine::Localization& l10n() { return *world.system<engine::Localization>(); }

    std::shared_ptr<engine::Font> japanese, other;
    // Points into the scene the constructor filled. Once another scene is loaded it must not be
    // used; the scene change test asks LanguageController::Instance instead.
    LanguageController* controller = nullptr;
    std::vector<engine::TextLabel*> labels;
    std::vector<LanguageWithFont> raised;
};

TEST(LanguageController, SelectingJapaneseRaisesItsFirstEntryOnceAndEveryResponderShowsItsFont) {
    ControllerWorld t;
    ASSERT_TRUE(t.controller->CurrentLanguage());
    EXPECT_EQ(t.controller->CurrentLanguage()->locale, "en") << "the locale selected at its start";
    // Drops whatever was raised during the start, so the count below is of this test's own
    // changes.
    t.raised.clear();

    t.l10n().setSelectedLocale("ja");
    // One event although two entries match "ja".
    ASSERT_EQ(t.raised.size(), 1u);
    EXPECT_EQ(t.raised[0].font, t.japanese) << "the first of two entries";
    EXPECT_EQ(t.controller->GetFont("ja")->font, t.japanese);
    EXPECT_FALSE(t.controller->GetFont("de")) << "no entry, no font";
    for (auto* label : t.labels) EXPECT_EQ(label->font(), t.japanese);

    t.l10n().setSelectedLocale("de"); // shipped, but the controller has no entry
    // For a locale without an entry nothing is raised: the count stays at 1, the current language
    // stays "ja" and the labels keep the font they had.
    EXPECT_EQ(t.raised.size(), 1u);
    EXPECT_EQ(t.controller->CurrentLanguage()->locale, "ja");
    for (auto* label : t.labels) EXPECT_EQ(label->font(), t.japanese);
}

TEST(LanguageController, AResponderHiddenDuringAChangeTakesTheFontWhenShownAgain) {
    ControllerWorld t;
    // Only the second label is hidden; the first stays shown as the control that the change did go
    // out.
    engine::SceneObject& hidden = t.labels[1]->object();
    hidden.setActive(false);
    t.l10n().setSelectedLocale("ja");
    EXPECT_EQ(t.labels[0]->font(), t.japanese);
    // Null is the font of the English entry, so the label still stands where it was before the
    // change.
    EXPECT_EQ(t.labels[1]->font(), nullptr) << "it does not follow while hidden";
    hidden.setActive(true);
    EXPECT_EQ(t.labels[1]->font(), t.japanese) << "a hidden store window shown after the change";
    t.l10n().setSelectedLocale("en");
    // Once shown, the label follows live changes again, here back to English's null font.
    EXPECT_EQ(t.labels[1]->font(), nullptr);
}

// The locale is changed after the controller that listened to it has gone with its scene. The
// change must not call into the old object, and the menu's controller must take it up.
TEST(LanguageController, AChangeAfterItsSceneIsGoneReachesTheNextScenesController) {
    ControllerWorld t;
    t.world.loadScene("menu");
    t.frames(2);
    EXPECT_NO_FATAL_FAILURE(t.l10n().setSelectedLocale("ja"));
    EXPECT_EQ(LanguageController::Instance(t.world).CurrentLanguage()->locale, "ja");
    // The instance has to be the component found in the world, not a second one made on demand
    // beside it.
    EXPECT_EQ(&LanguageController::Instance(t.world), t.world.findComponent<LanguageController>());
}

// Follows one choice through the places it must reach: the menu on screen, the saved setting, the
// run built afterwards, and then a second change made in the middle of that run, including a panel
// hidden at the time.
TEST(Localisation, TheChosenLanguageIsEverySceneAtOnceAndTheNextStartToo) {
    RunTestWorld t;
    t.world.loadScene("menu");
    t.frames(1);
    EXPECT_EQ(t.text("playButtonCaption"), "Play");
    t.click("Language");
    t.frames(1);
    // Each language is listed by its own name, whatever language the menu is in; here the menu is
    // still English.
    EXPECT_EQ(t.text("lang_deCaption"), "Deutsch");
    EXPECT_EQ(t.text("lang_jaCaption"), "日本語");
    t.click("lang_de");
    t.frames(1);
    EXPECT_EQ(t.text("playButtonCaption"), "Spielen") << "the shown menu follows at once";
    EXPECT_EQ(t.text("tMagnit"), "1.000") << "gold in German digits";
    EXPECT_EQ(t.store.getString("Language"), "de");
    // The run is built after the choice, so its texts show that a new scene starts in German
    // rather than being switched to it.
    t.startRun();
    EXPECT_EQ(t.text("PauseTitle"), "Pause");
    EXPECT_EQ(t.text("GameOverTitle"), "Spiel vorbei");

    // Called directly, because the run is on screen and not the menu's language list.
    ASSERT_TRUE(chooseLanguage(t.world, "ja"));
    EXPECT_EQ(t.text("GameOverTitle"), "ゲームオーバー");
    t.click("isPause");
    t.frames(1);
    EXPECT_EQ(t.find("PauseTitle")->getComponent<engine::TextLabel>()->font(),
              LanguageController::Instance(t.world).GetFont("ja")->font)
        << "the pause panel, hidden at the change, in the Japanese font when shown";
    // The collection opens when a label first shows Japanese, and draws that label's text.
    const std::shared_ptr<engine::Font> japanese = LanguageController::Instance(t.world).GetFont("ja")->font;
    // These two stop the test, since the lines after them read the font's file list and glyphs.
    ASSERT_NE(japanese, nullptr);
    ASSERT_TRUE(japanese->usable());
    EXPECT_EQ(japanese->files().front().filename(), "NotoSansCJK-Regular.ttc");
    const engine::TextLabel& title = *t.find("PauseTitle")->getComponent<engine::TextLabel>();
    EXPECT_GE(title.info().lineCount, 1) << "laid out in that font";
    for (char32_t c : engine::decodeUtf8(title.text())) EXPECT_TRUE(japanese->provides(c)) << static_cast<int>(c);
    EXPECT_FALSE(chooseLanguage(t.world, "xx"));
    // The refused "xx" leaves the earlier choice stored, so the next start would still be in
    // Japanese.
    EXPECT_EQ(t.store.getString("Language"), "ja");
}

// A language's collection opened to show its name on the language screen is megabytes: it is
// closed once a scene no label of which uses it is built, and opens again when shown again.
TEST(Localisation, ALanguagesFontNoLabelUsesIsClosedAfterTheSceneChangeAndOpensWhenShownAgain) {
    RunTestWorld t;
    t.world.loadScene("menu");
    t.frames(1);
    t.click("Language");
    t.frames(1);
    // The test holds on to this pointer, so the font object lives on through the scene changes.
    // What is tested is that its files are closed and opened again, not that the object is freed.
    const std::shared_ptr<engine::Font> japanese = t.find("lang_jaCaption")->getComponent<engine::TextLabel>()->font();
    ASSERT_NE(japanese, nullptr);
    EXPECT_TRUE(japanese->opened()) << "shown on the language screen";
    t.startRun();
    t.frames(1);
    // The run is in English, as no language was chosen on the screen. The frame before this gives
    // the closing time to happen after the new scene is built.
    EXPECT_FALSE(japanese->opened()) << "no label of the run shows Japanese";
    EXPECT_EQ(t.text("PauseTitle"), "Paused");
    t.world.loadScene("menu");
    t.frames(1);
    t.click("Language");
    t.frames(1);
    const engine::TextLabel& name = *t.find("lang_jaCaption")->getComponent<engine::TextLabel>();
    // The same font object comes back; a new one beside it would leave this pointer closed and
    // miss the point of the next check.
    EXPECT_EQ(name.font(), japanese);
    EXPECT_TRUE(japanese->opened());
    EXPECT_EQ(name.info().lineCount, 1) << "laid out in the font opened again";
    for (char32_t c : engine::decodeUtf8(name.text())) EXPECT_TRUE(japanese->provides(c)) << static_cast<int>(c);
}

// The store, the character shop and the main panel write gold alike, in each language's own way.
TEST(Localisation, EveryScreenWritesGoldInTheLanguagesOwnDigits) {
    RunTestWorld t;
    // Both values are stored before the menu is loaded, so the scene finds them from its first
    // frame.
    game::ProtectedPrefs::SetString("LastGiftDateTime",
                                    engine::formatLongDate(t.world.system<engine::DeviceCalendar>()->today()));
    game::ProtectedPrefs::SetInt("Coins", 224400);
    t.world.loadScene("menu");
    t.frames(1);
    const engine::Localization& l10n = *t.world.system<engine::Localization>();
    // One menu scene serves all the languages, so each pass has to leave it as it found it: the
    // store closed, the character list back where it was and its screen left.
    for (const auto& table : tables()) {
        ASSERT_TRUE(chooseLanguage(t.world, table.locale));
        // The expected text comes from the same formatter the screens should use, so the loop
        // proves that they agree; the literals after it pin down the format itself.
        const std::string gold = l10n.number(224400, table.locale);
        EXPECT_EQ(t.text("gold"), gold) << table.locale;
        t.click("Shop");
        t.frames(1);
        EXPECT_EQ(t.text("coins"), gold) << table.locale;
        EXPECT_EQ(t.text("tMagnit"), l10n.number(1000, table.locale)) << table.locale;
        t.click("CloseStore");
        t.frames(1);
        t.click("Characters");
        t.frames(1);
        EXPECT_EQ(t.text("ShopGold"), gold) << table.locale;
        t.click("rRow");
        t.frames(1);
        EXPECT_EQ(t.text("price"), l10n.number(10000, table.locale)) << table.locale;
        // Undoes the rRow step, so the next language again meets the price of 10000 one step to
        // the right.
        t.click("lRow");
        t.click("isMenuOff");
        t.frames(1);
    }
    // Spanish puts in its separator only from five digits on: 1000 stays whole, 224400 is split.
    EXPECT_EQ(l10n.number(1000, "es"), "1000") << "four digits stay together in Spanish";
    EXPECT_EQ(l10n.number(224400, "es"), "224.400");
}

TEST(Localisation, AStoredLanguageIsSelectedAtStartAndAnUnshippedOneIsNot) {
    // Each case has a world of its own, so the locale selected by the first cannot leak into the
    // second. The store is filled before applyStoredLanguage reads it; "xx" has no table and
    // leaves English selected.
    for (const auto& [stored, selected] : {std::pair{"ru", "ru"}, {"xx", "en"}}) {
        RunTestWorld t;
        t.store.setString("Language", stored);
        applyStoredLanguage(t.world);
        EXPECT_EQ(t.world.system<engine::Localization>()->selectedLocale(), selected) << stored;
    }
}

// Every English text marked, as a table of its own.
game::GameContent pseudoContent() {
    // Works on a copy, so the content shared with the other tests stays unmarked. The new table
    // goes at the end, which keeps English at the front. The marks enclose the whole pattern, so
    // they still stand at both ends after arguments are filled in.
    game::GameContent content = testing_support::gameContent();
    engine::StringTable marked = content.strings.front();
    marked.locale = "qps";
    for (auto& [key, text] : marked.texts) text = "\u27E6" + text + "\u27E7";
    content.strings.push_back(marked);
    return content;
}

bool hasLetters(const std::string& text) {
    // Decoded first, since u_isalpha takes whole code points and not UTF-8 bytes. Letters of any
    // script count: "1,000" has none, "x2" has one.
    for (char32_t c : engine::decodeUtf8(text))
        if (u_isalpha(static_cast<UChar32>(c))) return true;
    return false;
}

// The labels that show words not marked as the tables' (numbers and empty labels need no table).
std::vector<std::string> unmarkedLabels(engine::World& world) {
    std::vector<std::string> found;
    for (const engine::TextLabel* label : world.findComponents<engine::TextLabel>(true)) {
        const std::string& text = label->text();
        if (!hasLetters(text)) continue;
        // Both ends are checked, so a marked text with a word appended in code is reported too.
        if (text.starts_with("\u27E6") && text.ends_with("\u27E7")) continue;
        // A table's text in a locale of its own: a language's name in the language list.
        if (const auto* localizer = label->getComponent<engine::LabelLocalizer>();
            localizer && !localizer->string().localeOverride.empty() &&
            label->text() == engine::tr(localizer->string()))
            continue;
        // Object name and text together, so that a failed comparison with the empty list prints
        // which labels are at fault.
        found.push_back(label->object().name() + ": " + text);
    }
    return found;
}

TEST(Localisation, EveryLabelOfTheMenuAndTheRunComesFromTheTables) {
    // Declared before the world, which is given its address, so that it outlives it.
    const game::GameContent content = pseudoContent();
    RunTestWorld t(nullptr, game::buildStraightTrack, nullptr, nullptr, &content);
    // Stops here if the marked table is not known: in any other language each label with words
    // would be reported.
    ASSERT_TRUE(t.world.system<engine::Localization>()->setSelectedLocale("qps"));
    t.world.loadScene("menu");
    t.frames(1);
    t.click("Shop");
    t.frames(1);
    EXPECT_EQ(unmarkedLabels(t.world), std::vector<std::string>{}) << "the menu and its windows";
    t.click("playButton");
    t.frames(2);
    EXPECT_EQ(unmarkedLabels(t.world), std::vector<std::string>{}) << "the loading screen";

    t.startRun();
    t.click("isPause");
    t.frames(1);
    EXPECT_EQ(unmarkedLabels(t.world), std::vector<std::string>{}) << "the run, paused";
    // Ends the run by its flag, without steering the runner into anything. Either panel may be the
    // one that comes up, and the check before the labels makes sure that one did.
    game::Controller::iDie = true;
    t.frames(2);
    EXPECT_TRUE(t.shown("GameOverPanel") || t.shown("SaveLifePanel"));
    EXPECT_EQ(unmarkedLabels(t.world), std::vector<std::string>{}) << "the game over";
}

// The startup dialogs' labels take their texts through resolve() once the views do; until then
// their titles, bodies and buttons show the records' English texts.
TEST(Localisation, EveryLabelOfTheStartupDialogsComesFromTheTables) {
    const game::GameContent content = pseudoContent();
    RunTestWorld t(nullptr, game::buildStraightTrack, nullptr, nullptr, &content);
    ASSERT_TRUE(t.world.system<engine::Localization>()->setSelectedLocale("qps"));
    // The same check as for the menu, on a scene of its own that is shown ahead of any click.
    t.world.loadScene("startup");
    t.frames(2);
    EXPECT_EQ(unmarkedLabels(t.world), std::vector<std::string>{}) << "the age gate";
}

} // namespace
} // namespace Overture
