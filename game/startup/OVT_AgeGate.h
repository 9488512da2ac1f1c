#pragma once
// The age gate: a birth date picked from day, month and year lists, and Accept (shown while the
// date is complete and real), which reports the age in whole years. The gate does not judge the
// age: a choosing flow after it does.
#include "game/startup/OVT_DialogBase.h"
#include "game/startup/OVT_DialogRoot.h"

#include <chrono>

namespace engine {
class Button;
class TextLabel;
} // namespace engine

namespace Overture {

class DateDropDown;

class OVT_AgeGate : public OVT_DialogRoot {
public:
    void SetData(std::shared_ptr<const OVT_DialogBase> desc, std::shared_ptr<const OVT_DialogStyle> style) override;
    void AcceptClicked();
    // Picks the date in the three lists as a player would, year first.
    void ChooseDate(std::chrono::year_month_day date);

    engine::TextLabel* titleText = nullptr;
    DateDropDown* dateSelector = nullptr;
    engine::Button* acceptButton = nullptr;
    std::shared_ptr<const OVT_Dialog_AgeGate> desc;
    engine::TextLabel* Display = nullptr;

private:
    void onStart() override;
};

} // namespace Overture
