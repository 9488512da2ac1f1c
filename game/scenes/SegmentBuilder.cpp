#include "game/scenes/SegmentBuilder.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/ContentNames.h"
#include "game/PickupKinds.h"
#include "game/look/Blocks.h"
#include "game/look/ModelLibrary.h"
#include "game/look/SegmentLook.h"
#include "game/track/Generation.h"
#include "game/track/ObRandom.h"
#include "game/track/SegmentLibrary.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace game {

namespace {

using Blocker = SegmentTemplate::Blocker;

constexpr float kCoinHeight = 0.6f;
constexpr float kCoinRaise = 0.55f;
constexpr float kAirCoinHeight = 11.5f;
constexpr float kPowerUpHeight = 0.9f;

// The look of a template, built when its first copy is made; the road of an obstacle segment is
// its kind's, shared (Roads).
struct Looks {
    bool made = false;
    std::vector<segment_look::ChunkLook> chunks;
    std::vector<segment_look::ChunkLook> apron;
    std::vector<segment_look::ChunkLook> obstacles;
};
using Roads = std::map<SegmentTemplate::Kind, segment_look::StreetLook>;

std::shared_ptr<engine::Material> plainLook() { return blocks::material({1, 1, 1, 1}); }

engine::SceneObject& pickup(engine::World& world, engine::SceneObject& parent, std::string_view tag, glm::vec3 at,
                            float radius) {
    engine::SceneObject& object = world.createObject(std::string(tag), &parent);
    object.setTag(std::string(tag));
    // The model rests on the ground: its middle is at `at`.
    object.transform().setLocalPosition(at - glm::vec3(0, kPickupMiddleHeight, 0));
    models(world).draw(object, "pickups/" + std::string(tag));
    auto& trigger = object.addComponent<engine::SphereCollider>();
    trigger.setCenter({0, kPickupMiddleHeight, 0});
    trigger.setRadius(radius);
    trigger.setTrigger(true);
    return object;
}

// A copy of the pickup template of that tag (the scenes define them: the model, its clip and
// its trigger volume), standing so that its middle is at `at`; the bare model with a trigger when there is none.
engine::SceneObject& pickupCopy(engine::World& world, engine::SceneObject& parent, std::string_view tag, glm::vec3 at,
                                float radius) {
    if (!world.hasTemplate(tag)) return pickup(world, parent, tag, at, radius);
    engine::SceneObject* made = world.instantiate(tag, glm::vec3(0), glm::quat(1, 0, 0, 0), &parent);
    made->transform().setLocalPosition(at - glm::vec3(0, kPickupMiddleHeight, 0));
    return *made;
}

glm::vec3 cellAt(int lane, int row, float y) { return {SegmentTemplate::laneX(lane), y, SegmentTemplate::rowZ(row)}; }

// Makes what a hidden group holds the first time it is shown. A segment shows one coin line of
// several, a power-up one time in three and its air coins only in flight, so most of what a
// segment could hold is never made, and a replaced segment costs a few dozen objects, not a hundred.
class FillWhenShown : public engine::Component {
public:
    explicit FillWhenShown(std::function<void(engine::SceneObject&)> fill) : fill_(std::move(fill)) {}
    void onCreate() override { fill_(object()); }

private:
    std::function<void(engine::SceneObject&)> fill_;
};

engine::SceneObject& group(engine::World& world, engine::SceneObject& root, std::string name,
                           std::function<void(engine::SceneObject&)> fill) {
    engine::SceneObject& g = world.createObject(std::move(name), &root);
    g.setActive(false);
    g.addComponent<FillWhenShown>(std::move(fill));
    return g;
}

void street(engine::World& world, engine::SceneObject& root) {
    const float length = SegmentTemplate::kObstacleLength;
    // Reaching a little under the segment before, so consecutive copies overlap instead of leaving a
    // float-sized gap between them far from the origin, and a runner put at the very start of the
    // first one stands on it.
    constexpr float kBehind = 1, kAhead = 0.02f;
    engine::SceneObject& street = world.createObject("Street", &root);
    street.setTag("Floor");
    auto box = [&](glm::vec3 centre, glm::vec3 size) {
        auto& c = street.addComponent<engine::BoxCollider>();
        c.setCenter(centre);
        c.setSize(size);
    };
    box({0, -0.5f, (length + kAhead - kBehind) / 2}, {6, 1, length + kAhead + kBehind});
    for (float side : {-1.0f, 1.0f}) box({side * 3.175f, 0, length / 2}, {0.35f, 0.36f, length}); // the kerbs
}

// One object per tag holds all the segment's blockers of that tag, one box collider each: the rays
// and the bot see each box, and a replaced segment has fewer objects to make and destroy.
void blockers(engine::World& world, engine::SceneObject& root, const SegmentTemplate& segment) {
    engine::SceneObject* holders[2] = {nullptr, nullptr};
    for (const auto& piece : segment.pieces) {
        const segment_look::Extent e = segment_look::extentOf(piece);
        const bool lava = piece.kind == Blocker::Lava;
        engine::SceneObject*& holder = holders[lava ? 1 : 0];
        if (!holder) {
            holder = &world.createObject(lava ? "Lava" : "Obstacles", &root);
            holder->setTag(lava ? "Lava" : "Obstracles");
            if (lava) holder->setLayer(Layers::StreetMark);
        }
        auto& box = holder->addComponent<engine::BoxCollider>();
        box.setCenter(e.centre);
        box.setSize(e.size);
    }
}

void coins(engine::World& world, engine::SceneObject& root, const std::shared_ptr<const SegmentTemplate>& segment,
           ObRandom& choice) {
    for (int line = 1; line <= segment->coinLines; ++line) {
        choice.coinLine.push_back(
            &group(world, root, "coinLine" + std::to_string(line), [&world, segment, line](auto& g) {
                for (const auto& c : segment->coins) {
                    if (c.line != line) continue;
                    const float y = kCoinHeight + kCoinRaise * static_cast<float>(c.raise);
                    pickupCopy(world, g, "Coin", cellAt(c.lane, c.row, y), 0.35f);
                }
            }));
    }
    choice.airCoin = &group(world, root, "airCoin", [&world, segment](auto& air) {
        for (const auto& c : segment->airCoins) {
            pickupCopy(world, air, "Coin", cellAt(c.lane, c.row, kAirCoinHeight), 0.35f);
        }
    });
}

// Each power-up of a slot is a group named after it, holding the pickup once shown.
void powerUps(engine::World& world, engine::SceneObject& root, const SegmentTemplate& segment, ObRandom& choice) {
    for (const auto& spot : segment.powerUps) {
        const glm::vec3 at = cellAt(spot.lane, spot.row, kPowerUpHeight);
        for (std::string_view tag : kPowerUpTags) {
            choice.powerUp.push_back(&group(world, root, std::string(tag),
                                            [&world, tag, at](auto& slot) { pickupCopy(world, slot, tag, at, 0.5f); }));
        }
    }
}

void markers(engine::World& world, engine::SceneObject& root, const SegmentTemplate& segment) {
    for (const auto& spot : segment.markers) {
        for (const auto& [code, name] : kMarkerTemplates) {
            if (code != spot.code || !world.hasTemplate(name)) continue;
            engine::SceneObject* placed = world.instantiate(name, glm::vec3(0), glm::quat(1, 0, 0, 0), &root);
            placed->transform().setLocalPosition(cellAt(spot.lane, spot.row, 0));
        }
    }
}

void build(engine::World& world, engine::SceneObject& root, const std::shared_ptr<const SegmentTemplate>& data,
           Looks& looks, Roads& roads) {
    const SegmentTemplate& segment = *data;
    const bool scenery = segment.kind == SegmentTemplate::Kind::Buildings;
    if (!looks.made) {
        if (scenery) {
            looks.chunks = segment_look::buildings(segment, models(world));
        } else {
            auto road = roads.find(segment.kind);
            if (road == roads.end())
                road = roads.emplace(segment.kind, segment_look::road(segment.kind, models(world))).first;
            looks.chunks = road->second.along, looks.apron = road->second.apron;
            looks.obstacles = segment_look::obstacles(segment, models(world));
        }
        looks.made = true;
    }
    auto draw = [](engine::SceneObject& holder, const segment_look::ChunkLook& chunk) {
        auto& drawn = holder.addComponent<engine::MeshRenderer>(chunk.near, plainLook());
        if (!chunk.far) return;
        drawn.farMesh = chunk.far;
        drawn.farFrom = segment_look::kFarFrom;
    };
    for (const auto& chunk : looks.chunks) draw(root, chunk);
    if (!looks.obstacles.empty()) {
        engine::SceneObject& drawn = world.createObject(std::string(segment_look::kObstacleLook), &root);
        for (const auto& chunk : looks.obstacles) draw(drawn, chunk);
    }
    if (!looks.apron.empty()) {
        // Hidden until the track shows it (Generation): the segment before covers it until it goes.
        engine::SceneObject& apron = world.createObject(std::string(Generation::kApron), &root);
        apron.setActive(false);
        for (const auto& chunk : looks.apron) draw(apron, chunk);
    }
    if (scenery) return;
    street(world, root);
    blockers(world, root, segment);
    if (segment.kind == SegmentTemplate::Kind::Obstacle) {
        auto& choice = root.addComponent<ObRandom>();
        coins(world, root, data, choice);
        powerUps(world, root, segment, choice);
    }
    markers(world, root, segment);
}

} // namespace

void registerSegmentTemplates(engine::World& world, const SegmentLibrary& library) {
    auto roads = std::make_shared<Roads>();
    for (const auto& [name, segment] : library.all()) {
        auto data = std::make_shared<const SegmentTemplate>(segment);
        auto looks = std::make_shared<Looks>();
        world.defineTemplate(name, [&world, data, looks, roads](engine::SceneObject& root) {
            build(world, root, data, *looks, *roads);
        });
    }
}

} // namespace game
