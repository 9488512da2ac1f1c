#pragma once
// Position, rotation and scale of a scene object, local to its parent, with world-space views.
// Euler angles are in degrees, applied z, then x, then y (yaw last), and read back in 0..360.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& object() const { return owner_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        markChanged();
    }
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& r) {
        localRotation_ = r;
        markChanged();
    }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) {
        localScale_ = s;
        markChanged();
    }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    // Product of the scales up the tree (exact without rotated, non-uniform parents).
    glm::vec3 lossyScale() const;

    glm::vec3 transformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 forward() const { return transformDirection({0, 0, 1}); }
    glm::vec3 right() const { return transformDirection({1, 0, 0}); }
    glm::vec3 up() const { return transformDirection({0, 1, 0}); }
    void translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;

    // Every local change (and a change of parent) stamps the transform with a number from one
    // increasing program-wide count, so caches of world-space data (physics bounds) can tell cheaply
    // whether anything moved since they were built: a world pose is unchanged while no stamp on its
    // parent chain exceeds the count read when it was cached.
    std::uint64_t changeStamp() const { return changeStamp_; }
    static std::uint64_t latestChangeStamp() { return latestChangeStamp_; }
    void markChanged() { changeStamp_ = ++latestChangeStamp_; }

    static glm::quat fromEuler(const glm::vec3& degrees);
    static glm::vec3 toEuler(const glm::quat& rotation);

private:
    SceneObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::uint64_t changeStamp_ = 0;
    static inline std::uint64_t latestChangeStamp_ = 0;
};

} // namespace engine
