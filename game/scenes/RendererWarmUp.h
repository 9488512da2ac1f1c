#pragma once
// The renderer's warm-up for a scene being built (engine::Renderer::warmUp): what it may draw, found
// from what exists rather than listed, so a new model, picture or material is warmed up too.
namespace engine {
class World;
}

namespace game {

// What the scene being built may show besides its overlay.
enum class SceneLooks {
    OverlayOnly, // the startup questions
    World,       // the menu: the street and the characters
    Run,         // and the game-over screen's still
};

// Hands the renderer, when there is one, for the overlay every picture, the UI images' pictures and
// materials, the labels' font materials and the default font's glyph pages; beyond the overlay,
// the materials of every model and skin of the model library, every world material made so far,
// those of the scene being built (hidden ones too) and the item effect's material with each
// pickup's icon.
void warmUpRenderer(engine::World& world, SceneLooks looks);

} // namespace game
