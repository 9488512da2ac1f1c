/*
 * Keeps the object tree and the shown state derived from it in step. Both setActive and setParent
 * end in refreshActive, which walks down the subtree and reports each object whose state flipped
 * to the World, where the component callbacks run.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

#include <algorithm>

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(world), transform_(*this), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.object_ = this;
    // Owner and list entry are set first, because componentAttached may run the component's
    // onCreate at once.
    components_.push_back(std::move(component));
    world_.componentAttached(ref);
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Children depend on this flag alone, so an unchanged value ends the walk. A child with
    // activeSelf_ false under a newly shown parent stays false and shields its own subtree.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        world_.objectShown(*this);
    } else {
        world_.objectHidden(*this);
    }
    auto children = children_; // a callback may reparent
    for (SceneObject* child : children) child->refreshActive(activeInHierarchy_);
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // Read before relinking, since both getters walk the parent chain. Scale is not compensated,
    // so the object may change size under a scaled parent.
    const glm::vec3 worldPosition = transform_.position();
    const glm::quat worldRotation = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    transform_.markChanged(); // the world pose now hangs on another chain
    if (keepWorld) {
        transform_.setPosition(worldPosition);
        transform_.setRotation(worldRotation);
    }
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (SceneObject* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

SceneObject* SceneObject::findDescendant(std::string_view name) const {
    for (SceneObject* child : children_) {
        if (child->name_ == name) return child;
        if (SceneObject* found = child->findDescendant(name)) return found;
    }
    return nullptr;
}

bool SceneObject::isDescendantOf(const SceneObject& other) const {
    for (const SceneObject* p = parent_; p; p = p->parent_) {
        if (p == &other) return true;
    }
    return false;
}

} // namespace engine
