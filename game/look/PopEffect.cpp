#include "game/look/PopEffect.h"

#include "engine/core/Time.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace game {

void PopEffect::onCreate() {
    if (auto* rect = getComponent<engine::UiRect>()) size_ = rect->size;
    if (auto* label = getComponent<engine::TextLabel>()) {
        color_ = label->color;
        fontSize_ = label->fontSize();
    }
}

void PopEffect::onEnable() {
    age_ = 0;
    apply();
}

void PopEffect::onFrame() {
    if (!running()) return;
    age_ += time().unscaledFrameTime();
    apply();
}

float PopEffect::scaleAt(float age) {
    if (age >= kSettleSeconds) return 1;
    // Shrinks to its size with a small dip below it at the end, as a thing dropped on a table.
    const float t = std::clamp(age / kSettleSeconds, 0.0f, 1.0f);
    const float overshoot = 0.08f * std::sin(t * 3.14159265f);
    return 1 + (kStartScale - 1) * (1 - t) * (1 - t) - overshoot;
}

void PopEffect::apply() {
    if (auto* rect = getComponent<engine::UiRect>(); rect && size_.x > 0) rect->size = size_ * scaleAt(age_);
    if (auto* label = getComponent<engine::TextLabel>()) {
        // In steps of 8 units, so the glyphs are drawn at a few sizes and not at one a frame.
        label->setFontSize(std::round(fontSize_ * scaleAt(age_) / 8) * 8);
        const bool flashing = running() && std::fmod(age_, kFlashPeriod) < kFlashPeriod / 2;
        label->color = flashing ? flash : color_;
    }
}

} // namespace game
