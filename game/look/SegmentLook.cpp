#include "game/look/SegmentLook.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "game/look/ModelLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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
constexpr vec4 kRed{0.86f, 0.13f, 0.1f, 1};
constexpr vec4 kYellow{0.98f, 0.8f, 0.1f, 1};
constexpr vec4 kBlack{0.1f, 0.1f, 0.12f, 1};
constexpr vec4 kMetal{0.45f, 0.47f, 0.5f, 1};
constexpr vec4 kGlass{0.35f, 0.55f, 0.75f, 1};
constexpr vec4 kGlassLit{0.95f, 0.88f, 0.55f, 1};
constexpr vec4 kWood{0.45f, 0.28f, 0.15f, 1};

// Where the camera can be: above the ground and over the street, never beside it, and looking ahead
// along the track. Faces that could only be seen from elsewhere (bottoms on the ground, walls turned
// away from the street, the far ends of boxes, which face away from the camera) are left out.
constexpr float kCameraReach = 3.5f;
constexpr float kLowestFloorSeen = 0.2f;

// The pieces everything is built of, from content/models/street: a unit block in every choice of
// faces (the node "FacesN" keeps the faces of the mask N: +x, -x, +y, -y, +z, -z), a subdivided
// unit tile for the asphalt (the world-bending shader curves per vertex), a wheel, a lamp globe and
// a whole unit slab for the turned parts (roofs, awnings).
struct Pieces {
    std::array<std::shared_ptr<engine::Mesh>, 64> blocks;
    std::shared_ptr<engine::Mesh> tile, wheel, globe, slab;

    explicit Pieces(const ModelLibrary& library) {
        const engine::ModelFile& block = library.model("street/block").file;
        for (unsigned mask = 0; mask < blocks.size(); ++mask) {
            const engine::ModelNode* node = block.find("Faces" + std::to_string(mask));
            blocks[mask] = node && !node->parts.empty() ? node->parts.front().mesh : std::make_shared<engine::Mesh>();
        }
        tile = library.model("street/tile").mesh();
        wheel = library.model("street/wheel").mesh();
        globe = library.model("street/globe").mesh();
        slab = library.model("street/slab").mesh();
    }
};

constexpr unsigned kPlusX = 1, kMinusX = 2, kMinusY = 8, kPlusZ = 16, kMinusZ = 32, kAllFaces = 63;

unsigned facesSeen(vec3 lo, vec3 hi) {
    unsigned faces = kAllFaces & ~kPlusZ;
    if (hi.x > kCameraReach) faces &= ~kPlusX;
    if (lo.x < -kCameraReach) faces &= ~kMinusX;
    if (lo.y < kLowestFloorSeen) faces &= ~kMinusY;
    return faces;
}

// Boxes by their corners: most of a blocky model is axis-aligned. With a chunk length, what is
// sketched goes into one mesh per chunk of that length along z (boxes are cut at the chunk ends), so
// culling drops the chunks behind the camera or lost in the fog; each chunk keeps the order of what
// was sketched, so marks drawn on a surface after it still show on it.
class Sketch {
public:
    Sketch(const Pieces& pieces, float chunkLength) : pieces_(pieces), chunkLength_(chunkLength) {}
    float chunkLength() const { return chunkLength_; }
    const Pieces& pieces() const { return pieces_; }

    void box(vec3 from, vec3 to, vec4 colour) {
        const vec3 lo = glm::min(from, to), hi = glm::max(from, to);
        const unsigned faces = facesSeen(lo, hi);
        if (chunkLength_ <= 0) return add(0, lo, hi, faces, colour);
        constexpr float kTolerance = 1e-4f;
        const int first = static_cast<int>(std::floor(lo.z / chunkLength_ + kTolerance));
        const int last = std::max(first, static_cast<int>(std::ceil(hi.z / chunkLength_ - kTolerance)) - 1);
        for (int chunk = first; chunk <= last; ++chunk) {
            vec3 a = lo, b = hi;
            unsigned kept = faces;
            if (chunk > first) a.z = static_cast<float>(chunk) * chunkLength_, kept &= ~kMinusZ;
            if (chunk < last) b.z = static_cast<float>(chunk + 1) * chunkLength_;
            add(chunk, a, b, kept, colour);
        }
    }
    void part(const engine::Mesh& mesh, vec3 at, vec3 euler, vec3 scale, vec4 colour) {
        builders_[chunkOf(at.z)].add(mesh, at, euler, scale, colour);
    }
    std::vector<std::shared_ptr<engine::Mesh>> chunks() const {
        std::vector<std::shared_ptr<engine::Mesh>> meshes;
        for (const auto& [chunk, builder] : builders_) meshes.push_back(builder.buildShared());
        return meshes;
    }

private:
    int chunkOf(float z) const { return chunkLength_ > 0 ? static_cast<int>(std::floor(z / chunkLength_)) : 0; }
    void add(int chunk, vec3 lo, vec3 hi, unsigned faces, vec4 colour) {
        builders_[chunk].add(*pieces_.blocks[faces], (lo + hi) * 0.5f, vec3(0), hi - lo, colour);
    }
    const Pieces& pieces_;
    float chunkLength_;
    std::map<int, engine::MeshBuilder> builders_;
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

float pieceNear(const SegmentTemplate::Piece& p, float inset) {
    return static_cast<float>(p.firstRow) * SegmentTemplate::kRowDepth + inset;
}
float pieceFar(const SegmentTemplate::Piece& p, float inset) {
    return static_cast<float>(p.firstRow + p.rowCount) * SegmentTemplate::kRowDepth - inset;
}

// A hurdle: striped board on two feet; clearly something to jump.
void lowBarrier(Sketch& s, const Extent& e) {
    const vec3 lo = e.centre - e.size * 0.5f, hi = e.centre + e.size * 0.5f;
    for (float x : {lo.x + 0.12f, hi.x - 0.12f}) {
        s.box({x - 0.07f, 0, lo.z - 0.15f}, {x + 0.07f, hi.y - 0.05f, hi.z + 0.15f}, kMetal);
        s.box({x - 0.1f, 0, lo.z - 0.25f}, {x + 0.1f, 0.06f, hi.z + 0.25f}, kMetal);
    }
    const int stripes = 5;
    const float w = (hi.x - lo.x) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float x = lo.x + w * static_cast<float>(i);
        s.box({x, hi.y - 0.42f, lo.z + 0.05f}, {x + w, hi.y, hi.z - 0.05f}, i % 2 ? kWhite : kRed);
    }
    s.box({lo.x, hi.y - 0.6f, lo.z + 0.1f}, {hi.x, hi.y - 0.5f, hi.z - 0.1f}, kRed);
}

// A hanging board on tall posts with a lamp on top: the space to get through is underneath.
void highBar(Sketch& s, const Extent& e) {
    const vec3 lo = e.centre - e.size * 0.5f, hi = e.centre + e.size * 0.5f;
    const float top = hi.y + 0.25f;
    for (float x : {lo.x - 0.02f, hi.x + 0.02f}) {
        s.box({x - 0.08f, 0, e.centre.z - 0.08f}, {x + 0.08f, top, e.centre.z + 0.08f}, kYellow);
        s.box({x - 0.16f, 0, e.centre.z - 0.16f}, {x + 0.16f, 0.08f, e.centre.z + 0.16f}, kBlack);
    }
    s.box({lo.x - 0.1f, top - 0.1f, e.centre.z - 0.08f}, {hi.x + 0.1f, top, e.centre.z + 0.08f}, kYellow);
    // Black and yellow chevrons, so the board's lower edge stands out against the street.
    const int stripes = 6;
    const float w = (hi.x - lo.x) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float x = lo.x + w * static_cast<float>(i);
        s.box({x, lo.y, lo.z}, {x + w, hi.y, hi.z}, i % 2 ? kBlack : kYellow);
    }
    s.part(*s.pieces().globe, {e.centre.x, top + 0.12f, e.centre.z}, vec3(0), vec3(0.26f), kRed);
}

// Something tall standing in the lane: a bus or van when it runs over several rows, else crates.
void tallBlock(Sketch& s, const Extent& e, int variant) {
    const vec3 lo = e.centre - e.size * 0.5f, hi = e.centre + e.size * 0.5f;
    if (e.size.z < 2) {
        const vec4 crate{0.72f, 0.5f, 0.26f, 1}, plank{0.55f, 0.36f, 0.18f, 1};
        const float mid = lo.y + (hi.y - lo.y) * 0.5f;
        for (const auto& [bottom, top] : {std::pair{lo.y, mid - 0.02f}, std::pair{mid, hi.y}}) {
            s.box({lo.x, bottom, lo.z}, {hi.x, top, hi.z}, crate);
            s.box({lo.x - 0.02f, bottom + 0.1f, lo.z - 0.02f}, {hi.x + 0.02f, bottom + 0.22f, hi.z + 0.02f}, plank);
            s.box({lo.x - 0.02f, top - 0.22f, lo.z - 0.02f}, {hi.x + 0.02f, top - 0.1f, hi.z + 0.02f}, plank);
        }
        return;
    }
    static constexpr vec4 bodies[] = {
        {0.9f, 0.45f, 0.1f, 1}, {0.2f, 0.5f, 0.85f, 1}, {0.15f, 0.65f, 0.35f, 1}, {0.85f, 0.2f, 0.3f, 1}};
    const vec4 body = bodies[variant % 4];
    const float wheelR = 0.38f;
    s.box({lo.x, wheelR, lo.z}, {hi.x, hi.y, hi.z}, body);
    // A band of windows along the sides and the front that faces the runner.
    s.box({lo.x - 0.02f, hi.y - 1.0f, lo.z + 0.4f}, {hi.x + 0.02f, hi.y - 0.35f, hi.z - 0.4f}, kGlass);
    s.box({lo.x + 0.12f, hi.y - 1.1f, lo.z - 0.02f}, {hi.x - 0.12f, hi.y - 0.3f, lo.z + 0.02f}, kGlass);
    s.box({lo.x, wheelR, lo.z - 0.06f}, {hi.x, wheelR + 0.3f, lo.z}, kBlack);
    for (float x : {lo.x + 0.25f, hi.x - 0.25f}) {
        s.box({x - 0.15f, wheelR + 0.45f, lo.z - 0.04f}, {x + 0.15f, wheelR + 0.65f, lo.z}, kGlassLit);
    }
    s.box({lo.x + 0.2f, hi.y, lo.z + 0.3f}, {hi.x - 0.2f, hi.y + 0.06f, hi.z - 0.3f},
          body * 0.8f + vec4(0, 0, 0, 0.2f));
    for (float z : {lo.z + 0.9f, hi.z - 0.9f}) {
        for (float x : {lo.x + 0.05f, hi.x - 0.05f}) {
            s.part(*s.pieces().wheel, {x, wheelR, z}, {0, 0, 90}, {2 * wheelR, 0.3f, 2 * wheelR}, kBlack);
        }
    }
}

// A pool of glowing lava in a dark rim.
void lavaPool(Sketch& s, const Extent& e) {
    const vec3 lo = e.centre - e.size * 0.5f, hi = e.centre + e.size * 0.5f;
    const vec4 rim{0.2f, 0.12f, 0.1f, 1}, lava{1.0f, 0.42f, 0.05f, 1}, hot{1.0f, 0.85f, 0.2f, 1},
        crust{0.7f, 0.15f, 0.05f, 1};
    s.box({lo.x - 0.08f, 0, lo.z - 0.08f}, {hi.x + 0.08f, hi.y - 0.005f, hi.z + 0.08f}, rim);
    s.box({lo.x, 0, lo.z}, {hi.x, hi.y + 0.002f, hi.z}, lava);
    const int spots = std::max(2, static_cast<int>(e.size.z / 0.9f));
    for (int i = 0; i < spots; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(spots);
        const float z = lo.z + (hi.z - lo.z) * t;
        const float x = e.centre.x + ((i % 3) - 1) * 0.45f;
        s.box({x - 0.22f, hi.y, z - 0.18f}, {x + 0.22f, hi.y + 0.006f, z + 0.18f}, i % 2 ? hot : crust);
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

Extent extentOf(const SegmentTemplate::Piece& piece) {
    const float x = SegmentTemplate::laneX(piece.lane);
    float inset = 0, width = 1.7f, bottom = 0, top = 0;
    switch (piece.kind) {
    case Blocker::LowBarrier: inset = (SegmentTemplate::kRowDepth - 0.35f) / 2, top = 0.8f; break;
    case Blocker::HighBar: inset = (SegmentTemplate::kRowDepth - 0.3f) / 2, bottom = 0.45f, top = 1.3f; break;
    case Blocker::TallBlock: inset = 0.05f, top = 2.6f; break;
    case Blocker::Lava: inset = 0.05f, width = 1.8f, bottom = -0.05f, top = 0.02f; break;
    }
    const float z0 = pieceNear(piece, inset), z1 = pieceFar(piece, inset);
    return {{x, (bottom + top) / 2, (z0 + z1) / 2}, {width, top - bottom, z1 - z0}};
}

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
        const Extent e = extentOf(piece);
        switch (piece.kind) {
        case Blocker::LowBarrier: lowBarrier(s, e); break;
        case Blocker::HighBar: highBar(s, e); break;
        case Blocker::TallBlock: tallBlock(s, e, variant++ + static_cast<int>(segment.name.size())); break;
        case Blocker::Lava: lavaPool(s, e); break;
        }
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
