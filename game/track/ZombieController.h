#pragma once
// The chaser: a zombie right behind the runner (the object tagged "Player") while the runner's
// zombieFollow is set and it neither flies nor glides, hidden 5 units back otherwise, and stepping in
// to attack a runner that died on the ground. It follows the runner after every frame step: sideways
// and in height with a lag (rate 5), the distance behind at once (eased 1.5 further back while the
// runner rolls, so the ball shows over its head); it stays where it is while the
// runner is below y = -1 (fallen into a gap or lava). The "Zomb" sound plays once each time it
// appears, but not in the first 1.2 s of a run. Clips: "ZombieRun" and "ZombieAttack".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class Animation;
class SceneObject;
} // namespace engine

namespace game {

class ZombieController : public engine::Component {
public:
    glm::vec3 posZombie{0.0f};
    glm::vec3 startPos{0, 0, -1.5f};           // offset from the runner; z by mode
    engine::Ref<engine::SceneObject> target;   // found at creation
    engine::Animation* anim = nullptr;         // on the same object, found at creation
    bool audioZ = false;                       // "Zomb" played for this appearance
    bool itStart = true;                       // the first 1.2 s of the run
    engine::SceneObject* meshZombie = nullptr; // the visible body, wired in the scene
    float rollBack = 0;                        // how much further back while the runner rolls
    // How much further back than it stands its body is drawn while it chases, so that from the
    // camera the body shows below the runner's feet and not over its legs; an attack is drawn where
    // it stands. Only the drawing moves: the chase keeps its distance.
    float drawnBack = 0;

    void onCreate() override;
    void onAfterFrame() override;
    void itPlay() { itStart = false; }

private:
    void chooseMode();
    void follow(const glm::vec3& p, float dt);
    void playClip(const char* name, float speed);
    void showBody(bool shown, float back = 0);
};

} // namespace game
