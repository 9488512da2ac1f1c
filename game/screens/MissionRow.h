#pragma once
// One row of the missions screen beside its progress label (MissionsList's): the bar of how far the
// mission has come and its reward while it is open; a check mark and "paid" once its reward has
// been paid, the reward then where the count was. Read once the list has paid what was due, when the screen is first
// shown.
#include "engine/core/Component.h"

namespace engine {
class Image;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

struct Mission;

class MissionRow : public engine::Component {
public:
    // --- wired by the missions screen ---
    const Mission* mission = nullptr;
    engine::Image* bar = nullptr; // in `progress`, with its empty part
    engine::SceneObject* progress = nullptr;
    engine::SceneObject* reward = nullptr;
    engine::SceneObject* paid = nullptr;
    // The count's label, whose text becomes the reward's once done: "paid" and it then share their
    // line, `lineWidth` wide, the reward taking the larger part.
    engine::SceneObject* count = nullptr;
    float lineWidth = 0;

    void onStart() override;
};

} // namespace game
