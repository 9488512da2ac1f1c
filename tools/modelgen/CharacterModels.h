#pragma once
// The rigged characters: the runner (textured with its skin, content/models/skins/), the zombie and
// the beast, each a tree of named parts that the clips of content/rigs/ move; and the pictures the
// runner wears.
#include "GlbWriter.h"

#include <cstdint>
#include <vector>

namespace modelgen {

inline constexpr int kSkinSize = 256;

OutModel runnerModel();
// The runner's skin: kSkinSize square RGBA, one cell per surface (face, skin, hair, cap, shirt,
// trousers, shoes), as the runner's texture coordinates expect.
std::vector<std::uint8_t> runnerSkin();
OutModel zombieModel();
OutModel beastModel();

} // namespace modelgen
