/*
 * Keeps a buy button's colours in step with the gold on every frame and answers each press with a
 * sound, plus a shake when the price was too high. A press restarts the shake by zeroing its age,
 * and onFrame plays it out from there.
 */
#include "game/screens/PriceTag.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "game/ContentNames.h"
#include "game/look/Palette.h"
#include "game/run/Gold.h"
#include "game/services/AudiosManager.h"

#include <cmath>

namespace game {

namespace {
void play(std::string_view sound) {
    if (AudiosManager::instance) AudiosManager::instance->PlayingSound(sound);
}
} // namespace

void PriceTag::onCreate() {
    if (!price) return;
    priceRect_ = price->getComponent<engine::UiRect>();
    // The resting place is taken once, and each shake is an offset from it, so repeated refusals
    // cannot make the label drift.
    if (priceRect_) priceX_ = priceRect_->anchoredPosition.x;
}

bool PriceTag::affordable() const {
    const std::int64_t now = cost ? cost() : -1;
    return now < 0 || Gold::balance() >= now;
}

void PriceTag::onFrame() {
    const bool covered = affordable();
    if (face) face->color = covered ? faceColor : ui::palette::kGrey;
    if (price) price->color = covered ? ui::palette::kWhite : ui::palette::kCaption;
    if (!priceRect_ || !shaking()) return;
    // Unscaled time keeps the shake running when game time is slowed or stopped.
    shakeAge_ += time().unscaledFrameTime();
    // Fades from 1 to 0: at 0.2 s half is left, a reach of 12 units. The frame that passes 0.4 s
    // gets exactly 0, which puts the label back at priceX_.
    const float left = std::max(0.0f, 1 - shakeAge_ / kShakeSeconds);
    priceRect_->anchoredPosition.x =
        priceX_ + kShakeWidth * left * std::sin(shakeAge_ * kShakeRate * 2 * 3.14159265f / 2);
}

void PriceTag::press(const std::function<void()>& buy) {
    // Both are read before buying, since the purchase can change the balance and the next price.
    // With 100 gold and a price of 150 the balance stays put and 150 > 100 refuses; a press that
    // takes no gold at an affordable price stays silent.
    const std::int64_t before = Gold::balance();
    const std::int64_t asked = cost ? cost() : -1;
    buy();
    if (Gold::balance() < before) {
        play(Sounds::Buy);
    } else if (asked > before) {
        refuse();
    }
}

void PriceTag::refuse() {
    shakeAge_ = 0;
    play(Sounds::Refuse);
}

} // namespace game
