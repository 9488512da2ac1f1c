// The flow records' rules: validity on a device, the choices, the answers' texts, ages and the walks.
#include "game/startup/DialogResult.h"
#include "game/startup/FlowRecords.h"
#include "game/startup/OVT_Utils.h"

#include <gtest/gtest.h>

#include <vector>

namespace Overture {
namespace {

using namespace std::chrono;

// Pins down the flow records' behaviour by building items, choices and results by hand, and one
// small record set from JSON, then comparing what their methods return. Platform-dependent tests
// make a RunningDevice here and hold it in a ScopedDevice, which is how EnabledAndOnCorrectSystem,
// a call without arguments, learns the platform and iOS version. Lines the items log go into the
// caller's vector, or nowhere when the pointer is null. The lambda keeps that raw pointer, so the
// vector must be declared before the ScopedDevice and outlive it.
RunningDevice device(Platform platform, std::optional<Version> ios, std::vector<std::string>* log = nullptr) {
    RunningDevice d = RunningDevice::thisDesktop();
    d.platform = platform;
    d.iosVersion = ios;
    d.log = [log](std::string_view line) {
        if (log) log->emplace_back(line);
    };
    return d;
}

// One row of the validity table; rows are filled by position, so reordering the fields changes the
// meaning of the rows below.
struct ValidityCase {
    const char* what;
    bool enable;
    std::vector<Platform> onlyOn, neverOn;
    float minIos, maxIos;
    Platform platform;
    std::optional<Version> ios;
    bool valid;
};

// The lists and the enable switch are tried on Linux, where the version bounds play no part. On
// iOS both bounds are inclusive: 17.4 passes a maximum of 17.4 and fails one of 17.3. An item in
// both platform lists is refused, so the exclusion wins, and an iPhone that reports no version
// fails even the widest bounds.
TEST(FlowItem, ValidityOnTheRunningDevice) {
    const Version v17{17, 4};
    const ValidityCase cases[] = {
        {"switched off", false, {}, {}, 1, 1000, Platform::Linux, {}, false},
        {"switched off on iOS", false, {}, {}, 1, 1000, Platform::IPhone, v17, false},
        {"no lists, desktop", true, {}, {}, 1, 1000, Platform::Linux, {}, true},
        {"never on this platform", true, {}, {Platform::Linux}, 1, 1000, Platform::Linux, {}, false},
        {"only on another platform", true, {Platform::Android}, {}, 1, 1000, Platform::Linux, {}, false},
        {"only on this platform", true, {Platform::Linux}, {}, 1, 1000, Platform::Linux, {}, true},
        {"in both lists", true, {Platform::Linux}, {Platform::Linux}, 1, 1000, Platform::Linux, {}, false},
        {"iOS within bounds", true, {}, {}, 14.5f, 17.4f, Platform::IPhone, v17, true},
        {"iOS above the maximum", true, {}, {}, 14, 17.3f, Platform::IPhone, v17, false},
        {"iOS below the minimum", true, {}, {}, 17.5f, 1000, Platform::IPhone, v17, false},
        {"iOS bounds to one decimal", true, {}, {}, 17.35f, 17.44f, Platform::IPhone, v17, true},
        {"iOS without a version", true, {}, {}, 1, 1000, Platform::IPhone, {}, false},
        {"iOS only, on iOS", true, {Platform::IPhone}, {}, 0, 1000, Platform::IPhone, Version{1, 0}, true},
    };
    for (const auto& c : cases) {
        // Made anew in the loop body, so a row's device is gone before the next row sets up its
        // own.
        ScopedDevice scoped(device(c.platform, c.ios));
        OVT_Dialog_Standard item;
        item.enable = c.enable;
        item.OnlyEnableOn = c.onlyOn;
        item.OnlyDisableOn = c.neverOn;
        item.minIOSVersion = c.minIos;
        item.maxIOSVersion = c.maxIos;
        EXPECT_EQ(item.EnabledAndOnCorrectSystem(), c.valid) << c.what;
    }
}

// The check is not a pure query: on iOS it writes the raised minimum back into the item, and the
// log already shows 1.0 rather than the 0 that was set.
TEST(FlowItem, TheIOSTestRaisesALowMinimumAndLogsItsLines) {
    std::vector<std::string> log;
    ScopedDevice scoped(device(Platform::IPhone, Version{16, 0}, &log));
    OVT_Dialog_IOSTracking item;
    item.name = "Tracking";
    item.minIOSVersion = 0;
    EXPECT_TRUE(item.EnabledAndOnCorrectSystem());
    EXPECT_EQ(item.minIOSVersion, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"Dialog Name: Tracking", "IOS Version: 16.0", "Min IOS Version: 1.0",
                                             "Max IOS Version: 1000.0", "OVT Item Tracking valid on IOS 16.0"}));
    item.maxIOSVersion = 15.9f;
    // Emptied so that the last line can only come from the second call, where 16.0 exceeds the
    // maximum of 15.9.
    log.clear();
    EXPECT_FALSE(item.EnabledAndOnCorrectSystem());
    EXPECT_EQ(log.back(), "OVT Item Tracking NOT valid on IOS 16.0");
}

TEST(FlowItem, NoLinesOffIOS) {
    std::vector<std::string> log;
    ScopedDevice scoped(device(Platform::Linux, {}, &log));
    OVT_Dialog_Standard item;
    item.minIOSVersion = 0;
    EXPECT_TRUE(item.EnabledAndOnCorrectSystem());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(item.minIOSVersion, 0.0f); // raised on iOS only
}

// The previous answer arrives as text and must be a number as a whole before it is compared with
// the answer on the left: "17" passes LessThan 18. Text that is no number fails instead of
// counting as 0, which is why "Accept" and "" are tried against "at least 0", and a trailing space
// is enough to spoil "3 ". Fractions are kept, so "21.5" does not equal 21.
TEST(DialogChoice, ComparesThePreviousAnswer) {
    using C = OVT_FloatDialogChoice::Comparison;
    struct Case {
        C comparison;
        float number;
        const char* answer;
        bool passes;
    } cases[] = {
        {C::GreaterThanEqualTo, 13, "13", true},
        {C::GreaterThanEqualTo, 13, "12", false},
        {C::GreaterThanEqualTo, 18, "18", true},
        {C::GreaterThan, 18, "18", false},
        {C::LessThan, 18, "17", true},
        {C::LessThanEqualTo, 18, "19", false},
        {C::EqualTo, 21, "21", true},
        {C::EqualTo, 21, "21.5", false},
        {C::GreaterThanEqualTo, 0, "Accept", false},
        {C::GreaterThanEqualTo, 0, "", false},
        {C::EqualTo, 3, "3 ", false},
    };
    for (const auto& c : cases) {
        OVT_FloatDialogChoice choice;
        choice.comparison = c.comparison;
        choice.number = c.number;
        EXPECT_EQ(choice.CheckValue(c.answer), c.passes)
            << static_cast<int>(c.comparison) << " " << c.number << " on '" << c.answer << "'";
    }
    OVT_StringDialogChoice accepted;
    accepted.stringVal = "Accept";
    // Takes the text from a real result instead of a literal, so the spelling a result produces
    // and the one a choice expects cannot drift apart. The match is case-sensitive, and the base
    // choice turns the answer down.
    EXPECT_TRUE(accepted.CheckValue(AcceptDenyDialogResult("Terms", "Terms", OVTResult::Accept).GetResultAsString()));
    EXPECT_FALSE(accepted.CheckValue("accept"));
    EXPECT_FALSE(OVT_DialogChoice().CheckValue("anything"));
}

// A plain DialogResult has no answer: its line ends after the tag, while GetResultAsString still
// gives the text "null". The number behind Deny is fixed at 0 as well.
TEST(DialogResult, TextsOfEachKind) {
    EXPECT_EQ(IntDialogResult("AgeGate", "AgeGate", 21).ToString(), "name: AgeGate, tag:AgeGate, result: 21");
    EXPECT_EQ(AcceptDenyDialogResult("Terms", "T", OVTResult::Deny).ToString(), "name: Terms, tag:T, result: Deny");
    EXPECT_EQ(StringDialogResult("Lang", "L", "de").ToString(), "name: Lang, tag:L, result: de");
    EXPECT_EQ(DialogResult("Menu", "").ToString(), "name: Menu, tag:");
    EXPECT_EQ(DialogResult("Menu", "").GetResultAsString(), "null");
    EXPECT_EQ(IntDialogResult("a", "b", -1).GetResultAsString(), "-1");
    EXPECT_TRUE(AcceptDenyDialogResult("a", "b", OVTResult::Accept).GetBoolean());
    EXPECT_FALSE(AcceptDenyDialogResult("a", "b", OVTResult::Deny).GetBoolean());
    EXPECT_EQ(static_cast<int>(OVTResult::Deny), 0);
}

// Age is the difference of the years, less one while this year's birthday is still ahead: for 11
// March 2007 on 10 March 2025 that is 18 - 1 = 17, and on the birthday itself 18. A date later in
// the current year gives 0 - 1 = -1, so callers must expect a negative age. Someone born on 29
// February turns a year older on 1 March in a common year.
TEST(OVT_Utils, AgeInWholeYears) {
    const year_month_day today = 2025y / March / 10d;
    EXPECT_EQ(OVT_Utils::GetAge(2007y / March / 11d, today), 17);
    EXPECT_EQ(OVT_Utils::GetAge(2007y / March / 10d, today), 18);
    EXPECT_EQ(OVT_Utils::GetAge(2007y / February / 28d, today), 18);
    EXPECT_EQ(OVT_Utils::GetAge(2007y / April / 1d, today), 17);
    EXPECT_EQ(OVT_Utils::GetAge(2025y / December / 1d, today), -1); // later this year
    EXPECT_EQ(OVT_Utils::GetAge(2004y / February / 29d, 2025y / February / 28d), 20);
    EXPECT_EQ(OVT_Utils::GetAge(2004y / February / 29d, 2025y / March / 1d), 21);
    EXPECT_FALSE(OVT_Utils::GetIOSVersion());
}

// The walk is depth first: a nested flow is listed, then its contents, before the next entry.
// GetFlowItems leaves out the flow it is called on, whereas the critical list starts with that
// flow if it is critical, and B drops out there for not being critical.
TEST(OVT_Flow, WalksOverNestedFlows) {
    const FlowRecords records = FlowRecords::parse(R"({"records": [
        {"kind": "Dialog_Standard", "name": "A", "isCritical": true},
        {"kind": "Dialog_AgeGate", "name": "B"},
        {"kind": "Dialog_Language", "name": "C", "isCritical": true},
        {"kind": "Flow", "name": "N", "isCritical": true, "dialogsAndSubFlows": ["C"]},
        {"kind": "Flow", "name": "Root", "isCritical": true, "dialogsAndSubFlows": ["A", "B", "N"]}
    ]})",
                                                   "walks.json");
    const auto root = records.flow("Root");
    auto names = [](const OVT_Flow::Items& items) {
        std::vector<std::string> out;
        for (const auto& item : items) out.push_back(item->name);
        return out;
    };
    EXPECT_EQ(names(root->GetFlowItems()), (std::vector<std::string>{"A", "B", "N", "C"}));
    // A critical nested flow is listed as an entry and again at the head of its own list.
    EXPECT_EQ(names(root->GetCriticalFlowItems()), (std::vector<std::string>{"Root", "A", "N", "N", "C"}));
    // Pointers are compared, so the lookup must return the very object the record set holds, even
    // from inside the nested flow N. The flow being searched does not find itself.
    EXPECT_EQ(root->GetFlowItem("C"), records.item("C"));
    EXPECT_EQ(root->GetFlowItem("Root"), nullptr);
    EXPECT_EQ(root->GetFlowItem("missing"), nullptr);
    EXPECT_EQ(records.item("B")->MyResultType(), ResultKind::Int);
    EXPECT_EQ(records.item("C")->MyResultType(), ResultKind::String);
    EXPECT_EQ(records.item("A")->MyResultType(), ResultKind::AcceptDeny);
    EXPECT_EQ(root->MyResultType(), ResultKind::AcceptDeny);
}

} // namespace
} // namespace Overture
