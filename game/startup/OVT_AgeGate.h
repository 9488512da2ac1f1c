#pragma once
// The age gate: a birth date picked day, month and year with step buttons, and Accept, which reports
// the age in whole years (the gate does not judge it: a choosing flow after it does).
#include "game/startup/OVT_DialogBase.h"
#include "game/startup/OVT_DialogView.h"

#include <chrono>

namespace engine {
class Button;
class Image;
class TextLabel;
} // namespace engine

namespace Overture {

class OVT_AgeGate : public OVT_DialogView {
public:
    void SetData(std::shared_ptr<const OVT_DialogBase> record, std::shared_ptr<const OVT_DialogStyle> style);
    void AcceptClicked();

    // Moves the picked date by whole days, months or years (the day kept within the month).
    void StepDay(int days);
    void StepMonth(int months);
    void StepYear(int years);
    void ChooseDate(std::chrono::year_month_day date);
    std::chrono::year_month_day chosenDate() const { return chosen_; }

    engine::Image* background = nullptr;
    engine::TextLabel* titleText = nullptr;
    engine::TextLabel* Display = nullptr;
    engine::TextLabel* dayText = nullptr;
    engine::TextLabel* monthText = nullptr;
    engine::TextLabel* yearText = nullptr;
    engine::Button* acceptButton = nullptr;
    std::shared_ptr<const OVT_Dialog_AgeGate> desc;
    std::shared_ptr<const OVT_DialogStyle> finalStyle;

private:
    void onCreate() override;
    void showDate();

    std::chrono::year_month_day chosen_{};
};

} // namespace Overture
