/*
 * Builds the menu's backdrop out of coloured boxes: a road between two pavements, three houses
 * behind, a runner on the near pavement and the camera facing it. The placements depend on one
 * another, since a box is positioned by its centre: moving or resizing one means working out its
 * neighbours' edges again. The runner is returned so that the caller can go on using it.
 */
#include "game/look/MenuStreet.h"

#include "engine/core/World.h"
#include "game/look/Blocks.h"
#include "game/look/RunnerRig.h"

namespace game {

namespace {
constexpr glm::vec4 kRoad{0.42f, 0.44f, 0.47f, 1};
constexpr glm::vec4 kPavement{0.7f, 0.68f, 0.64f, 1};
constexpr glm::vec4 kLaneLine{0.85f, 0.85f, 0.8f, 1};
constexpr glm::vec4 kHouses[] = {{0.85f, 0.55f, 0.4f, 1}, {0.55f, 0.7f, 0.85f, 1}, {0.9f, 0.8f, 0.45f, 1}};
constexpr glm::vec4 kWindow{0.25f, 0.35f, 0.5f, 1};
constexpr glm::vec4 kRoof{0.55f, 0.25f, 0.2f, 1};

// `x` and `z` are the middle of the house, which stands on y = 0 and is 3 deep, so its front wall
// is at z - 1.5.
void house(engine::World& world, float x, float z, float width, float height, const glm::vec4& color) {
    blocks::box(world, "House", nullptr, {x, height / 2, z}, {width, height, 3}, color);
    blocks::box(world, "Roof", nullptr, {x, height + 0.15f, z}, {width + 0.3f, 0.3f, 3.3f}, kRoof);
    // Rows start at 1.4 and stop 0.5 below the top; columns keep off the side walls. A house 4.5
    // wide and 5.5 high gets rows at 1.4, 2.9 and 4.4 and columns at -1.45, -0.25 and 0.95: nine
    // windows.
    for (float wy = 1.4f; wy < height - 0.5f; wy += 1.5f) {
        for (float wx = -width / 2 + 0.8f; wx < width / 2 - 0.4f; wx += 1.2f) {
            // The pane is 0.02 thick and centred 0.01 before the wall, so it stands out from it; a
            // face level with the wall would flicker.
            blocks::box(world, "Window", nullptr, {x + wx, wy, z - 1.51f}, {0.6f, 0.8f, 0.02f}, kWindow);
        }
    }
}
} // namespace

engine::SceneObject& buildMenuStreet(engine::World& world, engine::SceneObject& camera) {
    // The camera looks along +z, as in a run, so the light falls on what faces it. The street runs
    // across the picture; the character stands on its near side, turned to the camera.
    blocks::box(world, "Road", nullptr, {0, -0.05f, 2}, {30, 0.1f, 5}, kRoad);
    // The top is at 0.05, a low kerb above the road's top at 0. In depth it covers -5.5 to -0.5,
    // where the road begins.
    blocks::box(world, "Pavement", nullptr, {0, 0.0f, -3}, {30, 0.1f, 5}, kPavement);
    blocks::box(world, "Pavement", nullptr, {0, 0.0f, 5.5f}, {30, 0.1f, 2}, kPavement);
    for (float x = -12; x <= 12; x += 3) {
        // Nine dashes, 1.5 long with gaps of 1.5, lying on the road's surface.
        blocks::box(world, "LaneLine", nullptr, {x, 0.005f, 2}, {1.5f, 0.01f, 0.1f}, kLaneLine);
    }
    house(world, -5.2f, 8, 4.5f, 5.5f, kHouses[0]);
    house(world, 0.3f, 8.5f, 5, 7, kHouses[1]);
    house(world, 5.3f, 8, 4.2f, 4.8f, kHouses[2]);

    engine::SceneObject& character = world.createObject("MenuCharacter");
    // The height is that of the pavement's top.
    character.transform().setPosition({0, 0.05f, -1.2f});
    character.transform().setEulerAngles({0, 180, 0});
    buildRunnerModel(world, character, {0, 0, 0});
    addRunnerAnimation(character, true);

    camera.transform().setPosition({0, 1.5f, -5.6f});
    camera.transform().setEulerAngles({8, 0, 0});
    return character;
}

} // namespace game
