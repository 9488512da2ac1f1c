/*
 * Keeps three lists and one date in step. At start it takes today's date, fills the lists, then
 * subscribes to them and to the language service. From then on a choice goes through BoxChanged,
 * which first fits the day list to the month, then rebuilds currDate and raises the text and
 * status events. A language change refills the lists and repeats the age text, but leaves currDate
 * alone.
 */
#include "game/startup/DateDropDown.h"

#include "engine/core/DeviceCalendar.h"
#include "engine/core/Fault.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Dropdown.h"
#include "game/startup/OVT_Utils.h"

#include <array>
#include <string>
#include <vector>

namespace Overture {

using namespace std::chrono;

namespace {

constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

unsigned daysIn(int y, unsigned m) {
    return static_cast<unsigned>(year_month_day_last(year(y), month_day_last(month(m))).day());
}

} // namespace

// The world's date, as the daily gift sees it.
year_month_day DateDropDown::today() const { return engine::DeviceCalendar::todayIn(world()); }

int DateDropDown::currentYear() const { return static_cast<int>(today().year()); }

void DateDropDown::onStart() {
    dateOK_ = false;
    currDate = today();
    FillBoxes(static_cast<int>(currDate.year()), static_cast<unsigned>(currDate.month()));
    for (engine::Dropdown* list : {ddDay, ddMonth, ddYear})
        LR_WIRED(list).valueChanged.add([this](int index) { BoxChanged(index); });
    localization_ = engine::Localization::current();
    if (localization_)
        listener_ = localization_->selectedLocaleChanged.add([this](const std::string&) { LanguageChanged(); });
}

DateDropDown::~DateDropDown() { unsubscribe(); }

void DateDropDown::unsubscribe() {
    // The stored pointer is used only while it is still the current service, since a replaced one
    // may be gone. Clearing it afterwards makes the destructor's call harmless when onDestroy has
    // already run.
    if (localization_ && engine::Localization::current() == localization_)
        localization_->selectedLocaleChanged.remove(listener_);
    localization_ = nullptr;
}

// The same lists and choices in the new language's words.
void DateDropDown::LanguageChanged() {
    RefreshYearOptions();
    RefreshMonthOptions();
    // The length is taken from the list itself: 31 options less the header keep a 30-day month at
    // 30 days.
    LR_WIRED(ddDay).setOptions(dayOptions(static_cast<unsigned>(ddDay->options().size()) - 1));
    if (dateOK_) DisplayTextChanged.raise(CalcAge(currDate));
}

std::vector<std::string> DateDropDown::dayOptions(unsigned days) const {
    std::vector<std::string> options{resolve(dayString)};
    for (unsigned d = 1; d <= days; ++d) options.push_back(std::to_string(d));
    return options;
}

void DateDropDown::FillBoxes(int year, unsigned month) {
    RefreshYearOptions();
    RefreshMonthOptions();
    RefreshDayOptions(month, year);
}

void DateDropDown::RefreshYearOptions() {
    const int thisYear = currentYear();
    minBoxYear = thisYear - kYears;
    std::vector<std::string> options{resolve(yearString)};
    // In 2024 this lists 2024 down to 1905, 120 years; minBoxYear, 1904, is itself left out.
    for (int y = thisYear; y > minBoxYear; --y) options.push_back(std::to_string(y));
    LR_WIRED(ddYear).setOptions(options);
}

void DateDropDown::RefreshMonthOptions() {
    std::vector<std::string> options{resolve(monthString)};
    for (unsigned m = 1; m <= 12; ++m)
        options.push_back(resolve({"date.month." + std::to_string(m), kMonthNames[m - 1]}));
    LR_WIRED(ddMonth).setOptions(options);
}

void DateDropDown::RefreshDayOptions(unsigned month, int year) {
    LR_WIRED(ddDay).setOptions(
        dayOptions(daysIn(year, month))); // the selection stays; CheckBoxDatesValid moves it into the month
}

void DateDropDown::GetBoxValues(int& year, int& month, int& day) const {
    day = ddDay->selectedIndex();
    month = ddMonth->selectedIndex();
    year = currentYear() - ddYear->selectedIndex() + 1;
}

bool DateDropDown::GetDateFromDropdowns(year_month_day& date) const {
    date = today();
    // The header has to be ruled out before GetBoxValues, which counts index 1 as this year and
    // would turn index 0 into next year.
    if (ddYear->selectedIndex() <= 0) return false;
    int y = 0, m = 0, d = 0;
    GetBoxValues(y, m, d);
    if (m < 1 || d < 1) return false;
    const year_month_day built{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    if (!built.ok()) return false;
    date = built;
    return true;
}

std::string DateDropDown::CalcAge(year_month_day date) const {
    std::string text = resolve(ageString);
    const std::string age = std::to_string(OVT_Utils::GetAge(date, today()));
    // The search resumes behind the inserted age, so replaced text is not scanned again; 5 is the
    // length of "<VAL>".
    for (size_t at = text.find("<VAL>"); at != std::string::npos; at = text.find("<VAL>", at + age.size()))
        text.replace(at, 5, age);
    return text;
}

void DateDropDown::BoxChanged(int) {
    CheckBoxDatesValid();
    const bool ok = GetDateFromDropdowns(currDate);
    DisplayTextChanged.raise(ok ? CalcAge(currDate) : std::string());
    // Set between the two events: a listener of DateStatusChanged finds DateOK() already new, one
    // of DisplayTextChanged still finds the previous answer.
    dateOK_ = ok;
    DateStatusChanged.raise(ok);
}

void DateDropDown::CheckBoxDatesValid() {
    int y = 0, m = 0, d = 0;
    GetBoxValues(y, m, d);
    // The day list follows the month as soon as a month and a year are chosen, even before a day is.
    if (m == 0 || y == 0) return;
    const unsigned n = daysIn(y, static_cast<unsigned>(m));
    if (ddDay->options().size() != n + 1) RefreshDayOptions(static_cast<unsigned>(m), y);
    // Uses the day read before the list was rebuilt: 31 with February 2023 gives n = 28, and index
    // 28 is the 28th because the header takes index 0.
    if (d != 0 && static_cast<unsigned>(d) > n) ddDay->setSelectedIndex(static_cast<int>(n));
}

} // namespace Overture
