/*
 * Reads a folder of models and pictures into memory, checks that everything asked for is there,
 * and then builds scene objects from it. load parses the files on helper threads, turns the
 * results into world materials on the calling thread, and compares the names with the lists of
 * modelsAskedFor and picturesAskedFor and with its two arguments. Everything is looked up by the
 * file's path below the folder without its extension. place rebuilds a model's whole tree of
 * nodes, while draw puts only its main mesh on an object that exists already.
 */
#include "game/look/ModelLibrary.h"

#include "engine/core/HelperThreads.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/PickupKinds.h"
#include "game/look/Blocks.h"
#include "game/look/StreetPieces.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace game {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const fs::path& file, const std::string& problem) {
    throw engine::ModelFileError(file.string() + ": " + problem);
}

std::shared_ptr<engine::Texture> readPicture(const fs::path& file) {
    // Opened at its end, so that tellg gives the size; the seek below goes back to the start
    // before reading.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) fail(file, "cannot be read");
    // Read in one piece: a byte at a time costs more than decoding.
    const std::streamoff size = in.tellg();
    if (size < 0 || !in.seekg(0)) fail(file, "cannot be read");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) fail(file, "cannot be read");
    std::string problem;
    auto picture = engine::Texture::fromPng(std::move(bytes), problem);
    if (!picture) fail(file, problem);
    return picture;
}

// Plain colours come from the shared materials, so two models of one colour get the same object; a
// textured one gets a new material at each call.
std::shared_ptr<engine::Material> worldMaterial(const engine::ModelMaterial& m) {
    if (m.baseColorTexture) return blocks::texturedMaterial(m.baseColorTexture, m.baseColor);
    return m.transparent ? blocks::transparentMaterial(m.baseColor) : blocks::material(m.baseColor);
}

// The name below the folder, without the extension, with forward slashes.
std::string nameOf(const fs::path& file, const fs::path& folder) {
    // With the folder models, the file models/runner/cap.glb becomes runner/cap.
    fs::path relative = file.lexically_relative(folder);
    relative.replace_extension();
    return relative.generic_string();
}

} // namespace

std::vector<std::string> ModelLibrary::modelsAskedFor() {
    std::vector<std::string> names = {
        "runner",
        "zombie",
        "beast",
        "runner/plane",
        "runner/jetpack",
        "runner/magnet",
        "runner/spring",
        "runner/die-ball",
        "runner/shield",
        "runner/cap",
        "runner/kruk",
        "runner/spectate",
        "runner/hair",
        "runner/sword",
        "effects/sparks",
        "effects/glow",
        "effects/death-star",
        "effects/item-picture",
        "menu/street",
    };
    for (const PickupKind& kind : PickupKinds::kAll) names.emplace_back(kind.model);
    // Three sections for each colour: colour 0 asks for street/bus-0-front, street/bus-0-middle
    // and street/bus-0-rear.
    for (int colour = 0; colour < segment_look::kBusColours; ++colour) {
        for (const char* section : {"-front", "-middle", "-rear"})
            names.push_back("street/bus-" + std::to_string(colour) + section);
    }
    return names;
}

std::vector<std::string> ModelLibrary::picturesAskedFor() {
    std::vector<std::string> names = {"skins/runner"};
    for (std::string_view bar :
         {pictures::kMagnetBar, pictures::kFlyBar, pictures::kBootsBar, pictures::kStarBar, pictures::kRatingStar})
        names.emplace_back(bar);
    for (const PickupKind& kind : PickupKinds::kAll) names.emplace_back(kind.icon);
    return names;
}

ModelLibrary ModelLibrary::load(const fs::path& folder, const std::vector<std::string>& buildingSegments,
                                const std::vector<std::string>& characterSkins) {
    std::error_code error;
    // The overload with an error code gives false for a folder that cannot be examined, so that
    // case ends in the same one-line fault instead of a filesystem exception.
    if (!fs::is_directory(folder, error)) fail(folder, "no such folder of models");
    auto loaded = std::make_shared<Loaded>();
    // In name order, so that a fault found is the same one on every machine.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());

    // The files are read and checked side by side (they are independent; most of the time goes to
    // parsing), then taken in name order on this thread, which alone makes world materials.
    struct Read {
        std::optional<engine::ModelFile> model;
        std::shared_ptr<engine::Texture> picture;
        std::string fault;
    };
    // Sized before the threads start and not resized after: each thread writes only the slots
    // whose index it drew, so the slots need no lock, and read[i] belongs to files[i].
    std::vector<Read> read(files.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each index is handed out once, however many threads run this. With three files, the
        // draws 0, 1 and 2 do the work, and a thread that draws 3 or more stops.
        for (std::size_t i = next++; i < files.size(); i = next++) {
            const std::string extension = files[i].extension().string();
            try {
                // The extension must match in lower case. A file of another kind leaves its slot
                // empty and is passed over below.
                if (extension == ".glb" || extension == ".gltf") read[i].model = engine::ModelFile::load(files[i]);
                if (extension == ".png") read[i].picture = readPicture(files[i]);
            } catch (const std::exception& e) {
                // Kept as text and not thrown here, so that the loop below reports the first fault
                // in name order, not the first in time.
                read[i].fault = e.what();
            }
        }
    };
    // The work uses the locals above by reference and the loop below reads its results, so this
    // call must not return before all of it is done.
    engine::runOnHelperThreads(4, work);

    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!read[i].fault.empty()) throw engine::ModelFileError(read[i].fault);
        const std::string name = nameOf(files[i], folder);
        if (read[i].model) {
            Model model;
            model.file = std::move(*read[i].model);
            // One material per entry of the file and in the same order, so that a part's material
            // number is an index into this list as well.
            for (const engine::ModelMaterial& m : model.file.materials) model.materials.push_back(worldMaterial(m));
            // The first node with parts gives the main mesh and material, from its first part
            // alone; draw uses these two.
            for (const engine::ModelNode& node : model.file.nodes) {
                if (node.parts.empty()) continue;
                model.mainMesh_ = node.parts.front().mesh;
                const int material = node.parts.front().material;
                // A negative number means that the part names no material; it is then drawn plain
                // white, as in place.
                model.mainMaterial_ = material >= 0 ? model.materials[static_cast<std::size_t>(material)]
                                                    : blocks::material(glm::vec4(1.0f));
                break;
            }
            for (const engine::ModelNode& node : model.file.nodes) {
                if (node.name == kPickupFarNode && !node.parts.empty()) model.farMesh_ = node.parts.front().mesh;
            }
            loaded->models.emplace(name, std::move(model));
        } else if (read[i].picture) {
            // The pictures models name are read with them; these are the game's own.
            const auto& picture = loaded->pictures.emplace(name, read[i].picture).first->second;
            // One material per skin, made here once, so that all users of a skin share it.
            if (name.starts_with("skins/"))
                loaded->skins.emplace(name, blocks::texturedMaterial(picture, glm::vec4(1)));
        }
    }
    std::vector<std::string> asked = modelsAskedFor();
    for (const std::string& segment : buildingSegments)
        asked.push_back(std::string(segment_look::kBuildingModels) + segment);
    for (const std::string& name : asked) {
        if (!loaded->models.contains(name)) fail(folder / (name + ".glb"), "no such model file");
        // A file that parses may still hold no mesh, and draw and the callers of the asked-for
        // models count on one.
        if (!loaded->models.find(name)->second.mainMesh_) fail(folder / (name + ".glb"), "the model has no mesh");
    }
    std::vector<std::string> pictures = picturesAskedFor();
    // A character's skin must also be named below skins/, because only those pictures were given a
    // material for skin() to find.
    pictures.insert(pictures.end(), characterSkins.begin(), characterSkins.end());
    for (const std::string& name : pictures) {
        if (!loaded->pictures.contains(name)) fail(folder / (name + ".png"), "no such picture");
    }
    ModelLibrary library;
    library.loaded_ = std::move(loaded);
    return library;
}

// An unknown model throws, while picture, icon and skin return null for an unknown name and leave
// the check to the caller.
const ModelLibrary::Model& ModelLibrary::model(std::string_view name) const {
    const auto it = loaded_->models.find(name);
    if (it == loaded_->models.end()) throw std::logic_error("no model " + std::string(name) + " was loaded");
    return it->second;
}

std::shared_ptr<engine::Texture> ModelLibrary::picture(std::string_view name) const {
    const auto it = loaded_->pictures.find(name);
    return it == loaded_->pictures.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Texture> ModelLibrary::icon(std::string_view kind) const {
    const PickupKind* row = PickupKinds::byTag(kind);
    return row ? picture(row->icon) : nullptr;
}

std::shared_ptr<engine::Material> ModelLibrary::skin(std::string_view name) const {
    const auto it = loaded_->skins.find(name);
    return it == loaded_->skins.end() ? nullptr : it->second;
}

// The same material can appear more than once, since models with the same plain colour share it.
std::vector<std::shared_ptr<engine::Material>> ModelLibrary::allMaterials() const {
    std::vector<std::shared_ptr<engine::Material>> all;
    for (const auto& [name, model] : loaded_->models)
        all.insert(all.end(), model.materials.begin(), model.materials.end());
    for (const auto& [name, skin] : loaded_->skins) all.push_back(skin);
    return all;
}

std::vector<std::shared_ptr<engine::Texture>> ModelLibrary::allPictures() const {
    std::vector<std::shared_ptr<engine::Texture>> all;
    for (const auto& [name, picture] : loaded_->pictures) all.push_back(picture);
    return all;
}

engine::SceneObject& ModelLibrary::place(engine::World& world, std::string_view name,
                                         engine::SceneObject* parent) const {
    const Model& m = model(name);
    std::vector<engine::SceneObject*> made;
    made.reserve(m.file.nodes.size());
    for (const engine::ModelNode& node : m.file.nodes) {
        // A parent must come before its children in the file's list, as it is looked up among the
        // objects already made. With the parents -1, 0, 0 and 1, the first node goes under
        // `parent`, the next two under the first, and the last under the second.
        engine::SceneObject& object =
            world.createObject(node.name, node.parent < 0 ? parent : made[static_cast<std::size_t>(node.parent)]);
        object.transform().setLocalPosition(node.translation);
        object.transform().setLocalRotation(node.rotation);
        object.transform().setLocalScale(node.scale);
        for (const engine::ModelNode::Part& part : node.parts) {
            const auto& material = part.material >= 0 ? m.materials[static_cast<std::size_t>(part.material)]
                                                      : blocks::material(glm::vec4(1.0f));
            object.addComponent<engine::MeshRenderer>(part.mesh, material);
        }
        made.push_back(&object);
    }
    // The object of the first node, so the model must have at least one node. If several nodes
    // have no parent, they all hang under `parent`, but only the first is returned.
    return *made.front();
}

// The nodes' positions, rotations and scales are not applied here: the mesh takes the object's own
// transform.
engine::MeshRenderer& ModelLibrary::draw(engine::SceneObject& object, std::string_view name) const {
    const Model& m = model(name);
    auto& drawn = object.addComponent<engine::MeshRenderer>(m.mesh(), m.material());
    // The far distance is set only together with a far mesh; other models keep the renderer's own
    // values.
    if (m.farMesh()) {
        drawn.farMesh = m.farMesh();
        drawn.farFrom = kPickupFarFrom;
    }
    return drawn;
}

const ModelLibrary& models(const engine::World& world) {
    const ModelLibrary* library = world.system<ModelLibrary>();
    if (!library) throw std::logic_error("the world has no model library");
    return *library;
}

} // namespace game
