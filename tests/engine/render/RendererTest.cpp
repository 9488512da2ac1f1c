// The renderer seen from its picture and its counts: grouping into instanced calls, where things land
// on screen far from the origin, the curving shader's fog, the overlay, and textures across changes.
#include "OffscreenView.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>

namespace {

using engine::Material;
using engine::Mesh;
using engine::testing::OffscreenView;
using engine::testing::Picture;
using engine::testing::rgb;

// Draws small worlds into an offscreen view and judges them by their pixels and by the renderer's
// frame statistics. A scene is built around kFarAway with addCamera and addBox, or queued as
// overlay quads; view.frame() then draws it and returns the picture. lastFrameStats() describes
// the frame just run, so it is read after frame(), while anything asked of the overlay batch comes
// before, because drawing empties it. kSky is the clear colour and so what a pixel shows where
// nothing was drawn.
const glm::vec4 kSky{0.2f, 0.4f, 0.8f, 1.0f};
// Neighbouring floats near 95000 lie 1/128 apart, so positions added to this one are rounded to
// that step before the renderer sees them.
const glm::vec3 kFarAway{0.0f, 0.0f, -95000.0f};

// The rotation stays at its default, so the camera looks along +z and a box ahead of it sits at
// kFarAway plus a positive z. The returned reference lets a test set fog distances before the
// first frame.
engine::Camera& addCamera(engine::World& world, const glm::vec3& position = kFarAway) {
    auto& object = world.createObject("Camera");
    object.transform().setPosition(position);
    auto& camera = object.addComponent<engine::Camera>();
    camera.clearColor = kSky;
    camera.farPlane = 400.0f;
    return camera;
}

engine::SceneObject& addBox(engine::World& world, const std::shared_ptr<Mesh>& mesh,
                            const std::shared_ptr<Material>& material, const glm::vec3& position) {
    auto& object = world.createObject("Box");
    object.transform().setPosition(position);
    object.addComponent<engine::MeshRenderer>(mesh, material);
    return object;
}

// Takes the mesh by value, so the colour goes into a copy of its own, which then moves into shared
// ownership. Without this the vertices keep whatever colour the primitive gave them.
std::shared_ptr<Mesh> coloured(Mesh mesh, const glm::vec4& colour) {
    for (auto& v : mesh.vertices) v.color = colour;
    return std::make_shared<Mesh>(std::move(mesh));
}

// Averages the coordinates of the matching pixels, with y counted downward as in the picture. No
// match gives (-1, -1), which lies outside any picture, so a caller should check for it before
// using the result.
glm::vec2 centreOf(const Picture& p, bool (*match)(const glm::ivec4&)) {
    glm::dvec2 sum(0);
    int n = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // The comma keeps both updates under the one condition, so n counts exactly the pixels
            // that went into the sum.
            if (match(p.at(x, y))) sum += glm::dvec2(x, y), ++n;
        }
    }
    return n ? glm::vec2(sum / static_cast<double>(n)) : glm::vec2(-1);
}

// Channels run from 0 to 255. The clear colour is about (51, 102, 204) and fails every one of the
// three limits, while a red box may be shaded down to 101 and still match.
bool reddish(const glm::ivec4& p) { return p.r > 100 && p.g < 60 && p.b < 60; }

TEST(Renderer, OneInstancedCallPerMaterialAndMeshSkippingDisabledAndHidden) {
    OffscreenView view(64, 64);
    auto& world = *view.world;
    addCamera(world);
    auto boxMesh = std::make_shared<Mesh>(engine::primitives::box());
    auto ballMesh = std::make_shared<Mesh>(engine::primitives::sphere());
    // Two separate materials with the same shader and no properties set. They must still form
    // separate groups, which is why the blue boxes cost a call of their own.
    auto red = std::make_shared<Material>("lit");
    auto blue = std::make_shared<Material>("lit");
    for (int i = 0; i < 50; ++i) addBox(world, boxMesh, red, kFarAway + glm::vec3(i % 5, 0, 10 + i));
    for (int i = 0; i < 10; ++i) addBox(world, ballMesh, red, kFarAway + glm::vec3(0, 2, 10 + i));
    for (int i = 0; i < 10; ++i) addBox(world, boxMesh, blue, kFarAway + glm::vec3(0, -2, 10 + i));
    // One box is switched off through its component, the next through its whole object. Both stand
    // in plain view 5 ahead, so if either were drawn the instances would exceed the 50 + 10 + 10 =
    // 70 expected.
    addBox(world, boxMesh, red, kFarAway + glm::vec3(0, 0, 5)).getComponent<engine::MeshRenderer>()->setEnabled(false);
    addBox(world, boxMesh, blue, kFarAway + glm::vec3(0, 0, 5)).setActive(false);

    view.frame();
    const engine::RenderStats& stats = view.renderer->lastFrameStats();
    EXPECT_EQ(stats.drawCalls, 3);
    EXPECT_EQ(stats.instances, 70);
    EXPECT_EQ(stats.triangles, 60 * boxMesh->triangleCount() + 10 * ballMesh->triangleCount());
}

TEST(Renderer, AFarMeshStandsInFromItsDistanceOn) {
    OffscreenView view(64, 64);
    auto& world = *view.world;
    addCamera(world);
    auto nearMesh = std::make_shared<Mesh>(engine::primitives::sphere());
    auto farMesh = std::make_shared<Mesh>(engine::primitives::box());
    auto material = std::make_shared<Material>("lit");
    struct Case {
        // ahead is where the object stands, farFrom the distance at which the far mesh takes over.
        // 29.5 and 30.5 test both sides of a switch at 30, and infinity keeps the near mesh even
        // at 200.
        float ahead, farFrom;
        bool far;
    } cases[] = {{10, 30, false},
                 {29.5f, 30, false},
                 {30.5f, 30, true},
                 {200, 30, true},
                 {200, std::numeric_limits<float>::infinity(), false}};
    for (const Case& c : cases) {
        auto& object = addBox(world, nearMesh, material, kFarAway + glm::vec3(0, 0, c.ahead));
        auto* drawn = object.getComponent<engine::MeshRenderer>();
        drawn->farMesh = farMesh;
        drawn->farFrom = c.farFrom;
        view.frame();
        const engine::RenderStats& stats = view.renderer->lastFrameStats();
        // The statistics do not say which mesh was drawn, so the triangle count has to tell. This
        // works only while the sphere and the box have different counts.
        EXPECT_EQ(stats.triangles, (c.far ? farMesh : nearMesh)->triangleCount()) << c.ahead << " ahead";
        EXPECT_EQ(stats.culled, 0) << c.ahead << " ahead";
        // The counts cover the whole frame, so this object has to be gone before the next case
        // adds its own.
        world.destroy(object);
        view.frame();
    }
    // The distance is the middle of the mesh's own bounds, not the object's origin: a mesh drawn
    // 40 ahead of an object 10 ahead is far.
    Mesh shifted = engine::primitives::sphere();
    for (auto& v : shifted.vertices) v.position.z += 30;
    auto& object = addBox(world, std::make_shared<Mesh>(std::move(shifted)), material, kFarAway + glm::vec3(0, 0, 10));
    object.getComponent<engine::MeshRenderer>()->farMesh = farMesh;
    object.getComponent<engine::MeshRenderer>()->farFrom = 30;
    view.frame();
    EXPECT_EQ(view.renderer->lastFrameStats().triangles, farMesh->triangleCount());
}

// A faded renderer is blended over what lies behind it at its share of opacity, in both world
// shaders, and an unfaded one of the same material is still drawn opaque beside it.
TEST(Renderer, AFadedRendererShowsWhatIsBehindItAtItsShare) {
    for (const char* shader : {"lit", "curved"}) {
        for (float fade : {1.0f, 0.4f, 0.0f}) {
            OffscreenView view(64, 64);
            auto& world = *view.world;
            addCamera(world);
            auto material = std::make_shared<Material>(shader);
            auto front = coloured(engine::primitives::box(), {1, 0, 0, 1});
            auto back = coloured(engine::primitives::box(), {0, 0, 1, 1});
            addBox(world, back, material, kFarAway + glm::vec3(0, 0, 8)).transform().setLocalScale(glm::vec3(4));
            addBox(world, front, material, kFarAway + glm::vec3(0, 0, 4)).getComponent<engine::MeshRenderer>()->fade =
                fade;
            const Picture p = view.frame();
            const glm::vec3 seen = rgb(p.at(32, 32));
            const glm::vec3 opaqueBack = rgb(p.at(17, 32));
            EXPECT_NEAR(seen.b, opaqueBack.b * (1 - fade), 0.05f) << shader << " fade " << fade;
            EXPECT_GT(opaqueBack.b, 0.2f) << shader << ": the box behind is drawn opaque";
            if (fade == 1.0f) {
                EXPECT_GT(seen.r, 0.2f) << shader;
            }
        }
    }
}

TEST(Renderer, FarFromTheOriginPlusXIsOnTheRightAndPlusYUp) {
    OffscreenView view(200, 200);
    auto& world = *view.world;
    addCamera(world);
    addBox(world, coloured(engine::primitives::box(), {1, 0, 0, 1}), std::make_shared<Material>("lit"),
           kFarAway + glm::vec3(2.0f, 1.0f, 10.0f));
    const Picture p = view.frame();
    const glm::vec2 c = centreOf(p, reddish);
    ASSERT_GE(c.x, 0.0f) << "the box should be in view";
    // 60 degrees of view: 2 units right at 10 ahead is tan^-1(0.2) of the 30-degree half view.
    const float expected = 0.2f / std::tan(glm::radians(30.0f)) * 100.0f;
    // 0.2 / tan(30 degrees) is about 0.346, and times the half width of 100 pixels that is about
    // 34.6 to the right. One unit up is half of it, about 17.3; rows grow downward, so the height
    // is 100 - y. The 4 pixels of slack leave room for the box's visible sides, which pull the
    // average off the projected centre.
    EXPECT_NEAR(c.x - 100.0f, expected, 4.0f);
    EXPECT_NEAR(100.0f - c.y, expected / 2.0f, 4.0f);
    EXPECT_LT(glm::distance(rgb(p.at(2, 2)), glm::vec3(kSky)), 0.01f) << "the clear colour fills the rest";
}

TEST(Renderer, CurvedShaderFadesToItsColourBetweenTheCameraFogDistances) {
    OffscreenView view(200, 100);
    auto& world = *view.world;
    auto& camera = addCamera(world);
    camera.fogStart = 20.0f;
    camera.fogEnd = 120.0f;
    auto curved = std::make_shared<Material>("curved");
    const glm::vec3 fog(0.9f, 0.9f, 0.9f);
    curved->setColor("_Color", glm::vec4(fog, 1.0f));
    auto mesh = coloured(engine::primitives::box(), {1, 0, 0, 1});
    // The same box seen at 10 (before the fog) and at 70 (half way), at the same angle.
    addBox(world, mesh, curved, kFarAway + glm::vec3(-2.0f, 0, 10.0f));
    // 14 / 70 equals 2 / 10, and the scale of 7 makes up for seven times the distance. Both boxes
    // therefore look equally large and sit at mirrored places left and right of the middle.
    addBox(world, mesh, curved, kFarAway + glm::vec3(14.0f * 1.0f, 0, 70.0f))
        .transform()
        .setLocalScale(glm::vec3(7.0f));
    const Picture p = view.frame();
    // The picture is 200 by 100 and the 60 degrees span its height, so the factor is the half
    // height of 50: 0.346 * 50 is about 17 pixels. The samples fall at x 82 and 117 in the middle
    // row.
    const glm::vec3 nearColour = rgb(p.at(static_cast<int>(100 - 0.2f / std::tan(glm::radians(30.0f)) * 50), 50));
    const glm::vec3 farColour = rgb(p.at(static_cast<int>(100 + 0.2f / std::tan(glm::radians(30.0f)) * 50), 50));
    EXPECT_GT(nearColour.r, 0.5f);
    // The box is pure red, so green at this pixel could only come from the fog colour.
    EXPECT_LT(nearColour.g, 0.05f) << "no fog before fogStart";
    // Half way through the fog range (the front face is 66.5 ahead: about 0.47).
    const glm::vec3 expected = glm::mix(nearColour, fog, (66.5f - 20.0f) / 100.0f);
    // The fog share is (66.5 - 20) / 100 = 0.465, which puts green near 0.465 * 0.9 = 0.42. Mixing
    // from the near box's measured colour, rather than from pure red, keeps the comparison to the
    // fog alone.
    EXPECT_LT(glm::distance(farColour, expected), 0.04f) << farColour.r << " " << farColour.g << " " << farColour.b;
}

TEST(Renderer, WhatTheCameraCannotSeeIsCulledWhatTheBendBringsIntoViewIsNot) {
    // The camera looks along +z from kFarAway with a 60 degree view: at 40 ahead it shows x within
    // +-23. A "_Dist" of 20 moves geometry 40 ahead by four times "_QOffset". The fog is complete
    // from 60 ahead; a box of side 4 at 70 lies wholly beyond it.
    const glm::vec4 noFog(0.0f), skyFog(glm::vec3(kSky), 1.0f), greyFog(0.5f, 0.5f, 0.5f, 1.0f);
    struct Case {
        const char* what;
        glm::vec3 offset; // from the camera
        // Becomes "_QOffset", so the shift at 40 ahead is four times this. -4 takes x from 34 to
        // 18, inside the 23; 4 lifts y from -30 to -14; 10 pushes x from 0 to 40, out of view.
        glm::vec2 bend;
        // Fog hides a box only if it is complete and has the clear colour. At 70 the box starts at
        // 68, past the 60 where fog is full: sky-coloured it cannot be told from the background,
        // grey it stands out and must be drawn. At 50 it ends at 52, still short of full fog.
        glm::vec4 fog; // "_Color"
        bool drawn;
    } cases[] = {
        {"ahead", {0, 0, 40}, {0, 0}, noFog, true},
        {"behind", {0, 0, -10}, {0, 0}, noFog, false},
        {"far to the side", {34, 0, 40}, {0, 0}, noFog, false},
        {"beyond the far plane", {0, 0, 450}, {0, 0}, noFog, false},
        {"bent into view from the side", {34, 0, 40}, {-4, 0}, noFog, true},
        {"bent into view from below", {0, -30, 40}, {0, 4}, noFog, true},
        {"bent out of view", {0, 0, 40}, {10, 0}, noFog, false},
        {"beyond the fog, which is the sky's colour", {0, 0, 70}, {0, 0}, skyFog, false},
        {"beyond the fog of another colour", {0, 0, 70}, {0, 0}, greyFog, true},
        {"in the sky-coloured fog", {0, 0, 50}, {0, 0}, skyFog, true},
    };
    for (const Case& c : cases) {
        // Every case gets a fresh view, so the counts and pixels below belong to a single box.
        OffscreenView view(64, 64);
        auto& world = *view.world;
        auto& camera = addCamera(world);
        camera.fogStart = 20.0f;
        camera.fogEnd = 60.0f;
        auto curved = std::make_shared<Material>("curved");
        curved->setFloat("_Dist", 20.0f);
        curved->setVector("_QOffset", glm::vec4(c.bend, 0, 0));
        curved->setColor("_Color", c.fog);
        addBox(world, coloured(engine::primitives::box(), {1, 0, 0, 1}), curved, kFarAway + c.offset)
            .transform()
            .setLocalScale(glm::vec3(4.0f));
        const Picture p = view.frame();
        // With one box in the world, instances and culled must be 1 and 0 or the reverse. Checking
        // both catches a box that is dropped without being counted.
        EXPECT_EQ(view.renderer->lastFrameStats().instances, c.drawn ? 1 : 0) << c.what;
        EXPECT_EQ(view.renderer->lastFrameStats().culled, c.drawn ? 0 : 1) << c.what;
        int notSky = 0;
        for (int y = 0; y < p.height; ++y) {
            // The comparison yields 0 or 1, so the sum counts pixels that differ visibly from the
            // clear colour.
            for (int x = 0; x < p.width; ++x) notSky += glm::distance(rgb(p.at(x, y)), glm::vec3(kSky)) > 0.02f;
        }
        // Guards against a box that is counted as drawn but lands nowhere, for instance if culling
        // and the shader disagreed about the bend.
        if (c.drawn) {
            EXPECT_GT(notSky, 0) << c.what << ": drawn, so it should show";
        }
    }
}

TEST(Renderer, OverlayInPixelsFromTheBottomLeftWithClipAndStraightAlpha) {
    OffscreenView view(160, 80);
    auto& world = *view.world;
    addCamera(world);
    auto& batch = view.renderer->overlay();
    // A clip is x, y, width and height in overlay pixels. The default's negative size means no
    // clipping.
    auto quad = [&](glm::vec2 from, glm::vec2 to, glm::vec4 colour, glm::vec4 clip = glm::vec4(0, 0, -1, -1)) {
        // The corners run from the bottom left through bottom right and top right to the top left.
        // The texture coordinates follow the same order, with v = 0 along the top edge.
        const glm::vec2 corners[4] = {from, {to.x, from.y}, to, {from.x, to.y}};
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        batch.addQuad(nullptr, nullptr, corners, uvs, colour, clip);
    };
    quad({0, 0}, {10, 10}, {0, 1, 0, 1});                   // bottom-left corner, green
    // Straight alpha: the colour is given unmultiplied, and half of it over (0.2, 0.4, 0.8) should
    // give (0.6, 0.2, 0.4).
    quad({50, 40}, {60, 50}, {1, 0, 0, 0.5f});              // half-transparent red over the sky
    quad({100, 0}, {160, 80}, {0, 0, 1, 1});                // large and opaque: a run of its own, unblended
    quad({20, 0}, {40, 10}, {1, 1, 1, 1}, {20, 0, 10, 10}); // clipped to its left half
    const Picture p = view.frame();

    struct Case {
        // Overlay heights count from the bottom, so in a view 80 high row 75 covers heights 4 to 5
        // and meets the quads that reach up to 10, while row 35 covers 44 to 45, inside the red
        // quad. x 15 falls in the gap between two quads and x 35 in the part that was clipped
        // away.
        int x, y; // image rows from the top
        glm::vec3 colour;
    } cases[] = {
        {5, 75, {0, 1, 0}},  {15, 75, glm::vec3(kSky)}, {55, 35, glm::mix(glm::vec3(kSky), glm::vec3(1, 0, 0), 0.5f)},
        {25, 75, {1, 1, 1}}, {35, 75, glm::vec3(kSky)}, {130, 40, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_LT(glm::distance(rgb(p.at(c.x, c.y)), c.colour), 0.02f) << "at " << c.x << "," << c.y;
    }
    // Green and red share the first call, the large blue quad is the second and the clipped white
    // one the third. The world holds only a camera and adds none.
    EXPECT_EQ(view.renderer->lastFrameStats().drawCalls, 3)
        << "neighbouring plain runs merge; the large opaque quad and the clip split them";
    EXPECT_TRUE(batch.runs().empty()) << "the batch is emptied after drawing";
}

// A small scene with a box of each lit shader and an overlay of four quads: one plain and one blended
// that `veil` (a black quad over the whole screen, or a faint red one, blended as any other quad) lies
// over, and one over it.
Picture veiledScene(bool depthBuffer, const glm::vec4& veil) {
    OffscreenView view(64, 48, depthBuffer);
    auto& world = *view.world;
    addCamera(world);
    addBox(world, coloured(engine::primitives::box(), {1, 0, 0, 1}), std::make_shared<Material>("curved"),
           kFarAway + glm::vec3(0, 0, 6));
    addBox(world, coloured(engine::primitives::box(), {0, 1, 0, 1}), std::make_shared<Material>("lit"),
           kFarAway + glm::vec3(-3, 0, 8));
    auto& batch = view.renderer->overlay();
    auto quad = [&](glm::vec2 from, glm::vec2 to, glm::vec4 colour) {
        const glm::vec2 corners[4] = {from, {to.x, from.y}, to, {from.x, to.y}};
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        batch.addQuad(nullptr, nullptr, corners, uvs, colour);
    };
    quad({0, 0}, {16, 16}, {1, 1, 0, 1});     // under the veil
    quad({40, 0}, {56, 16}, {0, 0, 1, 0.5f}); // blended, under the veil
    quad({-5, -5}, {70, 60}, veil);
    quad({20, 30}, {30, 40}, {1, 1, 1, 1}); // over it
    return view.frame();
}

int pixelsApart(const Picture& a, const Picture& b) {
    int off = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) off += std::abs(a.rgba[i] - b.rgba[i]) > 1;
    return off;
}

TEST(Renderer, AScreenWideBlackVeilLooksAsIfBlendedOverEverythingBeforeIt) {
    // Where the window has a depth buffer the renderer folds the veil into what lies under it; where
    // it has none, the scene's picture is copied into the window as it is and the veil drawn over it.
    for (bool depthBuffer : {true, false}) {
        const Picture folded = veiledScene(depthBuffer, {0, 0, 0, 0.6f});
        const Picture blended = veiledScene(depthBuffer, {1e-6f, 0, 0, 0.6f});
        const std::string window = depthBuffer ? "with a depth buffer" : "without";
        EXPECT_EQ(pixelsApart(folded, blended), 0) << window;
        EXPECT_LT(rgb(folded.at(8, 40)).r, 0.45f) << window << ": the yellow quad is darkened";
        EXPECT_GT(rgb(folded.at(25, 12)).r, 0.95f) << window << ": the white one over the veil is not";
    }
}

TEST(Renderer, AWindowWithoutADepthBufferShowsTheSamePictureAsOneWithIt) {
    // There the scene is drawn into a target of its own and copied texel for pixel (or, below full
    // size, stretched as in the other window).
    for (float scale : {1.0f, 0.5f}) {
        Picture pictures[2];
        for (bool depthBuffer : {true, false}) {
            OffscreenView view(64, 48, depthBuffer);
            auto& world = *view.world;
            addCamera(world);
            addBox(world, coloured(engine::primitives::box(), {1, 0, 0, 1}), std::make_shared<Material>("curved"),
                   kFarAway + glm::vec3(0.5f, 0.3f, 6));
            view.renderer->setRenderScale(scale);
            const glm::vec2 corners[4] = {{10, 10}, {30, 10}, {30, 20}, {10, 20}};
            const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            view.renderer->overlay().addQuad(nullptr, nullptr, corners, uvs, {0, 0, 1, 0.5f});
            pictures[depthBuffer] = view.frame();
        }
        EXPECT_EQ(pixelsApart(pictures[0], pictures[1]), 0) << "at scale " << scale;
        EXPECT_TRUE(reddish(pictures[0].at(32, 24))) << "the box shows, at scale " << scale;
    }
}

TEST(Renderer, OnlyABlackUntexturedQuadOverTheWholeScreenIsAVeil) {
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const glm::vec4 dim{0, 0, 0, 0.5f};
    auto texture = engine::Texture::solid(0xffffffff);
    struct Case {
        const char* what;
        glm::vec2 from, to;
        glm::vec4 colour;
        const engine::Texture* texture;
        // The alpha the veil should report, or nullopt where the quad must not count as one.
        std::optional<float> alpha;
    } cases[] = {
        {"the screen", {0, 0}, {64, 48}, dim, nullptr, 0.5f},
        {"beyond the screen", {-10, -10}, {80, 60}, dim, nullptr, 0.5f},
        {"short of the top", {0, 0}, {64, 47}, dim, nullptr, std::nullopt},
        {"grey", {0, 0}, {64, 48}, {0.1f, 0.1f, 0.1f, 0.5f}, nullptr, std::nullopt},
        {"textured", {0, 0}, {64, 48}, dim, texture.get(), std::nullopt},
    };
    for (const Case& c : cases) {
        engine::OverlayBatch batch;
        const glm::vec2 corners[4] = {c.from, {c.to.x, c.from.y}, c.to, {c.from.x, c.to.y}};
        // A white quad goes first, so that the candidate is not at the start of the batch. Its two
        // triangles take vertices 0 to 5, and a veil must therefore be reported at vertex 6.
        batch.addQuad(c.texture, nullptr, corners, uvs, {1, 1, 1, 1}, glm::vec4(0, 0, -1, -1));
        batch.addQuad(c.texture, nullptr, corners, uvs, c.colour);
        const auto veil = batch.findVeil({64, 48});
        EXPECT_EQ(veil.has_value(), c.alpha.has_value()) << c.what;
        if (veil && c.alpha) {
            EXPECT_EQ(veil->firstVertex, 6u) << c.what;
            EXPECT_EQ(veil->alpha, *c.alpha) << c.what;
        }
    }
    // Two triangles on the screen's corners that are not its two halves leave part of it open.
    engine::OverlayBatch halves;
    // The first triangle lies below the diagonal from (0, 0) to (64, 48), the second below the one
    // from (0, 48) to (64, 0). They overlap at the bottom, and the wedge between the two top
    // corners and the centre (32, 24) stays open although all four corners are touched.
    const engine::OverlayVertex lowerHalves[6] = {{{0, 0}, {}, dim},  {{64, 0}, {}, dim}, {{64, 48}, {}, dim},
                                                  {{0, 48}, {}, dim}, {{0, 0}, {}, dim},  {{64, 0}, {}, dim}};
    halves.addTriangles(nullptr, nullptr, lowerHalves, 6);
    EXPECT_FALSE(halves.findVeil({64, 48}).has_value());
}

TEST(Renderer, ChangedTexturesAreUploadedAgainAlsoInALaterContext) {
    auto texture = engine::Texture::solid(0xff0000ff);
    // Fills the 16 by 16 view with the shared texture, draws one frame and returns a pixel near
    // the middle. The view is a parameter so that the same texture object can pass through two
    // contexts.
    auto draw = [&](OffscreenView& view) {
        const glm::vec2 corners[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        view.renderer->overlay().addQuad(texture.get(), nullptr, corners, uvs, glm::vec4(1));
        return rgb(view.frame().at(8, 8));
    };
    {
        OffscreenView first(16, 16);
        EXPECT_LT(glm::distance(draw(first), glm::vec3(1, 0, 0)), 0.01f);
        const std::uint8_t blue[4] = {0, 0, 255, 255};
        // Changes the pixels after the first upload. The next draw turns blue only if the renderer
        // notices the change instead of reusing what it uploaded.
        texture->updateRegion(0, 0, 1, 1, blue);
        EXPECT_LT(glm::distance(draw(first), glm::vec3(0, 0, 1)), 0.01f);
    }
    // A new context knows nothing of the old handle: the texture must be uploaded afresh.
    OffscreenView second(16, 16);
    auto decoy = engine::Texture::solid(0x00ff00ff); // would take the old handle's number
    const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const glm::vec2 uvs[4] = {};
    // Queued ahead of the real texture so that it is uploaded first. If the old handle were still
    // trusted, the sample could show the decoy's colour instead of blue. This quad covers only the
    // corner pixel and cannot reach (8, 8) itself.
    second.renderer->overlay().addQuad(decoy.get(), nullptr, corners, uvs, glm::vec4(1));
    EXPECT_LT(glm::distance(draw(second), glm::vec3(0, 0, 1)), 0.01f);
}

// Pictures that can be drawn again (decoded from a file, drawn by a function) keep no CPU copy
// once uploaded, so that what play shows over time does not pile up in memory twice; a later
// context draws them again. A picture changed by a region (a glyph atlas) is its pixels: kept.
TEST(Renderer, AnUploadedPictureKeepsNoCpuCopyAndIsDrawnAgainForALaterContext) {
    int drawings = 0;
    auto drawn = engine::Texture::drawnOnFirstUse(2, 2, [&drawings] {
        ++drawings;
        return std::vector<std::uint8_t>(16, 255); // white
    });
    auto changed = engine::Texture::drawnOnFirstUse(2, 2, [] { return std::vector<std::uint8_t>(16, 255); });
    const std::uint8_t green[4] = {0, 255, 0, 255};
    changed->updateRegion(0, 0, 1, 1, green);
    auto draw = [&](OffscreenView& view, const engine::Texture& texture) {
        const glm::vec2 corners[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        view.renderer->overlay().addQuad(&texture, nullptr, corners, uvs, glm::vec4(1));
        return rgb(view.frame().at(8, 8));
    };
    {
        OffscreenView first(16, 16);
        EXPECT_LT(glm::distance(draw(first, *drawn), glm::vec3(1)), 0.01f);
        EXPECT_FALSE(drawn->holdsPixels());
        EXPECT_LT(glm::distance(draw(first, *drawn), glm::vec3(1)), 0.01f); // from the GPU's copy
        EXPECT_EQ(drawings, 1);
        draw(first, *changed);
        EXPECT_TRUE(changed->holdsPixels());
    }
    OffscreenView second(16, 16);
    EXPECT_LT(glm::distance(draw(second, *drawn), glm::vec3(1)), 0.01f);
    EXPECT_EQ(drawings, 2);
    EXPECT_FALSE(drawn->holdsPixels());
}

TEST(Renderer, AMissingShaderIsReportedOnceAndTheRestIsStillDrawn) {
    OffscreenView view(64, 64);
    auto& world = *view.world;
    engine::LogCapture log(world.log());
    world.log().setStderr(false);
    addCamera(world);
    auto mesh = coloured(engine::primitives::box(), {1, 0, 0, 1});
    addBox(world, mesh, std::make_shared<Material>("no-such-shader"), kFarAway + glm::vec3(0, 0, 5));
    // Stands exactly where the box with the missing shader stands, so red at the centre shows that
    // drawing went on after the failure.
    addBox(world, mesh, std::make_shared<Material>("lit"), kFarAway + glm::vec3(0, 0, 5));
    // Two frames, because an error repeated on each frame would leave two entries in the log
    // instead of one.
    view.frame();
    const Picture p = view.frame();
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("no-such-shader.vert"), std::string::npos) << log.errors[0];
    EXPECT_TRUE(reddish(p.at(32, 32)));
}

TEST(Renderer, FramesNotDrawnCostNothingAndPaintersRunOnDrawnFrames) {
    OffscreenView view(32, 32);
    addCamera(*view.world);
    int painted = 0;
    // The painter adds a quad whenever it runs, so a drawn frame shows up both in painted and in
    // the draw calls. The world holds only a camera, which makes that quad the single call
    // expected at the end.
    view.renderer->addOverlayPainter([&](engine::OverlayBatch& batch, glm::ivec2 size) {
        ++painted;
        EXPECT_EQ(size, glm::ivec2(32, 32));
        const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const glm::vec2 uvs[4] = {};
        batch.addQuad(nullptr, nullptr, corners, uvs, glm::vec4(1));
    });
    // The frame still runs, but the painter must not. Turning drawing back on brings it in again
    // without a new registration.
    view.renderer->setDrawing(false);
    view.frame();
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(view.renderer->lastFrameStats().drawCalls, 0);
    view.renderer->setDrawing(true);
    view.frame();
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(view.renderer->lastFrameStats().drawCalls, 1);
}

} // namespace

namespace scaled {

// Pixels along row `y` from `from` that are neither the box's red nor the sky: the 3D edge's blur.
int blendedAlong(const Picture& p, int y) {
    int n = 0;
    for (int x = 0; x < p.width; ++x) {
        const glm::vec3 c = rgb(p.at(x, y));
        if (glm::distance(c, glm::vec3(1, 0, 0)) > 0.05f && glm::distance(c, glm::vec3(kSky)) > 0.05f) ++n;
    }
    return n;
}

} // namespace scaled

TEST(Renderer, AtARenderScaleTheSceneIsStretchedOverTheWindowAndTheOverlayStaysSharp) {
    struct Case {
        float scale;
        bool softEdge; // the box's edges show the stretch's filtering
    } cases[] = {{1.0f, false}, {0.75f, true}, {0.5f, true}};
    std::optional<glm::vec2> fullCentre;
    for (const Case& c : cases) {
        OffscreenView view(120, 120);
        auto& world = *view.world;
        addCamera(world);
        view.renderer->lightColor = glm::vec3(0); // only the ambient light: every face plain red
        view.renderer->ambientColor = glm::vec3(1);
        addBox(world, coloured(engine::primitives::box({2.0f, 2.0f, 0.1f}), {1, 0, 0, 1}),
               std::make_shared<Material>("lit"), kFarAway + glm::vec3(1.0f, 0.0f, 8.0f));
        view.renderer->setRenderScale(c.scale);
        const glm::vec2 corners[4] = {{60, 0}, {61, 0}, {61, 120}, {60, 120}};
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        view.renderer->overlay().addQuad(nullptr, nullptr, corners, uvs, glm::vec4(1));
        const Picture p = view.frame();
        const std::string at = "at scale " + std::to_string(c.scale);

        EXPECT_FLOAT_EQ(view.renderer->renderScale(), c.scale);
        for (glm::ivec2 corner : {glm::ivec2(1, 1), glm::ivec2(118, 1), glm::ivec2(1, 118), glm::ivec2(118, 118)}) {
            EXPECT_LT(glm::distance(rgb(p.at(corner.x, corner.y)), glm::vec3(kSky)), 0.02f)
                << at << ": the sky reaches every corner, " << corner.x << "," << corner.y;
        }
        const glm::vec2 centre = centreOf(p, reddish);
        if (!fullCentre) fullCentre = centre;
        EXPECT_LT(glm::distance(centre, *fullCentre), 1.5f) << at << ": the box stays where it is at full size";
        EXPECT_EQ(scaled::blendedAlong(p, static_cast<int>(centre.y)) > 1, c.softEdge) << at;
        for (int y : {10, 60, 110}) {
            EXPECT_EQ(p.at(60, y), glm::ivec4(255, 255, 255, 255)) << at << ": the overlay's line, row " << y;
            EXPECT_NE(p.at(59, y), glm::ivec4(255, 255, 255, 255)) << at << ": and only it";
            EXPECT_NE(p.at(61, y), glm::ivec4(255, 255, 255, 255)) << at << ": and only it";
        }
    }
}
