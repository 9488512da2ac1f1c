#include "StreetModels.h"

#include "engine/render/BlockSketch.h"
#include "engine/render/Primitives.h"
#include "game/look/StreetPieces.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace modelgen {

namespace {

namespace primitives = engine::primitives;
using game::segment_look::Extent;
using Blocker = game::SegmentTemplate::Blocker;
using glm::vec3;
using glm::vec4;

constexpr vec4 kWhite{0.97f, 0.97f, 0.97f, 1};
constexpr vec4 kRed{0.86f, 0.13f, 0.1f, 1};
constexpr vec4 kYellow{0.98f, 0.8f, 0.1f, 1};
constexpr vec4 kBlack{0.1f, 0.1f, 0.12f, 1};
constexpr vec4 kMetal{0.45f, 0.47f, 0.5f, 1};
constexpr vec4 kGlass{0.35f, 0.55f, 0.75f, 1};
constexpr vec4 kGlassLit{0.95f, 0.88f, 0.55f, 1};

const engine::BlockSketch::Blocks& blocks() {
    static const engine::BlockSketch::Blocks all = engine::BlockSketch::blocksOf(primitives::box());
    return all;
}

const engine::Mesh& wheelMesh() {
    static const engine::Mesh mesh = primitives::cylinder(0.5f, 1, 12);
    return mesh;
}

const engine::Mesh& globeMesh() {
    static const engine::Mesh mesh = primitives::sphere(0.5f, 6, 10);
    return mesh;
}

class Piece {
public:
    Piece() : sketch_(blocks(), game::segment_look::kStreetView) {}
    engine::BlockSketch& operator*() { return sketch_; }
    engine::BlockSketch* operator->() { return &sketch_; }
    OutModel done(std::string name) const {
        return OutModel::single(std::move(name), std::make_shared<engine::Mesh>(sketch_.whole()));
    }

private:
    engine::BlockSketch sketch_;
};

vec3 low(const Extent& e) { return e.centre - e.size * 0.5f; }
vec3 high(const Extent& e) { return e.centre + e.size * 0.5f; }

// A hurdle: striped board on two feet; clearly something to jump.
OutModel hurdle() {
    const Extent e = game::segment_look::modelExtentOf(Blocker::LowBarrier);
    const vec3 lo = low(e), hi = high(e);
    Piece s;
    for (float x : {lo.x + 0.12f, hi.x - 0.12f}) {
        s->box({x - 0.07f, 0, lo.z - 0.15f}, {x + 0.07f, hi.y - 0.05f, hi.z + 0.15f}, kMetal);
        s->box({x - 0.1f, 0, lo.z - 0.25f}, {x + 0.1f, 0.06f, hi.z + 0.25f}, kMetal);
    }
    const int stripes = 5;
    const float w = (hi.x - lo.x) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float x = lo.x + w * static_cast<float>(i);
        s->box({x, hi.y - 0.42f, lo.z + 0.05f}, {x + w, hi.y, hi.z - 0.05f}, i % 2 ? kWhite : kRed);
    }
    s->box({lo.x, hi.y - 0.6f, lo.z + 0.1f}, {hi.x, hi.y - 0.5f, hi.z - 0.1f}, kRed);
    return s.done("Hurdle");
}

// A hanging board on tall posts with a lamp on top: the space to get through is underneath.
OutModel highBar() {
    const Extent e = game::segment_look::modelExtentOf(Blocker::HighBar);
    const vec3 lo = low(e), hi = high(e);
    Piece s;
    const float top = hi.y + 0.25f;
    for (float x : {lo.x - 0.02f, hi.x + 0.02f}) {
        s->box({x - 0.08f, 0, e.centre.z - 0.08f}, {x + 0.08f, top, e.centre.z + 0.08f}, kYellow);
        s->box({x - 0.16f, 0, e.centre.z - 0.16f}, {x + 0.16f, 0.08f, e.centre.z + 0.16f}, kBlack);
    }
    s->box({lo.x - 0.1f, top - 0.1f, e.centre.z - 0.08f}, {hi.x + 0.1f, top, e.centre.z + 0.08f}, kYellow);
    // Black and yellow chevrons, so the board's lower edge stands out against the street.
    const int stripes = 6;
    const float w = (hi.x - lo.x) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float x = lo.x + w * static_cast<float>(i);
        s->box({x, lo.y, lo.z}, {x + w, hi.y, hi.z}, i % 2 ? kBlack : kYellow);
    }
    s->part(globeMesh(), {e.centre.x, top + 0.12f, e.centre.z}, vec3(0), vec3(0.26f), kRed);
    return s.done("HighBar");
}

// A tall block one row deep: two stacked crates.
OutModel crates() {
    const Extent e = game::segment_look::modelExtentOf(Blocker::TallBlock);
    const vec3 lo = low(e), hi = high(e);
    const vec4 crate{0.72f, 0.5f, 0.26f, 1}, plank{0.55f, 0.36f, 0.18f, 1};
    Piece s;
    const float mid = lo.y + (hi.y - lo.y) * 0.5f;
    for (const auto& [bottom, top] : {std::pair{lo.y, mid - 0.02f}, std::pair{mid, hi.y}}) {
        s->box({lo.x, bottom, lo.z}, {hi.x, top, hi.z}, crate);
        s->box({lo.x - 0.02f, bottom + 0.1f, lo.z - 0.02f}, {hi.x + 0.02f, bottom + 0.22f, hi.z + 0.02f}, plank);
        s->box({lo.x - 0.02f, top - 0.22f, lo.z - 0.02f}, {hi.x + 0.02f, top - 0.1f, hi.z + 0.02f}, plank);
    }
    return s.done("Crates");
}

// A bus or van in three sections along z (see StreetPieces.h): the front with the windscreen, the
// lights and the front wheels, a middle, and the rear with the rear wheels.
enum class Section { Front, Middle, Rear };

OutModel bus(int variant, Section section) {
    static constexpr vec4 bodies[] = {
        {0.9f, 0.45f, 0.1f, 1}, {0.2f, 0.5f, 0.85f, 1}, {0.15f, 0.65f, 0.35f, 1}, {0.85f, 0.2f, 0.3f, 1}};
    const vec4 body = bodies[variant % 4];
    const Extent e = game::segment_look::modelExtentOf(Blocker::TallBlock);
    constexpr float kEnd = game::segment_look::kBusEndLength;
    // The section's own z range, and where the whole bus would start and end seen from it.
    float z0 = 0, z1 = kEnd;
    if (section == Section::Middle) z0 = 0, z1 = 1;
    if (section == Section::Rear) z0 = -kEnd, z1 = 0;
    const float busStart = section == Section::Front ? 0.0f : -1e3f, busEnd = section == Section::Rear ? 0.0f : 1e3f;
    const float xLo = low(e).x, xHi = high(e).x, top = high(e).y;
    const float wheelR = 0.38f;
    auto along = [&](float from, float to) { return std::pair{std::max(from, z0), std::min(to, z1)}; };
    Piece s;
    auto box = [&](float x0, float y0, float from, float x1, float y1, float to, vec4 colour, unsigned hidden = 0) {
        const auto [a, b] = along(from, to);
        if (b > a) s->box({x0, y0, a}, {x1, y1, b}, colour, hidden);
    };
    using Face = engine::BlockSketch::Face;
    // A band of windows along the sides, and the body below it, above it and at its ends; the body's
    // walls behind the band and the faces where its pieces meet are left out (covered, they would
    // still cost the rasteriser).
    const float bandLow = top - 1.0f, bandHigh = top - 0.35f, bandInset = 0.4f;
    box(xLo, wheelR, busStart, xHi, bandLow, busEnd, body, Face::kPlusY);
    box(xLo, bandHigh, busStart, xHi, top, busEnd, body, Face::kMinusY);
    box(xLo, bandLow, busStart, xHi, bandHigh, busStart + bandInset, body, Face::kPlusY | Face::kMinusY);
    box(xLo, bandLow, busEnd - bandInset, xHi, bandHigh, busEnd, body, Face::kPlusY | Face::kMinusY);
    box(xLo - 0.02f, bandLow, busStart + bandInset, xLo + 0.01f, bandHigh, busEnd - bandInset, kGlass, Face::kPlusX);
    box(xHi - 0.01f, bandLow, busStart + bandInset, xHi + 0.02f, bandHigh, busEnd - bandInset, kGlass, Face::kMinusX);
    box(xLo + 0.2f, top, busStart + 0.3f, xHi - 0.2f, top + 0.06f, busEnd - 0.3f, body * 0.8f + vec4(0, 0, 0, 0.2f));
    if (section == Section::Front) {
        s->box({xLo + 0.12f, top - 1.1f, -0.02f}, {xHi - 0.12f, top - 0.3f, 0.02f}, kGlass);
        s->box({xLo, wheelR, -0.06f}, {xHi, wheelR + 0.3f, 0}, kBlack);
        for (float x : {xLo + 0.25f, xHi - 0.25f}) {
            s->box({x - 0.15f, wheelR + 0.45f, -0.04f}, {x + 0.15f, wheelR + 0.65f, 0}, kGlassLit);
        }
    }
    if (section != Section::Middle) {
        const float z = section == Section::Front ? 0.9f : -0.9f;
        for (float x : {xLo + 0.05f, xHi - 0.05f}) {
            s->part(wheelMesh(), {x, wheelR, z}, {0, 0, 90}, {2 * wheelR, 0.3f, 2 * wheelR}, kBlack);
        }
    }
    static constexpr const char* names[] = {"BusFront", "BusMiddle", "BusRear"};
    return s.done(names[static_cast<int>(section)]);
}

// The lava pool: a dark rim and the glowing pool, one unit long around z = 0 to be stretched, and
// spots floating on it.
const vec4 kLava{1.0f, 0.42f, 0.05f, 1}, kRim{0.2f, 0.12f, 0.1f, 1};

OutModel lavaLayer(bool rim) {
    const Extent e = game::segment_look::modelExtentOf(Blocker::Lava);
    const float top = high(e).y;
    Piece s;
    if (rim) {
        s->box({low(e).x - game::segment_look::kLavaRim, 0, -0.5f},
               {high(e).x + game::segment_look::kLavaRim, top - 0.005f, 0.5f}, kRim);
    } else {
        s->box({low(e).x, 0, -0.5f}, {high(e).x, top + 0.002f, 0.5f}, kLava);
    }
    return s.done(rim ? "LavaRim" : "Lava");
}

OutModel lavaSpot(vec4 colour) {
    const float top = high(game::segment_look::modelExtentOf(Blocker::Lava)).y;
    Piece s;
    s->box({-0.22f, top, -0.18f}, {0.22f, top + 0.006f, 0.18f}, colour);
    return s.done("LavaSpot");
}

// --- the road, the floor segment's apron and the pavement, cut into chunks ---

constexpr float kStreetHalfWidth = 3;
constexpr float kKerbWidth = 0.35f;
constexpr float kKerbHeight = 0.18f;
constexpr float kPavementEnd = game::segment_look::kPavementEnd;

constexpr vec4 kAsphalt{0.33f, 0.34f, 0.37f, 1};
constexpr vec4 kLaneMark{0.95f, 0.95f, 0.9f, 1};
constexpr vec4 kKerb{0.72f, 0.72f, 0.7f, 1};
constexpr vec4 kKerbEdge{0.55f, 0.55f, 0.53f, 1};
constexpr vec4 kPavement{0.8f, 0.77f, 0.7f, 1};
constexpr vec4 kPavementJoint{0.68f, 0.65f, 0.6f, 1};
constexpr vec4 kWood{0.45f, 0.28f, 0.15f, 1};

const engine::Mesh& tileMesh() {
    static const engine::Mesh mesh = primitives::plane(1, 1, 3, 3);
    return mesh;
}

// Far off the bend of a chunk's length is a few pixels: two rows along it and one across do.
const engine::Mesh& farTileMesh() {
    static const engine::Mesh mesh = primitives::plane(1, 1, 1, 2);
    return mesh;
}

// `far`: the look from game::segment_look::kFarFrom on, without the kerb stones' joints.
void asphalt(engine::BlockSketch& s, float length, bool far) {
    // Subdivided, so the world-bending shader curves it smoothly.
    // One piece per chunk, three rows each.
    const float chunk = s.chunkLength();
    for (float z = 0; z < length - 1e-3f; z += chunk) {
        const float end = std::min(length, z + chunk);
        s.part(far ? farTileMesh() : tileMesh(), {0, 0, (z + end) / 2}, vec3(0), {2 * kStreetHalfWidth, 1, end - z},
               kAsphalt);
    }
    // No slab under the tiles, nor an edge at the near end: the segment before covers both, and once
    // it has gone this one's apron does (see below); hidden, they would still cost the rasteriser.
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
        // From the road's level up: below it the kerb's side would lie hidden under the road.
        s.box({std::min(inner, outer), 0, 0}, {std::max(inner, outer), kKerbHeight, length}, kKerb);
        if (far) continue;
        // A darker joint every metre or so along the kerb stones.
        for (int i = 1; i < 8; ++i) {
            const float z = length * static_cast<float>(i) / 8;
            s.box({std::min(inner, outer) - 0.01f, 0, z - 0.03f},
                  {std::max(inner, outer) + 0.01f, kKerbHeight + 0.005f, z + 0.03f}, kKerbEdge);
        }
    }
}

// The floor segment also covers the ground behind it, a little lower, so the camera behind the
// runner at the start of the run sees street and pavement rather than the void.
void apron(engine::BlockSketch& s) {
    constexpr float kLength = 14;
    s.box({-kStreetHalfWidth, -0.5f, -kLength}, {kStreetHalfWidth, -0.004f, 0}, kAsphalt);
    for (float side : {-1.0f, 1.0f}) {
        const float a = side * kStreetHalfWidth, b = side * (kPavementEnd + 6);
        s.box({std::min(a, b), -0.5f, -kLength}, {std::max(a, b), kKerbHeight - 0.02f, 0}, kPavement);
    }
}

} // namespace

void pavement(engine::BlockSketch& s, float length, bool joints) {
    for (float side : {-1.0f, 1.0f}) {
        const float a = side * (kStreetHalfWidth + kKerbWidth), b = side * kPavementEnd;
        s.box({std::min(a, b), -0.5f, 0}, {std::max(a, b), kKerbHeight - 0.01f, length}, kPavement);
        for (int i = 1; i < 8 && joints; ++i) {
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

namespace {

// The chunks drawn by `draw` ("ChunkN"), and by `drawFar` where there is a far look ("FarN").
OutModel chunked(const char* name, float chunkLength, const std::function<void(engine::BlockSketch&)>& draw,
                 const std::function<void(engine::BlockSketch&)>& drawFar = {}) {
    OutModel model;
    model.materials.push_back({name, vec4(1), "", false});
    auto add = [&](const std::function<void(engine::BlockSketch&)>& drawn, std::string_view stem) {
        engine::BlockSketch s(blocks(), game::segment_look::kStreetView, chunkLength);
        drawn(s);
        for (const auto& [index, mesh] : s.indexedChunks()) {
            model.nodes.push_back(
                {std::string(stem) + std::to_string(index), -1, vec3(0), glm::quat(1, 0, 0, 0), vec3(1), mesh, 0});
        }
    };
    add(draw, game::segment_look::kNearChunk);
    if (drawFar) add(drawFar, game::segment_look::kFarChunk);
    return model;
}

// --- what the buildings' fronts are made of, on the right-hand side ---

// A box given in facade terms: depth measured from the street-facing wall outwards, z along it.
void facadeBox(engine::BlockSketch& s, float depthFrom, float depthTo, float y0, float y1, float z0, float z1,
               vec4 colour) {
    s.box({kPavementEnd + depthFrom, y0, z0}, {kPavementEnd + depthTo, y1, z1}, colour);
}

OutModel facadePiece(const char* name, const std::function<void(engine::BlockSketch&)>& draw) {
    Piece s;
    draw(*s);
    return s.done(name);
}

OutModel window(const game::segment_look::WindowRow& row, bool lit) {
    return facadePiece("Window", [&](engine::BlockSketch& s) {
        const float y = row.firstRow, h = row.height, w = row.width;
        facadeBox(s, -0.06f, 0.02f, y - 0.08f, y + h + 0.08f, -w / 2 - 0.08f, w / 2 + 0.08f, kWhite);
        facadeBox(s, -0.08f, 0.01f, y, y + h, -w / 2, w / 2, lit ? kGlassLit : kGlass);
    });
}

std::shared_ptr<engine::Mesh> shared(engine::Mesh mesh) { return std::make_shared<engine::Mesh>(std::move(mesh)); }

} // namespace

std::vector<NamedModel> streetModels() {
    std::vector<NamedModel> models = {
        // The unit block, cut by its faces into the 64 blocks of BlockSketch when read.
        {"street/block", OutModel::single("Block", shared(primitives::box()))},
        // Subdivided, so that the world-bending shader curves the asphalt smoothly.
        {"street/tile", OutModel::single("Tile", shared(primitives::plane(1, 1, 3, 3)))},
        {"street/wheel", OutModel::single("Wheel", shared(wheelMesh()))},
        {"street/globe", OutModel::single("Globe", shared(globeMesh()))},
        {"street/slab", OutModel::single("Slab", shared(primitives::box()))},
        {"street/road", chunked(
                            "Road", game::segment_look::kObstacleChunk,
                            [](engine::BlockSketch& s) { asphalt(s, game::SegmentTemplate::kObstacleLength, false); },
                            [](engine::BlockSketch& s) { asphalt(s, game::SegmentTemplate::kObstacleLength, true); })},
        {"street/floor-apron", chunked("Apron", game::segment_look::kObstacleChunk, apron)},
        {"street/pavement",
         chunked("Pavement", game::segment_look::kBuildingChunk,
                 [](engine::BlockSketch& s) { pavement(s, game::SegmentTemplate::kBuildingLength, true); })},
        {"street/door", facadePiece("Door",
                                    [](engine::BlockSketch& s) {
                                        facadeBox(s, -0.06f, 0.02f, 0.18f, 2.1f, -0.6f, 0.6f, kWhite);
                                        facadeBox(s, -0.08f, 0.01f, 0.18f, 2.0f, -0.5f, 0.5f, kWood);
                                        facadeBox(s, -0.4f, 0.0f, 0.0f, 0.18f, -0.7f, 0.7f, kPavementJoint);
                                    })},
        // A house's ground-floor window beside its door.
        {"street/window-ground", facadePiece("Window",
                                             [](engine::BlockSketch& s) {
                                                 facadeBox(s, -0.06f, 0.02f, 0.8f, 2.0f, -0.55f, 0.55f, kWhite);
                                                 facadeBox(s, -0.08f, 0.01f, 0.9f, 1.9f, -0.45f, 0.45f, kGlass);
                                             })},
        // A house's chimney, three fifths back on its five-deep roof that rises 1.6.
        {"street/chimney",
         facadePiece("Chimney",
                     [](engine::BlockSketch& s) {
                         const float roof = game::segment_look::kModelRoof;
                         facadeBox(s, 3.0f, 3.5f, roof, roof + 2.2f, -0.25f, 0.25f, {0.5f, 0.3f, 0.25f, 1});
                     })},
        // A tower's water tank on its six-deep roof.
        {"street/tank",
         facadePiece("Tank",
                     [](engine::BlockSketch& s) {
                         const float roof = game::segment_look::kModelRoof;
                         facadeBox(s, 2.4f, 3.8f, roof + 0.4f, roof + 1.9f, -0.7f, 0.7f, {0.5f, 0.38f, 0.3f, 1});
                     })},
        {"street/hurdle", hurdle()},
        {"street/high-bar", highBar()},
        {"street/crates", crates()},
        {"street/lava-rim", lavaLayer(true)},
        {"street/lava", lavaLayer(false)},
        {"street/lava-hot", lavaSpot({1.0f, 0.85f, 0.2f, 1})},
        {"street/lava-crust", lavaSpot({0.7f, 0.15f, 0.05f, 1})},
    };
    for (const auto& row : game::segment_look::kWindowRows) {
        models.push_back({"street/window-" + std::string(row.type), window(row, false)});
        if (row.lit) models.push_back({"street/window-" + std::string(row.type) + "-lit", window(row, true)});
    }
    for (int variant = 0; variant < game::segment_look::kBusColours; ++variant) {
        const std::string stem = "street/bus-" + std::to_string(variant);
        models.push_back({stem + "-front", bus(variant, Section::Front)});
        models.push_back({stem + "-middle", bus(variant, Section::Middle)});
        models.push_back({stem + "-rear", bus(variant, Section::Rear)});
    }
    return models;
}

} // namespace modelgen
