#include "engine/render/GpuGarbage.h"

namespace engine {

namespace {
// The renderer runs on the main thread, as does everything that frees textures and meshes.
std::uint64_t lastGeneration = 0;
std::uint64_t live = 0;
std::vector<GpuGarbage::Item> pending;
} // namespace

std::uint64_t GpuGarbage::liveGeneration() { return live; }

std::uint64_t GpuGarbage::beginGeneration() {
    pending.clear();
    live = ++lastGeneration;
    return live;
}

void GpuGarbage::endGeneration() {
    pending.clear();
    live = 0;
}

void GpuGarbage::release(std::uint64_t generation, Kind kind, unsigned handle) {
    if (handle != 0 && generation != 0 && generation == live) pending.push_back({kind, handle});
}

std::vector<GpuGarbage::Item> GpuGarbage::take() {
    std::vector<Item> items;
    items.swap(pending);
    return items;
}

} // namespace engine
