#pragma once
// A buy button's price: while the gold does not cover it the button shows so (a grey face, dimmed
// price) yet still takes a press, which shakes the price and plays the refusal sound; a press that
// buys plays the purchase's sound. `press` wraps what the button buys, and tells the two apart by
// whether gold was taken.
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

namespace engine {
class Image;
class TextLabel;
class UiRect;
} // namespace engine

namespace game {

class PriceTag : public engine::Component {
public:
    static constexpr float kShakeSeconds = 0.4f;
    static constexpr float kShakeWidth = 24; // canvas units each way at its start
    static constexpr float kShakeRate = 30;  // swings a second

    engine::Image* face = nullptr;      // the button's
    engine::TextLabel* price = nullptr; // the label on it, which shakes
    std::function<std::int64_t()> cost; // what a press would take now; negative: nothing to buy
    glm::vec4 faceColor{1};             // as built: the face when the gold covers the price

    void onCreate() override;
    void onFrame() override;

    // Runs the purchase `buy` and answers it: its sound when gold was taken, the refusal when the
    // price was more than the gold.
    void press(const std::function<void()>& buy);
    bool affordable() const;
    bool shaking() const { return shakeAge_ < kShakeSeconds; }

private:
    void refuse();

    engine::UiRect* priceRect_ = nullptr;
    float priceX_ = 0;
    float shakeAge_ = kShakeSeconds;
};

} // namespace game
