#pragma once
// The birth-date picker: day, month and year lists built from the calendar (each led by a header
// entry that is no value), reporting the age as a text and whether the chosen date is complete and
// real. The day list follows the chosen month and year (28 to 31 days, leap years included). The
// lists' headers, the months' names and the age text follow a change of the language.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/startup/LocalizedText.h"

#include <chrono>
#include <string>
#include <vector>

namespace engine {
class Dropdown;
class Localization;
} // namespace engine

namespace Overture {

class DateDropDown : public engine::Component {
public:
    static constexpr int kYears = 120;

    void FillBoxes(int year, unsigned month);
    void RefreshYearOptions();
    void RefreshMonthOptions();
    void RefreshDayOptions(unsigned month, int year);
    // Day and month are the selected indices (0: the header); the year is counted back from this year.
    void GetBoxValues(int& year, int& month, int& day) const;
    bool GetDateFromDropdowns(std::chrono::year_month_day& date) const;
    std::string CalcAge(std::chrono::year_month_day date) const;
    void BoxChanged(int index);
    void CheckBoxDatesValid();

    bool DateOK() const { return dateOK_; }

    engine::Dropdown* ddDay = nullptr;
    engine::Dropdown* ddMonth = nullptr;
    engine::Dropdown* ddYear = nullptr;
    std::chrono::year_month_day currDate{};
    int minBoxYear = 0;
    LocalizedText dayString{"date.day", "Day"};
    LocalizedText monthString{"date.month", "Month"};
    LocalizedText yearString{"date.year", "Year"};
    LocalizedText ageString{"date.age", "Age: <VAL>"};
    engine::Event<const std::string&> DisplayTextChanged;
    engine::Event<bool> DateStatusChanged;

    ~DateDropDown() override;

private:
    void onStart() override;
    void onDestroy() override { unsubscribe(); }
    void unsubscribe();
    void LanguageChanged();
    int currentYear() const;
    std::chrono::year_month_day today() const;
    std::vector<std::string> dayOptions(unsigned days) const;

    bool dateOK_ = false;
    engine::Localization* localization_ = nullptr;
    engine::Event<const std::string&>::Id listener_ = 0;
};

} // namespace Overture
