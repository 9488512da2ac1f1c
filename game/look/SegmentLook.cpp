#include "game/look/SegmentLook.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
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

constexpr float kStreetHalfWidth = 3;
constexpr float kKerbWidth = 0.35f;
constexpr float kKerbHeight = 0.18f;
constexpr float kPavementEnd = 6; // buildings stand beyond |x| = 6
constexpr int kChunksPerSegment = 4;

constexpr vec4 kAsphalt{0.33f, 0.34f, 0.37f, 1};
constexpr vec4 kLaneMark{0.95f, 0.95f, 0.9f, 1};
constexpr vec4 kKerb{0.72f, 0.72f, 0.7f, 1};
constexpr vec4 kKerbEdge{0.55f, 0.55f, 0.53f, 1};
constexpr vec4 kPavement{0.8f, 0.77f, 0.7f, 1};
constexpr vec4 kPavementJoint{0.68f, 0.65f, 0.6f, 1};
constexpr vec4 kWhite{0.97f, 0.97f, 0.97f, 1};
constexpr vec4 kGlass{0.35f, 0.55f, 0.75f, 1};
constexpr vec4 kGlassLit{0.95f, 0.88f, 0.55f, 1};
constexpr vec4 kWood{0.45f, 0.28f, 0.15f, 1};

// The pieces everything is built of, from content/models/street: a unit block in every choice of
// faces (the node "FacesN" keeps the faces of the mask N, see BlockSketch), a subdivided unit tile
// for the asphalt (the world-bending shader curves per vertex), a lamp globe and a whole unit slab
// for the turned parts (roofs, awnings); and the obstacles fitted to blockers (StreetPieces.h).
struct Pieces {
    engine::BlockSketch::Blocks blocks;
    std::shared_ptr<engine::Mesh> tile, globe, slab, hurdle, highBar, crates, lavaRim, lava, lavaHot, lavaCrust;
    struct Bus {
        std::shared_ptr<engine::Mesh> front, middle, rear;
    };
    std::array<Bus, kBusColours> buses;

    explicit Pieces(const ModelLibrary& library) {
        const engine::ModelFile& block = library.model("street/block").file;
        for (unsigned mask = 0; mask < blocks.size(); ++mask) {
            const engine::ModelNode* node = block.find("Faces" + std::to_string(mask));
            blocks[mask] = node && !node->parts.empty() ? node->parts.front().mesh : std::make_shared<engine::Mesh>();
        }
        auto mesh = [&library](const std::string& name) { return library.model("street/" + name).mesh(); };
        tile = mesh("tile"), globe = mesh("globe"), slab = mesh("slab");
        hurdle = mesh("hurdle"), highBar = mesh("high-bar"), crates = mesh("crates");
        lavaRim = mesh("lava-rim"), lava = mesh("lava"), lavaHot = mesh("lava-hot"), lavaCrust = mesh("lava-crust");
        for (int i = 0; i < kBusColours; ++i) {
            const std::string stem = "bus-" + std::to_string(i);
            buses[static_cast<std::size_t>(i)] = {mesh(stem + "-front"), mesh(stem + "-middle"), mesh(stem + "-rear")};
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

void asphalt(Sketch& s, float length) {
    // Subdivided, so the world-bending shader curves it smoothly.
    // One piece per chunk, three rows each.
    const float chunk = s.chunkLength();
    for (float z = 0; z < length - 1e-3f; z += chunk) {
        const float end = std::min(length, z + chunk);
        s.part(*s.pieces().tile, {0, 0, (z + end) / 2}, vec3(0), {2 * kStreetHalfWidth, 1, end - z}, kAsphalt);
    }
    s.box({-kStreetHalfWidth, -0.5f, 0}, {kStreetHalfWidth, -0.01f, length}, kAsphalt);
    // An apron under the end of the segment before, a little lower so that one covers it: a passed
    // segment goes once the runner reaches its far end, while the camera behind still sees that ground.
    constexpr float kApron = 8, kUnder = 0.004f;
    s.box({-kStreetHalfWidth, -0.5f, -kApron}, {kStreetHalfWidth, -kUnder, 0}, kAsphalt);
    for (float side : {-1.0f, 1.0f}) {
        const float inner = side * kStreetHalfWidth, outer = side * (kStreetHalfWidth + kKerbWidth);
        s.box({std::min(inner, outer), -0.5f, -kApron}, {std::max(inner, outer), kKerbHeight - kUnder, 0}, kKerb);
    }
    // Dashes between the lanes, four to a segment, so the eye reads the speed.
    const float dash = length / 4;
    for (int i = 0; i < 4; ++i) {
        const float z = dash * static_cast<float>(i) + dash * 0.25f;
        for (float x : {-1.0f, 1.0f}) s.box({x - 0.06f, 0, z}, {x + 0.06f, 0.012f, z + dash * 0.5f}, kLaneMark);
    }
    // Solid edge lines along the kerbs.
    for (float x : {-2.85f, 2.85f}) s.box({x - 0.05f, 0, 0}, {x + 0.05f, 0.012f, length}, kLaneMark);
    for (float side : {-1.0f, 1.0f}) {
        const float inner = side * kStreetHalfWidth, outer = side * (kStreetHalfWidth + kKerbWidth);
        s.box({std::min(inner, outer), -0.5f, 0}, {std::max(inner, outer), kKerbHeight, length}, kKerb);
        // A darker joint every metre or so along the kerb stones.
        for (int i = 1; i < 8; ++i) {
            const float z = length * static_cast<float>(i) / 8;
            s.box({std::min(inner, outer) - 0.01f, 0, z - 0.03f},
                  {std::max(inner, outer) + 0.01f, kKerbHeight + 0.005f, z + 0.03f}, kKerbEdge);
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

void windowsRow(Sketch& s, const Facade& f, float y, float height, float width, bool lit) {
    const float length = f.z1 - f.z0;
    const int count = std::max(1, static_cast<int>(length / 1.6f));
    const float pitch = length / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float z = f.z0 + pitch * (static_cast<float>(i) + 0.5f);
        facadeBox(s, f, -0.06f, 0.02f, y - 0.08f, y + height + 0.08f, z - width / 2 - 0.08f, z + width / 2 + 0.08f,
                  kWhite);
        facadeBox(s, f, -0.08f, 0.01f, y, y + height, z - width / 2, z + width / 2,
                  (lit && i % 3 == 1) ? kGlassLit : kGlass);
    }
}

void door(Sketch& s, const Facade& f, float z) {
    facadeBox(s, f, -0.06f, 0.02f, 0.18f, 2.1f, z - 0.6f, z + 0.6f, kWhite);
    facadeBox(s, f, -0.08f, 0.01f, 0.18f, 2.0f, z - 0.5f, z + 0.5f, kWood);
    facadeBox(s, f, -0.4f, 0.0f, 0.0f, 0.18f, z - 0.7f, z + 0.7f, kPavementJoint);
}

void house(Sketch& s, const Facade& f, float height, vec4 wall) {
    const float depth = 5;
    facadeBox(s, f, 0, depth, 0, height, f.z0 + 0.05f, f.z1 - 0.05f, wall);
    const float mid = (f.z0 + f.z1) / 2;
    door(s, f, mid);
    for (float y = 2.6f; y + 1.2f < height - 0.2f; y += 2.2f) windowsRow(s, f, y, 1.1f, 0.8f, true);
    // A ground-floor window either side of the door where there is room.
    if (f.z1 - f.z0 > 4) {
        for (float z : {f.z0 + 1.1f, f.z1 - 1.1f}) {
            facadeBox(s, f, -0.06f, 0.02f, 0.8f, 2.0f, z - 0.55f, z + 0.55f, kWhite);
            facadeBox(s, f, -0.08f, 0.01f, 0.9f, 1.9f, z - 0.45f, z + 0.45f, kGlass);
        }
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
    const float cz = f.z0 + (f.z1 - f.z0) * 0.3f;
    facadeBox(s, f, depth * 0.6f, depth * 0.6f + 0.5f, height, height + rise + 0.6f, cz - 0.25f, cz + 0.25f,
              {0.5f, 0.3f, 0.25f, 1});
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
    for (float y = 4.1f; y + 1.1f < height - 0.3f; y += 2.2f) windowsRow(s, f, y, 1.0f, 0.9f, false);
    // A flat roof behind a parapet.
    facadeBox(s, f, -0.05f, depth, height, height + 0.35f, f.z0 + 0.05f, f.z1 - 0.05f,
              wall * 0.8f + vec4(0, 0, 0, 0.2f));
}

void tower(Sketch& s, const Facade& f, float height, vec4 wall) {
    const float depth = 6;
    facadeBox(s, f, 0, depth, 0, height, f.z0 + 0.05f, f.z1 - 0.05f, wall);
    door(s, f, (f.z0 + f.z1) / 2);
    for (float y = 2.6f; y + 1.3f < height - 0.3f; y += 1.9f) windowsRow(s, f, y, 1.2f, 0.9f, true);
    // Floor bands between the window rows.
    for (float y = 2.3f; y < height - 0.5f; y += 1.9f) {
        facadeBox(s, f, -0.04f, 0.0f, y, y + 0.12f, f.z0 + 0.05f, f.z1 - 0.05f, wall * 0.8f + vec4(0, 0, 0, 0.2f));
    }
    facadeBox(s, f, -0.08f, depth, height, height + 0.4f, f.z0 + 0.05f, f.z1 - 0.05f, {0.35f, 0.35f, 0.4f, 1});
    const float mid = (f.z0 + f.z1) / 2;
    facadeBox(s, f, depth * 0.4f, depth * 0.4f + 1.4f, height + 0.4f, height + 1.9f, mid - 0.7f, mid + 0.7f,
              {0.5f, 0.38f, 0.3f, 1});
}

void pavement(Sketch& s, float length) {
    for (float side : {-1.0f, 1.0f}) {
        const float a = side * (kStreetHalfWidth + kKerbWidth), b = side * kPavementEnd;
        s.box({std::min(a, b), -0.5f, 0}, {std::max(a, b), kKerbHeight - 0.01f, length}, kPavement);
        for (int i = 1; i < 8; ++i) {
            const float z = length * static_cast<float>(i) / 8;
            s.box({std::min(a, b), kKerbHeight - 0.01f, z - 0.03f}, {std::max(a, b), kKerbHeight - 0.005f, z + 0.03f},
                  kPavementJoint);
        }
        // A street lamp halfway along.
        const float x = side * (kStreetHalfWidth + 0.9f), z = length / 2;
        s.box({x - 0.07f, 0, z - 0.07f}, {x + 0.07f, 4.2f, z + 0.07f}, {0.25f, 0.27f, 0.3f, 1});
        const float arm = -side * 0.6f;
        s.box({std::min(x, x + arm) - 0.05f, 4.1f, z - 0.05f}, {std::max(x, x + arm) + 0.05f, 4.2f, z + 0.05f},
              {0.25f, 0.27f, 0.3f, 1});
        s.box({x + arm - 0.18f, 3.95f, z - 0.12f}, {x + arm + 0.18f, 4.1f, z + 0.12f}, kGlassLit);
    }
}

} // namespace

// The floor segment also covers the ground behind it, a little lower, so the camera behind the
// runner at the start of the run sees street and pavement rather than the void.
void apron(Sketch& s) {
    constexpr float kLength = 14;
    s.box({-kStreetHalfWidth, -0.5f, -kLength}, {kStreetHalfWidth, -0.004f, 0}, kAsphalt);
    for (float side : {-1.0f, 1.0f}) {
        const float a = side * kStreetHalfWidth, b = side * (kPavementEnd + 6);
        s.box({std::min(a, b), -0.5f, -kLength}, {std::max(a, b), kKerbHeight - 0.02f, 0}, kPavement);
    }
}

std::vector<std::shared_ptr<engine::Mesh>> street(const SegmentTemplate& segment, const ModelLibrary& library) {
    const Pieces pieces(library);
    Sketch s(pieces, SegmentTemplate::kObstacleLength / kChunksPerSegment);
    asphalt(s, SegmentTemplate::kObstacleLength);
    if (segment.kind == SegmentTemplate::Kind::Floor) apron(s);
    int variant = 0;
    for (const auto& piece : segment.pieces) {
        obstacle(s, piece, piece.kind == Blocker::TallBlock ? variant++ + static_cast<int>(segment.name.size()) : 0);
    }
    return s.chunks();
}

std::vector<std::shared_ptr<engine::Mesh>> buildings(const SegmentTemplate& segment, const ModelLibrary& library) {
    const Pieces pieces(library);
    Sketch s(pieces, SegmentTemplate::kBuildingLength / kChunksPerSegment);
    pavement(s, SegmentTemplate::kBuildingLength);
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
