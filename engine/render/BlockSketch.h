#pragma once
// Boxes by their corners, merged with other meshes into one mesh per chunk of a given length along
// z (boxes are cut at the chunk ends), so that culling drops the chunks behind the camera or lost in
// the fog; each chunk keeps the order of what was sketched, so marks drawn on a surface after it
// still show on it. Faces the camera can never see are left out: the far ends (+z, the camera looks
// along +z), sides turned away beyond the camera's reach across, and bottoms below its lowest view.
#include "engine/render/MeshBuilder.h"

#include <glm/glm.hpp>

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class BlockSketch {
public:
    // Faces of a box, as bits of a mask: the unit block of mask N keeps those faces.
    enum Face : unsigned {
        kPlusX = 1,
        kMinusX = 2,
        kPlusY = 4,
        kMinusY = 8,
        kPlusZ = 16,
        kMinusZ = 32,
        kAllFaces = 63
    };
    using Blocks = std::array<std::shared_ptr<const Mesh>, 64>;

    // Where the camera can be: within `reach` of x = 0 across, and looking at nothing lower than
    // `lowestFloorSeen` from below.
    struct View {
        float reach = std::numeric_limits<float>::infinity();
        float lowestFloorSeen = -std::numeric_limits<float>::infinity();
    };

    // `chunkLength` 0: everything in one mesh.
    BlockSketch(const Blocks& blocks, View view, float chunkLength = 0)
        : blocks_(blocks), view_(view), chunkLength_(chunkLength) {}
    float chunkLength() const { return chunkLength_; }

    // `hidden`: faces left out besides those the view never sees (one covered by a neighbour).
    void box(glm::vec3 from, glm::vec3 to, glm::vec4 colour, unsigned hidden = 0);
    // A mesh placed as MeshBuilder places it, in the chunk of its position.
    void part(const Mesh& mesh, glm::vec3 at, glm::vec3 euler, glm::vec3 scale, glm::vec4 colour);
    void part(const Mesh& mesh, const glm::mat4& transform, glm::vec4 colour, float z);

    std::vector<std::shared_ptr<Mesh>> chunks() const;
    // The chunks with their index along z (chunk i reaches from i to i + 1 chunk lengths).
    std::vector<std::pair<int, std::shared_ptr<Mesh>>> indexedChunks() const;
    Mesh whole() const;

    // The faces of a box the camera can see from where the view lets it be.
    unsigned facesSeen(glm::vec3 lo, glm::vec3 hi) const;
    // The 64 blocks cut from a unit box (Primitives' box: four vertices and two triangles a face, in
    // the order +x, -x, +y, -y, +z, -z).
    static Blocks blocksOf(const Mesh& unitBox);

private:
    int chunkOf(float z) const;

    const Blocks& blocks_;
    View view_;
    float chunkLength_;
    std::map<int, MeshBuilder> builders_;
};

} // namespace engine
