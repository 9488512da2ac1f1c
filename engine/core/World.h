#pragma once
// The running game: the live scene objects, time, random, log, templates, registered scenes and
// engine systems; runFrame() is the frame loop's one step. Its order is written once, there.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoad.h"
#include "engine/core/SceneObject.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class World {
public:
    using SceneBuilder = std::function<void(World&)>;
    using TemplateBuilder = std::function<void(SceneObject& root)>;

    explicit World(std::unique_ptr<Clock> clock = std::make_unique<FixedStepClock>());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- the frame ---
    void runFrame();
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    void setClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }

    // --- objects ---
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Destroyed at the end of this frame (or once `delay` seconds of scaled time have passed),
    // with its subtree. Destroying twice is harmless.
    void destroy(SceneObject& object, float delay = 0);
    void destroy(Component& component);
    // Inside a batch, creation steps wait until the outermost batch ends, so that a builder can
    // wire fields before any component runs. Scene builders and templates run in a batch.
    void batch(const std::function<void()>& build);
    void keepAcrossLoads(SceneObject& object);

    // --- finding (shown objects only, unless said otherwise) ---
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    SceneObject* findByName(std::string_view name, bool includeHidden = false) const;
    template <class T>
    T* findComponent(bool includeHidden = false) const;
    template <class T>
    std::vector<T*> findComponents(bool includeHidden = false) const;
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    // Every component, hidden ones too, in the order added: the order of their steps.
    const std::vector<Component*>& components() const { return components_; }

    // --- templates ---
    void defineTemplate(std::string name, TemplateBuilder build);
    bool hasTemplate(std::string_view name) const;
    // A copy at a world position and rotation, optionally under a parent; never null. Templates are
    // defined in code, so an unknown name is a programmer's mistake: it stops the program naming it.
    SceneObject* instantiate(std::string_view name, const glm::vec3& position = glm::vec3(0),
                             const glm::quat& rotation = glm::quat(1, 0, 0, 0), SceneObject* parent = nullptr);

    // --- scenes ---
    void registerScene(std::string name, int buildIndex, SceneBuilder build);
    // A scene built in steps: a plain load runs them all at the switch; an asynchronous load runs
    // them one an end-of-frame point while the old scene lives on, each into a staging area the old
    // scene does not see (and that sees nothing of the old scene), with creation steps held back
    // until the switch. So the load's progress is the share of the scene built.
    void registerScene(std::string name, int buildIndex, std::vector<SceneBuilder> steps);
    // Replaces the scene at the next end-of-frame point: the end of this frame, or, when asked between
    // frames, the start of the next runFrame() (the same point of the loop). Never at once, so a
    // builder or a creation step that loads a scene does not tear down what is being built; such a
    // load waits for the following end-of-frame point. Kept objects stay. Unknown scenes log an
    // error and return false.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
    const std::string& sceneName() const { return sceneName_; }
    int sceneBuildIndex() const { return sceneIndex_; }
    // How many scenes have been built so far (a reload of the same scene counts too).
    std::uint64_t scenesBuilt() const { return scenesBuilt_; }
    // Whether a load is under way: an asynchronous one building its steps, or a plain one due.
    bool sceneLoading() const { return pendingLoad_.has_value(); }
    std::optional<std::string> sceneNameOf(int buildIndex) const;
    // An asynchronous load spreads over at least this many end-of-frame points.
    static constexpr int kAsyncLoadFrames = 6;

    // --- systems ---
    // Systems are stepped in the order added. One per type: a second one of a type stops the program
    // naming it (engine/core/Fault.h), since both would be stepped and system<T>() would find only one.
    template <class T, class... Args>
    T& addSystem(Args&&... args);
    template <class T>
    T* system() const;

    // --- used by SceneObject and Component ---
    void componentAttached(Component& component);
    void objectShown(SceneObject& object);
    void objectHidden(SceneObject& object);
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(Component& owner, RoutineId id);
    void stopRoutines(Component& owner);
    void callAfter(Component& owner, float seconds, std::function<void()> call);
    void cancelDelayedCalls(Component& owner);
    void suspendRoutine(RoutineState& state, WaitKind kind);

private:
    struct DelayedCall {
        Component* owner;
        double due;
        std::function<void()> call;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double due;
    };
    struct SceneEntry {
        std::string name;
        int buildIndex;
        std::vector<SceneBuilder> steps;
    };
    // What the steps of an asynchronous load have built so far, apart from the live scene.
    struct Staged {
        std::vector<std::unique_ptr<SceneObject>> objects;
        std::vector<Component*> components;
        std::vector<Component*> pendingCreation;
        std::vector<Component*> pendingStart;
    };
    struct PendingLoad {
        std::string scene; // by name: registering scenes may move the entries

        std::shared_ptr<SceneLoad> progress; // null for a plain load
        int ticks = 0;                       // end-of-frame points passed
        size_t stepsBuilt = 0;
        std::shared_ptr<Staged> staged; // shared: PendingLoad is copied
    };

    void create(Component& component);
    void runPendingStarts();
    void forEachSystem(void (System::*step)(World&));
    void startComponent(Component& component);
    void runPhysicsSteps();
    void runFrameSteps();
    void runAfterFrameSteps();
    void resumeRoutines(bool endOfFrame);
    void resume(RoutineState& state);
    void runDelayedCalls();
    void runDelayedDestroys();
    void flushDestroyed();
    void finishDestroy(SceneObject& object);
    void markDestroying(SceneObject& object);
    void advanceSceneLoad();
    void switchToLoadAskedBetweenFrames();
    [[noreturn]] void refuseSecondSystem(const std::type_info& type);
    void switchScene(const std::string& name, Staged* staged = nullptr);
    void buildStaged(Staged& staged, const SceneBuilder& step);
    void swapStaged(Staged& staged);
    const SceneEntry* findScene(std::string_view name) const;
    const SceneEntry* findScene(int buildIndex) const;
    std::shared_ptr<SceneLoad> startAsync(const SceneEntry* scene);
    void compactRoutines();
    static bool isGoing(const Component& owner);

    std::unique_ptr<Clock> clock_;
    Time time_;
    Random random_;
    Log log_;
    double physicsAccumulator_ = 0;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;
    // The components of each type asked for, in the order of components_, rebuilt after it changes:
    // renderers and canvases are looked for every frame among thousands of components.
    // Kept up to date as components come and go (a list that was current takes the change), and
    // found again only after a wholesale change (a scene staged or switched).
    struct ComponentsOfType {
        std::uint64_t version = 0;
        std::vector<std::pair<Component*, void*>> found; // the component, and the same as the asked type
        void* (*cast)(Component*) = nullptr;             // to the asked type, or null
    };
    template <class T>
    const std::vector<std::pair<Component*, void*>>& componentsOfType() const;
    std::uint64_t componentsVersion_ = 1; // counts the changes of components_
    mutable std::unordered_map<std::type_index, ComponentsOfType> componentsByType_;
    std::vector<Component*> pendingCreation_;
    std::vector<Component*> pendingStart_; // created or attached, not yet started
    int batchDepth_ = 0;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;

    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::uint64_t nextRoutineId_ = 1;
    std::vector<DelayedCall> delayedCalls_;

    std::unordered_map<std::string, TemplateBuilder> templates_;
    std::vector<SceneEntry> scenes_;
    std::optional<PendingLoad> pendingLoad_;
    std::string sceneName_;
    std::uint64_t scenesBuilt_ = 0;
    int sceneIndex_ = -1;

    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;
};

template <class T>
const std::vector<std::pair<Component*, void*>>& World::componentsOfType() const {
    ComponentsOfType& cached = componentsByType_[std::type_index(typeid(T))];
    cached.cast = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
    if (cached.version != componentsVersion_) {
        cached.found.clear();
        for (Component* c : components_) {
            if (auto* t = dynamic_cast<T*>(c)) cached.found.emplace_back(c, t);
        }
        cached.version = componentsVersion_;
    }
    return cached.found;
}

template <class T>
T* World::findComponent(bool includeHidden) const {
    for (auto [c, t] : componentsOfType<T>()) {
        if (c->isDestroying() || (!includeHidden && !c->object().activeInHierarchy())) continue;
        return static_cast<T*>(t);
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::findComponents(bool includeHidden) const {
    std::vector<T*> found;
    for (auto [c, t] : componentsOfType<T>()) {
        if (c->isDestroying() || (!includeHidden && !c->object().activeInHierarchy())) continue;
        found.push_back(static_cast<T*>(t));
    }
    return found;
}

template <class T, class... Args>
T& World::addSystem(Args&&... args) {
    if (systemsByType_.contains(std::type_index(typeid(T)))) refuseSecondSystem(typeid(T));
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    systemsByType_[std::type_index(typeid(T))] = system.get();
    systems_.push_back(std::move(system));
    return ref;
}

template <class T>
T* World::system() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
}

} // namespace engine
