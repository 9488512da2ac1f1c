#pragma once
// A gold label that counts to a new balance instead of jumping to it: when the stored balance
// changes, the label runs from what it showed to the new sum over kSeconds, easing out. The first
// balance it sees shows at once. It writes its label after every frame step, over whatever the
// screen's own step wrote there, through `show` (the screen's own form of a sum of gold).
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>

namespace engine {
class TextLabel;
}

namespace game {

class GoldCounter : public engine::Component {
public:
    static constexpr float kSeconds = 0.5f;

    engine::TextLabel* label = nullptr;
    std::function<void(engine::TextLabel&, std::int64_t)> show;

    void onAfterFrame() override;

    // The sum shown `age` seconds into a count from `from` to `to`.
    static std::int64_t shownAt(std::int64_t from, std::int64_t to, float age);

private:
    bool started_ = false;
    std::int64_t from_ = 0, to_ = 0, shown_ = 0;
    float age_ = kSeconds;
};

} // namespace game
