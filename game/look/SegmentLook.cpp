/*
 * Turns segment templates and library models into lists of chunk meshes. The road and the
 * obstacles are gathered in a Sketch, which files each part under a chunk by a z and gives the
 * merged meshes back by index; the buildings take their meshes straight from the nodes of their
 * model. A Pieces has to be made before a Sketch and outlive it, as the Sketch keeps references
 * into it.
 */
#include "game/look/SegmentLook.h"

#include "engine/render/Mesh.h"
#include "engine/render/ModelFile.h"
#include "game/look/ModelLibrary.h"
#include "game/look/StreetPieces.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include <map>
#include <memory>
#include <string>

namespace game::segment_look {

namespace {

using Blocker = SegmentTemplate::Blocker;
using glm::vec3;
using glm::vec4;

// The unit block's 64 cuts, made once for the library's block rather than for every segment's look.
const engine::BlockSketch::Blocks& blocksOf(const ModelLibrary& models) {
    // One cache for each thread, so no lock is needed. The weak pointer tells whether the library
    // still has the block the cuts were made from, without keeping an old block alive.
    thread_local std::weak_ptr<engine::Mesh> madeFrom;
    thread_local engine::BlockSketch::Blocks made;
    const std::shared_ptr<engine::Mesh>& block = models.model("street/block").mesh();
    if (madeFrom.lock() != block) {
        made = engine::BlockSketch::blocksOf(*block);
        madeFrom = block;
    }
    return made;
}

// The pieces the street is built of, from content/models/street: the unit block, cut into every
// choice of its faces (BlockSketch leaves out the faces the camera never sees), and the obstacles
// fitted to blockers (StreetPieces.h).
struct Pieces {
    // Refers to the calling thread's cache, whose content is replaced when blocksOf() meets
    // another block, so a Pieces is for use at once and not for keeping.
    const engine::BlockSketch::Blocks& blocks;
    std::shared_ptr<engine::Mesh> hurdle, highBar, crates, lavaRim, lava, lavaHot, lavaCrust;
    struct Bus {
        std::shared_ptr<engine::Mesh> front, middle, rear;
    };
    std::array<Bus, kBusColours> buses;

    explicit Pieces(const ModelLibrary& models) : blocks(blocksOf(models)) {
        auto mesh = [&models](const std::string& name) { return models.model("street/" + name).mesh(); };
        hurdle = mesh("hurdle"), highBar = mesh("high-bar"), crates = mesh("crates");
        lavaRim = mesh("lava-rim"), lava = mesh("lava"), lavaHot = mesh("lava-hot"), lavaCrust = mesh("lava-crust");
        for (int i = 0; i < kBusColours; ++i) {
            const std::string stem = "bus-" + std::to_string(i);
            buses[static_cast<std::size_t>(i)] =
                Bus{mesh(stem + "-front"), mesh(stem + "-middle"), mesh(stem + "-rear")};
        }
    }
};

// What the look is drawn into: the pieces and the sketch of chunks they go into.
class Sketch : public engine::BlockSketch {
public:
    Sketch(const Pieces& pieces, float chunkLength)
        : BlockSketch(pieces.blocks, kStreetView, chunkLength), pieces_(pieces) {}
    const Pieces& pieces() const { return pieces_; }
    // A model at `at`, stretched along z by `stretch`, in the chunk of `at`.
    void place(const engine::Mesh& mesh, vec3 at, float stretch = 1) {
        // The scale applies before the move, about the model's own origin: a model centred on z =
        // 0 grows both ways from `at`, one that starts at z = 0 only forward.
        part(mesh, glm::scale(glm::translate(glm::mat4(1.0f), at), {1, 1, stretch}), vec4(1), at.z);
    }

private:
    const Pieces& pieces_;
};

// --- the street ---

void obstacle(Sketch& s, const SegmentTemplate::Piece& piece, int variant) {
    const Extent e = extentOf(piece);
    const Pieces& p = s.pieces();
    const float near = e.centre.z - e.size.z / 2, far = e.centre.z + e.size.z / 2;
    // A model made for a blocker one row deep, stretched to this one.
    auto fit = [&](const engine::Mesh& mesh) {
        // A low barrier in one row is 0.35 deep, the same as its model's extent, so the stretch is
        // 1; each further row adds kRowDepth / 0.35. Height and width stay the model's own.
        s.place(mesh, {e.centre.x, 0, e.centre.z}, e.size.z / modelExtentOf(piece.kind).size.z);
    };
    switch (piece.kind) {
    case Blocker::LowBarrier: fit(*p.hurdle); break;
    case Blocker::HighBar: fit(*p.highBar); break;
    case Blocker::TallBlock:
        if (e.size.z < kShortestBus) {
            fit(*p.crates);
        } else {
            const Pieces::Bus& bus = p.buses[static_cast<std::size_t>(variant % kBusColours)];
            // The front grows forward from the near end and the rear back from the far end, so
            // both keep their length: a bus 9.9 deep has 1.3 of front, 7.3 of middle and 1.3 of
            // rear.
            s.place(*bus.front, {e.centre.x, 0, near});
            s.place(*bus.middle, {e.centre.x, 0, near + kBusEndLength}, e.size.z - 2 * kBusEndLength);
            s.place(*bus.rear, {e.centre.x, 0, far});
        }
        break;
    case Blocker::Lava: {
        // Here the stretch is the length itself, not a ratio to the model's extent as in fit().
        // The rim gets 0.08 more at each end.
        s.place(*p.lavaRim, {e.centre.x, 0, e.centre.z}, e.size.z + 2 * kLavaRim);
        s.place(*p.lava, {e.centre.x, 0, e.centre.z}, e.size.z);
        // At least two spots, so that both the crust and the hot look appear. A pool 4.4 long gets
        // 4, at 1/8, 3/8, 5/8 and 7/8 of its length, the middles of equal shares, and at -0.45, 0,
        // 0.45 and -0.45 across.
        const int spots = std::max(2, static_cast<int>(e.size.z / 0.9f));
        for (int i = 0; i < spots; ++i) {
            const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(spots);
            const float x = e.centre.x + static_cast<float>((i % 3) - 1) * 0.45f;
            s.place(i % 2 ? *p.lavaHot : *p.lavaCrust, {x, 0, near + (far - near) * t});
        }
        break;
    }
    }
}

// A model's chunks whose node names begin with `stem` (StreetPieces.h), each in its chunk.
void chunks(Sketch& s, const engine::ModelFile& model, std::string_view stem) {
    for (const engine::ModelNode& node : model.nodes) {
        if (!node.name.starts_with(stem)) continue;
        // What follows the stem must be a number, or std::stoi throws: "Chunk-1" gives -1.
        const int chunk = std::stoi(node.name.substr(stem.size()));
        for (const auto& part : node.parts) {
            // The vertices are already in the segment's coordinates, so nothing is moved. The z
            // only picks the chunk, and its middle is well clear of the borders: chunk -1 gives
            // minus half a chunk length.
            s.part(*part.mesh, glm::mat4(1.0f), vec4(1), (static_cast<float>(chunk) + 0.5f) * s.chunkLength());
        }
    }
}

} // namespace

StreetLook road(SegmentTemplate::Kind kind, const ModelLibrary& library) {
    const Pieces pieces(library);
    auto drawn = [&](std::string_view stem) {
        // Each stem gets a sketch of its own; in a shared one the near and far looks of a chunk
        // would be merged into one mesh.
        Sketch s(pieces, kObstacleChunk);
        chunks(s, library.model("street/road").file, stem);
        // The apron's nodes are taken by the near stem in both passes, so it goes into the far
        // look as well.
        if (kind == SegmentTemplate::Kind::Floor) chunks(s, library.model("street/floor-apron").file, kNearChunk);
        return s.indexedChunks();
    };
    // Pairs the near and far meshes by chunk index and keeps them in order along z. The lists
    // returned hold that order but not the index.
    std::map<int, ChunkLook> looks;
    for (auto& [index, mesh] : drawn(kNearChunk)) looks[index].near = std::move(mesh);
    for (auto& [index, mesh] : drawn(kFarChunk)) looks[index].far = std::move(mesh);
    StreetLook street;
    for (auto& [index, look] : looks) (index < 0 ? street.apron : street.along).push_back(std::move(look));
    return street;
}

std::vector<ChunkLook> obstacles(const SegmentTemplate& segment, const ModelLibrary& library) {
    const Pieces pieces(library);
    Sketch s(pieces, kObstacleChunk);
    int variant = 0;
    for (const auto& piece : segment.pieces) {
        // The name's length shifts the first colour, so that segments need not all start with the
        // same bus: with a name of 5 letters the tall blocks get 5, 6, 7, which are colours 1, 2,
        // 3. Crates use up a number too.
        obstacle(s, piece, piece.kind == Blocker::TallBlock ? variant++ + static_cast<int>(segment.name.size()) : 0);
    }
    std::vector<ChunkLook> looks;
    for (auto& [index, mesh] : s.indexedChunks()) looks.push_back({std::move(mesh), nullptr});
    return looks;
}

std::vector<ChunkLook> buildings(const SegmentTemplate& segment, const ModelLibrary& library) {
    std::map<int, ChunkLook> looks;
    for (const engine::ModelNode& node : library.model(std::string(kBuildingModels) + segment.name).file.nodes) {
        if (node.parts.empty()) continue;
        for (const auto& [stem, far] : {std::pair{kNearChunk, false}, std::pair{kFarChunk, true}}) {
            if (!node.name.starts_with(stem)) continue;
            // The near and the far node of a chunk meet in the same entry, whichever comes first
            // in the model.
            ChunkLook& look = looks[std::stoi(node.name.substr(stem.size()))];
            (far ? look.far : look.near) = node.parts.front().mesh;
        }
    }
    std::vector<ChunkLook> all;
    for (auto& [index, look] : looks) {
        // A far look without a near one is dropped, while a near look without a far one stays,
        // with `far` null.
        if (look.near) all.push_back(std::move(look));
    }
    return all;
}

} // namespace game::segment_look
