#pragma once
// A short flourish for a UI object that has just been shown: it pops in larger than its size and
// settles, while its label (if any) flashes between `flash` and its own colour. Starts again each
// time the object is shown. Runs on unscaled time, so a screen shown while the game stands still
// still gets it.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace game {

class PopEffect : public engine::Component {
public:
    static constexpr float kSeconds = 1.2f;        // the whole flourish
    static constexpr float kSettleSeconds = 0.35f; // the pop, from kStartScale to its size
    static constexpr float kStartScale = 1.6f;
    static constexpr float kFlashPeriod = 0.2f; // one flash and one pause

    glm::vec4 flash{1, 1, 1, 1};

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

    bool running() const { return age_ < kSeconds; }
    // The scale the effect gives its object `age` seconds after it was shown.
    static float scaleAt(float age);

private:
    void apply();

    glm::vec2 size_{0};
    glm::vec4 color_{1};
    float fontSize_ = 0;
    float age_ = kSeconds;
};

} // namespace game
