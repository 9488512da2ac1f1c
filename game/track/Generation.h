#pragma once
// The run's endless track: two chains of segments along +z, the buildings (16.8 long) and the
// obstacle segments (16.85 long). At creation it puts the runner (the object tagged "Player") at
// startPosition and lays five buildings and four obstacle segments, the first two of them floor;
// every frame it replaces the oldest segment of each chain, once the runner is farther from it than
// two buildings or one obstacle segment, by a new random one after the newest. Segments are copies
// of named templates, created at the top level and destroyed when passed; nothing is pooled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class Generation : public engine::Component {
public:
    // --- wired by the run scene: template names ---
    std::vector<std::string> buildPrefs;     // at least one
    std::vector<std::string> obstraclePrefs; // at least one
    std::string floorPref;                   // the first two obstacle slots only

    // --- live segments, oldest first ---
    std::list<engine::Transform*> buildings;
    std::list<engine::Transform*> obstracles;

    glm::vec3 newPosition{0.0f};
    glm::vec3 newPositionOb{0.0f};
    static constexpr glm::vec3 startPosition{0, 0, -95000};
    static constexpr float buildLength = 16.8f;
    static constexpr float obstracleLength = 16.85f;

    engine::Transform* tPlayer = nullptr;

    // The child of an obstacle segment holding the ground it lays under the end of the segment
    // before; shown on the oldest live one only, whose segment before has gone (the others' is
    // hidden under it and would cost the rasteriser for nothing).
    static constexpr std::string_view kApron = "Apron";

    // Template name of a live segment (the name its copy was made from).
    static const std::string& templateOf(const engine::Transform& segment);

    void onCreate() override;
    void onFrame() override;

private:
    engine::Transform& create(const std::string& templateName, float z);
    const std::string& randomOf(const std::vector<std::string>& names);
    // Whether it replaced the oldest segment.
    bool recycle(std::list<engine::Transform*>& chain, const std::vector<std::string>& prefs, float length,
                 float threshold);
    void showOldestApron();

    engine::Ref<engine::SceneObject> player_;
};

} // namespace game
