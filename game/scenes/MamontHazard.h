#pragma once
// The template "Mamont": a hazard the track places on a segment. A trigger volume across the street
// starts the clip "Mamont" (content/rigs/mammoth.json) when the runner enters it: a woolly beast with
// tusks and a trunk, waiting off to the left side, charges across the street kAhead units further on,
// shaking the camera as it stamps past. The beast is scenery: it has no collider.
namespace engine {
class World;
}

namespace game {

struct MamontHazard {
    static constexpr float kAhead = 28;   // where it crosses, past the trigger
    static constexpr float kStartX = -18; // where it waits, and charges from
};

void defineMamontTemplate(engine::World& world);

} // namespace game
