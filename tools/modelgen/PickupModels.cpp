/*
 * Builds the pickups' meshes in code and hands them out by name. Each model function places
 * scaled, turned and coloured solids through a Parts object, whose done() returns them merged.
 * pickupMesh runs the function the table holds for a name; pickupFarMesh mostly runs it twice,
 * with farLook raised and then lowered, and keeps the far mesh only if it saves enough triangles.
 * The flag is read deep inside, by sidesOf, heartOutline and Parts, so it must be set before a
 * model function starts. Flag and cached solids are plain shared state, so models have to be made
 * one at a time.
 */
#include "PickupModels.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Primitives.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace modelgen {

namespace {

namespace primitives = engine::primitives;
using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float kPi = std::numbers::pi_v<float>;

// --- colours ---
constexpr vec4 kGold{1.0f, 0.8f, 0.15f, 1}, kDarkGold{0.85f, 0.6f, 0.08f, 1};
constexpr vec4 kSteel{0.78f, 0.8f, 0.85f, 1}, kDarkSteel{0.45f, 0.47f, 0.52f, 1};
constexpr vec4 kWood{0.62f, 0.4f, 0.2f, 1}, kDarkWood{0.42f, 0.26f, 0.12f, 1}, kPaleWood{0.9f, 0.75f, 0.5f, 1};
constexpr vec4 kBlack{0.1f, 0.1f, 0.12f, 1}, kWhite{0.97f, 0.97f, 0.95f, 1};
constexpr vec4 kRed{0.9f, 0.15f, 0.15f, 1}, kGreen{0.2f, 0.7f, 0.25f, 1}, kDarkGreen{0.08f, 0.38f, 0.12f, 1};
constexpr vec4 kPink{1.0f, 0.62f, 0.7f, 1}, kOrange{1.0f, 0.55f, 0.1f, 1}, kYellow{1.0f, 0.88f, 0.2f, 1};

// Unit solids, shared by every model.
const engine::Mesh& unitBox() {
    // Parts passes a part's full size as its scale, which holds only while this box has edges of
    // 1.
    static const engine::Mesh mesh = primitives::box();
    return mesh;
}
const engine::Mesh& unitBall(bool far) {
    // Both have radius 0.5, so a scale of 0.4 gives a ball 0.4 across in either look. The coarse
    // one halves both subdivision counts, leaving roughly a quarter of the triangles.
    static const engine::Mesh near = primitives::sphere(0.5f, 10, 16), coarse = primitives::sphere(0.5f, 5, 8);
    return far ? coarse : near;
}
const engine::Mesh& unitRod(int sides) {
    // One mesh per side count, made on first use. A std::map does not move its elements when it
    // grows, so references returned earlier stay valid; a container that relocates would break
    // them.
    static std::map<int, engine::Mesh> meshes;
    auto it = meshes.find(sides);
    if (it == meshes.end()) it = meshes.emplace(sides, primitives::cylinder(0.5f, 1.0f, sides)).first;
    return it->second;
}

// Whether the models being made are far looks: round parts with fewer sides (what is round keeps
// at least eight, so that it still reads as round; what has six sides or fewer keeps its shape),
// and parts too small to cover a pixel from kPickupFarFrom on left out.
bool farLook = false;
// In the far look 20 sides become 10, while 14, 12 and 10 all become 8. A count of 6 or 4 passes
// unchanged.
int sidesOf(int sides) { return farLook && sides > 8 ? std::max(8, sides / 2) : sides; }
constexpr float kSmallestFarPart = 0.08f;

// A cone along y: base of diameter 1 at y = -0.5, tip at +0.5.
engine::Mesh cone(int sides) {
    engine::Mesh mesh;
    const float slope = 0.5f; // base radius over height, for the side normals
    // Runs to sides inclusive: the last step repeats the first position, so the triangles below
    // can reach two vertices ahead without wrapping round. Step s puts its base vertex at index 2s
    // and its tip vertex at 2s + 1.
    for (int s = 0; s <= sides; ++s) {
        const float a = static_cast<float>(s) / sides * 2 * kPi;
        const vec3 around(std::sin(a), 0, std::cos(a));
        // Perpendicular to the slanted side: for every 1 outwards it rises by radius over height,
        // here 0.5.
        const vec3 normal = glm::normalize(vec3(around.x, slope, around.z));
        mesh.vertices.push_back({vec3(around.x * 0.5f, -0.5f, around.z * 0.5f), normal, vec2(0)});
        // The tip is repeated at each step because its normal differs from side to side.
        mesh.vertices.push_back({vec3(0, 0.5f, 0), normal, vec2(0)});
    }
    // Read before the push, so it is the index the centre is about to get: 2 * (sides + 1), which
    // is 30 for 14 sides.
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({vec3(0, -0.5f, 0), vec3(0, -1, 0), vec2(0)});
    for (int s = 0; s < sides; ++s) {
        const auto base = static_cast<std::uint32_t>(2 * s);
        // Counter-clockwise seen from outside, as the angle runs from +z towards +x.
        mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1});
        // The order of the two rim vertices is swapped against the side triangle, so that this one
        // faces down.
        mesh.indices.insert(mesh.indices.end(), {centre, base + 2, base});
    }
    for (int s = 0; s <= sides; ++s) {
        const auto i = static_cast<std::uint32_t>(2 * s);
        mesh.vertices.push_back({mesh.vertices[i].position, vec3(0, -1, 0), vec2(0)});
    }
    return mesh;
}
const engine::Mesh& unitCone(int sides) {
    // Kept per side count for the same reason as in unitRod: the references must outlive later
    // insertions.
    static std::map<int, engine::Mesh> meshes;
    auto it = meshes.find(sides);
    if (it == meshes.end()) it = meshes.emplace(sides, cone(sides)).first;
    return it->second;
}

// A flat shape: the outline (counter-clockwise, seen from +z, every point visible from the origin)
// extruded along z by 1, centred on z = 0.
engine::Mesh extruded(std::span<const vec2> outline) {
    engine::Mesh mesh;
    // An outline of n points gives 4n triangles, 2n for the two faces and 2n for the rim: 192 for
    // 48 points. An empty outline gives none, and the % n below is then never reached.
    const auto n = static_cast<std::uint32_t>(outline.size());
    auto add = [&mesh](vec3 p, vec3 normal) {
        mesh.vertices.push_back({p, normal, vec2(0)});
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    };
    // Each face is a fan around a centre vertex on the z axis, which is why every outline point
    // must be visible from the origin.
    for (float side : {-0.5f, 0.5f}) {
        const vec3 normal(0, 0, side < 0 ? -1 : 1);
        const std::uint32_t centre = add(vec3(0, 0, side), normal);
        for (const vec2& p : outline) add(vec3(p, side), normal);
        for (std::uint32_t i = 0; i < n; ++i) {
            // The outline's points follow their centre directly, hence the + 1; the modulo joins
            // the last point back to the first.
            const std::uint32_t a = centre + 1 + i, b = centre + 1 + (i + 1) % n;
            // The back-to-front face needs the opposite winding: an outline counter-clockwise from
            // +z is clockwise from -z.
            if (side < 0) {
                mesh.indices.insert(mesh.indices.end(), {centre, b, a});
            } else {
                mesh.indices.insert(mesh.indices.end(), {centre, a, b});
            }
        }
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        const vec2 a = outline[i], b = outline[(i + 1) % n];
        // The edge turned a quarter clockwise, which points outwards for a counter-clockwise
        // outline: from (0.5, -0.5) to (0.5, 0.5) it gives (1, 0). Neighbouring points must
        // differ, or a zero vector would be normalized.
        const vec3 normal = glm::normalize(vec3(b.y - a.y, a.x - b.x, 0));
        // Each edge gets four vertices of its own, since sharing them with the faces or the next
        // edge would mean sharing normals and lose the hard edges.
        const std::uint32_t af = add(vec3(a, -0.5f), normal), bf = add(vec3(b, -0.5f), normal);
        const std::uint32_t bb = add(vec3(b, 0.5f), normal), ab = add(vec3(a, 0.5f), normal);
        mesh.indices.insert(mesh.indices.end(), {af, bf, bb, af, bb, ab});
    }
    return mesh;
}

std::vector<vec2> starOutline(float outer, float inner) {
    std::vector<vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Even points are the five tips, odd ones the notches between them, 36 degrees apart.
        const float r = i % 2 == 0 ? outer : inner;
        const float a = static_cast<float>(i) * kPi / 5;
        // The first point is at the top, and the minus sign sends the next towards -x, giving the
        // counter-clockwise order extruded() needs.
        points.push_back({-r * std::sin(a), r * std::cos(a)});
    }
    return points;
}

std::vector<vec2> heartOutline() {
    std::vector<vec2> points;
    // The side count of a flat shape does not pass through sidesOf, so the far look is handled
    // here: 24 points give half the triangles.
    const int count = farLook ? 24 : 48;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count) * 2 * kPi;
        // The sine is negative for half of the turn; pow accepts that because the exponent is a
        // whole number.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Dividing by 34 puts the lower tip at -17 / 34 = -0.5 and makes the heart 32 / 34, about
        // 0.94, wide. The notch at t = 0 lies at 5 / 34, still above the origin, so the fan in
        // extruded() works. Negating x makes the order counter-clockwise.
        points.push_back(vec2(-x, y) / 34.0f);
    }
    return points;
}

// The parts of one model, merged into one mesh. Sizes are full extents; turns are Euler degrees.
class Parts {
public:
    Parts& box(vec3 at, vec3 size, vec4 color, vec3 turn = vec3(0)) { return add(unitBox(), at, turn, size, color); }
    Parts& ball(vec3 at, vec3 size, vec4 color, vec3 turn = vec3(0)) {
        return add(unitBall(farLook), at, turn, size, color);
    }
    Parts& ball(vec3 at, float diameter, vec4 color) { return ball(at, vec3(diameter), color); }
    // Along y before turning.
    Parts& rod(vec3 at, float diameter, float length, vec4 color, vec3 turn = vec3(0), int sides = 14) {
        // x and z share the diameter, so the cross-section stays round; the turn is applied to a
        // rod that is already at its full size.
        return add(unitRod(sidesOf(sides)), at, turn, {diameter, length, diameter}, color);
    }
    // Tip towards +y before turning.
    Parts& cone(vec3 at, float diameter, float length, vec4 color, vec3 turn = vec3(0), int sides = 14) {
        return add(unitCone(sidesOf(sides)), at, turn, {diameter, length, diameter}, color);
    }
    // A flat shape facing -z.
    Parts& flat(std::span<const vec2> outline, vec3 at, vec3 scale, vec4 color, vec3 turn = vec3(0)) {
        // The scale multiplies the outline's own extents, so it equals the size only for an
        // outline 1 across. The extrusion is 1 deep, so scale.z is the thickness. The shape is
        // built anew at each call, unlike the unit solids.
        return add(extruded(outline), at, turn, scale, color);
    }
    // A disc facing -z.
    Parts& disc(vec3 at, float diameter, float thickness, vec4 color, int sides = 20) {
        // A quarter turn about x lays the rod's y axis along z, so the thickness runs front to
        // back.
        return rod(at, diameter, thickness, color, {90, 0, 0}, sides);
    }
    // Boxes along an arc in the x-y plane, from angle `from` to `to` (degrees, 0 = +y, counting to +x).
    Parts& arc(vec3 centre, float radius, float from, float to, int pieces, vec3 pieceSize, vec4 color) {
        for (int i = 0; i < pieces; ++i) {
            // Pieces sit at the middle of equal steps, so none is centred on an end: from -80 to
            // 80 in 9 pieces the step is about 17.8 degrees and the first centre is near -71.
            const float a = glm::radians(from + (to - from) * (static_cast<float>(i) + 0.5f) / pieces);
            const vec3 at = centre + radius * vec3(std::sin(a), std::cos(a), 0);
            // Turned back by its angle, a piece has x along the arc and y along the radius.
            // Neighbours meet at the middle radius once x reaches the step length: the basket's
            // handle steps 0.36 * 0.31, about 0.112, and its pieces are 0.13 long.
            box(at, pieceSize, color, {0, 0, -glm::degrees(a)});
        }
        return *this;
    }
    std::shared_ptr<engine::Mesh> done() const { return builder_.buildShared(); }

private:
    Parts& add(const engine::Mesh& part, vec3 at, vec3 turn, vec3 scale, vec4 color) {
        // The largest extent decides, so a thin but long part stays: the cake's candle is 0.06
        // across but 0.3 long. The test is strict, so a part of exactly 0.08 stays as well.
        // Returning *this keeps the chain going.
        if (farLook && std::max({scale.x, scale.y, scale.z}) < kSmallestFarPart) return *this;
        builder_.add(part, at, turn, scale, color);
        return *this;
    }
    engine::MeshBuilder builder_;
};

// --- the models (front towards -z; x grows to the viewer's left) ---

std::shared_ptr<engine::Mesh> coin() {
    // Each inner layer is 0.03 thicker than the one around it and so stands out by 0.015 on both
    // faces; at equal depth the surfaces would coincide and flicker.
    return Parts()
        // Twelve sides read as round at a coin's size, and a street shows dozens of coins at once.
        .disc({0, 0.6f, 0}, 0.7f, 0.1f, kGold, 12)
        .disc({0, 0.6f, 0}, 0.5f, 0.13f, kDarkGold, 12)
        .box({0, 0.6f, 0}, {0.08f, 0.3f, 0.16f}, kGold)
        .done();
}

// Far off: the two discs with fewer sides and no stamp, the same size and colours.
std::shared_ptr<engine::Mesh> farCoin() {
    // The 8 sides are written out because pickupFarMesh calls this without raising farLook.
    return Parts().disc({0, 0.6f, 0}, 0.7f, 0.1f, kGold, 8).disc({0, 0.6f, 0}, 0.5f, 0.13f, kDarkGold, 8).done();
}

std::shared_ptr<engine::Mesh> sword() {
    const vec3 tilt{0, 0, -35};
    Parts p;
    // Drawn upright around the guard, then the whole is tilted by placing each part on the tilted axis.
    auto on = [](float along) {
        // Must match the 35 in tilt: a turn of -35 about z carries +y to (sin 35, cos 35), the
        // same line this walks along. Changing one angle alone pulls the parts off their axis.
        const float a = glm::radians(35.0f);
        return vec3(std::sin(a) * along, 0.55f + std::cos(a) * along, 0);
    };
    // The blade covers -0.09 to 0.53 along the axis and the tip starts at 0.52, so they overlap by
    // 0.01 and leave no gap.
    p.box(on(0.22f), {0.13f, 0.62f, 0.05f}, kSteel, tilt);
    // Narrower but 0.02 thicker than the blade, so it shows as a ridge on both sides.
    p.box(on(0.22f), {0.03f, 0.6f, 0.07f}, kDarkSteel, tilt);
    p.cone(on(0.57f), 0.13f, 0.1f, kSteel, tilt, 4);
    p.box(on(-0.1f), {0.38f, 0.07f, 0.09f}, kGold, tilt);
    p.box(on(-0.25f), {0.07f, 0.24f, 0.07f}, kDarkWood, tilt);
    p.ball(on(-0.39f), 0.11f, kGold);
    return p.done();
}

std::shared_ptr<engine::Mesh> pig() {
    // The legs are 0.26 long around y = 0.13, so they stand on y = 0. Eyes and nostrils measure
    // 0.06 at most and drop out of the far look. The ears mirror each other, so their turns have
    // opposite signs.
    return Parts()
        .ball({0, 0.5f, 0.1f}, {0.72f, 0.55f, 0.8f}, kPink)
        .ball({0, 0.62f, -0.3f}, {0.46f, 0.44f, 0.42f}, kPink)
        .disc({0, 0.58f, -0.52f}, 0.2f, 0.08f, {1, 0.5f, 0.6f, 1})
        .box({-0.04f, 0.58f, -0.565f}, {0.03f, 0.06f, 0.02f}, {0.55f, 0.2f, 0.3f, 1})
        .box({0.04f, 0.58f, -0.565f}, {0.03f, 0.06f, 0.02f}, {0.55f, 0.2f, 0.3f, 1})
        .ball({-0.1f, 0.71f, -0.48f}, 0.06f, kBlack)
        .ball({0.1f, 0.71f, -0.48f}, 0.06f, kBlack)
        .box({-0.16f, 0.86f, -0.28f}, {0.13f, 0.13f, 0.05f}, {0.95f, 0.5f, 0.6f, 1}, {0, 0, 25})
        .box({0.16f, 0.86f, -0.28f}, {0.13f, 0.13f, 0.05f}, {0.95f, 0.5f, 0.6f, 1}, {0, 0, -25})
        .rod({-0.18f, 0.13f, -0.12f}, 0.12f, 0.26f, kPink)
        .rod({0.18f, 0.13f, -0.12f}, 0.12f, 0.26f, kPink)
        .rod({-0.18f, 0.13f, 0.32f}, 0.12f, 0.26f, kPink)
        .rod({0.18f, 0.13f, 0.32f}, 0.12f, 0.26f, kPink)
        .done();
}

std::shared_ptr<engine::Mesh> basket() {
    const vec4 wicker{0.8f, 0.58f, 0.3f, 1}, band{0.6f, 0.4f, 0.18f, 1};
    Parts p;
    p.rod({0, 0.27f, 0}, 0.78f, 0.5f, wicker, vec3(0), 12);
    // Slightly wider than the basket's 0.78, so the bands stand out by 0.015 all round.
    for (float y : {0.1f, 0.27f, 0.44f}) p.rod({0, y, 0}, 0.81f, 0.05f, band, vec3(0), 12);
    p.ball({0.14f, 0.56f, -0.1f}, 0.24f, kRed).ball({-0.14f, 0.55f, 0.05f}, 0.24f, kGreen);
    p.ball({0.02f, 0.58f, 0.16f}, 0.22f, kOrange);
    p.arc({0, 0.5f, 0}, 0.36f, -80, 80, 9, {0.13f, 0.06f, 0.06f}, band);
    return p.done();
}

std::shared_ptr<engine::Mesh> emerald() {
    const vec4 green{0.1f, 0.8f, 0.4f, 1}, light{0.5f, 1.0f, 0.7f, 1};
    // An emerald cut: an octagon with a flat table in front.
    std::vector<vec2> octagon;
    // The half step puts flat edges, not corners, at the top and the sides; the 0.75 narrows the
    // width only.
    for (int i = 0; i < 8; ++i) {
        const float a = (static_cast<float>(i) + 0.5f) * kPi / 4;
        octagon.push_back({0.5f * std::cos(a) * 0.75f, 0.5f * std::sin(a)});
    }
    // The light octagon's front lies at -0.05 - 0.125 = -0.175 against -0.14 for the green one, so
    // it stands out in front; its back, at 0.075, stays inside the body.
    return Parts()
        .flat(octagon, {0, 0.55f, 0}, {1, 1, 0.28f}, green)
        .flat(octagon, {0, 0.55f, -0.05f}, {0.6f, 0.6f, 0.25f}, light)
        .done();
}

std::shared_ptr<engine::Mesh> book() {
    const vec4 cover{0.75f, 0.15f, 0.2f, 1}, page{0.98f, 0.96f, 0.88f, 1}, line{0.55f, 0.55f, 0.6f, 1};
    Parts p;
    // The halves use opposite turns of 18 degrees. Pages and lines repeat the turn of their cover,
    // so changing one means changing all three.
    p.box({0.2f, 0.52f, 0.03f}, {0.44f, 0.62f, 0.04f}, cover, {0, -18, 0});
    p.box({-0.2f, 0.52f, 0.03f}, {0.44f, 0.62f, 0.04f}, cover, {0, 18, 0});
    p.box({0.19f, 0.52f, -0.01f}, {0.4f, 0.57f, 0.05f}, page, {0, -18, 0});
    p.box({-0.19f, 0.52f, -0.01f}, {0.4f, 0.57f, 0.05f}, page, {0, 18, 0});
    // Five lines from y = 0.7 down to 0.38. They are thin, but their 0.28 length keeps them in the
    // far look.
    for (int i = 0; i < 5; ++i) {
        const float y = 0.7f - 0.08f * static_cast<float>(i);
        p.box({0.2f, y, -0.045f}, {0.28f, 0.025f, 0.01f}, line, {0, -18, 0});
        p.box({-0.2f, y, -0.045f}, {0.28f, 0.025f, 0.01f}, line, {0, 18, 0});
    }
    p.box({0, 0.52f, 0.05f}, {0.06f, 0.62f, 0.05f}, {0.55f, 0.1f, 0.12f, 1});
    return p.done();
}

std::shared_ptr<engine::Mesh> bomb() {
    // The fuse leans 30 degrees towards -x: its upper end comes to about (-0.1, 1.03), inside the
    // orange ball at its tip.
    return Parts()
        .ball({0, 0.45f, 0}, 0.72f, {0.16f, 0.16f, 0.2f, 1})
        .ball({0.12f, 0.58f, -0.26f}, 0.14f, {0.5f, 0.5f, 0.58f, 1})
        .rod({0, 0.84f, 0}, 0.22f, 0.12f, kDarkSteel)
        .box({-0.06f, 0.96f, 0}, {0.04f, 0.16f, 0.04f}, kPaleWood, {0, 0, 30})
        .ball({-0.12f, 1.05f, 0}, 0.13f, kOrange)
        .ball({-0.12f, 1.05f, -0.02f}, 0.07f, kYellow)
        .done();
}

std::shared_ptr<engine::Mesh> bow() {
    // The bow bends to +x around (-0.2, 0.55); its tips are 0.25 to that side, where the string runs.
    Parts p;
    // At 30 and 150 degrees the arc's ends are at x = -0.2 + 0.5 * 0.5 = 0.05, and 0.866 apart in
    // y. The string below takes its place and its length of 0.87 from that, so radius, angles and
    // string change together.
    p.arc({-0.2f, 0.55f, 0}, 0.5f, 30, 150, 9, {0.09f, 0.13f, 0.07f}, kWood);
    p.box({0.05f, 0.55f, 0}, {0.015f, 0.87f, 0.015f}, kWhite);
    // The arrow lies 0.03 in front of the string. Its shaft ends at x = 0.45 and the head starts
    // at 0.42, turned by -90 so that the tip points to +x.
    p.box({0.14f, 0.55f, -0.03f}, {0.62f, 0.035f, 0.035f}, kPaleWood);
    p.cone({0.48f, 0.55f, -0.03f}, 0.1f, 0.12f, kDarkSteel, {0, 0, -90}, 4);
    p.box({-0.11f, 0.58f, -0.03f}, {0.12f, 0.06f, 0.01f}, kRed);
    p.box({-0.11f, 0.52f, -0.03f}, {0.12f, 0.06f, 0.01f}, kRed);
    return p.done();
}

std::shared_ptr<engine::Mesh> bottle() {
    const vec4 glass{0.15f, 0.55f, 0.3f, 1};
    // The label is a rod 0.01 wider than the glass around the same centre. Both use the default
    // side count, so both lose the same sides in the far look.
    return Parts()
        .rod({0, 0.32f, 0}, 0.36f, 0.56f, glass)
        .ball({0, 0.6f, 0}, {0.36f, 0.2f, 0.36f}, glass)
        .rod({0, 0.78f, 0}, 0.14f, 0.26f, glass)
        .rod({0, 0.94f, 0}, 0.12f, 0.1f, kWood)
        .rod({0, 0.32f, 0}, 0.37f, 0.22f, {0.96f, 0.9f, 0.7f, 1})
        .box({0, 0.32f, -0.19f}, {0.14f, 0.08f, 0.01f}, kRed)
        .done();
}

std::shared_ptr<engine::Mesh> cake() {
    const vec4 sponge{0.85f, 0.6f, 0.35f, 1}, cream{1, 0.95f, 0.92f, 1};
    // The layers overlap by about 0.005 as they rise, so no gap shows between them; a change of
    // one height moves everything above it.
    return Parts()
        .rod({0, 0.16f, 0}, 0.8f, 0.26f, sponge)
        .rod({0, 0.31f, 0}, 0.82f, 0.05f, kPink)
        .rod({0, 0.45f, 0}, 0.8f, 0.24f, sponge)
        .rod({0, 0.6f, 0}, 0.84f, 0.07f, cream)
        .ball({0.24f, 0.67f, -0.2f}, 0.12f, kRed)
        .ball({-0.24f, 0.67f, -0.2f}, 0.12f, kRed)
        .ball({0, 0.67f, 0.28f}, 0.12f, kRed)
        .rod({0, 0.78f, 0}, 0.06f, 0.3f, {0.35f, 0.6f, 1, 1})
        .ball({0, 0.98f, 0}, {0.09f, 0.14f, 0.09f}, kOrange)
        .done();
}

std::shared_ptr<engine::Mesh> cleaver() {
    const vec3 tilt{0, 0, 20};
    // The hole is a black disc whose front is at -0.035, before the blade's at -0.02, so it shows
    // from the front only. At 0.08 across it just stays in the far look.
    return Parts()
        .box({0.1f, 0.62f, 0}, {0.56f, 0.42f, 0.04f}, kSteel, tilt)
        .box({0.13f, 0.42f, 0}, {0.56f, 0.05f, 0.05f}, kWhite, tilt)
        .disc({0.28f, 0.75f, -0.02f}, 0.08f, 0.03f, kBlack)
        .box({-0.33f, 0.5f, 0}, {0.36f, 0.1f, 0.08f}, kDarkWood, tilt)
        .done();
}

std::shared_ptr<engine::Mesh> duck() {
    // Head and body are separate balls that overlap by about 0.05 in height, which joins them
    // without a neck. The eyes, 0.07 across, are left out of the far look.
    return Parts()
        .ball({0, 0.3f, 0.05f}, {0.62f, 0.46f, 0.7f}, kYellow)
        .ball({0.18f, 0.34f, 0.3f}, {0.2f, 0.2f, 0.2f}, kYellow)
        .ball({0, 0.68f, -0.12f}, 0.4f, kYellow)
        .box({0, 0.64f, -0.35f}, {0.2f, 0.07f, 0.14f}, kOrange)
        .ball({-0.1f, 0.75f, -0.29f}, 0.07f, kBlack)
        .ball({0.1f, 0.75f, -0.29f}, 0.07f, kBlack)
        .ball({-0.3f, 0.32f, 0.05f}, {0.1f, 0.26f, 0.36f}, {0.95f, 0.78f, 0.1f, 1})
        .ball({0.3f, 0.32f, 0.05f}, {0.1f, 0.26f, 0.36f}, {0.95f, 0.78f, 0.1f, 1})
        .done();
}

std::shared_ptr<engine::Mesh> egg() {
    // A tall ball and a lower, wider one in the same colour blend into a shape that is broader at
    // the bottom. Both spots are under 0.08 and vanish in the far look.
    return Parts()
        .ball({0, 0.45f, 0}, {0.56f, 0.76f, 0.56f}, {0.98f, 0.94f, 0.84f, 1})
        .ball({0, 0.34f, 0}, {0.6f, 0.5f, 0.6f}, {0.98f, 0.94f, 0.84f, 1})
        .ball({0.12f, 0.58f, -0.25f}, 0.06f, {0.8f, 0.68f, 0.5f, 1})
        .ball({-0.1f, 0.4f, -0.28f}, 0.05f, {0.8f, 0.68f, 0.5f, 1})
        .done();
}

std::shared_ptr<engine::Mesh> firewood() {
    Parts p;
    // Two logs side by side and a third resting above the middle. The end rings are added at z =
    // -0.4 and -0.41, each a little in front of the last, on the front ends only.
    const vec3 logs[] = {{-0.2f, 0.17f, 0}, {0.2f, 0.17f, 0}, {0, 0.5f, 0}};
    for (const vec3& at : logs) {
        p.rod(at, 0.36f, 0.8f, kWood, {90, 0, 0}, 10);
        p.rod(at + vec3(0, 0, -0.4f), 0.3f, 0.02f, kPaleWood, {90, 0, 0}, 10);
        p.rod(at + vec3(0, 0, -0.41f), 0.14f, 0.02f, {0.75f, 0.55f, 0.3f, 1}, {90, 0, 0}, 10);
    }
    return p.done();
}

std::shared_ptr<engine::Mesh> key() {
    Parts p;
    // A full turn in 10 pieces steps 0.15 * 0.63, about 0.094, so pieces 0.1 long close the ring.
    p.arc({0.22f, 0.55f, 0}, 0.15f, 0, 360, 10, {0.1f, 0.08f, 0.08f}, kGold);
    p.box({-0.12f, 0.55f, 0}, {0.5f, 0.08f, 0.08f}, kGold);
    p.box({-0.27f, 0.45f, 0}, {0.06f, 0.14f, 0.08f}, kGold);
    p.box({-0.14f, 0.47f, 0}, {0.06f, 0.1f, 0.08f}, kGold);
    p.ball({0.22f, 0.55f, 0}, 0.05f, kDarkGold);
    return p.done();
}

std::shared_ptr<engine::Mesh> pickaxe() {
    Parts p;
    p.box({0, 0.45f, 0}, {0.08f, 0.85f, 0.08f}, kWood);
    // Centred on the middle of the handle with radius 0.42, so the arc's top comes to y = 0.87,
    // level with the handle's end at 0.875.
    p.arc({0, 0.45f, 0}, 0.42f, -62, 62, 8, {0.14f, 0.1f, 0.1f}, kDarkSteel);
    p.box({0, 0.86f, 0}, {0.12f, 0.12f, 0.12f}, kDarkSteel);
    return p.done();
}

std::shared_ptr<engine::Mesh> mallet() {
    // A turn of 90 about z lays the head along x. It is 0.6 long, so the two bands at 0.3 and -0.3
    // sit on its ends.
    return Parts()
        .rod({0, 0.78f, 0}, 0.36f, 0.6f, kPaleWood, {0, 0, 90})
        .rod({0.3f, 0.78f, 0}, 0.38f, 0.04f, kWood, {0, 0, 90})
        .rod({-0.3f, 0.78f, 0}, 0.38f, 0.04f, kWood, {0, 0, 90})
        .box({0, 0.3f, 0}, {0.08f, 0.62f, 0.08f}, kWood)
        .done();
}

std::shared_ptr<engine::Mesh> meat() {
    const vec4 ham{0.75f, 0.28f, 0.2f, 1}, fat{0.95f, 0.6f, 0.5f, 1};
    // Each smaller ball is moved further forward: the fronts are at -0.23, -0.26 and -0.27. From
    // the front this reads as nested rings, while the back shows the outer colour alone.
    return Parts()
        .ball({0.1f, 0.5f, 0}, {0.62f, 0.5f, 0.46f}, ham, {0, 0, 30})
        .ball({0.1f, 0.5f, -0.08f}, {0.5f, 0.38f, 0.36f}, fat, {0, 0, 30})
        .ball({0.1f, 0.5f, -0.12f}, {0.44f, 0.32f, 0.3f}, ham, {0, 0, 30})
        .rod({-0.25f, 0.3f, 0}, 0.1f, 0.3f, kWhite, {0, 0, 55})
        .ball({-0.37f, 0.26f, 0}, 0.13f, kWhite)
        .ball({-0.34f, 0.18f, 0}, 0.13f, kWhite)
        .done();
}

std::shared_ptr<engine::Mesh> hoe() {
    return Parts()
        .box({0.05f, 0.55f, 0}, {0.07f, 1.0f, 0.07f}, kWood, {0, 0, -25})
        .box({-0.2f, 0.1f, 0}, {0.07f, 0.2f, 0.07f}, kDarkSteel, {0, 0, 50})
        .box({-0.36f, 0.12f, 0}, {0.4f, 0.26f, 0.04f}, kSteel, {0, 0, -25})
        .done();
}

std::shared_ptr<engine::Mesh> gem(vec4 color, vec4 light, int sides) {
    // The cone is turned over so its tip points down to y = 0.1; its base meets the rod's
    // underside at y = 0.58 with the same diameter and side count. The white glint, 0.07 across,
    // is dropped in the far look.
    return Parts()
        .rod({0, 0.66f, 0}, 0.62f, 0.16f, color, vec3(0), sides)
        .rod({0, 0.75f, 0}, 0.38f, 0.04f, light, vec3(0), sides)
        .cone({0, 0.34f, 0}, 0.62f, 0.48f, color, {180, 0, 0}, sides)
        .ball({0.14f, 0.7f, -0.2f}, 0.07f, kWhite)
        .done();
}

std::shared_ptr<engine::Mesh> shovel() {
    // Counter-clockwise and around the origin, as extruded() requires. At a scale of 0.34 the
    // point reaches 0.204 below the blade's centre.
    std::vector<vec2> blade = {{0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.2f}, {0, -0.6f}, {0.5f, -0.2f}};
    return Parts()
        .box({0, 0.62f, 0}, {0.07f, 0.7f, 0.07f}, kWood)
        .box({0, 1.0f, 0}, {0.26f, 0.07f, 0.07f}, kDarkWood)
        .box({0, 0.26f, 0}, {0.1f, 0.08f, 0.1f}, kDarkSteel)
        .flat(blade, {0, 0.17f, 0}, {0.34f, 0.34f, 0.04f}, kSteel)
        .done();
}

std::shared_ptr<engine::Mesh> watermelon() {
    Parts p;
    p.ball({0, 0.4f, 0}, {0.84f, 0.74f, 0.74f}, kGreen);
    // Dark stripes from pole to pole: thin discs through the upright axis, just poking out.
    for (int i = 0; i < 6; ++i) {
        // Each disc crosses the melon and shows on both sides, so six discs at 30 degree steps
        // make twelve stripes. Their 0.86 width exceeds the body's longest extent of 0.84, which
        // keeps every stripe visible.
        p.ball({0, 0.4f, 0}, {0.09f, 0.76f, 0.86f}, kDarkGreen, {0, static_cast<float>(i) * 30.0f, 0});
    }
    p.rod({0.1f, 0.78f, 0}, 0.05f, 0.1f, kDarkWood, {0, 0, -20});
    return p.done();
}

std::shared_ptr<engine::Mesh> life() {
    // Made inside the function rather than kept, because the number of points depends on farLook
    // at the time of the call.
    const auto outline = heartOutline();
    return Parts()
        .flat(outline, {0, 0.55f, 0}, {0.9f, 0.9f, 0.3f}, {0.95f, 0.12f, 0.25f, 1})
        .ball({0.17f, 0.72f, -0.14f}, {0.14f, 0.09f, 0.05f}, {1, 0.7f, 0.75f, 1})
        .done();
}

std::shared_ptr<engine::Mesh> goldBag() {
    const vec4 sack{0.72f, 0.52f, 0.3f, 1}, rope{0.45f, 0.28f, 0.12f, 1};
    // The coin's front is at z = -0.39, just beyond the sack's -0.36, and the mark on it reaches
    // -0.41. Both would sink into the sack if it grew deeper without moving them.
    return Parts()
        .ball({0, 0.38f, 0}, {0.8f, 0.72f, 0.72f}, sack)
        .rod({0, 0.76f, 0}, 0.24f, 0.14f, sack)
        .rod({0, 0.72f, 0}, 0.28f, 0.06f, rope)
        .ball({0, 0.9f, 0}, {0.4f, 0.18f, 0.34f}, sack)
        .disc({0, 0.38f, -0.37f}, 0.36f, 0.04f, kGold)
        .box({0, 0.38f, -0.4f}, {0.05f, 0.22f, 0.02f}, kDarkGold)
        .done();
}

std::shared_ptr<engine::Mesh> magnet() {
    const vec4 red{0.9f, 0.1f, 0.1f, 1};
    Parts p;
    // Angles 90 to 270 cover the lower half, so the arc ends at x = 0.27 and -0.27 at y = 0.45,
    // exactly where the two straight legs begin.
    p.arc({0, 0.45f, 0}, 0.27f, 90, 270, 9, {0.16f, 0.2f, 0.2f}, red);
    p.box({0.27f, 0.65f, 0}, {0.18f, 0.4f, 0.2f}, red);
    p.box({-0.27f, 0.65f, 0}, {0.18f, 0.4f, 0.2f}, red);
    p.box({0.27f, 0.93f, 0}, {0.18f, 0.16f, 0.2f}, kSteel);
    p.box({-0.27f, 0.93f, 0}, {0.18f, 0.16f, 0.2f}, kSteel);
    return p.done();
}

std::shared_ptr<engine::Mesh> flyingCarpet() {
    const vec4 rug{0.6f, 0.1f, 0.45f, 1}, trim{1, 0.78f, 0.2f, 1};
    Parts p;
    // Alternating tilts and a middle strip raised by 0.04 suggest a wave. The strips are 0.31 deep
    // but 0.3 apart, so they nearly close up.
    const float turns[] = {-12, 10, -12};
    for (int i = 0; i < 3; ++i) {
        const float z = -0.3f + 0.3f * static_cast<float>(i);
        p.box({0, 0.5f + (i == 1 ? 0.04f : 0.0f), z}, {0.9f, 0.04f, 0.31f}, rug, {turns[i], 0, 0});
        // Shares its strip's tilt and lies 0.02 higher, so the trim stays just above the rug along
        // its whole depth.
        p.box({0, 0.52f + (i == 1 ? 0.04f : 0.0f), z}, {0.6f, 0.04f, 0.18f}, trim, {turns[i], 0, 0});
    }
    for (int i = 0; i < 4; ++i) {
        const float x = -0.36f + 0.24f * static_cast<float>(i);
        p.box({x, 0.44f, -0.48f}, {0.05f, 0.12f, 0.03f}, trim);
    }
    return p.done();
}

std::shared_ptr<engine::Mesh> plane() {
    const vec4 body{0.9f, 0.9f, 0.92f, 1}, wing{0.95f, 0.75f, 0.1f, 1};
    // The body's rod is laid along z and ends in front at -0.4; the propeller starts at -0.405,
    // just clear of it.
    return Parts()
        .box({0, 0.5f, 0}, {1.1f, 0.06f, 0.32f}, wing)
        .rod({0, 0.45f, 0.05f}, 0.26f, 0.9f, body, {90, 0, 0})
        .box({0, 0.7f, 0.45f}, {0.05f, 0.3f, 0.16f}, wing)
        .box({0, 0.5f, 0.45f}, {0.45f, 0.05f, 0.14f}, wing)
        .ball({0, 0.52f, -0.1f}, {0.18f, 0.14f, 0.22f}, {0.3f, 0.6f, 0.95f, 1})
        .box({0, 0.45f, -0.42f}, {0.5f, 0.06f, 0.03f}, kDarkSteel)
        .done();
}

std::shared_ptr<engine::Mesh> boots() {
    const vec4 boot{0.2f, 0.8f, 0.3f, 1}, sole{0.95f, 0.95f, 0.95f, 1};
    Parts p;
    for (float x : {-0.2f, 0.2f}) {
        p.box({x, 0.58f, 0.06f}, {0.22f, 0.42f, 0.24f}, boot);
        p.box({x, 0.41f, -0.08f}, {0.22f, 0.16f, 0.42f}, boot);
        p.box({x, 0.31f, -0.06f}, {0.24f, 0.05f, 0.46f}, sole);
        for (int i = 0; i < 3; ++i) {
            // Three coils at y = 0.24, 0.16 and 0.08 fill the space between the sole and the foot
            // plate, which rests on y = 0.
            p.rod({x, 0.24f - 0.08f * static_cast<float>(i), -0.04f}, 0.16f, 0.03f, kDarkSteel, {0, 0, 0}, 10);
        }
        p.box({x, 0.02f, -0.04f}, {0.18f, 0.04f, 0.18f}, kDarkSteel);
    }
    return p.done();
}

std::shared_ptr<engine::Mesh> star() {
    // The smaller yellow copy is moved forward so that its front, at -0.13, clears the gold one's
    // at -0.11; from behind it is hidden.
    const auto outline = starOutline(0.5f, 0.22f);
    return Parts()
        .flat(outline, {0, 0.55f, 0}, {1, 1, 0.22f}, kGold)
        .flat(outline, {0, 0.56f, -0.03f}, {0.62f, 0.62f, 0.2f}, kYellow)
        .done();
}

using Maker = std::function<std::shared_ptr<engine::Mesh>()>;

const std::map<std::string, Maker, std::less<>>& makers() {
    // Holds functions rather than meshes, so nothing is built until a name is asked for and each
    // call makes a new mesh. The std::less<> comparator lets find() take a string_view without
    // making a string. Keys must match the requested name exactly, including case.
    static const std::map<std::string, Maker, std::less<>> table = {
        {"Coin", coin},
        {"Sword", sword},
        {"Pig", pig},
        {"Korz", basket},
        {"Emerald", emerald},
        {"Book", book},
        {"Bomb", bomb},
        {"Bow", bow},
        {"Butl", bottle},
        {"Cake", cake},
        {"Cleaver", cleaver},
        {"Duck", duck},
        {"Egg", egg},
        {"Firewood", firewood},
        {"Key", key},
        {"Kirpa", pickaxe},
        {"Mallet", mallet},
        {"Meat", meat},
        {"Motyka", hoe},
        {"Rub1",
         [] {
             // Twelve sides make this gem look round and fall to 8 in the far look; the 6 and 4 of
             // the next two are kept, so the three shapes stay distinct.
             return gem({0.9f, 0.1f, 0.2f, 1}, {1, 0.5f, 0.55f, 1}, 12);
         }},
        {"Rub2",
         [] {
             return gem({0.15f, 0.35f, 0.95f, 1}, {0.55f, 0.75f, 1, 1}, 6);
         }},
        {"Rub3",
         [] {
             return gem({0.6f, 0.2f, 0.85f, 1}, {0.85f, 0.6f, 1, 1}, 4);
         }},
        {"Shovel", shovel},
        {"Arbuz", watermelon},
        {"Potato", life},
        {"GoldPack", goldBag},
        {"Magnet", magnet},
        {"Fly", flyingCarpet},
        {"Plane", plane},
        {"Bots", boots},
        {"Star", star},
    };
    return table;
}

} // namespace

std::shared_ptr<engine::Mesh> pickupFarMesh(std::string_view kind) {
    // The coin has a far mesh of its own, returned without the triangle comparison below.
    if (kind == "Coin") return farCoin();
    const auto maker = makers().find(kind);
    // A null result therefore has two meanings: an unknown name, or a far look that saves too
    // little.
    if (maker == makers().end()) return nullptr;
    // Raised only around this one call; left up, it would make the near mesh below a far one too
    // and spoil the comparison.
    farLook = true;
    auto far = maker->second();
    farLook = false;
    // Only where it saves enough triangles to be worth a look of its own.
    const std::shared_ptr<engine::Mesh> near = maker->second();
    // At most three quarters of the near count, multiplied out to avoid rounding: against 400
    // triangles, 300 passes and 301 does not.
    return far->triangleCount() * 4 <= near->triangleCount() * 3 ? far : nullptr;
}

std::shared_ptr<engine::Mesh> pickupMesh(std::string_view kind) {
    // An unknown name gives null rather than an error, so callers have to check.
    const auto maker = makers().find(kind);
    return maker == makers().end() ? nullptr : maker->second();
}

} // namespace modelgen
