/*
 * Asks for a birth date and turns it into an age for the flow. The date picker's events drive the
 * view: one refreshes the displayed text, the other shows or hides Accept. SetData fills and
 * styles the view from its record; a click on Accept then reads the picker and passes the age on
 * through complete.
 */
#include "game/startup/OVT_AgeGate.h"

#include "engine/core/DeviceCalendar.h"
#include "engine/core/Fault.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextLabel.h"
#include "game/startup/DateDropDown.h"
#include "game/startup/OVT_Appearance.h"
#include "game/startup/OVT_DialogStyle.h"
#include "game/startup/OVT_Utils.h"

namespace Overture {

void OVT_AgeGate::onStart() {
    DateDropDown& picker = LR_WIRED(dateSelector);
    picker.DisplayTextChanged.add([this](const std::string& text) {
        if (Display) Display->setText(text);
    });
    picker.DateStatusChanged.add([this](bool ok) { acceptButton->object().setActive(ok); });
    // Styled while shown; hidden from the first frame until the picker holds a date.
    if (!picker.DateOK()) acceptButton->object().setActive(false);
}

void OVT_AgeGate::SetData(std::shared_ptr<const OVT_DialogBase> record, std::shared_ptr<const OVT_DialogStyle> style) {
    desc = std::dynamic_pointer_cast<const OVT_Dialog_AgeGate>(record);
    LR_ASSERT(desc, "OVT_AgeGate shows age gates only");
    SetStyle(style ? style : record->appearance);
    SetLocalizedText(desc->title, LR_WIRED(titleText).object());
    // Accept must still be on here: shownParts passes over what is switched off, so a button
    // hidden earlier would keep its template look.
    if (finalStyle())
        for (auto* look : shownParts<OVT_Appearance>(object())) look->SetStyle(*finalStyle());
    LR_WIRED(acceptButton).clicked.add([this] { AcceptClicked(); });
}

void OVT_AgeGate::ChooseDate(std::chrono::year_month_day date) {
    DateDropDown& picker = LR_WIRED(dateSelector);
    const int thisYear = static_cast<int>(engine::DeviceCalendar::todayIn(world()).year());
    // Entry 1 of the year list is this year, counting back: in 2025 a birth year of 2010 gives
    // 2025 - 2010 + 1 = 16. Months and days sit at their own number.
    picker.ddYear->setSelectedIndex(thisYear - static_cast<int>(date.year()) + 1);
    picker.ddMonth->setSelectedIndex(static_cast<int>(static_cast<unsigned>(date.month())));
    picker.ddDay->setSelectedIndex(static_cast<int>(static_cast<unsigned>(date.day())));
}

void OVT_AgeGate::AcceptClicked() {
    std::chrono::year_month_day date{};
    if (!LR_WIRED(dateSelector).GetDateFromDropdowns(date)) return;
    auto answer = std::make_shared<IntDialogResult>(
        desc->name, desc->tag, OVT_Utils::GetAge(date, engine::DeviceCalendar::todayIn(world())), desc);
    // The record's hook runs before complete, whose listeners may already open the next item.
    desc->ExecuteOnExit(*answer);
    complete(std::move(answer));
}

} // namespace Overture
