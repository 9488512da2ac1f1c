#pragma once
// The rigged characters: the runner (textured with its skin, content/models/skins/), the zombie and
// the beast, each a tree of named parts that the clips of content/rigs/ move; and the pictures the
// runner wears.
#include "GlbWriter.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace modelgen {

inline constexpr int kSkinSize = 256;

OutModel runnerModel();
// The colours a skin paints its cells with; the defaults are the runner's own.
struct SkinColours {
    glm::vec4 skin{0.96f, 0.76f, 0.6f, 1}, hair{0.35f, 0.2f, 0.1f, 1}, cap{0.95f, 0.3f, 0.2f, 1},
        shirt{0.2f, 0.55f, 0.95f, 1}, trousers{0.18f, 0.2f, 0.35f, 1}, shoes{0.95f, 0.95f, 0.95f, 1};
};
// The runner's skin: kSkinSize square RGBA, one cell per surface (face, skin, hair, cap, shirt,
// trousers, shoes), as the runner's texture coordinates expect.
std::vector<std::uint8_t> runnerSkin(const SkinColours& colours = {});
// The pieces a character may wear, by model name ("runner/cap"): the cap's crown and brim, the
// glasses and the long hair take the skin's texture coordinates (cap cell, hair cell), the sword its
// own colours. Each is placed in the space of the part it hangs on (the head, the right hand).
std::vector<std::pair<std::string, OutModel>> runnerAccessories();
OutModel zombieModel();
OutModel beastModel();

} // namespace modelgen
