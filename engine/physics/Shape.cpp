/*
 * Answers the geometric questions behind ray casts, overlaps and capsule movement for oriented
 * boxes and capsules. The public tests choose a routine by shape kind. Box against capsule and box
 * against ray are solved in the box's own frame, where the box is centred at 0 and aligned with
 * the axes, and normals and contacts are then turned back. Capsule tests reduce to the closest
 * points between a core segment and the other shape, compared with the radii. Nothing is stored
 * between calls, but both shapes of a test must be relative to the same point, and ray tests take
 * the ray's start as (0, 0, 0).
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Mostly compared with squared lengths, where it stands for a length of 1e-6; below it a value
// counts as zero and is not divided by.
constexpr float kTiny = 1e-12f;

// Closest points of segments p1..q1 and p2..q2; returns the squared distance.
float closestSegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2,
                            glm::vec3& c1, glm::vec3& c2) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    // A sphere's core has zero length, so a or e can be 0; each such case is split off before the
    // division that would fail on it.
    if (a <= kTiny && e <= kTiny) {
        // both points
    } else if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float bb = glm::dot(d1, d2);
            const float denom = a * e - bb * bb;
            // The denominator falls to 0 for parallel segments, where s = 0 serves as a start and
            // t is fitted to it. Example: (0,0,0)..(2,0,0) against (5,1,0)..(5,3,0) gives s =
            // 40/16, clamped to 1, then t = -0.5, clamped to 0, and a squared distance of 10.
            s = denom > kTiny ? std::clamp((bb * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (bb * s + f) / e;
            // Once t is clamped to an end of the second segment, the old s no longer belongs to
            // it, so s is solved again for that end point.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((bb - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    const glm::vec3 g = c1 - c2;
    return glm::dot(g, g);
}

// Gives 0 for a point inside or on the box. The half extents h must not be negative, or the clamp
// range would be reversed.
float squaredDistanceToBox(const glm::vec3& p, const glm::vec3& h) {
    const glm::vec3 g = p - glm::clamp(p, -h, h);
    return glm::dot(g, g);
}

// The point of segment a..b (in box space, box centred at 0) nearest to the box. The squared
// distance is convex and piecewise quadratic along the segment, with pieces ending where a coordinate
// crosses a face plane, so the exact minimum is the best of the per-piece minima.
glm::vec3 closestSegmentPointToBox(const glm::vec3& a, const glm::vec3& b, const glm::vec3& h) {
    const glm::vec3 d = b - a;
    // Along one box axis (an upright capsule and an unturned or yawed box): only that coordinate varies.
    for (int k = 0; k < 3; ++k) {
        const int i = (k + 1) % 3, j = (k + 2) % 3;
        if (d[i] != 0.0f || d[j] != 0.0f) continue;
        // A sphere's zero-length core ends here on the first pass, since all three differences are
        // 0.
        if (std::abs(d[k]) <= kTiny) return a;
        const float lo = std::min(a[k], b[k]), hi = std::max(a[k], b[k]);
        const float from = std::max(lo, -h[k]), to = std::min(hi, h[k]);
        // Where the segment runs alongside the box, every shared point is equally near and the
        // middle is taken; otherwise the nearer end is. With h = 1, a span of 0.5..3 gives 0.75
        // and a span of 2..3 gives 2.
        const float target = from <= to ? 0.5f * (from + to) : (hi < -h[k] ? hi : lo);
        glm::vec3 p = a;
        p[k] = target;
        return p;
    }
    // Room for the two ends plus two face crossings on each of three axes.
    std::array<float, 8> cuts{};
    int n = 0;
    cuts[n++] = 0.0f;
    cuts[n++] = 1.0f;
    for (int k = 0; k < 3; ++k) {
        if (std::abs(d[k]) <= kTiny) continue;
        for (float face : {-h[k], h[k]}) {
            const float t = (face - a[k]) / d[k];
            if (t > 0.0f && t < 1.0f) cuts[n++] = t;
        }
    }
    // The pieces must run in ascending order, because the clamp below needs t0 <= t1.
    for (int i = 1; i < n; ++i) { // at most eight values
        for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
    }
    float bestT = 0.0f, best = std::numeric_limits<float>::max();
    auto consider = [&](float t) {
        const float f = squaredDistanceToBox(a + d * t, h);
        if (f < best) {
            best = f;
            bestT = t;
        }
    };
    for (int i = 0; i + 1 < n; ++i) {
        const float t0 = cuts[i], t1 = cuts[i + 1];
        // No face plane is crossed inside a piece, so the side its midpoint lies on holds for the
        // whole piece.
        const glm::vec3 mid = a + d * (0.5f * (t0 + t1));
        // f(t) = sum over the axes outside the box of (a + d t - face)^2 = A t^2 + B t + C
        float qa = 0, qb = 0;
        for (int k = 0; k < 3; ++k) {
            float face;
            if (mid[k] > h[k]) {
                face = h[k];
            } else if (mid[k] < -h[k]) {
                face = -h[k];
            } else {
                continue;
            }
            qa += d[k] * d[k];
            qb += 2.0f * d[k] * (a[k] - face);
        }
        consider(t0);
        // The minimum of the quadratic is at -B / 2A, kept inside the piece. For h = 1 and
        // (3,0,0)..(0,3,0), the middle piece has A = 18 and B = -18, so t = 0.5 and the point is
        // (1.5, 1.5, 0). With A near 0 the distance hardly changes and t0 is enough.
        if (qa > kTiny) consider(std::clamp(-qb / (2.0f * qa), t0, t1));
    }
    consider(1.0f);
    return a + d * bestT;
}

// Expects a unit vector. The helper axis is switched when v is close to x, since the cross product
// of parallel vectors is zero and cannot be normalised.
glm::vec3 anyPerpendicular(const glm::vec3& v) {
    const glm::vec3 other = std::abs(v.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(v, other));
}

// Separating-axis test of two boxes (rotation of the second in the first's frame).
bool boxesOverlap(const Shape& s1, const Shape& s2) {
    const glm::mat3& A = s1.axes;
    const glm::mat3& B = s2.axes;
    glm::mat3 R, absR;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            R[j][i] = glm::dot(A[i], B[j]); // R(i, j), stored column-major
            // For nearly parallel edges the cross-product axes below shrink to almost nothing, and
            // rounding could then report a false gap; the small addition leans towards overlap.
            absR[j][i] = std::abs(R[j][i]) + 1e-6f;
        }
    }
    const glm::vec3 tw = s2.center - s1.center;
    const glm::vec3 t(glm::dot(tw, A[0]), glm::dot(tw, A[1]), glm::dot(tw, A[2]));
    const glm::vec3& ea = s1.halfExtents;
    const glm::vec3& eb = s2.halfExtents;
    auto r = [&](int i, int j) { return R[j][i]; };
    auto ar = [&](int i, int j) { return absR[j][i]; };
    // The face axes of the first box. Two aligned boxes of half extent 1 with centres 2 apart
    // compare 2 with just over 2, so touching is not a separation.
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * ar(i, 0) + eb[1] * ar(i, 1) + eb[2] * ar(i, 2);
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * ar(0, j) + ea[1] * ar(1, j) + ea[2] * ar(2, j);
        const float proj = t[0] * r(0, j) + t[1] * r(1, j) + t[2] * r(2, j);
        if (std::abs(proj) > ra + eb[j]) return false;
    }
    // The nine axes perpendicular to one edge of each box. Each box's own edge on that axis adds
    // nothing to its reach, so only its other two extents count.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * ar(i2, j) + ea[i2] * ar(i1, j);
            const float rb = eb[j1] * ar(i, j2) + eb[j2] * ar(i, j1);
            const float proj = t[i2] * r(i1, j) - t[i1] * r(i2, j);
            if (std::abs(proj) > ra + rb) return false;
        }
    }
    return true;
}

// The transpose undoes the rotation only because the axes are perpendicular unit vectors.
glm::vec3 toBoxSpace(const Shape& box, const glm::vec3& p) { return glm::transpose(box.axes) * (p - box.center); }

bool capsuleBoxOverlap(const Shape& capsule, const Shape& box) {
    const glm::vec3 a = toBoxSpace(box, capsule.a), b = toBoxSpace(box, capsule.b);
    const glm::vec3 p = closestSegmentPointToBox(a, b, box.halfExtents);
    return squaredDistanceToBox(p, box.halfExtents) <= capsule.radius * capsule.radius;
}

// Cuts the ray against the pair of faces on each axis and keeps the latest entry and earliest
// exit. A box of half extent 1 centred at (0,0,5), with a ray along +z, gives entry 4, exit 6 and
// normal -z.
std::optional<RayIntersection> rayBox(const Shape& box, const glm::vec3& direction) {
    const glm::vec3 o = toBoxSpace(box, glm::vec3(0.0f));
    const glm::vec3 d = glm::transpose(box.axes) * direction;
    const glm::vec3& h = box.halfExtents;
    float near = -std::numeric_limits<float>::infinity(), far = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    for (int k = 0; k < 3; ++k) {
        // A ray parallel to these faces either misses for good or is not limited by them.
        if (std::abs(d[k]) <= kTiny) {
            if (o[k] < -h[k] || o[k] > h[k]) return std::nullopt;
            continue;
        }
        float t0 = (-h[k] - o[k]) / d[k], t1 = (h[k] - o[k]) / d[k];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > near) {
            near = t0;
            nearAxis = k;
        }
        far = std::min(far, t1);
        if (near > far) return std::nullopt;
    }
    if (nearAxis < 0 || near < 0.0f) return std::nullopt; // behind, or starting inside
    glm::vec3 n(0.0f);
    n[nearAxis] = d[nearAxis] > 0 ? -1.0f : 1.0f;
    return RayIntersection{near, box.axes * n};
}

// Entry into a sphere of radius r at c, for an origin outside it.
std::optional<float> raySphere(const glm::vec3& c, float r, const glm::vec3& d) {
    const glm::vec3 m = -c;
    const float b = glm::dot(m, d);
    const float q = glm::dot(m, m) - r * r;
    if (q >= 0 && b >= 0) return std::nullopt; // outside and heading away
    // The roots of t^2 + 2bt + q = 0, which needs d to be a unit vector. A centre 5 ahead with
    // radius 1 gives b = -5, q = 24 and t = 4. From inside, q is negative, the nearer root is
    // behind the start and nothing is returned.
    const float disc = b * b - q;
    if (disc < 0) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    return t >= 0 ? std::optional<float>(t) : std::nullopt;
}

std::optional<RayIntersection> rayCapsule(const Shape& capsule, const glm::vec3& d) {
    glm::vec3 onSegment, origin(0.0f), unused;
    const float r2 = capsule.radius * capsule.radius;
    // Without this, a ray starting in the cylinder part but outside the end spheres would report
    // an end sphere's surface that lies inside the capsule.
    if (closestSegmentSegment(capsule.a, capsule.b, origin, origin, onSegment, unused) < r2) return std::nullopt;
    float best = std::numeric_limits<float>::infinity();
    // The capsule is the union of two end spheres and the cylinder between them: its first entry is the
    // earliest entry into any of them.
    for (const glm::vec3& end : {capsule.a, capsule.b}) {
        if (auto t = raySphere(end, capsule.radius, d)) best = std::min(best, *t);
    }
    const glm::vec3 axis = capsule.b - capsule.a;
    const float length = glm::length(axis);
    if (length > 1e-6f) {
        const glm::vec3 u = axis / length;
        const glm::vec3 w = -capsule.a;
        // Removing the part along the axis leaves a ray against a circle; a ray parallel to the
        // axis has nothing left and can only enter through the end spheres.
        const glm::vec3 dp = d - u * glm::dot(d, u), wp = w - u * glm::dot(w, u);
        const float qa = glm::dot(dp, dp), qb = 2.0f * glm::dot(dp, wp), qc = glm::dot(wp, wp) - r2;
        const float disc = qb * qb - 4.0f * qa * qc;
        if (qa > kTiny && disc >= 0) {
            const float t = (-qb - std::sqrt(disc)) / (2.0f * qa);
            const float along = glm::dot(w + d * t, u);
            // The cylinder formula is for an endless one, so entries beyond either end are
            // rejected.
            if (t >= 0 && along >= 0 && along <= length) best = std::min(best, t);
        }
    }
    if (!std::isfinite(best)) return std::nullopt;
    const glm::vec3 point = d * best;
    closestSegmentSegment(capsule.a, capsule.b, point, point, onSegment, unused);
    const glm::vec3 out = point - onSegment;
    const float outLength = glm::length(out);
    // With a zero radius the hit can lie on the core itself, leaving no outward direction, so the
    // normal faces back along the ray.
    return RayIntersection{best, outLength > 1e-12f ? out / outLength : -d};
}

} // namespace

Shape Shape::box(const glm::vec3& center, const glm::mat3& axes, const glm::vec3& halfExtents) {
    Shape s;
    s.kind = Kind::Box;
    s.center = center;
    s.axes = axes;
    s.halfExtents = glm::abs(halfExtents);
    return s;
}

Shape Shape::capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
    Shape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.center = 0.5f * (a + b);
    s.radius = std::abs(radius);
    return s;
}

Aabb Shape::bounds() const {
    if (kind == Kind::Capsule) {
        return {glm::min(a, b) - glm::vec3(radius), glm::max(a, b) + glm::vec3(radius)};
    }
    glm::vec3 reach(0.0f);
    // A box of half extent 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x and
    // z.
    for (int k = 0; k < 3; ++k) reach += glm::abs(axes[k]) * halfExtents[k];
    return {center - reach, center + reach};
}

Shape Shape::relativeTo(const glm::vec3& origin) const {
    Shape s = *this;
    s.center -= origin;
    s.a -= origin;
    s.b -= origin;
    return s;
}

std::optional<RayIntersection> intersectRay(const Shape& shape, const glm::vec3& direction) {
    return shape.kind == Shape::Kind::Box ? rayBox(shape, direction) : rayCapsule(shape, direction);
}

bool overlap(const Shape& first, const Shape& second) {
    const bool firstBox = first.kind == Shape::Kind::Box, secondBox = second.kind == Shape::Kind::Box;
    if (firstBox && secondBox) return boxesOverlap(first, second);
    if (firstBox) return capsuleBoxOverlap(second, first);
    if (secondBox) return capsuleBoxOverlap(first, second);
    glm::vec3 c1, c2;
    const float reach = first.radius + second.radius;
    return closestSegmentSegment(first.a, first.b, second.a, second.b, c1, c2) <= reach * reach;
}

std::optional<Penetration> capsulePenetration(const glm::vec3& a, const glm::vec3& b, float radius,
                                              const Shape& other) {
    if (other.kind == Shape::Kind::Capsule) {
        glm::vec3 mine, theirs;
        const float reach = radius + other.radius;
        const float d2 = closestSegmentSegment(a, b, other.a, other.b, mine, theirs);
        // Just touching yields nothing here, whereas overlap() counts it.
        if (d2 >= reach * reach) return std::nullopt;
        const float d = std::sqrt(d2);
        glm::vec3 n;
        if (d > 1e-6f) {
            n = (mine - theirs) / d;
        } else {
            // Cores cross: leave sideways from the other's axis, or upwards from a point.
            const glm::vec3 axis = other.b - other.a;
            n = glm::dot(axis, axis) > kTiny ? anyPerpendicular(glm::normalize(axis)) : glm::vec3(0, 1, 0);
        }
        // Two spheres of radius 0.5 with centres 0.8 apart give depth 0.2; the contact lies on the
        // other capsule's surface.
        return Penetration{reach - d, n, theirs + n * other.radius};
    }
    const glm::vec3 la = toBoxSpace(other, a), lb = toBoxSpace(other, b);
    const glm::vec3& h = other.halfExtents;
    const glm::vec3 p = closestSegmentPointToBox(la, lb, h);
    const glm::vec3 q = glm::clamp(p, -h, h);
    const float d2 = glm::dot(p - q, p - q);
    if (d2 >= radius * radius) return std::nullopt;
    const float d = std::sqrt(d2);
    if (d > 1e-6f) {
        return Penetration{radius - d, other.axes * ((p - q) / d), other.center + other.axes * q};
    }
    // The core segment reaches into the box: take the face that clears the whole capsule soonest.
    float bestDepth = std::numeric_limits<float>::max();
    glm::vec3 bestNormal(0, 1, 0);
    for (int k = 0; k < 3; ++k) {
        const float lo = std::min(la[k], lb[k]), hi = std::max(la[k], lb[k]);
        // Travel until the whole core is a radius beyond the + or - face. With h = 1, core
        // 0.5..0.9 and radius 0.3, up is 0.8 and down is 2.2. On a tie the earlier axis, and +
        // before -, is kept.
        const float up = h[k] - lo + radius, down = hi + h[k] + radius;
        if (up < bestDepth) {
            bestDepth = up;
            bestNormal = glm::vec3(0.0f);
            bestNormal[k] = 1.0f;
        }
        if (down < bestDepth) {
            bestDepth = down;
            bestNormal = glm::vec3(0.0f);
            bestNormal[k] = -1.0f;
        }
    }
    return Penetration{bestDepth, other.axes * bestNormal, other.center + other.axes * q};
}

} // namespace engine
