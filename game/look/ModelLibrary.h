#pragma once
// Every model and picture the game shows, read once at start from content/models (written by
// tools/modelgen): the models by name, their path below the folder without ".glb" ("zombie",
// "pickups/Coin", "runner/plane"), and the pictures likewise without ".png" ("icons/Coin",
// "skins/runner"). Loading checks that every model and picture the game asks for is there, so a
// missing or broken file stops the start with one line "FILE: problem"; afterwards nothing is read.
// Each model material becomes a world material (game/look/Blocks.h), so models bend with the world.
// Copies share what was read.
#include "engine/core/System.h"
#include "engine/render/ModelFile.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class SceneObject;
class Texture;
class World;
} // namespace engine

namespace game {

// The pictures of content/models beside the pickups' icons.
namespace pictures {
inline constexpr std::string_view kMagnetBar = "icons/bar-Magnet", kFlyBar = "icons/bar-Fly",
                                  kBootsBar = "icons/bar-Bots", kStarBar = "icons/bar-Star";
// The game-over screen's rating star, white, tinted by its image.
inline constexpr std::string_view kRatingStar = "icons/rating-star";
} // namespace pictures

class ModelLibrary : public engine::System {
public:
    struct Model {
        engine::ModelFile file;
        std::vector<std::shared_ptr<engine::Material>> materials; // one per file material

        // The first mesh of the model, for models of one mesh; with the material it is drawn with.
        const std::shared_ptr<engine::Mesh>& mesh() const { return mainMesh_; }
        const std::shared_ptr<engine::Material>& material() const { return mainMaterial_; }

    private:
        friend class ModelLibrary;
        std::shared_ptr<engine::Mesh> mainMesh_;
        std::shared_ptr<engine::Material> mainMaterial_;
    };

    // Reads every model and picture below `folder`; throws engine::ModelFileError with one line
    // naming the file when one is faulty or one the game asks for is missing, the models of the
    // building segments named by `buildingSegments` (game/look/StreetPieces.h) and the skins the
    // characters wear, `characterSkins` (the character table's pictures, "skins/character-3"), among
    // them.
    static ModelLibrary load(const std::filesystem::path& folder, const std::vector<std::string>& buildingSegments = {},
                             const std::vector<std::string>& characterSkins = {});

    // Every name asked for (modelsAskedFor) was loaded; asking for one that was not is a programming
    // error (std::logic_error).
    const Model& model(std::string_view name) const;
    // nullptr when there is no such picture.
    std::shared_ptr<engine::Texture> picture(std::string_view name) const;
    // The picture of a pickup kind (game/PickupKinds.h); nullptr for any other tag.
    std::shared_ptr<engine::Texture> icon(std::string_view kind) const;
    // The world material painting a model with a picture of skins/ ("skins/runner"); nullptr when
    // there is no such skin.
    std::shared_ptr<engine::Material> skin(std::string_view name) const;

    // Every material of every model and every skin, and every picture, for the renderer's warm-up.
    std::vector<std::shared_ptr<engine::Material>> allMaterials() const;
    std::vector<std::shared_ptr<engine::Texture>> allPictures() const;

    // Makes the model's nodes objects under `parent` (or at the top), named as its nodes, at their
    // rest transforms, drawing their meshes; returns the object of its first node.
    engine::SceneObject& place(engine::World& world, std::string_view name, engine::SceneObject* parent) const;
    // Gives `object` a renderer of the model's first mesh with its material, for models of one mesh
    // (the rest of the model is not drawn); returns that renderer.
    engine::MeshRenderer& draw(engine::SceneObject& object, std::string_view name) const;

    // The models and pictures the game asks for by name, besides those of the segments and the
    // characters it is handed.
    static std::vector<std::string> modelsAskedFor();
    static std::vector<std::string> picturesAskedFor();

private:
    struct Loaded {
        std::map<std::string, Model, std::less<>> models;
        std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> pictures;
        std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> skins;
    };
    std::shared_ptr<const Loaded> loaded_;
};

// The library of the world's game; every game world has one.
const ModelLibrary& models(const engine::World& world);

} // namespace game
