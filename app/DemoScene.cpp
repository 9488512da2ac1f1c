/*
 * Fills a world with a demo track made wholly from code. The helpers build meshes, with their
 * colours in the vertices, and buildDemoScene shares those meshes and a few materials among many
 * objects through Placer. The bend lives in the curved materials, not in the geometry, so changing
 * two materials bends the whole track. When animation is on, DemoMotion sits on the runner,
 * rewrites that bend every frame and moves the runner, with the camera following as its child.
 */
#include "app/DemoScene.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace lanerunner {

namespace {

using engine::Mesh;
using engine::MeshBuilder;
namespace primitives = engine::primitives;

constexpr float kLaneWidth = 2.0f;
constexpr float kPieceLength = 20.0f;
// 13 pieces of 20 make 260 units, the same as the camera's farPlane below; change them together.
constexpr int kPieces = 13;                       // as far as the camera sees
const glm::vec3 kCameraOffset{0.0f, 2.6f, -5.0f}; // behind and above the runner

// Swings the bend and flies the camera, so the windowed demo moves.
class DemoMotion : public engine::Component {
public:
    // The materials are shared with the scene's objects, not copied, so what is set here shows on
    // everything drawn with them.
    DemoMotion(std::vector<std::shared_ptr<engine::Material>> curved, glm::vec2 bend, float startZ)
        : curved_(std::move(curved)), bend_(bend), startZ_(startZ) {}
    void onFrame() override {
        // Bend and position are both worked out afresh from the clock. Adding a small step to z
        // each frame would gather rounding errors, as a float near -95000 moves in steps of about
        // 0.008.
        const float t = static_cast<float>(time().time());
        // The two rates differ, so sideways and vertical bend drift apart. With the default bend
        // the values swing between -12 and 12 and between -4 and 4, starting from a straight track
        // at time 0.
        const glm::vec4 offset(bend_.x * std::sin(t * 0.4f), bend_.y * std::sin(t * 0.25f), 0, 0);
        for (auto& m : curved_) m->setVector("_QOffset", offset);
        glm::vec3 p = transform().position();
        // 12 units a second, back to the start after 100 units: at 9 seconds the runner is 108 -
        // 100 = 8 units from startZ.
        p.z = startZ_ + std::fmod(t * 12.0f, 100.0f);
        transform().setPosition(p);
    }

private:
    std::vector<std::shared_ptr<engine::Material>> curved_;
    glm::vec2 bend_;
    float startZ_;
};

std::shared_ptr<engine::Texture> stripeTexture() {
    // Orange and white warning stripes, for the barriers.
    constexpr int size = 16;
    std::vector<std::uint8_t> rgba(size * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Diagonal bands four texels wide: x + y from 0 to 3 is white, 4 to 7 orange. The
            // pattern repeats every 8 texels and the size is a multiple of that, so the texture
            // tiles without a seam.
            const bool white = ((x + y) / 4) % 2 == 0;
            std::uint8_t* p = &rgba[(y * size + x) * 4];
            p[0] = 250, p[1] = white ? 250 : 140, p[2] = white ? 250 : 20, p[3] = 255;
        }
    }
    // Nearest filtering keeps the stripe edges hard.
    return std::make_shared<engine::Texture>(size, size, std::move(rgba), engine::Texture::Filter::Nearest);
}

// Grey asphalt with white edge lines painted on as geometry: sampling a texture over this much of
// the screen would cost a software rasteriser more than the few extra triangles.
Mesh lanePiece() {
    MeshBuilder b;
    b.add(primitives::plane(kLaneWidth, kPieceLength, 1, 8), glm::mat4(1.0f), {0.42f, 0.42f, 0.45f, 1});
    for (float side : {-1.0f, 1.0f}) {
        // Each line is centred 0.9 from the middle and 0.12 wide, so it ends at 0.96, just inside
        // the lane's edge at 1. The lift of 0.01 keeps it from flickering against the asphalt in
        // the same plane.
        b.add(primitives::plane(0.12f, kPieceLength, 1, 8),
              glm::translate(glm::mat4(1.0f), {side * (kLaneWidth * 0.5f - 0.1f), 0.01f, 0}), {0.95f, 0.95f, 0.95f, 1});
    }
    return b.build();
}

Mesh building(const glm::vec3& size, const glm::vec4& wall) {
    MeshBuilder b;
    // Raised by half its height so that the house stands on y = 0.
    b.add(primitives::box(), {0, size.y * 0.5f, 0}, {0, 0, 0}, size, wall);
    // The roof is 0.5 thick and centred 0.25 above the wall's top, so it rests on it and juts out
    // 0.2 on each side. The factor darkens the wall colour and leaves alpha alone.
    b.add(primitives::box(), {0, size.y + 0.25f, 0}, {0, 0, 0}, {size.x + 0.4f, 0.5f, size.z + 0.4f},
          wall * glm::vec4(0.7f, 0.7f, 0.7f, 1));
    // A band of windows per floor on the side facing the track (+x; the right-hand row is turned
    // around): few, large triangles, which a software rasteriser draws far faster than many small ones.
    for (float y = 1.5f; y < size.y - 0.5f; y += 2.0f) {
        // Bands start at 1.5 and stop half a unit below the roof: a house 6 high gets two (1.5 and
        // 3.5), one 9 high gets four. The box is 0.1 thick and centred 0.05 outside the wall, so
        // its back lies on the wall.
        b.add(primitives::box(), {size.x * 0.5f + 0.05f, y, 0}, {0, 0, 0}, {0.1f, 0.9f, size.z - 1.2f},
              {0.2f, 0.3f, 0.45f, 1});
    }
    return b.build();
}

// The bar is 1.9 wide, which keeps a barrier within its lane of 2.
Mesh barrier() {
    MeshBuilder b;
    b.add(primitives::box(), {-0.8f, 0.5f, 0}, {0, 0, 0}, {0.2f, 1.0f, 0.2f}, {0.9f, 0.9f, 0.9f, 1});
    b.add(primitives::box(), {0.8f, 0.5f, 0}, {0, 0, 0}, {0.2f, 1.0f, 0.2f}, {0.9f, 0.9f, 0.9f, 1});
    b.add(primitives::box(), {0, 0.8f, 0}, {0, 0, 0}, {1.9f, 0.35f, 0.15f}, {1, 1, 1, 1});
    return b.build();
}

// Built with the feet at y = 0, so the scaling done later in buildDemoScene leaves the runner on
// the ground.
Mesh runner() {
    MeshBuilder b;
    b.add(primitives::capsule(0.35f, 1.1f), {0, 1.05f, 0}, {0, 0, 0}, glm::vec3(1), {0.2f, 0.45f, 0.85f, 1});
    b.add(primitives::sphere(0.28f), {0, 1.85f, 0}, {0, 0, 0}, glm::vec3(1), {0.95f, 0.8f, 0.65f, 1});
    b.add(primitives::box(), {-0.15f, 0.3f, 0}, {0, 0, 0}, {0.18f, 0.6f, 0.2f}, {0.15f, 0.15f, 0.2f, 1});
    b.add(primitives::box(), {0.15f, 0.3f, 0}, {0, 0, 0}, {0.18f, 0.6f, 0.2f}, {0.15f, 0.15f, 0.2f, 1});
    return b.build();
}

// Creates objects with a renderer and counts them. The camera is made directly on the world and so
// stays out of the count.
struct Placer {
    engine::World& world;
    int count = 0;
    engine::SceneObject& put(const char* name, const std::shared_ptr<Mesh>& mesh,
                             const std::shared_ptr<engine::Material>& material, const glm::vec3& position,
                             const glm::vec3& euler = glm::vec3(0)) {
        engine::SceneObject& o = world.createObject(name);
        o.transform().setPosition(position);
        o.transform().setEulerAngles(euler);
        o.addComponent<engine::MeshRenderer>(mesh, material);
        ++count;
        return o;
    }
};

} // namespace

DemoScene buildDemoScene(engine::World& world, const DemoSettings& settings) {
    DemoScene scene;
    // Two curving materials, as a track has: plain (vertex colours) and a textured one (barriers).
    scene.track = std::make_shared<engine::Material>("curved");
    auto textured = std::make_shared<engine::Material>("curved");
    textured->setMainTexture(stripeTexture());
    scene.curved = {scene.track, textured};
    // Both materials need the same bend and distance, or the barriers would leave the track they
    // stand on.
    for (auto& m : scene.curved) {
        m->setVector("_QOffset", glm::vec4(settings.bend, 0, 0));
        m->setFloat("_Dist", settings.bendDistance);
        m->setColor("_Color", settings.fog);
    }

    Placer place{world};
    const float z0 = settings.trackZ;
    const auto lane = std::make_shared<Mesh>(lanePiece());
    // Centred at x = -6 and 6, a verge 6 wide reaches from 3 to 9 and so meets the outer edge of
    // the three lanes.
    const auto verge = std::make_shared<Mesh>(primitives::plane(6.0f, kPieceLength, 1, 8));
    for (auto& v : verge->vertices) v.color = {0.35f, 0.6f, 0.3f, 1};
    const std::shared_ptr<Mesh> houses[3] = {
        std::make_shared<Mesh>(building({5, 6, 8}, {0.85f, 0.75f, 0.6f, 1})),
        std::make_shared<Mesh>(building({5, 9, 6}, {0.6f, 0.65f, 0.75f, 1})),
        std::make_shared<Mesh>(building({5, 5, 8}, {0.8f, 0.55f, 0.45f, 1})),
    };
    const auto fence = std::make_shared<Mesh>(barrier());
    auto coinMesh = primitives::cylinder(0.35f, 0.08f, 10);
    for (auto& v : coinMesh.vertices) v.color = {1.0f, 0.82f, 0.1f, 1};
    const auto coin = std::make_shared<Mesh>(std::move(coinMesh));

    for (int i = 0; i < kPieces; ++i) {
        // The half piece puts the centre of piece 0 at z0 + 10, so the track begins at z0 itself.
        const float z = z0 + (i + 0.5f) * kPieceLength;
        for (int l = -1; l <= 1; ++l) place.put("Lane", lane, scene.track, {l * kLaneWidth, 0, z});
        place.put("Verge", verge, scene.track, {-6.0f, -0.01f, z});
        place.put("Verge", verge, scene.track, {6.0f, -0.01f, z});
    }
    for (int i = 0; i < 2 * kPieces; ++i) {
        // Rows are 10 apart and the deepest house is 8, so neighbours do not overlap.
        const float z = z0 + i * 10.0f + 4.0f;
        place.put("Building", houses[i % 3], scene.track, {-9.0f, 0, z});
        // Half a turn brings the window side to face the track, and the shifted index puts a
        // different house opposite.
        place.put("Building", houses[(i + 1) % 3], scene.track, {9.0f, 0, z}, {0, 180, 0});
    }
    for (int i = 0; i < 30; ++i) {
        const float lanes3[3] = {-kLaneWidth, 0, kLaneWidth};
        // As 7 leaves 1 when divided by 3, the barriers go left, centre, right in turn.
        place.put("Barrier", fence, textured, {lanes3[(i * 7) % 3], 0, z0 + 50.0f + i * 7.0f});
    }
    for (int i = 0; i < 160; ++i) {
        // Ten coins in a row share a lane: i from 0 to 9 gives x = -2, 10 to 19 gives 0, 20 to 29
        // gives 2, then left again.
        const float x = ((i / 10) % 3 - 1) * kLaneWidth;
        place.put("Coin", coin, scene.track, {x, 0.7f, z0 + 12.0f + i * 1.8f}, {90, 0, 0});
    }

    auto red = primitives::box(glm::vec3(1.5f));
    for (auto& v : red.vertices) v.color = {1.0f, 0.0f, 0.0f, 1};
    const float runnerZ = z0 + 8.0f;
    scene.marker =
        &place.put("Marker", std::make_shared<Mesh>(std::move(red)), scene.track, {0, 3.0f, runnerZ + 40.0f});

    // Left out of scene.curved, so neither the bend set above nor DemoMotion reaches the runner's
    // material.
    auto lit = std::make_shared<engine::Material>("lit");
    engine::SceneObject& runnerObject = place.put("Runner", std::make_shared<Mesh>(runner()), lit, {0, 0, runnerZ});
    runnerObject.transform().setLocalScale(glm::vec3(0.75f));

    // The camera rides along behind the runner.
    scene.camera = &world.createObject("Main Camera", &runnerObject);
    scene.camera->transform().setPosition(glm::vec3(0, 0, runnerZ) + kCameraOffset);
    scene.camera->transform().setEulerAngles({20, 0, 0});
    auto& camera = scene.camera->addComponent<engine::Camera>();
    // The clear colour equals the fog colour, and fog is complete at 240, before the far plane at
    // 260. Distant objects melt into the sky instead of being cut off.
    camera.clearColor = settings.fog;
    camera.farPlane = 260.0f;
    camera.fogStart = 30.0f;
    camera.fogEnd = 240.0f;
    // Without the component the track keeps the fixed bend given to the materials above.
    if (settings.animate) {
        runnerObject.addComponent<DemoMotion>(scene.curved, settings.bend, runnerZ);
    }
    // Read after the last put(); an object placed later would be missing from the count.
    scene.objectCount = place.count;
    return scene;
}

void registerDemoScene(engine::World& world) {
    // The default settings apply, so this scene is animated, and the returned handles are dropped.
    world.registerScene("demo", 0, [](engine::World& w) { buildDemoScene(w); });
}

} // namespace lanerunner
