#pragma once
// The missions screen: at creation it first gives a fresh store its zero counters and flags (and
// one spare life), then, once the scene's objects exist, shows each mission's progress ("12 / 40")
// or, once complete, its reward text, and pays each completed mission's reward once, marking it
// paid with its flag. The sword's reward is the flag alone.
#include "engine/core/Component.h"

#include <span>

namespace engine {
class TextLabel;
}

namespace game {

class MissionsList : public engine::Component {
public:
    // --- wired in the scene, one label per mission ---
    engine::TextLabel *sword = nullptr, *pig = nullptr, *book = nullptr, *emerald = nullptr, *korz = nullptr,
                      *arbuz = nullptr, *bomb = nullptr, *bow = nullptr, *butl = nullptr, *cake = nullptr,
                      *cleaver = nullptr, *duck = nullptr, *egg = nullptr, *wood = nullptr, *key = nullptr,
                      *kirpa = nullptr, *mallet = nullptr, *meat = nullptr, *motyka = nullptr, *r1 = nullptr,
                      *r2 = nullptr, *r3 = nullptr, *shovel = nullptr;

    void onCreate() override; // the store's first initialisation
    void onStart() override;  // labels and rewards

    // The labels in the order they are filled, with the achievement id each shows.
    struct LabelRow {
        engine::TextLabel* MissionsList::*label;
        int achievementId;
        const char* name; // of the label field
    };
    static std::span<const LabelRow> labelRows();
};

} // namespace game
