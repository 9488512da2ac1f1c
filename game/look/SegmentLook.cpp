#include "game/look/SegmentLook.h"

#include "engine/render/Mesh.h"
#include "engine/render/ModelFile.h"
#include "game/look/ModelLibrary.h"
#include "game/look/StreetPieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include <map>
#include <string>

namespace game::segment_look {

namespace {

using Blocker = SegmentTemplate::Blocker;
using glm::vec3;
using glm::vec4;

constexpr vec4 kWhite{0.97f, 0.97f, 0.97f, 1};
constexpr vec4 kGlassLit{0.95f, 0.88f, 0.55f, 1};

// The pieces everything is built of, from content/models/street: the unit block, cut into every
// choice of its faces (BlockSketch leaves out the faces the camera never sees), a subdivided unit tile
// for the asphalt (the world-bending shader curves per vertex), a lamp globe and a whole unit slab
// for the turned parts (roofs, awnings); and the obstacles fitted to blockers (StreetPieces.h).
struct Pieces {
    engine::BlockSketch::Blocks blocks;
    std::shared_ptr<engine::Mesh> tile, globe, slab, hurdle, highBar, crates, lavaRim, lava, lavaHot, lavaCrust;
    struct Bus {
        std::shared_ptr<engine::Mesh> front, middle, rear;
    };
    std::array<Bus, kBusColours> buses;
    std::shared_ptr<engine::Mesh> door, groundWindow, chimney, tank;
    const ModelLibrary& library;

    explicit Pieces(const ModelLibrary& models) : library(models) {
        blocks = engine::BlockSketch::blocksOf(*models.model("street/block").mesh());
        auto mesh = [&models](const std::string& name) { return models.model("street/" + name).mesh(); };
        tile = mesh("tile"), globe = mesh("globe"), slab = mesh("slab");
        hurdle = mesh("hurdle"), highBar = mesh("high-bar"), crates = mesh("crates");
        lavaRim = mesh("lava-rim"), lava = mesh("lava"), lavaHot = mesh("lava-hot"), lavaCrust = mesh("lava-crust");
        door = mesh("door"), groundWindow = mesh("window-ground"), chimney = mesh("chimney"), tank = mesh("tank");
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
        part(mesh, glm::scale(glm::translate(glm::mat4(1.0f), at), {1, 1, stretch}), vec4(1), at.z);
    }

private:
    const Pieces& pieces_;
};

// --- the street ---

// A model cut into chunks along z ("ChunkN"), each piece into its chunk.
void chunks(Sketch& s, const engine::ModelFile& model) {
    for (const engine::ModelNode& node : model.nodes) {
        const int chunk = std::stoi(node.name.substr(std::string_view("Chunk").size()));
        for (const auto& part : node.parts) {
            s.part(*part.mesh, glm::mat4(1.0f), vec4(1), (static_cast<float>(chunk) + 0.5f) * s.chunkLength());
        }
    }
}

void obstacle(Sketch& s, const SegmentTemplate::Piece& piece, int variant) {
    const Extent e = extentOf(piece);
    const Pieces& p = s.pieces();
    const float near = e.centre.z - e.size.z / 2, far = e.centre.z + e.size.z / 2;
    // A model made for a blocker one row deep, stretched to this one.
    auto fit = [&](const engine::Mesh& mesh) {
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
            s.place(*bus.front, {e.centre.x, 0, near});
            s.place(*bus.middle, {e.centre.x, 0, near + kBusEndLength}, e.size.z - 2 * kBusEndLength);
            s.place(*bus.rear, {e.centre.x, 0, far});
        }
        break;
    case Blocker::Lava: {
        s.place(*p.lavaRim, {e.centre.x, 0, e.centre.z}, e.size.z + 2 * kLavaRim);
        s.place(*p.lava, {e.centre.x, 0, e.centre.z}, e.size.z);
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

// --- buildings ---

struct Facade {
    int side; // -1 left, +1 right
    float z0; // along the street
    float z1;
    float front; // |x| of the wall facing the street
};

// A box given in facade terms: depth measured from the street-facing wall outwards, z along it.
void facadeBox(Sketch& s, const Facade& f, float depthFrom, float depthTo, float y0, float y1, float z0, float z1,
               vec4 colour) {
    const float a = static_cast<float>(f.side) * (f.front + depthFrom),
                b = static_cast<float>(f.side) * (f.front + depthTo);
    s.box({std::min(a, b), y0, z0}, {std::max(a, b), y1, z1}, colour);
}

// A model of the right-hand side's facade (StreetPieces.h), raised by `rise` and moved to `z` along
// the street, mirrored on the left.
void facadePiece(Sketch& s, const Facade& f, const engine::Mesh& mesh, float rise, float z) {
    glm::mat4 at = glm::translate(glm::mat4(1.0f), {0, rise, z});
    if (f.side < 0) at = glm::scale(at, {-1, 1, 1});
    s.part(mesh, at, vec4(1), z);
}

void windowsRow(Sketch& s, const Facade& f, const std::string& type, float y) {
    const WindowRow& row = *std::find_if(std::begin(kWindowRows), std::end(kWindowRows),
                                         [&](const WindowRow& r) { return type == r.type; });
    const ModelLibrary& library = s.pieces().library;
    const engine::Mesh& plain = *library.model("street/window-" + type).mesh();
    const engine::Mesh& lit = row.lit ? *library.model("street/window-" + type + "-lit").mesh() : plain;
    const float length = f.z1 - f.z0;
    const int count = std::max(1, static_cast<int>(length / 1.6f));
    const float pitch = length / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float z = f.z0 + pitch * (static_cast<float>(i) + 0.5f);
        facadePiece(s, f, i % 3 == 1 ? lit : plain, y - row.firstRow, z);
    }
}

void door(Sketch& s, const Facade& f, float z) { facadePiece(s, f, *s.pieces().door, 0, z); }

void house(Sketch& s, const Facade& f, float height, vec4 wall) {
    const float depth = 5;
    facadeBox(s, f, 0, depth, 0, height, f.z0 + 0.05f, f.z1 - 0.05f, wall);
    const float mid = (f.z0 + f.z1) / 2;
    door(s, f, mid);
    for (float y = 2.6f; y + 1.2f < height - 0.2f; y += 2.2f) windowsRow(s, f, "house", y);
    // A ground-floor window either side of the door where there is room.
    if (f.z1 - f.z0 > 4) {
        for (float z : {f.z0 + 1.1f, f.z1 - 1.1f}) facadePiece(s, f, *s.pieces().groundWindow, 0, z);
    }
    // A pitched roof, its slopes facing the street and the back, with a chimney.
    const vec4 roof{0.55f, 0.2f, 0.15f, 1};
    const float run = depth / 2 + 0.3f, rise = 1.6f;
    const float slope = std::sqrt(run * run + rise * rise), angle = glm::degrees(std::atan2(rise, run));
    const float sideSign = static_cast<float>(f.side);
    for (float half : {-1.0f, 1.0f}) {
        const float x = sideSign * (f.front + depth / 2 + half * run / 2);
        s.part(*s.pieces().slab, {x, height + rise / 2, mid}, {0, 0, -half * sideSign * angle},
               {slope, 0.18f, f.z1 - f.z0 + 0.2f}, roof);
    }
    facadeBox(s, f, 0.1f, depth - 0.1f, height - 0.01f, height + 0.2f, f.z0 + 0.15f, f.z1 - 0.15f, wall * 0.9f);
    facadePiece(s, f, *s.pieces().chimney, height - kModelRoof, f.z0 + (f.z1 - f.z0) * 0.3f);
}

void shop(Sketch& s, const Facade& f, float height, vec4 wall) {
    const float depth = 5;
    facadeBox(s, f, 0, depth, 0, height, f.z0 + 0.05f, f.z1 - 0.05f, wall);
    // The shop window over most of the ground floor, the door at one end.
    facadeBox(s, f, -0.06f, 0.02f, 0.4f, 2.3f, f.z0 + 0.4f, f.z1 - 1.7f, kWhite);
    facadeBox(s, f, -0.08f, 0.01f, 0.5f, 2.2f, f.z0 + 0.5f, f.z1 - 1.8f, kGlassLit);
    door(s, f, f.z1 - 0.95f);
    // A striped awning sloping down over the pavement, and a bright sign board above it.
    const vec4 awningA = wall.r > 0.6f ? vec4{0.15f, 0.45f, 0.8f, 1} : vec4{0.9f, 0.25f, 0.2f, 1};
    const int stripes = std::max(3, static_cast<int>((f.z1 - f.z0) / 0.7f));
    const float w = (f.z1 - f.z0 - 0.2f) / static_cast<float>(stripes);
    const float sideSign = static_cast<float>(f.side);
    for (int i = 0; i < stripes; ++i) {
        const float z = f.z0 + 0.1f + w * (static_cast<float>(i) + 0.5f);
        s.part(*s.pieces().slab, {sideSign * (f.front - 0.6f), 2.55f, z}, {0, 0, sideSign * 20}, {1.3f, 0.06f, w},
               i % 2 ? kWhite : awningA);
    }
    facadeBox(s, f, -0.12f, 0.0f, 2.9f, 3.5f, f.z0 + 0.6f, f.z1 - 0.6f, {0.98f, 0.85f, 0.2f, 1});
    facadeBox(s, f, -0.14f, -0.1f, 3.05f, 3.35f, f.z0 + 1.0f, f.z1 - 1.0f, {0.2f, 0.2f, 0.25f, 1});
    for (float y = 4.1f; y + 1.1f < height - 0.3f; y += 2.2f) windowsRow(s, f, "shop", y);
    // A flat roof behind a parapet.
    facadeBox(s, f, -0.05f, depth, height, height + 0.35f, f.z0 + 0.05f, f.z1 - 0.05f,
              wall * 0.8f + vec4(0, 0, 0, 0.2f));
}

void tower(Sketch& s, const Facade& f, float height, vec4 wall) {
    const float depth = 6;
    facadeBox(s, f, 0, depth, 0, height, f.z0 + 0.05f, f.z1 - 0.05f, wall);
    door(s, f, (f.z0 + f.z1) / 2);
    for (float y = 2.6f; y + 1.3f < height - 0.3f; y += 1.9f) windowsRow(s, f, "tower", y);
    // Floor bands between the window rows.
    for (float y = 2.3f; y < height - 0.5f; y += 1.9f) {
        facadeBox(s, f, -0.04f, 0.0f, y, y + 0.12f, f.z0 + 0.05f, f.z1 - 0.05f, wall * 0.8f + vec4(0, 0, 0, 0.2f));
    }
    facadeBox(s, f, -0.08f, depth, height, height + 0.4f, f.z0 + 0.05f, f.z1 - 0.05f, {0.35f, 0.35f, 0.4f, 1});
    facadePiece(s, f, *s.pieces().tank, height - kModelRoof, (f.z0 + f.z1) / 2);
}

} // namespace

StreetLook street(const SegmentTemplate& segment, const ModelLibrary& library) {
    const Pieces pieces(library);
    Sketch s(pieces, kObstacleChunk);
    chunks(s, library.model("street/road").file);
    if (segment.kind == SegmentTemplate::Kind::Floor) chunks(s, library.model("street/floor-apron").file);
    int variant = 0;
    for (const auto& piece : segment.pieces) {
        obstacle(s, piece, piece.kind == Blocker::TallBlock ? variant++ + static_cast<int>(segment.name.size()) : 0);
    }
    StreetLook look;
    for (auto& [index, mesh] : s.indexedChunks()) (index < 0 ? look.apron : look.along).push_back(std::move(mesh));
    return look;
}

std::vector<std::shared_ptr<engine::Mesh>> buildings(const SegmentTemplate& segment, const ModelLibrary& library) {
    const Pieces pieces(library);
    Sketch s(pieces, kBuildingChunk);
    chunks(s, library.model("street/pavement").file);
    float along[2] = {0, 0};
    for (const auto& b : segment.buildings) {
        float& z = along[b.side < 0 ? 0 : 1];
        const Facade f{b.side, z, z + b.width, kPavementEnd};
        if (b.type == "house") {
            house(s, f, b.height, b.colour);
        } else if (b.type == "shop") {
            shop(s, f, b.height, b.colour);
        } else {
            tower(s, f, b.height, b.colour);
        }
        z += b.width;
    }
    return s.chunks();
}

} // namespace game::segment_look
