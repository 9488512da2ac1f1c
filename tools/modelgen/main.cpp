// Writes the game's models as glTF files and the pictures made from them:
// lanerunner_modelgen [output folder, default content/models].
#include "BuildingModels.h"
#include "CharacterModels.h"
#include "GlbWriter.h"
#include "IconPainter.h"
#include "PickupModels.h"
#include "PropModels.h"
#include "StarPicture.h"
#include "StreetModels.h"

#include "engine/render/ImageFile.h"
#include "game/PickupKinds.h"

#include "game/content/CharacterTable.h"
#include <filesystem>

#include <iostream>
#include <string>
#include <vector>

// Builds the game's models and pictures one after another and writes them below one output folder,
// the first argument or the configured default. Two local helpers do the writing: one saves a glTF
// file, the other a PNG, and both print the path once it is written. Pickups, timer bars,
// characters, props, street and buildings pass through them in turn; the shop's characters and the
// building segments are read from the content folder. An exception ends the run with exit code 1.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::path(LANERUNNER_MODELS_DIR);
    try {
        auto model = [&](const std::string& name, const modelgen::OutModel& m) {
            const fs::path path = folder / (name + ".glb");
            modelgen::writeGlb(path, m);
            std::cout << path.string() << "\n";
        };
        // Names may carry a subfolder, as in "icons/bar-Fly", so the parent folder is made before
        // the file is written; one that already exists is no error.
        auto picture = [&](const std::string& name, int width, int height, const std::vector<std::uint8_t>& rgba) {
            const fs::path path = folder / (name + ".png");
            fs::create_directories(path.parent_path());
            engine::writePng(path, width, height, rgba);
            std::cout << path.string() << "\n";
        };
        for (const game::PickupKind& kind : game::PickupKinds::kAll) {
            const auto mesh = modelgen::pickupMesh(kind.tag);
            modelgen::OutModel out = modelgen::OutModel::single(std::string(kind.tag), mesh);
            // The far mesh is optional: a pickup without one keeps its single node.
            if (auto far = modelgen::pickupFarMesh(kind.tag)) {
                // glm::quat takes w first, so 1, 0, 0, 0 means no rotation.
                out.nodes.push_back({std::string(game::kPickupFarNode), -1, glm::vec3(0), glm::quat(1, 0, 0, 0),
                                     glm::vec3(1), std::move(far), 0});
            }
            model(std::string(kind.model), out);
            picture(std::string(kind.icon), modelgen::kIconSize, modelgen::kIconSize, modelgen::paintIcon(*mesh));
        }
        // The power-ups' timer bars, by the power-up they time.
        const std::pair<const char*, glm::vec4> bars[] = {{"Magnet", {0.95f, 0.25f, 0.25f, 1}},
                                                          {"Fly", {0.75f, 0.35f, 0.95f, 1}},
                                                          {"Bots", {0.3f, 0.85f, 0.35f, 1}},
                                                          {"Star", {1, 0.78f, 0.15f, 1}}};
        for (const auto& [kind, colour] : bars) {
            picture("icons/bar-" + std::string(kind), modelgen::kTimerBarWidth, modelgen::kTimerBarHeight,
                    modelgen::paintTimerBar(colour));
        }
        picture("icons/rating-star", modelgen::kStarSize, modelgen::kStarSize, modelgen::paintStar());
        model("runner", modelgen::runnerModel());
        picture("skins/runner", modelgen::kSkinSize, modelgen::kSkinSize, modelgen::runnerSkin());
        for (const auto& [name, m] : modelgen::runnerAccessories()) model(name, m);
        // A skin for every character of the shop, painted with its colours (the cap cell with its accent).
        const game::CharacterTable characters =
            game::CharacterTable::load(fs::path(LANERUNNER_CONTENT_DIR) / "characters.json");
        // Characters are numbered from 1, so the bound is inclusive: three characters give the
        // numbers 1, 2 and 3.
        for (int number = 1; number <= characters.size(); ++number) {
            const game::Character& c = characters.character(number);
            // The colours are matched by position, so this order has to follow SkinColours.
            const modelgen::SkinColours colours{c.skin, c.hair, c.accent, c.shirt, c.trousers, c.shoes};
            picture(game::CharacterTable::skinName(number), modelgen::kSkinSize, modelgen::kSkinSize,
                    modelgen::runnerSkin(colours));
        }
        model("zombie", modelgen::zombieModel());
        model("beast", modelgen::beastModel());
        for (const auto& [name, m] : modelgen::propModels()) model(name, m);
        // Kept in a variable because the list is used twice: written out here, then handed to
        // buildingModels.
        const std::vector<modelgen::NamedModel> street = modelgen::streetModels();
        for (const auto& [name, m] : street) model(name, m);
        const game::SegmentLibrary segments = game::SegmentLibrary::load(fs::path(LANERUNNER_CONTENT_DIR) / "segments");
        for (const auto& [name, m] : modelgen::buildingModels(segments, street)) model(name, m);
    } catch (const std::exception& e) {
        // Files are written as they are made, so those finished before the failure stay on disk.
        std::cerr << "lanerunner_modelgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
