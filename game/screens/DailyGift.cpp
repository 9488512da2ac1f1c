#include "game/screens/DailyGift.h"

#include "engine/core/DeviceCalendar.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LongDate.h"
#include "engine/net/WebRequests.h"
#include "engine/ui/TextLabel.h"
#include "game/ContentNames.h"
#include "game/look/UiParts.h"
#include "game/run/Gold.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ProtectedTransaction.h"
#include "game/run/StorageKeys.h"
#include "game/services/AudiosManager.h"

#include <array>

namespace game {

namespace {

constexpr std::array<int, 5> kGifts = {300, 900, 1500, 2000, 5000};

bool sameDay(std::chrono::year_month_day a, std::chrono::year_month_day b) { return a == b; }

} // namespace

TimeServiceSettings DailyGift::timeService;

DailyGift::DailyGift() : LastGiftDateTime(engine::kEarliestDate) {}

std::string DailyGift::onlineTimeUrl(std::string_view host) {
    return "https://" + std::string(host) + std::string(kTimeServicePath);
}

int DailyGift::giftGold(int position) {
    return position >= 0 && position < static_cast<int>(kGifts.size()) ? kGifts[static_cast<size_t>(position)] : 0;
}

namespace {

// The day and the gold as written, without the locale's digit grouping.
engine::TextReference giftKey(int position) {
    return ui::key("gift.message", {std::to_string(position + 1), std::to_string(DailyGift::giftGold(position))});
}

} // namespace

std::string DailyGift::giftMessage(int position) {
    if (giftGold(position) == 0) return {};
    const engine::Localization* l10n = engine::Localization::current();
    return l10n ? l10n->text(giftKey(position)) : std::string();
}

std::chrono::year_month_day DailyGift::today() const {
    if (auto* calendar = world().system<engine::DeviceCalendar>()) return calendar->today();
    return engine::DeviceCalendar().today();
}

void DailyGift::onCreate() {
    if (giftProgress) giftProgress->setActive(false);
    if (ProtectedPrefs::HasKey(StorageKeys::Coins)) coinGift = Gold::balance();
    // Added to the gold as stored at the moment of paying: the missions screen, the upgrades and the
    // lives may have changed it since this menu was created.
    OnUserWantGift = [this](int position) {
        const int gold = giftGold(position);
        if (gold == 0) return;
        if (giftText) ui::localize(*giftText, giftKey(position));
        Gold::earn(gold);
    };
    startRoutine(Check());
}

// The payment comes right after creation, once the check is done; a check waiting for the time
// service pays when its answer has come.
void DailyGift::onStart() {
    started_ = true;
    if (checked_) payOnce();
}

engine::Routine DailyGift::Check() {
    DaysCount = ProtectedPrefs::GetInt(StorageKeys::DaysCount, 0);
    if (ProtectedPrefs::HasKey(StorageKeys::LastGiftDateTime)) {
        const auto stored = engine::parseLongDate(ProtectedPrefs::GetString(StorageKeys::LastGiftDateTime));
        if (!stored) {
            // Written in another culture, or damaged: no gift this visit, and the save below puts
            // the earliest date back, so the next visit starts a new cycle.
            LastGiftDateTime = engine::kEarliestDate;
            CanUserGetGift = false;
            checked_ = true;
            co_return;
        }
        LastGiftDateTime = *stored;
    }
    std::chrono::year_month_day now = today();
    if (UseOnlineTime) {
        auto* web = world().system<engine::WebRequests>();
        request_ = web ? web->get(OnlineTimeUrl) : nullptr;
        // Polled each frame: the answer comes in the input step.
        while (request_ && !request_->done()) co_await engine::NextFrame{};
        const bool answered = request_ && request_->error().empty() && !request_->text().empty();
        if (!answered) {
            if (request_ && !request_->error().empty()) log().error("time service: " + request_->error());
            const auto given = request_ ? engine::parseLongDate(request_->text()) : std::nullopt;
            if (!given) {
                DaysCount = 0;
                CanUserGetGift = false;
                checked_ = true;
                if (started_) payOnce();
                co_return;
            }
            now = *given;
            if (giftText) ui::localize(*giftText, ui::key("gift.no_internet"));
            if (giftProgress) giftProgress->setActive(false);
        }
    }
    decide(now);
    checked_ = true;
    if (started_) payOnce();
}

void DailyGift::decide(std::chrono::year_month_day now) {
    const std::chrono::year_month_day yesterday{std::chrono::sys_days(now) - std::chrono::days{1}};
    if (sameDay(LastGiftDateTime, yesterday)) {
        // the cycle goes on
    } else if (sameDay(LastGiftDateTime, now)) {
        CanUserGetGift = false;
        return;
    } else {
        DaysCount = 0; // the first gift, a missed day, or a date after today
    }
    CanUserGetGift = true;
    startRoutine(Announce());
}

// The gold, the cycle's position and the day are one commit: a gift is never paid twice, nor its
// day stored without its gold.
void DailyGift::payOnce() {
    if (paid_) return;
    paid_ = true;
    ProtectedTransaction gift;
    GetGift();
    Save();
    gift.commit();
    showStoredDay();
}

void DailyGift::GetGift() {
    if (!CanUserGetGift) return;
    OnUserWantGift(DaysCount);
    DaysCount = DaysCount + 1 >= MaxDayCount ? 0 : DaysCount + 1;
    LastGiftDateTime = today();
    CanUserGetGift = false;
}

void DailyGift::Save() {
    ProtectedPrefs::SetInt(StorageKeys::DaysCount, DaysCount);
    ProtectedPrefs::SetString(StorageKeys::LastGiftDateTime, engine::formatLongDate(LastGiftDateTime));
}

// After the fifth day the stored count is 0 and the message of the gift just paid stays.
void DailyGift::showStoredDay() {
    const int stored = ProtectedPrefs::GetInt(StorageKeys::DaysCount, 0);
    if (stored >= 1 && stored <= MaxDayCount && giftText) ui::localize(*giftText, giftKey(stored - 1));
}

bool DailyGift::mainPanelShown() const { return !mainPanel || ui::shownOnTop(*mainPanel); }

// The four seconds count while the main panel shows; another window over it hides the panel.
engine::Routine DailyGift::Announce() {
    co_await engine::WaitSeconds{3};
    while (!mainPanelShown()) co_await engine::NextFrame{};
    if (giftProgress) giftProgress->setActive(true);
    if (AudiosManager::instance) AudiosManager::instance->PlayingSound(Sounds::Push);
    float shown = 0;
    while (shown < 4) {
        co_await engine::NextFrame{};
        const bool over = mainPanelShown();
        if (giftProgress && giftProgress->activeSelf() != over) giftProgress->setActive(over);
        if (over) shown += time().frameTime();
    }
    if (giftProgress) giftProgress->setActive(false);
}

} // namespace game
