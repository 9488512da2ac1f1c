#include "game/startup/OVT_AgeGate.h"

#include "engine/core/Fault.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/startup/OVT_DialogStyle.h"
#include "game/startup/OVT_Utils.h"
#include "game/startup/ViewStyle.h"

#include <algorithm>
#include <array>
#include <string>

namespace Overture {

using namespace std::chrono;

namespace {

constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

year_month_day withinMonth(year y, month m, day d) {
    const day last = year_month_day_last(y, month_day_last(m)).day();
    return {y, m, std::min(d, last)};
}

} // namespace

void OVT_AgeGate::onCreate() {
    // A first guess a player rarely has to move far from: twenty years back, the first of January.
    const year_month_day today = RunningDevice::current().today();
    chosen_ = (today.year() - years(20)) / January / 1d;
    showDate();
}

void OVT_AgeGate::SetData(std::shared_ptr<const OVT_DialogBase> record, std::shared_ptr<const OVT_DialogStyle> style) {
    desc = std::dynamic_pointer_cast<const OVT_Dialog_AgeGate>(record);
    finalStyle = style ? style : record->appearance;
    applyBackground(background, finalStyle.get());
    applyButton(acceptButton, finalStyle ? &finalStyle->acceptButton : nullptr);
    LR_WIRED(titleText).setText(record->title.text);
    LR_WIRED(acceptButton).clicked.add([this] { AcceptClicked(); });
}

void OVT_AgeGate::StepDay(int days) { ChooseDate(sys_days(chosen_) + std::chrono::days(days)); }

void OVT_AgeGate::StepMonth(int months) {
    const year_month ym = year_month(chosen_.year(), chosen_.month()) + std::chrono::months(months);
    ChooseDate(withinMonth(ym.year(), ym.month(), chosen_.day()));
}

void OVT_AgeGate::StepYear(int years) {
    ChooseDate(withinMonth(chosen_.year() + std::chrono::years(years), chosen_.month(), chosen_.day()));
}

void OVT_AgeGate::ChooseDate(year_month_day date) {
    if (!date.ok()) return;
    chosen_ = date;
    showDate();
}

void OVT_AgeGate::showDate() {
    const std::string dayText_ = std::to_string(static_cast<unsigned>(chosen_.day()));
    const std::string monthText_ = kMonths[static_cast<unsigned>(chosen_.month()) - 1];
    const std::string yearText_ = std::to_string(static_cast<int>(chosen_.year()));
    if (dayText) dayText->setText(dayText_);
    if (monthText) monthText->setText(monthText_);
    if (yearText) yearText->setText(yearText_);
    if (Display) Display->setText(dayText_ + " " + monthText_ + " " + yearText_);
}

void OVT_AgeGate::AcceptClicked() {
    if (!chosen_.ok()) return;
    auto answer = std::make_shared<IntDialogResult>(desc->name, desc->tag, OVT_Utils::GetAge(chosen_), desc);
    desc->ExecuteOnExit(*answer);
    complete(std::move(answer));
}

} // namespace Overture
