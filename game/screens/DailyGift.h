#pragma once
// Pays gold once a calendar day, each time the menu is created on a new day: 300, 900, 1500, 2000
// and 5000 gold on consecutive days, then round again; a missed day starts the cycle over. The gift
// is paid at once and announced by a panel 3 seconds later, for 4 seconds, over the main panel only:
// while another window covers it, the announcement waits until the player is back. Optionally an online
// time service is asked first, and no gift is paid while it cannot be reached.
//
// Stored: "DaysCount" (0..4, the next gift is day DaysCount + 1) and "LastGiftDateTime" (the day
// of the last gift, as long date text in the device's culture).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/services/TimeServiceSettings.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class SceneObject;
class TextLabel;
class WebRequest;
} // namespace engine

namespace game {

class DailyGift : public engine::Component {
public:
    // The time service's address: https on the host from the settings, then this path and query.
    static constexpr std::string_view kTimeServicePath =
        "/timezoneJSON?formatted=true&lat=47.01&lng=10.2&username=demo&style=full";
    static std::string onlineTimeUrl(std::string_view host);
    // From the settings, for the menu scene to wire in.
    static TimeServiceSettings timeService;

    // --- wired in the scene ---
    bool UseOnlineTime = false;
    int DaysCount = 0;
    const int MaxDayCount = 5;
    std::chrono::year_month_day LastGiftDateTime;
    bool CanUserGetGift = false;
    std::function<void(int)> OnUserWantGift;
    std::string OnlineTimeUrl;
    int coinGift = 0; // the stored gold at creation (the gift itself is added to the gold stored when paid)
    engine::TextLabel* giftText = nullptr;
    engine::SceneObject* giftProgress = nullptr;
    engine::SceneObject* mainPanel = nullptr; // what the gift is announced over; none: at once

    DailyGift();
    void onCreate() override;
    void onStart() override;

    // The gift of a cycle position 0..4 and its message; 0 and "" for any other.
    static int giftGold(int position);
    static std::string giftMessage(int position);

private:
    engine::Routine Check();
    engine::Routine Announce();
    bool mainPanelShown() const;
    // Goes on from the device's date (or the one the time service's answer gave) once known.
    void decide(std::chrono::year_month_day now);
    void GetGift();
    void Save();
    void showStoredDay();
    void payOnce();
    std::chrono::year_month_day today() const;

    bool started_ = false;
    bool checked_ = false;
    bool paid_ = false;
    std::shared_ptr<const engine::WebRequest> request_;
};

} // namespace game
