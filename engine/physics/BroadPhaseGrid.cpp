/*
 * Sorts bounding boxes into a sparse hash of cubic cells so that nearby slots share a cell. A box
 * becomes a range of cells, and its slot is listed in each of them, or in oversized_ when the
 * range is too large. The placement stored per slot remembers which was done, and removal relies
 * on it rather than on the current bounds. Moving an entry therefore means unplace() first, then
 * place().
 */
#include "engine/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kCellLimit = (1 << 20) - 1; // 21 bits per axis in a key: +-4 million units at 4 per cell

// Fills the gap with the last element instead of shifting the rest, so the order of the list is
// not kept.
void eraseValue(std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}

} // namespace

int BroadPhaseGrid::cellOf(float coordinate) const {
    const float c = coordinate * inverseCell_;
    // Written as a negated comparison because any comparison with NaN is false. Clamping before
    // the cast also keeps huge values from overflowing int.
    if (!(c > -kCellLimit)) return -kCellLimit; // also NaN
    if (c > kCellLimit) return kCellLimit;
    const int truncated = static_cast<int>(c); // floor without a library call
    // The cast rounds towards zero, so negative fractions need one less: -2.5 truncates to -2 and
    // becomes -3, while -2.0 stays -2.
    return truncated - (c < static_cast<float>(truncated) ? 1 : 0);
}

// Packs three 21-bit fields into 63 bits. Negative cells keep their low 21 bits in two's
// complement, so -1 becomes 2097151. Cells within kCellLimit, from -1048575 to 1048575, therefore
// get distinct keys.
std::uint64_t BroadPhaseGrid::key(int x, int y, int z) {
    constexpr std::uint64_t mask = (1u << 21) - 1;
    return ((static_cast<std::uint64_t>(x) & mask) << 42) | ((static_cast<std::uint64_t>(y) & mask) << 21) |
           (static_cast<std::uint64_t>(z) & mask);
}

BroadPhaseGrid::CellRange BroadPhaseGrid::rangeOf(const Aabb& bounds) const {
    CellRange r;
    for (int k = 0; k < 3; ++k) {
        r.lo[k] = cellOf(bounds.min[k]);
        // Keeps hi from falling below lo, so even a NaN or inverted maximum covers at least one
        // cell.
        r.hi[k] = std::max(r.lo[k], cellOf(bounds.max[k]));
    }
    return r;
}

void BroadPhaseGrid::insert(int slot, const Aabb& bounds) {
    if (slot >= static_cast<int>(placements_.size())) placements_.resize(slot + 1);
    if (placements_[slot].present) unplace(slot);
    present_.push_back(slot);
    placements_[slot].present = true;
    place(slot, rangeOf(bounds));
}

void BroadPhaseGrid::update(int slot, const Aabb& bounds) {
    if (slot >= static_cast<int>(placements_.size()) || !placements_[slot].present) {
        insert(slot, bounds);
        return;
    }
    const CellRange r = rangeOf(bounds);
    // A box that moved but still covers the same cells costs no map work.
    if (r == placements_[slot].range) return;
    unplace(slot);
    place(slot, r);
}

void BroadPhaseGrid::remove(int slot) {
    if (slot >= static_cast<int>(placements_.size()) || !placements_[slot].present) return;
    unplace(slot);
    placements_[slot].present = false;
    eraseValue(present_, slot);
}

void BroadPhaseGrid::place(int slot, const CellRange& r) {
    Placement& p = placements_[slot];
    p.range = r;
    // Bounds the work and memory one huge box can take. unplace() reads this flag to know which
    // lists hold the slot.
    p.oversized = r.cellCount() > kMaxCellsPerEntry;
    if (p.oversized) {
        oversized_.push_back(slot);
        return;
    }
    for (int x = r.lo[0]; x <= r.hi[0]; ++x) {
        for (int y = r.lo[1]; y <= r.hi[1]; ++y) {
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) cells_[key(x, y, z)].push_back(slot);
        }
    }
}

void BroadPhaseGrid::unplace(int slot) {
    const Placement& p = placements_[slot];
    if (p.oversized) {
        eraseValue(oversized_, slot);
        return;
    }
    // The range stored by place(), not one from new bounds, so the slot is taken out of exactly
    // the cells it was put in.
    const CellRange& r = p.range;
    for (int x = r.lo[0]; x <= r.hi[0]; ++x) {
        for (int y = r.lo[1]; y <= r.hi[1]; ++y) {
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) {
                auto it = cells_.find(key(x, y, z));
                if (it == cells_.end()) continue;
                eraseValue(it->second, slot);
                if (it->second.empty()) cells_.erase(it); // the track moves on; keep the map small
            }
        }
    }
}

} // namespace engine
