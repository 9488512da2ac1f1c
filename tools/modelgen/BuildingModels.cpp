#include "BuildingModels.h"

#include "StreetModels.h"

#include "engine/render/BlockSketch.h"
#include "engine/render/Primitives.h"
#include "game/look/StreetPieces.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>
#include <string>

namespace modelgen {

namespace {

namespace look = game::segment_look;
using Sketch = engine::BlockSketch;
using glm::vec3;
using glm::vec4;

constexpr vec4 kWhite{0.97f, 0.97f, 0.97f, 1};
constexpr vec4 kGlass{0.35f, 0.55f, 0.75f, 1};
constexpr vec4 kGlassLit{0.95f, 0.88f, 0.55f, 1};
constexpr vec4 kWood{0.45f, 0.28f, 0.15f, 1};
// Between the buildings of a row and at the segment's ends, where the next segment's row begins.
constexpr float kEndGap = 0.05f;

const Sketch::Blocks& blocks() {
    static const Sketch::Blocks all = Sketch::blocksOf(engine::primitives::box());
    return all;
}

// The facade pieces written beside the buildings (street/*), by name.
struct Pieces {
    const std::vector<NamedModel>& street;
    const engine::Mesh& operator()(const std::string& name) const {
        const auto it = std::find_if(street.begin(), street.end(), [&](const NamedModel& m) { return m.name == name; });
        if (it == street.end()) throw std::logic_error("no street piece " + name);
        return *it->model.nodes.front().mesh;
    }
};

// One building of a row, in facade terms: depth from the wall facing the street outwards.
struct Facade {
    int side; // -1 left, +1 right
    float z0; // along the street
    float z1;
    float front;        // |x| of the wall facing the street
    float nearGap;      // the body's inset from z0: a gap at the segment's near end
    float farGap;       // and from z1, at its far end
    float coveredAhead; // how high the building before covers its near end (it is as deep), else 0

    // The face of a box that looks at the street.
    unsigned streetFace() const { return side > 0 ? Sketch::kMinusX : Sketch::kPlusX; }
    // Every face of a box but the one that looks at the street: for marks flat on the wall.
    unsigned allButStreetFace() const { return Sketch::kAllFaces & ~streetFace(); }
};

// Where a building's parts go: all of them into the chunk where it begins, not cut at the chunks'
// ends, so that its walls are few and large surfaces.
float chunkOf(const Facade& f) { return f.z0 + 0.1f; }

// The world-bending shader curves per vertex, so a wall is cut where it runs longer than this: the
// straight piece then strays from the curve by less than the windows stand out from the wall.
constexpr float kLongestPiece = 5.6f;

void facadeBox(Sketch& s, const Facade& f, float depthFrom, float depthTo, float y0, float y1, float z0, float z1,
               vec4 colour, unsigned hidden = 0) {
    const float a = static_cast<float>(f.side) * (f.front + depthFrom),
                b = static_cast<float>(f.side) * (f.front + depthTo);
    const int pieces = std::max(1, static_cast<int>(std::ceil((z1 - z0) / kLongestPiece - 1e-3f)));
    const float length = (z1 - z0) / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        const vec3 lo{std::min(a, b), y0, z0 + length * static_cast<float>(i)}, hi{std::max(a, b), y1, lo.z + length};
        const unsigned faces = s.facesSeen(lo, hi) & ~hidden & (i > 0 ? ~unsigned{Sketch::kMinusZ} : ~0u);
        const glm::mat4 at = glm::scale(glm::translate(glm::mat4(1.0f), (lo + hi) * 0.5f), hi - lo);
        s.part(*blocks()[faces], at, colour, chunkOf(f));
    }
}

// The building's body: its near end left out as high as the building before covers it, its top
// where a roof covers it.
void body(Sketch& s, const Facade& f, float depth, float height, vec4 wall) {
    const float covered = std::min(f.coveredAhead, height);
    const float z0 = f.z0 + f.nearGap, z1 = f.z1 - f.farGap;
    if (covered > 0) {
        facadeBox(s, f, 0, depth, 0, covered, z0, z1, wall, Sketch::kPlusY | Sketch::kMinusZ);
    }
    if (covered < height) facadeBox(s, f, 0, depth, covered, height, z0, z1, wall, Sketch::kPlusY | Sketch::kMinusY);
}

// A model of the right-hand side's facade (StreetPieces.h), raised by `rise` and moved to `z` along
// the street, mirrored on the left.
void facadePiece(Sketch& s, const Facade& f, const engine::Mesh& mesh, float rise, float z) {
    glm::mat4 at = glm::translate(glm::mat4(1.0f), {0, rise, z});
    if (f.side < 0) at = glm::scale(at, {-1, 1, 1});
    s.part(mesh, at, vec4(1), chunkOf(f));
}

const look::WindowRow& windowRow(const std::string& type) {
    return *std::find_if(std::begin(look::kWindowRows), std::end(look::kWindowRows),
                         [&](const look::WindowRow& r) { return type == r.type; });
}

// A window with its frame, `y0` to `y1` high and `width` wide around `z`, flat on the wall: the far
// look of the window models (their faces towards the street only).
void flatWindow(Sketch& s, const Facade& f, float y0, float y1, float z, float width, vec4 glass) {
    constexpr float kFrame = 0.08f;
    facadeBox(s, f, -0.06f, 0.0f, y0 - kFrame, y1 + kFrame, z - width / 2 - kFrame, z + width / 2 + kFrame, kWhite,
              f.allButStreetFace());
    facadeBox(s, f, -0.08f, 0.0f, y0, y1, z - width / 2, z + width / 2, glass, f.allButStreetFace());
}

// The windows of a floor, every third one lit where the row has lit ones: near, the window models;
// far, flat on the wall.
void windowsRow(Sketch& near, Sketch& far, const Pieces& pieces, const Facade& f, const std::string& type, float y) {
    const look::WindowRow& row = windowRow(type);
    const engine::Mesh& plain = pieces("street/window-" + type);
    const engine::Mesh& lit = row.lit ? pieces("street/window-" + type + "-lit") : plain;
    const float length = f.z1 - f.z0;
    const int count = std::max(1, static_cast<int>(length / 1.6f));
    const float pitch = length / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float z = f.z0 + pitch * (static_cast<float>(i) + 0.5f);
        const bool shining = row.lit && i % 3 == 1;
        facadePiece(near, f, shining ? lit : plain, y - row.firstRow, z);
        flatWindow(far, f, y, y + row.height, z, row.width, shining ? kGlassLit : kGlass);
    }
}

// A door with its frame and step around `z`, flat on the wall.
void flatDoor(Sketch& s, const Facade& f, float z) {
    facadeBox(s, f, -0.06f, 0.0f, 0.18f, 2.1f, z - 0.6f, z + 0.6f, kWhite, f.allButStreetFace());
    facadeBox(s, f, -0.08f, 0.0f, 0.18f, 2.0f, z - 0.5f, z + 0.5f, kWood, f.allButStreetFace());
}

void house(Sketch& near, Sketch& far, const Pieces& pieces, const Facade& f, float height, vec4 wall) {
    const float depth = 5;
    const float mid = (f.z0 + f.z1) / 2;
    for (Sketch* s : {&near, &far}) body(*s, f, depth, height, wall);
    facadePiece(near, f, pieces("street/door"), 0, mid);
    for (float y = 2.6f; y + 1.2f < height - 0.2f; y += 2.2f) windowsRow(near, far, pieces, f, "house", y);
    // A ground-floor window either side of the door where there is room.
    if (f.z1 - f.z0 > 4) {
        for (float z : {f.z0 + 1.1f, f.z1 - 1.1f}) {
            facadePiece(near, f, pieces("street/window-ground"), 0, z);
            flatWindow(far, f, 0.9f, 1.9f, z, 0.9f, kGlass);
        }
    }
    flatDoor(far, f, mid);
    // A pitched roof, its slopes facing the street and the back, with a chimney.
    const vec4 roof{0.55f, 0.2f, 0.15f, 1};
    const float run = depth / 2 + 0.3f, rise = 1.6f;
    const float slope = std::sqrt(run * run + rise * rise), angle = glm::degrees(std::atan2(rise, run));
    const float sideSign = static_cast<float>(f.side);
    for (Sketch* s : {&near, &far}) {
        for (float half : {-1.0f, 1.0f}) {
            const float x = sideSign * (f.front + depth / 2 + half * run / 2);
            s->part(pieces("street/slab"), {x, height + rise / 2, mid}, {0, 0, -half * sideSign * angle},
                    {slope, 0.18f, f.z1 - f.z0 + 0.2f}, roof);
        }
        facadePiece(*s, f, pieces("street/chimney"), height - look::kModelRoof, f.z0 + (f.z1 - f.z0) * 0.3f);
    }
    // The eaves: the slab under the roof shows only at its ends and along the street.
    facadeBox(near, f, 0.1f, depth - 0.1f, height - 0.01f, height + 0.2f, f.z0 + 0.15f, f.z1 - 0.15f, wall * 0.9f,
              Sketch::kPlusY);
}

void shop(Sketch& near, Sketch& far, const Pieces& pieces, const Facade& f, float height, vec4 wall) {
    const float depth = 5;
    for (Sketch* s : {&near, &far}) body(*s, f, depth, height, wall);
    // The shop window over most of the ground floor, the door at one end.
    facadeBox(near, f, -0.06f, 0.02f, 0.4f, 2.3f, f.z0 + 0.4f, f.z1 - 1.7f, kWhite);
    facadeBox(near, f, -0.08f, 0.01f, 0.5f, 2.2f, f.z0 + 0.5f, f.z1 - 1.8f, kGlassLit);
    facadePiece(near, f, pieces("street/door"), 0, f.z1 - 0.95f);
    facadeBox(far, f, -0.06f, 0.0f, 0.4f, 2.3f, f.z0 + 0.4f, f.z1 - 1.7f, kWhite, f.allButStreetFace());
    facadeBox(far, f, -0.08f, 0.0f, 0.5f, 2.2f, f.z0 + 0.5f, f.z1 - 1.8f, kGlassLit, f.allButStreetFace());
    flatDoor(far, f, f.z1 - 0.95f);
    // A striped awning sloping down over the pavement, and a bright sign board above it.
    const vec4 awningA = wall.r > 0.6f ? vec4{0.15f, 0.45f, 0.8f, 1} : vec4{0.9f, 0.25f, 0.2f, 1};
    const int stripes = std::max(3, static_cast<int>((f.z1 - f.z0) / 0.7f));
    const float w = (f.z1 - f.z0 - 0.2f) / static_cast<float>(stripes);
    const float sideSign = static_cast<float>(f.side);
    const engine::Mesh& slab = pieces("street/slab");
    for (int i = 0; i < stripes; ++i) {
        const float z = f.z0 + 0.1f + w * (static_cast<float>(i) + 0.5f);
        for (Sketch* s : {&near, &far}) {
            s->part(slab, {sideSign * (f.front - 0.6f), 2.55f, z}, {0, 0, sideSign * 20}, {1.3f, 0.06f, w},
                    i % 2 ? kWhite : awningA);
        }
    }
    const vec4 signBoard{0.98f, 0.85f, 0.2f, 1};
    facadeBox(near, f, -0.12f, 0.0f, 2.9f, 3.5f, f.z0 + 0.6f, f.z1 - 0.6f, signBoard);
    facadeBox(near, f, -0.14f, -0.1f, 3.05f, 3.35f, f.z0 + 1.0f, f.z1 - 1.0f, {0.2f, 0.2f, 0.25f, 1});
    facadeBox(far, f, -0.12f, 0.0f, 2.9f, 3.5f, f.z0 + 0.6f, f.z1 - 0.6f, signBoard, Sketch::kPlusY);
    facadeBox(far, f, -0.14f, 0.0f, 3.05f, 3.35f, f.z0 + 1.0f, f.z1 - 1.0f, {0.2f, 0.2f, 0.25f, 1},
              f.allButStreetFace());
    for (float y = 4.1f; y + 1.1f < height - 0.3f; y += 2.2f) windowsRow(near, far, pieces, f, "shop", y);
    // A flat roof behind a parapet.
    for (Sketch* s : {&near, &far}) {
        facadeBox(*s, f, -0.05f, depth, height, height + 0.35f, f.z0 + f.nearGap, f.z1 - f.farGap,
                  wall * 0.8f + vec4(0, 0, 0, 0.2f));
    }
}

void tower(Sketch& near, Sketch& far, const Pieces& pieces, const Facade& f, float height, vec4 wall) {
    const float depth = 6;
    for (Sketch* s : {&near, &far}) body(*s, f, depth, height, wall);
    facadePiece(near, f, pieces("street/door"), 0, (f.z0 + f.z1) / 2);
    flatDoor(far, f, (f.z0 + f.z1) / 2);
    for (float y = 2.6f; y + 1.3f < height - 0.3f; y += 1.9f) windowsRow(near, far, pieces, f, "tower", y);
    // Floor bands between the window rows.
    for (float y = 2.3f; y < height - 0.5f; y += 1.9f) {
        facadeBox(near, f, -0.04f, 0.0f, y, y + 0.12f, f.z0 + f.nearGap, f.z1 - f.farGap,
                  wall * 0.8f + vec4(0, 0, 0, 0.2f));
        facadeBox(far, f, -0.04f, 0.0f, y, y + 0.12f, f.z0 + f.nearGap, f.z1 - f.farGap,
                  wall * 0.8f + vec4(0, 0, 0, 0.2f), f.allButStreetFace());
    }
    for (Sketch* s : {&near, &far}) {
        facadeBox(*s, f, -0.08f, depth, height, height + 0.4f, f.z0 + f.nearGap, f.z1 - f.farGap,
                  {0.35f, 0.35f, 0.4f, 1});
        facadePiece(*s, f, pieces("street/tank"), height - look::kModelRoof, (f.z0 + f.z1) / 2);
    }
}

float depthOf(const std::string& type) { return type == "tower" ? 6.0f : 5.0f; }

OutModel segmentModel(const game::SegmentTemplate& segment, const Pieces& pieces) {
    Sketch near(blocks(), look::kStreetView, look::kBuildingChunk),
        far(blocks(), look::kStreetView, look::kBuildingChunk);
    pavement(near, game::SegmentTemplate::kBuildingLength, true);
    pavement(far, game::SegmentTemplate::kBuildingLength, false);
    for (int side : {-1, 1}) {
        std::vector<const game::SegmentTemplate::Building*> row;
        for (const auto& b : segment.buildings) {
            if (b.side == side) row.push_back(&b);
        }
        float z = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const auto& b = *row[i];
            // Neighbours stand wall to wall: no wall of one is drawn hidden inside the other.
            const bool first = i == 0, last = i + 1 == row.size();
            const float covered = !first && depthOf(row[i - 1]->type) >= depthOf(b.type) ? row[i - 1]->height : 0.0f;
            const Facade f{side, z, z + b.width, look::kPavementEnd, first ? kEndGap : 0, last ? kEndGap : 0, covered};
            if (b.type == "house") {
                house(near, far, pieces, f, b.height, b.colour);
            } else if (b.type == "shop") {
                shop(near, far, pieces, f, b.height, b.colour);
            } else {
                tower(near, far, pieces, f, b.height, b.colour);
            }
            z += b.width;
        }
    }
    OutModel model;
    model.materials.push_back({"Buildings", vec4(1), "", false});
    for (const auto& [stem, sketch] : {std::pair{look::kNearChunk, &near}, std::pair{look::kFarChunk, &far}}) {
        for (const auto& [index, mesh] : sketch->indexedChunks()) {
            model.nodes.push_back(
                {std::string(stem) + std::to_string(index), -1, vec3(0), glm::quat(1, 0, 0, 0), vec3(1), mesh, 0});
        }
    }
    return model;
}

} // namespace

std::vector<NamedModel> buildingModels(const game::SegmentLibrary& segments, const std::vector<NamedModel>& street) {
    const Pieces pieces{street};
    std::vector<NamedModel> models;
    for (const std::string& name : segments.buildings()) {
        models.push_back({std::string(look::kBuildingModels) + name, segmentModel(*segments.find(name), pieces)});
    }
    return models;
}

} // namespace modelgen
