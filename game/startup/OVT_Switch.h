#pragma once
// An on/off switch: a toggle whose knob slides to the right end when on and to the left end when
// off, a cover over the track while off, and a label beside it. It starts off.
#include "engine/core/Component.h"
#include "game/startup/LocalizedText.h"

#include <glm/vec4.hpp>

namespace engine {
class Image;
class SceneObject;
class Toggle;
class UiRect;
} // namespace engine

namespace Overture {

class OVT_Switch : public engine::Component {
public:
    void SetData(const LocalizedText& text, glm::vec4 sliderColor);
    void Toggle(bool val);

    engine::Toggle* toggle = nullptr;
    engine::SceneObject* label = nullptr;
    engine::Image* background = nullptr; // the track
    engine::SceneObject* Cover = nullptr;
    engine::UiRect* Switch = nullptr; // the knob

private:
    void onCreate() override;
};

} // namespace Overture
