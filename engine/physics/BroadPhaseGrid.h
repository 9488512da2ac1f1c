#pragma once
// The broad phase: a uniform grid of cubic cells (usually 4 units) hashed on integer cell
// coordinates, so it works the same anywhere along an endless track. Each entry (a slot number) sits
// in every cell its bounds touch; entries that would span more than kMaxCellsPerEntry cells are kept
// in one list that every query visits. Queries may visit an entry more than once.
#include "engine/physics/Aabb.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class BroadPhaseGrid {
public:
    static constexpr int kMaxCellsPerEntry = 64;
    static constexpr int kMaxCellsPerQuery = 512; // larger queries walk every entry instead

    explicit BroadPhaseGrid(float cellSize = 4.0f) : cellSize_(cellSize), inverseCell_(1.0f / cellSize) {}

    void insert(int slot, const Aabb& bounds);
    // Cheap when the bounds stay within the same cells.
    void update(int slot, const Aabb& bounds);
    void remove(int slot);

    template <class Visit>
    void query(const Aabb& bounds, Visit&& visit) const;

    float cellSize() const { return cellSize_; }

private:
    struct CellRange {
        int lo[3] = {0, 0, 0};
        int hi[3] = {-1, -1, -1};
        bool operator==(const CellRange&) const = default;
        long long cellCount() const {
            return static_cast<long long>(hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
        }
    };
    struct Placement {
        CellRange range;
        bool present = false;
        bool oversized = false;
    };

    CellRange rangeOf(const Aabb& bounds) const;
    int cellOf(float coordinate) const;
    static std::uint64_t key(int x, int y, int z);
    void place(int slot, const CellRange& range);
    void unplace(int slot);

    float cellSize_;
    float inverseCell_;
    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
    std::vector<int> oversized_;
    std::vector<int> present_;          // every entry, for queries too large to walk cell by cell
    std::vector<Placement> placements_; // by slot
};

template <class Visit>
void BroadPhaseGrid::query(const Aabb& bounds, Visit&& visit) const {
    const CellRange r = rangeOf(bounds);
    if (r.cellCount() > kMaxCellsPerQuery) {
        for (int slot : present_) visit(slot);
        return;
    }
    for (int slot : oversized_) visit(slot);
    if (cells_.empty()) return;
    for (int x = r.lo[0]; x <= r.hi[0]; ++x) {
        for (int y = r.lo[1]; y <= r.hi[1]; ++y) {
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) {
                auto it = cells_.find(key(x, y, z));
                if (it == cells_.end()) continue;
                for (int slot : it->second) visit(slot);
            }
        }
    }
}

} // namespace engine
