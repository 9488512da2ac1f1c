#include "game/scenes/StraightTrack.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/ContentNames.h"
#include "game/look/Blocks.h"

#include <string>

namespace game {

namespace {
constexpr glm::vec4 kGround{0.42f, 0.44f, 0.47f, 1};
constexpr glm::vec4 kLaneLine{0.85f, 0.85f, 0.8f, 1};
constexpr glm::vec4 kWall{0.65f, 0.5f, 0.38f, 1};
constexpr glm::vec4 kBarrier{0.9f, 0.2f, 0.15f, 1};
constexpr glm::vec4 kLava{1.0f, 0.45f, 0.05f, 1};
constexpr glm::vec3 kObstacleSize{1.6f, 1.2f, 0.8f};
constexpr float kTileLength = 10;

void collider(engine::World& world, std::string name, std::string tag, const glm::vec3& position,
              const glm::vec3& size) {
    engine::SceneObject& object = world.createObject(std::move(name));
    object.setTag(std::move(tag));
    object.transform().setPosition(position);
    object.transform().setLocalScale(size);
    object.addComponent<engine::BoxCollider>();
}
} // namespace

const std::vector<glm::vec2>& StraightTrack::obstacles() {
    // One obstacle per row, the lane following a fixed pattern, so there is always a way past.
    static const std::vector<glm::vec2> list = [] {
        constexpr float kLanes[] = {0, -2, 2, 0, 2, -2, -2, 0, 2};
        std::vector<glm::vec2> rows;
        int i = 0;
        for (float z = 60; z < kEndZ - 60; z += 35, ++i) rows.push_back({kLanes[i % 9], z});
        return rows;
    }();
    return list;
}

void buildStraightTrack(engine::World& world) {
    const float length = StraightTrack::kEndZ - StraightTrack::kStartZ;
    const float middle = (StraightTrack::kEndZ + StraightTrack::kStartZ) / 2;
    collider(world, "Ground", "Untagged", {0, -0.5f, middle}, {7, 1, length});
    collider(world, "Floor", std::string(Tags::Floor), {-StraightTrack::kWallX, 1, middle}, {0.5f, 2, length});
    collider(world, "Floor", std::string(Tags::Floor), {StraightTrack::kWallX, 1, middle}, {0.5f, 2, length});
    // Drawn in short tiles: the world bends per vertex, so a long box would stay straight.
    for (float z = StraightTrack::kStartZ; z < StraightTrack::kEndZ; z += kTileLength) {
        const float centre = z + kTileLength / 2;
        blocks::box(world, "GroundTile", nullptr, {0, -0.5f, centre}, {7, 1, kTileLength}, kGround);
        blocks::box(world, "WallTile", nullptr, {-StraightTrack::kWallX, 1, centre}, {0.5f, 2, kTileLength}, kWall);
        blocks::box(world, "WallTile", nullptr, {StraightTrack::kWallX, 1, centre}, {0.5f, 2, kTileLength}, kWall);
    }

    // Short dashes between the lanes, so the eye sees the speed.
    for (float z = StraightTrack::kStartZ; z < StraightTrack::kEndZ; z += 8) {
        blocks::box(world, "LaneLine", nullptr, {-1, 0.005f, z}, {0.08f, 0.01f, 3}, kLaneLine);
        blocks::box(world, "LaneLine", nullptr, {1, 0.005f, z}, {0.08f, 0.01f, 3}, kLaneLine);
    }

    int n = 0;
    for (const glm::vec2& o : StraightTrack::obstacles()) {
        const glm::vec3 centre{o.x, kObstacleSize.y / 2, o.y + kObstacleSize.z / 2};
        blocks::solid(world, "Obstacle" + std::to_string(n++), std::string(Tags::Obstracles), centre, kObstacleSize,
                      kBarrier);
    }
    // Slightly raised over the ground, so the down ray meets it first; the runner runs through it.
    blocks::solid(world, "Lava", std::string(Tags::Lava), {-2, -0.03f, StraightTrack::kLavaZ + 3}, {2, 0.1f, 6}, kLava)
        .setLayer(Layers::StreetMark);
}

} // namespace game
