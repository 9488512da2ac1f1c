#pragma once
// GL objects of textures and meshes freed on the CPU side are deleted later by the renderer, on the
// thread that owns the context. Each renderer starts a new context generation, so handles made for
// an earlier context are recognised as stale instead of being reused or deleted by mistake.
#include <cstdint>
#include <vector>

namespace engine {

class GpuGarbage {
public:
    enum class Kind { Texture, Buffer, VertexArray };
    struct Item {
        Kind kind;
        unsigned handle;
    };

    // 0 when no renderer lives.
    static std::uint64_t liveGeneration();
    static std::uint64_t beginGeneration(); // a renderer starts
    static void endGeneration();            // the renderer and its context end
    // Queues a handle made in `generation`; ignored when that context is gone.
    static void release(std::uint64_t generation, Kind kind, unsigned handle);
    static std::vector<Item> take();
};

} // namespace engine
