#pragma once
// A node of the scene: name, tag, layer, parent and children, shown or hidden, a transform and
// the components that give it behaviour. Objects are made and destroyed through the World.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Component;
class World;

class SceneObject : public Tracked {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject();

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Tags are compared exactly (case-sensitive).
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    // Shown/hidden: a hidden object hides its whole subtree. Showing the object runs the creation
    // step of components that have not had it; hiding stops the routines of its components.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    // Keeps the world position and rotation unless keepWorld is false.
    void setParent(SceneObject* parent, bool keepWorld = true);
    SceneObject* findChild(std::string_view name) const;      // direct child by name
    SceneObject* findDescendant(std::string_view name) const; // depth-first, this object excluded
    bool isDescendantOf(const SceneObject& other) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeHidden = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeHidden = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool isDestroying() const { return destroying_; }
    bool keptAcrossLoads() const { return kept_; }

private:
    friend class World;
    void attach(std::unique_ptr<Component> component);
    void refreshActive(bool parentActive);
    template <class T>
    void collect(std::vector<T*>& out, bool includeHidden) const;

    World& world_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool kept_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args>
T& SceneObject::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
}

template <class T>
T* SceneObject::getComponent() const {
    for (auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
void SceneObject::collect(std::vector<T*>& out, bool includeHidden) const {
    if (!includeHidden && !activeInHierarchy_) return;
    for (auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (auto* child : children_) child->collect(out, includeHidden);
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeHidden) const {
    std::vector<T*> found;
    collect(found, includeHidden);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeHidden) const {
    std::vector<T*> found;
    collect(found, includeHidden);
    return found;
}

} // namespace engine
