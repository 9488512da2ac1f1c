#pragma once
// One component of a type for the loaded scenes: Instance() finds it (the first active one) or,
// when there is none, makes an object named after the type with one. The base's creation step
// keeps the first across scene loads and removes later ones; a type may replace it with its own.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
class Singleton : public Component {
public:
    // T names itself: static constexpr const char* kTypeName.
    static T& Instance(World& world) {
        T* found = instance.get();
        if (!found || found->isDestroying()) {
            found = world.findComponent<T>();
            if (found && found->isDestroying()) found = nullptr;
            if (!found) found = &world.createObject(T::kTypeName).template addComponent<T>();
            instance = found;
        }
        return *found;
    }

protected:
    void onCreate() override {
        if (T* kept = instance.get(); kept && kept != this && !kept->isDestroying()) {
            world().destroy(object());
            return;
        }
        instance = static_cast<T*>(this);
        world().keepAcrossLoads(object());
    }

    static inline Ref<T> instance;
};

} // namespace engine
