// Loading the flow records: every field of a good file, and one line naming the file, the record and
// the problem for each kind of bad one.
#include "game/startup/FlowRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Overture {
namespace {

// Feeds JSON text, temporary folders and the game's own content to FlowRecords, then looks records
// up by name with flow, item and style. References between records are checked by comparing
// pointers, which shows that a name leads to the one shared object and not to a copy. Bad input
// must throw FlowRecordError, and its text is compared in full where the wording is the loader's
// own, so rewording a message means changing the expectations here. The last tests cover a folder
// read as one set, a very long chain and the shipped flows.
TEST(FlowRecords, ReadsEveryFieldAndResolvesNamesAcrossRecords) {
    // Startup comes first yet names Light and ByAge, which are defined further down, so names can
    // only be resolved once the whole list has been read.
    const FlowRecords records = FlowRecords::parse(R"({"records": [
        {"kind": "Flow", "name": "Startup", "tag": "Start", "appearance": "Light", "forceAppearanceOnChildren": true,
         "dialogsAndSubFlows": ["Age", "ByAge"]},
        {"kind": "Flow", "name": "ByAge", "chooseDialogFromPreviousResult": true, "dialogsAndSubFlows": ["Terms", "Tracking"],
         "dialogChoice": [{"dialogIndex": 1, "comparison": "Adult"}, {"dialogIndex": 0, "comparison": "Accepted"}],
         "showAsMenu": true, "denyButtonOnMenu": true},
        {"kind": "Dialog_AgeGate", "name": "Age", "tag": "AgeGate", "isCritical": true, "title": {"key": "age.title", "text": "How old are you?"}},
        {"kind": "Dialog_Standard", "name": "Terms", "dialogType": "AcceptAndDeny", "dialogSource": "DOWNLOAD_AND_SHOW",
         "URL": "https://example.invalid/terms", "localText": "Terms text", "toggleText": "Ads", "RedirectsToWebsite": false,
         "OnlyDisableOn": ["Web"], "enable": true},
        {"kind": "Dialog_IOSTracking", "name": "Tracking", "OnlyEnableOn": ["IPhone"], "minIOSVersion": 14.5, "maxIOSVersion": 100},
        {"kind": "FloatDialogChoice", "name": "Adult", "comparison": "GreaterThanEqualTo", "number": 18},
        {"kind": "StringDialogChoice", "name": "Accepted", "stringVal": "Accept"},
        {"kind": "DialogStyle", "name": "Light", "sliderColor": [0.1, 0.2, 0.3, 1],
         "acceptButton": {"sprite": "button.png", "color": [0, 1, 0, 1], "imageType": "Sliced"}}
    ]})",
                                                   "flows.json");
    const auto startup = records.flow("Startup");
    // Stops the test here on null, since the lines below dereference the pointer.
    ASSERT_TRUE(startup);
    EXPECT_EQ(startup->tag, "Start");
    EXPECT_EQ(startup->appearance, records.style("Light"));
    EXPECT_TRUE(startup->forceAppearanceOnChildren);
    ASSERT_EQ(startup->dialogsAndSubFlows.size(), 2u);
    EXPECT_EQ(startup->dialogsAndSubFlows[1], records.item("ByAge"));

    const auto byAge = records.flow("ByAge");
    EXPECT_TRUE(byAge->chooseDialogFromPreviousResult && byAge->showAsMenu && byAge->denyButtonOnMenu);
    ASSERT_EQ(byAge->dialogChoice.size(), 2u);
    // The index counts within ByAge's own dialogsAndSubFlows, so 1 means Tracking and 0 means
    // Terms. The "comparison" beside it is the name of a choice record: Adult passes "30" because
    // 30 >= 18.
    EXPECT_EQ(byAge->dialogChoice[0].dialogIndex, 1);
    EXPECT_TRUE(byAge->dialogChoice[0].comparison->CheckValue("30"));
    EXPECT_TRUE(byAge->dialogChoice[1].comparison->CheckValue("Accept"));

    // A cast to a reference throws std::bad_cast when the record was built as another type, so
    // this line also checks that the kind chose the right class.
    const auto& age = dynamic_cast<const OVT_Dialog_AgeGate&>(*records.item("Age"));
    EXPECT_TRUE(age.isCritical);
    // A text field can be an object with key and text, as here, or a bare string, which ends up in
    // text as with URL and localText below.
    EXPECT_EQ(age.title.key, "age.title");
    EXPECT_EQ(age.title.text, "How old are you?");

    const auto& terms = dynamic_cast<const OVT_Dialog_Standard&>(*records.item("Terms"));
    EXPECT_EQ(terms.dialogType, OVTDialogType::AcceptAndDeny);
    EXPECT_EQ(terms.dialogSource, OVTSource::DOWNLOAD_AND_SHOW);
    EXPECT_EQ(terms.URL.text, "https://example.invalid/terms");
    EXPECT_EQ(terms.localText.text, "Terms text");
    EXPECT_EQ(terms.OnlyDisableOn, std::vector<Platform>{Platform::Web});
    EXPECT_EQ(terms.name, "Terms");

    const auto& tracking = dynamic_cast<const OVT_Dialog_IOSTracking&>(*records.item("Tracking"));
    EXPECT_EQ(tracking.OnlyEnableOn, std::vector<Platform>{Platform::IPhone});
    EXPECT_FLOAT_EQ(tracking.minIOSVersion, 14.5f);
    EXPECT_FLOAT_EQ(tracking.maxIOSVersion, 100.0f);
    EXPECT_EQ(tracking.dialogType, OVTDialogType::AcceptOnly); // the default

    const auto light = records.style("Light");
    // A style keeps the record's "name" in styleName.
    EXPECT_EQ(light->styleName, "Light");
    EXPECT_EQ(light->acceptButton.sprite, "button.png");
    EXPECT_EQ(light->acceptButton.imageType, ImageType::Sliced);
    EXPECT_EQ(light->acceptButton.color, glm::vec4(0, 1, 0, 1));
    // The Light record says nothing about denyButton, so this checks that an image left out keeps
    // its default values.
    EXPECT_EQ(light->denyButton.color, glm::vec4(0.5f, 0.5f, 0.5f, 1)); // the default grey
    EXPECT_EQ(light->sliderColor, glm::vec4(0.1f, 0.2f, 0.3f, 1));
}

// One row per kind of fault, with the complete message expected for it. A record without a name is
// identified by its position instead, counted from 1, as in '#1'. The index 4294967296 is 2 to the
// power of 32 and would become 0 if cut to 32 bits, a valid index for a flow of one item, so the
// range has to be checked before any narrowing. A misspelt field is an error rather than being
// ignored, and so is a field that belongs to another kind.
TEST(FlowRecords, ABadFileIsOneLineNamingFileRecordAndProblem) {
    struct Case {
        const char* what;
        const char* records; // the inside of "records": [...]
        const char* line;
    } cases[] = {
        {"unknown kind", R"({"kind": "Dialog_Fancy", "name": "X"})", "f.json: record 'X': unknown kind 'Dialog_Fancy'"},
        {"no kind", R"({"name": "X"})", "f.json: record 'X': needs a \"kind\" text"},
        {"no name", R"({"kind": "Flow"})", "f.json: record '#1': needs a \"name\" text"},
        {"unknown field", R"({"kind": "Dialog_AgeGate", "name": "X", "titel": "Age"})",
         "f.json: record 'X': unknown field 'titel'"},
        {"a field of another kind", R"({"kind": "Dialog_AgeGate", "name": "X", "dialogType": "AcceptOnly"})",
         "f.json: record 'X': unknown field 'dialogType'"},
        {"unknown item", R"({"kind": "Flow", "name": "F", "dialogsAndSubFlows": ["Nope"]})",
         "f.json: record 'F': 'dialogsAndSubFlows' names no dialog or flow \"Nope\""},
        {"unknown style", R"({"kind": "Dialog_Language", "name": "L", "appearance": "Dark"})",
         "f.json: record 'L': 'appearance' names no style record \"Dark\""},
        {"unknown choice",
         R"({"kind": "Dialog_Language", "name": "L"}, {"kind": "Flow", "name": "F", "dialogsAndSubFlows": ["L"], "dialogChoice": [{"dialogIndex": 0, "comparison": "Old"}]})",
         "f.json: record 'F': 'comparison' names no choice record \"Old\""},
        {"index out of range",
         R"({"kind": "Dialog_Language", "name": "L"}, {"kind": "StringDialogChoice", "name": "S", "stringVal": "de"}, {"kind": "Flow", "name": "F", "dialogsAndSubFlows": ["L"], "dialogChoice": [{"dialogIndex": 1, "comparison": "S"}]})",
         "f.json: record 'F': 'dialogIndex' 1 is out of range (the flow has 1 items)"},
        {"index past 64 bits signed",
         R"({"kind": "Dialog_Language", "name": "L"}, {"kind": "StringDialogChoice", "name": "S", "stringVal": "de"}, {"kind": "Flow", "name": "F", "dialogsAndSubFlows": ["L"], "dialogChoice": [{"dialogIndex": 9223372036854775807, "comparison": "S"}]})",
         "f.json: record 'F': 'dialogIndex' 9223372036854775807 is out of range (the flow has 1 items)"},
        {"index that would wrap to 0",
         R"({"kind": "Dialog_Language", "name": "L"}, {"kind": "StringDialogChoice", "name": "S", "stringVal": "de"}, {"kind": "Flow", "name": "F", "dialogsAndSubFlows": ["L"], "dialogChoice": [{"dialogIndex": 4294967296, "comparison": "S"}]})",
         "f.json: record 'F': 'dialogIndex' 4294967296 is out of range (the flow has 1 items)"},
        {"negative index",
         R"({"kind": "Dialog_Language", "name": "L"}, {"kind": "StringDialogChoice", "name": "S", "stringVal": "de"}, {"kind": "Flow", "name": "F", "dialogsAndSubFlows": ["L"], "dialogChoice": [{"dialogIndex": -1, "comparison": "S"}]})",
         "f.json: record 'F': 'dialogIndex' -1 is out of range (the flow has 1 items)"},
        {"index that is no whole number",
         R"({"kind": "Dialog_Language", "name": "L"}, {"kind": "StringDialogChoice", "name": "S", "stringVal": "de"}, {"kind": "Flow", "name": "F", "dialogsAndSubFlows": ["L"], "dialogChoice": [{"dialogIndex": 0.5, "comparison": "S"}]})",
         "f.json: record 'F': field 'dialogIndex' must be a whole number"},
        {"missing number", R"({"kind": "FloatDialogChoice", "name": "Adult", "comparison": "GreaterThan"})",
         "f.json: record 'Adult': missing field 'number'"},
        {"missing comparison", R"({"kind": "FloatDialogChoice", "name": "Adult", "number": 18})",
         "f.json: record 'Adult': missing field 'comparison'"},
        {"unknown comparison", R"({"kind": "FloatDialogChoice", "name": "Adult", "comparison": "Above", "number": 18})",
         "f.json: record 'Adult': unknown 'comparison' 'Above'"},
        {"wrong type", R"({"kind": "Dialog_AgeGate", "name": "X", "isCritical": "yes"})",
         "f.json: record 'X': field 'isCritical' must be true or false"},
        {"unknown platform", R"({"kind": "Dialog_AgeGate", "name": "X", "OnlyEnableOn": ["Toaster"]})",
         "f.json: record 'X': field 'OnlyEnableOn' holds an unknown platform \"Toaster\""},
        {"bad colour", R"({"kind": "DialogStyle", "name": "S", "sliderColor": [1, 1]})",
         "f.json: record 'S': field 'sliderColor' must be four numbers r, g, b, a"},
        {"bad image setting", R"({"kind": "DialogStyle", "name": "S", "pageLeft": {"sprit": "a.png"}})",
         "f.json: record 'S': 'pageLeft': unknown field 'sprit'"},
        {"same name twice", R"({"kind": "Dialog_AgeGate", "name": "X"}, {"kind": "Dialog_Language", "name": "X"})",
         "f.json: record 'X': a second record of this name (the first is in f.json)"},
        {"a flow in itself",
         R"({"kind": "Flow", "name": "F", "dialogsAndSubFlows": ["G"]}, {"kind": "Flow", "name": "G", "dialogsAndSubFlows": ["F"]})",
         "f.json: record 'F': flow 'F' contains itself"},
    };
    for (const auto& c : cases) {
        try {
            // The rows hold only the inside of the array, so a row can list several records
            // separated by commas; the wrapper makes them a whole file.
            FlowRecords::parse(std::string(R"({"records": [)") + c.records + "]}", "f.json");
            // Records a failure without leaving the loop, so one row that loads by mistake does
            // not hide the results of the others.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const FlowRecordError& e) {
            EXPECT_EQ(std::string(e.what()), c.line) << c.what;
        }
    }
}

// The text breaks on its third line, where "name" has no value, and the message must say
// bad.json:3.
TEST(FlowRecords, SyntaxFaultsNameTheLine) {
    try {
        FlowRecords::parse("{\"records\": [\n  {\"kind\": \"Flow\",\n   \"name\": }\n]}", "bad.json");
        ADD_FAILURE() << "loaded";
    } catch (const FlowRecordError& e) {
        // A search from the end limited to position 0 is a test for "starts with". Only the
        // beginning is fixed, and whatever follows it in the message is left open.
        EXPECT_EQ(std::string(e.what()).rfind("bad.json:3: not valid JSON", 0), 0u) << e.what();
    }
    // Well-formed JSON is still refused when the top level has no "records" or is not an object;
    // here only the exception type matters, not the text.
    EXPECT_THROW(FlowRecords::parse(R"({"flows": []})", "f.json"), FlowRecordError);
    EXPECT_THROW(FlowRecords::parse(R"([1, 2])", "f.json"), FlowRecordError);
}

// Root in a.json names Lang in b.json, so the folder loads only if names are resolved after its
// record files have been read.
TEST(FlowRecords, AFolderLoadsAsOneSetOfNames) {
    // The process id keeps test runs going on at the same time out of each other's folder, and the
    // removal below clears what an aborted run with the same id may have left behind.
    const auto folder = std::filesystem::temp_directory_path() / ("flows-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before load reads the folder.
    std::ofstream(folder / "a.json")
        << R"({"records": [{"kind": "Flow", "name": "Root", "dialogsAndSubFlows": ["Lang"]}]})";
    std::ofstream(folder / "b.json") << R"({"records": [{"kind": "Dialog_Language", "name": "Lang"}]})";
    std::ofstream(folder / "notes.txt") << "not a record file";
    const FlowRecords records = FlowRecords::load(folder);
    EXPECT_EQ(records.flow("Root")->dialogsAndSubFlows.at(0), records.item("Lang"));
    // Two records from two files: notes.txt is passed over without an error, although its content
    // is not JSON.
    EXPECT_EQ(records.size(), 2u);

    // Repeats the name from b.json. The message must call c.json the second and b.json the first,
    // so the result depends on the files being read in name order and not in whatever order the
    // file system lists them.
    std::ofstream(folder / "c.json") << R"({"records": [{"kind": "Dialog_Language", "name": "Lang"}]})";
    try {
        FlowRecords::load(folder);
        ADD_FAILURE() << "loaded";
    } catch (const FlowRecordError& e) {
        EXPECT_EQ(std::string(e.what()), (folder / "c.json").string() +
                                             ": record 'Lang': a second record of this name (the first is in " +
                                             (folder / "b.json").string() + ")");
    }
    std::filesystem::remove_all(folder);
    // A folder that does not exist gives an empty set, not an exception.
    EXPECT_EQ(FlowRecords::load(folder).size(), 0u);
}

// Ten thousand flows, each holding the next and a shared dialog: walked once each, not once per
// flow above it, and with no call per level of the chain.
TEST(FlowRecords, ALongChainOfNestedFlowsLoadsAndACircleAtItsEndIsFound) {
    constexpr int kLength = 10000;
    // Builds the file text: F0 holds D and F1, F1 holds D and F2, and so on down to F9999, whose
    // second entry is the argument. That argument is pasted in as raw JSON, so it must bring its
    // own quotes, and an empty one drops the comma too, leaving just ["D"].
    auto chain = [&](const std::string& last) {
        std::string text = R"({"records": [{"kind": "Dialog_Language", "name": "D", "isCritical": true})";
        for (int i = 0; i < kLength; ++i) {
            const std::string next = i + 1 < kLength ? "\"F" + std::to_string(i + 1) + "\"" : last;
            text += R"(, {"kind": "Flow", "name": "F)" + std::to_string(i) + R"(", "dialogsAndSubFlows": ["D")" +
                    (next.empty() ? "" : ", " + next) + "]}";
        }
        return text + "]}";
    };
    const FlowRecords records = FlowRecords::parse(chain(""), "chain.json");
    // The 10000 flows and the one shared dialog D.
    EXPECT_EQ(records.size(), kLength + 1u);
    const auto top = records.flow("F0");
    // D appears once for each flow that holds it, 10000 times, and the 9999 flows below F0 once
    // each, F0 itself not being listed: 19999 in total. A shared dialog is therefore not reduced
    // to a single entry.
    EXPECT_EQ(top->GetFlowItems().size(), 2u * kLength - 1) << "the dialog of every flow, and every flow below";
    // The flows are not marked critical, so only D remains, still once per flow holding it.
    EXPECT_EQ(top->GetCriticalFlowItems().size(), static_cast<std::size_t>(kLength));
    // The deepest flow, so the search has to go down the entire chain.
    EXPECT_EQ(top->GetFlowItem("F9999"), records.item("F9999"));
    try {
        // Now F9999 leads back to F5000, closing a circle that F0 to F4999 are not part of. The
        // message names two flows: F0 as the record, the top of the chain, and F5000 as the flow
        // that is met again.
        FlowRecords::parse(chain(R"("F5000")"), "chain.json");
        ADD_FAILURE() << "loaded";
    } catch (const FlowRecordError& e) {
        EXPECT_EQ(std::string(e.what()), "chain.json: record 'F0': flow 'F5000' contains itself");
    }
}

// Guards the shipped content itself, so editing the flow files can break this test without any
// change to the code. LANERUNNER_CONTENT_DIR is a macro and must be defined when the test is
// compiled.
TEST(FlowRecords, TheGamesOwnFlowLoads) {
    const FlowRecords records = FlowRecords::load(std::filesystem::path(LANERUNNER_CONTENT_DIR) / "flows");
    const auto startup = records.flow("StartupFlow");
    // Both flows are asserted before use because a lookup that finds nothing would otherwise be
    // dereferenced.
    ASSERT_TRUE(startup);
    ASSERT_TRUE(records.flow("ReviewMenu"));
    EXPECT_TRUE(records.flow("ReviewMenu")->showAsMenu);
    // Every critical item of the startup flow asks something a later start restores.
    for (const auto& item : startup->GetCriticalFlowItems()) EXPECT_FALSE(item->tag.empty()) << item->name;
    // The tracking question applies on iOS only: it is skipped here.
    EXPECT_FALSE(records.item("Tracking")->EnabledAndOnCorrectSystem());
}

} // namespace
} // namespace Overture
