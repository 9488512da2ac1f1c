#pragma once
// The renderer's warm-up for a scene being built (engine::Renderer::warmUp): what it may draw, found
// from what exists rather than listed, so a new model, picture or material is warmed up too.
namespace engine {
class World;
}

namespace game {

// Hands the renderer, when there is one, the materials of every model and skin of the model library,
// every world material made so far, those of the scene being built (hidden ones too), the item
// effect's material with each pickup's icon, and for the overlay every picture, the UI images'
// pictures and materials, the labels' font materials and the default font's glyph pages.
void warmUpRenderer(engine::World& world);

} // namespace game
