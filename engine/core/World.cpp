/*
 * Runs the scene: each frame passes control in a fixed order to components, systems, routines,
 * delayed calls, destruction and scene loads. objects_ owns the objects and through them the
 * components, while the other lists hold raw pointers, so the dead are freed in one place,
 * flushDestroyed, after the lists have dropped them. Creating, destroying and loading from inside
 * a callback is therefore mostly queued, and the loops go by index up to a count taken beforehand,
 * because callbacks may lengthen the lists. Objects built in a batch get their creation steps once
 * the whole batch stands, and an asynchronous load builds into staged lists that join the live
 * ones at the switch.
 */
#include "engine/core/World.h"

#include "engine/core/Fault.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cxxabi.h>

namespace engine {

World::World(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {}

World::~World() {
    // A scene half built by an asynchronous load goes first, while the systems its parts may hold
    // resources of are still there; none of its components was created.
    pendingLoad_.reset();
    // Tear the scene down through the normal path so onDestroy runs and routines end first.
    for (auto& object : objects_) {
        // Roots are enough: destroy marks the whole subtree and finishDestroy walks down it.
        if (!object->parent()) destroy(*object);
    }
    flushDestroyed();
}

// One frame, in this order, so that every component sees a consistent world:
//  1. start steps of components created since the last frame;
//  2. zero or more fixed physics steps (components first, then the systems' trigger events),
//     so game logic reacts to contacts in the same frame;
//  3. input, so the frame steps read this frame's touches and keys;
//  4. frame steps; 5. routines waiting a frame, seconds or a condition, then delayed calls;
//  6. after-update steps (camera, followers see final positions); 7. rendering;
//  8. routines waiting for the end of the frame; 9. destruction; 10. scene switch.
void World::runFrame() {
    switchToLoadAskedBetweenFrames();
    // Comes before every step, since it raises the frame count that lets routines suspended in the
    // last frame resume.
    time_.beginFrame(clock_->nextFrameSeconds());
    runPendingStarts();
    runPhysicsSteps();
    forEachSystem(&System::onInput);
    runFrameSteps();
    resumeRoutines(false);
    runDelayedCalls();
    compactRoutines();
    runAfterFrameSteps();
    forEachSystem(&System::onRender);
    resumeRoutines(true);
    compactRoutines();
    runDelayedDestroys();
    flushDestroyed();
    advanceSceneLoad();
}

// By index: a system may be added from inside another's callback (the first collider adds physics).
void World::forEachSystem(void (System::*step)(World&)) {
    for (size_t i = 0; i < systems_.size(); ++i) (systems_[i].get()->*step)(*this);
}

void World::runPendingStarts() {
    if (pendingStart_.empty()) return;
    // Components still disabled or hidden stay pending; the frame loops also start late ones.
    auto pending = std::move(pendingStart_);
    // Leaves a usable empty list, into which onStart can add new components while the old list is
    // walked.
    pendingStart_.clear();
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i];
        if (c->started_) continue;
        if (c->isActiveAndEnabled()) {
            startComponent(*c);
        } else {
            pendingStart_.push_back(c);
        }
    }
}

void World::startComponent(Component& c) {
    // Set before the call, so that code reached from onStart already sees the component as
    // started.
    c.started_ = true;
    c.onStart();
}

void World::runPhysicsSteps() {
    constexpr double step = Time::kFixedStep;
    // Adds scaled time, so a time scale of 0 brings no steps. The rest carries over: two frames of
    // 0.05 s give two steps with 0.01 left, then three steps.
    physicsAccumulator_ += time_.frameTime();
    // The small tolerance keeps a rounding error in the sum from putting off a step that is due;
    // the accumulator may then drop just below zero.
    while (physicsAccumulator_ >= step - 1e-7) {
        physicsAccumulator_ -= step;
        time_.setInPhysicsStep(true);
        // Counted anew for each step, so a component created in one step takes part from the next,
        // even within the same frame.
        const size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (!c->uses(Component::kPhysicsStep) || !c->isActiveAndEnabled() || c->object().isDestroying()) continue;
            if (!c->started_) startComponent(*c);
            c->onPhysicsStep();
        }
        forEachSystem(&System::onPhysicsStep);
        time_.setInPhysicsStep(false);
    }
}

void World::runFrameSteps() {
    // Components created during this loop take their first step next frame.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c->uses(Component::kFrameStep) || !c->isActiveAndEnabled() || c->object().isDestroying()) continue;
        if (!c->started_) {
            startComponent(*c);
            // onStart may have disabled the component or hidden its object.
            if (!c->isActiveAndEnabled()) continue;
        }
        c->onFrame();
    }
}

void World::runAfterFrameSteps() {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // Unlike the two loops above, this one doesn't start late components: one created during
        // the frame steps has to be started by a later frame first.
        if (c->uses(Component::kAfterFrameStep) && c->started_ && c->isActiveAndEnabled() &&
            !c->object().isDestroying()) {
            c->onAfterFrame();
        }
    }
}

// --- objects ---

SceneObject& World::createObject(std::string name, SceneObject* parent) {
    // Held by pointer, so the returned reference stays good when the list grows.
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *objects_.back();
    // Without keeping the world pose, the new object's local pose counts relative to the parent.
    if (parent) object.setParent(parent, false);
    return object;
}

void World::componentAttached(Component& component) {
    components_.push_back(&component);
    // A cache that was current takes in the new component and stays current, which saves a new
    // search. With the version going from 7 to 8, a cache at 7 gets the entry and moves to 8,
    // while one at 5 has missed other changes and stays behind.
    const std::uint64_t before = componentsVersion_++;
    for (auto& [type, cached] : componentsByType_) {
        if (cached.version != before || !cached.cast) continue;
        if (void* asked = cached.cast(&component)) cached.found.emplace_back(&component, asked);
        cached.version = componentsVersion_;
    }
    pendingStart_.push_back(&component);
    // On a hidden object outside a batch nothing is queued here; objectShown creates the component
    // when the object is first shown.
    if (batchDepth_ > 0) {
        pendingCreation_.push_back(&component);
    } else if (component.object().activeInHierarchy()) {
        create(component);
    }
}

void World::create(Component& component) {
    if (component.created_ || component.destroying_) return;
    // Set first, so that showing the object again from within onCreate can't run the step twice.
    component.created_ = true;
    component.onCreate();
    // Read after onCreate, which may have disabled the component, hidden its object or asked for
    // its destruction.
    if (component.enabled_ && !component.destroying_ && component.object().activeInHierarchy()) component.onEnable();
}

void World::objectShown(SceneObject& object) {
    // By index, since the hooks may add components to this same object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroying_) continue;
        if (!c.created_) {
            if (batchDepth_ > 0) {
                pendingCreation_.push_back(&c);
            } else {
                create(c);
            }
        } else if (c.enabled_) {
            c.onEnable();
        }
    }
}

void World::objectHidden(SceneObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // A component that was never created had no onEnable, so it gets no onDisable either.
        if (!c.created_ || c.destroying_) continue;
        if (c.enabled_) c.onDisable();
        // Also for disabled components: being disabled skips onDisable, but hiding still ends
        // their routines.
        stopRoutines(c);
    }
}

void World::batch(const std::function<void()>& build) {
    ++batchDepth_;
    // Lowers the depth on every way out, including an exception from the builder.
    struct Guard {
        int& depth;
        ~Guard() { --depth; }
    } guard{batchDepth_};
    build();
    // A nested batch leaves its components to the outermost one, so nothing is created while an
    // outer builder is still at work.
    if (batchDepth_ > 1) return;
    // Creation steps may create more objects; those are created in turn.
    while (!pendingCreation_.empty()) {
        auto pending = std::move(pendingCreation_);
        pendingCreation_.clear();
        // With the depth back at zero, a component that onCreate adds to a shown object is created
        // at once, before the adding call returns.
        --batchDepth_;
        for (Component* c : pending) {
            // An entry can be out of date: an earlier creation step may have destroyed or hidden
            // it, and a component shown during the batch may be listed twice. Those on hidden
            // objects wait for objectShown.
            if (!c->created_ && !c->destroying_ && c->object().activeInHierarchy()) create(*c);
        }
        ++batchDepth_;
    }
}

void World::destroy(SceneObject& object, float delay) {
    // Also ends the call for a child whose parent was destroyed first, as the mark covers the
    // subtree.
    if (object.destroying_) return;
    if (delay > 0) {
        // Kept as a Ref, because the object may be gone before its time. The delay is in scaled
        // time: asked at 10 s with 2.5 s, it falls due in the first frame whose time reaches 12.5
        // s.
        delayedDestroys_.push_back({Ref<SceneObject>(object), time_.time() + delay});
        return;
    }
    // The mark takes effect at once, so finds and steps skip the subtree for the rest of the
    // frame, while hooks and freeing wait for flushDestroyed.
    markDestroying(object);
    destroyQueue_.push_back(&object);
}

void World::destroy(Component& component) {
    if (component.destroying_) return;
    // Only flagged and queued here; onDisable and onDestroy run in flushDestroyed.
    component.destroying_ = true;
    componentDestroyQueue_.push_back(&component);
}

void World::markDestroying(SceneObject& object) {
    object.destroying_ = true;
    for (SceneObject* child : object.children_) markDestroying(*child);
}

void World::keepAcrossLoads(SceneObject& object) {
    // switchScene looks at the flag on roots only, so keeping a child means keeping its whole
    // tree.
    SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    root->kept_ = true;
}

void World::runDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    const double now = time_.time();
    std::vector<SceneObject*> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        SceneObject* object = d.object.get();
        // The target went some other way in the meantime, so the entry is just dropped.
        if (!object) return true;
        if (d.due > now) return false;
        due.push_back(object);
        return true;
    });
    for (SceneObject* object : due) destroy(*object);
}

void World::flushDestroyed() {
    // Repeats because onDisable and onDestroy may ask for more destruction, which is then finished
    // in this same call.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : components) {
            if (!c->lifeToken()->alive) continue;
            if (c->created_) {
                // Pairs with onEnable: a component that is disabled or hidden at this point is not
                // told again.
                if (c->enabled_ && c->object().activeInHierarchy()) c->onDisable();
                c->onDestroy();
            }
            stopRoutines(*c);
            cancelDelayedCalls(*c);
            // From here every Ref to the component gives nullptr, though its memory stays until
            // the lists below are cleared.
            c->markDead();
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (SceneObject* object : objects) {
            // Finishing one object finishes its children too, so a later entry in the queue may be
            // dead already.
            if (object->lifeToken()->alive) finishDestroy(*object);
        }
        // Drop the dead: first the dispatch lists, then the owners that free them.
        if (std::erase_if(components_, [](Component* c) { return !c->lifeToken()->alive; }) > 0) {
            // The same step as in componentAttached: current caches lose the dead entries and stay
            // current. Their life tokens are read through the component pointers, so this has to
            // come before the components are freed.
            const std::uint64_t before = componentsVersion_++;
            for (auto& [type, cached] : componentsByType_) {
                if (cached.version != before) continue;
                std::erase_if(cached.found, [](const auto& entry) { return !entry.first->lifeToken()->alive; });
                cached.version = componentsVersion_;
            }
        }
        // These lists hold raw pointers as well and must let go before the owners do.
        std::erase_if(pendingCreation_, [](Component* c) { return !c->lifeToken()->alive; });
        std::erase_if(pendingStart_, [](Component* c) { return !c->lifeToken()->alive; });
        // Frees single components of objects that live on; a dead object takes its own along when
        // it is erased below.
        for (auto& object : objects_) {
            if (object->lifeToken()->alive) {
                std::erase_if(object->components_, [](const auto& c) { return !c->lifeToken()->alive; });
            }
        }
        std::erase_if(objects_, [](const auto& o) { return !o->lifeToken()->alive; });
    }
}

void World::finishDestroy(SceneObject& object) {
    object.destroying_ = true;
    for (auto& c : object.components_) {
        // An object can come here twice: if a child is destroyed and then its parent, both are
        // queued, and the parent reaches the child again. The check keeps onDestroy from running a
        // second time.
        if (!c->lifeToken()->alive) continue;
        c->destroying_ = true;
        if (c->created_) {
            if (c->enabled_ && object.activeInHierarchy()) c->onDisable();
            c->onDestroy();
        }
        stopRoutines(*c);
        cancelDelayedCalls(*c);
        c->markDead();
    }
    // A copy, since hooks of the children may change the list during the walk.
    auto children = object.children_;
    for (SceneObject* child : children) finishDestroy(*child);
    // Only a parent that stays needs its list corrected; one that is going is freed along with it.
    if (object.parent_ && object.parent_->lifeToken()->alive && !object.parent_->destroying_) {
        std::erase(object.parent_->children_, &object);
    }
    // Marked last, so Refs to the object still resolve in the hooks of its components and
    // children.
    object.markDead();
}

// --- finding ---

SceneObject* World::findWithTag(std::string_view tag) const {
    // Among several matches the earliest in the list wins, and objects kept from earlier scenes
    // stand before those of the current one. Objects marked for destruction no longer count, even
    // before they are freed.
    for (auto& o : objects_) {
        if (!o->destroying_ && o->activeInHierarchy() && o->tag() == tag) return o.get();
    }
    return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (auto& o : objects_) {
        if (!o->destroying_ && o->activeInHierarchy() && o->tag() == tag) found.push_back(o.get());
    }
    return found;
}

SceneObject* World::findByName(std::string_view name, bool includeHidden) const {
    for (auto& o : objects_) {
        // Hidden objects are found only on request; ones being destroyed are left out either way.
        if (!o->destroying_ && (includeHidden || o->activeInHierarchy()) && o->name() == name) return o.get();
    }
    return nullptr;
}

// --- templates ---

void World::defineTemplate(std::string name, TemplateBuilder build) { templates_[std::move(name)] = std::move(build); }

bool World::hasTemplate(std::string_view name) const { return templates_.contains(std::string(name)); }

SceneObject* World::instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                                SceneObject* parent) {
    auto it = templates_.find(std::string(name));
    if (it == templates_.end()) LR_FAIL(&log_, "no template named \"" + std::string(name) + "\"");
    SceneObject* root = nullptr;
    // The batch holds back the creation steps until the pose is set, so onCreate sees the final
    // position and rotation.
    batch([&] {
        root = &createObject(std::string(name), parent);
        it->second(*root);
        // In world space even with a parent, and after the builder, so a root pose set by the
        // builder is overwritten.
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
    });
    return root;
}

// --- scenes ---

void World::registerScene(std::string name, int buildIndex, SceneBuilder build) {
    std::vector<SceneBuilder> steps;
    steps.push_back(std::move(build));
    registerScene(std::move(name), buildIndex, std::move(steps));
}

void World::registerScene(std::string name, int buildIndex, std::vector<SceneBuilder> steps) {
    // Name and index are each unique, so one call can replace two scenes: registering "A" at 2
    // removes both an "A" at 1 and a "B" at 2.
    std::erase_if(scenes_, [&](const SceneEntry& e) { return e.name == name || e.buildIndex == buildIndex; });
    scenes_.push_back({std::move(name), buildIndex, std::move(steps)});
}

const World::SceneEntry* World::findScene(std::string_view name) const {
    for (auto& s : scenes_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

const World::SceneEntry* World::findScene(int buildIndex) const {
    for (auto& s : scenes_) {
        if (s.buildIndex == buildIndex) return &s;
    }
    return nullptr;
}

std::optional<std::string> World::sceneNameOf(int buildIndex) const {
    const SceneEntry* s = findScene(buildIndex);
    return s ? std::optional<std::string>(s->name) : std::nullopt;
}

bool World::loadScene(std::string_view name) {
    const SceneEntry* scene = findScene(name);
    if (!scene) {
        log_.error("no scene named \"" + std::string(name) + "\"");
        return false;
    }
    // Only noted; the switch comes at the end of the frame or the start of the next. It takes the
    // place of any load still pending, whose progress then never reaches done. The null progress
    // marks a plain load.
    pendingLoad_ = PendingLoad{scene->name, nullptr};
    return true;
}

bool World::loadScene(int buildIndex) {
    const SceneEntry* scene = findScene(buildIndex);
    if (!scene) {
        log_.error("no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    return loadScene(scene->name);
}

std::shared_ptr<SceneLoad> World::startAsync(const SceneEntry* scene) {
    auto progress = std::make_shared<SceneLoad>();
    pendingLoad_ = PendingLoad{scene->name, progress, 0, 0, std::make_shared<Staged>()};
    return progress;
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string_view name) {
    const SceneEntry* scene = findScene(name);
    if (!scene) {
        log_.error("no scene named \"" + std::string(name) + "\"");
        return nullptr;
    }
    return startAsync(scene);
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(int buildIndex) {
    const SceneEntry* scene = findScene(buildIndex);
    if (!scene) {
        log_.error("no scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return startAsync(scene);
}

// An asynchronous load builds, at each end-of-frame point, the steps due by then (spread evenly over
// at least kAsyncLoadFrames points), and switches at the point where the last one is built.
void World::advanceSceneLoad() {
    if (!pendingLoad_) return;
    PendingLoad& load = *pendingLoad_;
    if (load.progress) {
        const SceneEntry* scene = findScene(load.scene);
        if (!scene) {
            log_.error("no scene named \"" + load.scene + "\" any more");
            pendingLoad_.reset();
            return;
        }
        const size_t steps = scene->steps.size();
        // At least one point per step, so a scene with many steps takes more than kAsyncLoadFrames
        // points.
        const int ticks = std::max(static_cast<int>(steps), kAsyncLoadFrames);
        ++load.ticks;
        // Rounds down, and equals the full count at the last point. With 3 steps over 6 points, 0,
        // 1, 1, 2, 2 and 3 steps are due in turn.
        const size_t due = steps * static_cast<size_t>(load.ticks) / static_cast<size_t>(ticks);
        // A copy of the steps: a step may register scenes, which may move the entries.
        const std::vector<SceneBuilder> stepsToRun(scene->steps.begin() + static_cast<std::ptrdiff_t>(load.stepsBuilt),
                                                   scene->steps.begin() + static_cast<std::ptrdiff_t>(due));
        // Own shares of both, since a step that asks for another load replaces pendingLoad_, while
        // the staged lists are still needed to swap the live ones back.
        const std::shared_ptr<SceneLoad> progress = load.progress;
        const std::shared_ptr<Staged> staged = load.staged;
        for (const SceneBuilder& step : stepsToRun) {
            buildStaged(*staged, step);
            if (!pendingLoad_ || pendingLoad_->progress != progress) return; // a step asked for another load
            ++pendingLoad_->stepsBuilt;
        }
        if (pendingLoad_->ticks < ticks) {
            pendingLoad_->progress->progress_ = static_cast<float>(pendingLoad_->ticks) / static_cast<float>(ticks);
            return;
        }
        // Taken out before the switch, so that a load asked for by the new scene's builders or
        // creation steps is kept as the next one instead of being cleared here.
        PendingLoad finished = *pendingLoad_;
        pendingLoad_.reset();
        // Set before the switch and done_ after it, so hooks that run during the switch see a full
        // progress that is not yet done.
        finished.progress->progress_ = 1.0f;
        switchScene(finished.scene, finished.staged.get());
        finished.progress->done_ = true;
        return;
    }
    // Copied first, because the reset destroys what `load` refers to.
    const std::string name = load.scene;
    pendingLoad_.reset();
    switchScene(name);
}

// The staged objects and components take the place of the live ones for one step, so what the step
// finds and creates is the new scene's alone; its creation steps wait for the switch.
void World::buildStaged(Staged& staged, const SceneBuilder& step) {
    swapStaged(staged);
    // Makes any batch inside the step a nested one, which leaves its components in the staged
    // creation list.
    ++batchDepth_;
    // Puts the live lists back even if the step throws.
    struct Guard {
        World& world;
        Staged& staged;
        ~Guard() {
            --world.batchDepth_;
            world.swapStaged(staged);
        }
    } guard{*this, staged};
    step(*this);
}

void World::swapStaged(Staged& staged) {
    std::swap(objects_, staged.objects);
    std::swap(components_, staged.components);
    std::swap(pendingCreation_, staged.pendingCreation);
    std::swap(pendingStart_, staged.pendingStart);
    // Each swap makes all type caches outdated. The number isn't set back on the return swap, so a
    // cache filled from the staged lists can't pass for one of the live lists.
    ++componentsVersion_;
}

// The start of a frame is the end-of-frame point of the frame before: a plain load asked between
// frames (or by the builders of the last switch) happens here. Asynchronous loads keep counting
// their frames at the end of each frame.
void World::switchToLoadAskedBetweenFrames() {
    if (!pendingLoad_ || pendingLoad_->progress) return;
    const std::string scene = pendingLoad_->scene;
    pendingLoad_.reset();
    switchScene(scene);
}

void World::switchScene(const std::string& name, Staged* staged) {
    const SceneEntry* found = findScene(name);
    if (!found) {
        log_.error("no scene named \"" + name + "\" any more");
        return;
    }
    const SceneEntry scene = *found; // a copy: the builder may register scenes
    for (auto& object : objects_) {
        if (!object->parent() && !object->kept_) destroy(*object);
    }
    // The old scene is gone before the new one joins, so new objects can't find old ones, and the
    // old onDestroy hooks still see the old scene name and index.
    flushDestroyed();
    sceneName_ = scene.name;
    sceneIndex_ = scene.buildIndex;
    ++scenesBuilt_;
    // Creation steps run after the last builder or after the staged lists have joined, so they can
    // find the whole scene.
    batch([&] {
        if (!staged) {
            for (const SceneBuilder& step : scene.steps) step(*this);
            return;
        }
        // The staged scene joins the kept objects, in the order it was built.
        for (auto& object : staged->objects) objects_.push_back(std::move(object));
        // The raw pointers remain valid, because moving the owning pointers leaves the objects
        // where they are.
        components_.insert(components_.end(), staged->components.begin(), staged->components.end());
        pendingCreation_.insert(pendingCreation_.end(), staged->pendingCreation.begin(), staged->pendingCreation.end());
        pendingStart_.insert(pendingStart_.end(), staged->pendingStart.begin(), staged->pendingStart.end());
        ++componentsVersion_;
        *staged = {};
    });
}

// --- systems ---

void World::refuseSecondSystem(const std::type_info& type) {
    int status = 0;
    // The readable name comes in a malloc buffer, or as null on failure; it is copied into the
    // string before being freed, and freeing null does nothing.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    LR_FAIL(&log_, "a second " + name + " system was added to the world; each system is added once");
}

// --- routines and delayed calls ---

// Once destruction is asked for, an owner's routines and delayed calls wait for the end of the frame,
// where they are dropped with it.
bool World::isGoing(const Component& owner) { return owner.isDestroying() || owner.object().isDestroying(); }

// Returns 0 when there is nothing left to stop: the owner is hidden, the routine is empty, or it
// ended within its first step. A refused routine is freed by its own destructor.
RoutineId World::startRoutine(Component& owner, Routine routine) {
    if (!owner.object().activeInHierarchy()) {
        log_.error("cannot start a routine on the hidden object " + owner.object().name());
        return 0;
    }
    auto handle = routine.release();
    if (!handle) return 0;
    auto state = std::make_unique<RoutineState>();
    state->handle = handle;
    state->owner = &owner;
    state->id = nextRoutineId_++;
    // Needed before the first resume, as the awaitables reach the state through the promise.
    handle.promise().state = state.get();
    RoutineState& ref = *state;
    // Listed before it runs, so the first step can already be stopped. The reference holds even if
    // that step starts other routines, since the list stores pointers.
    routines_.push_back(std::move(state));
    resume(ref);
    return ref.finished || ref.cancelled ? 0 : ref.id;
}

void World::suspendRoutine(RoutineState& state, WaitKind kind) {
    state.wait = kind;
    // resumeRoutines compares this with the current frame, so a wait begun in frame 12 is not met
    // before frame 13, except for the end of the frame.
    state.suspendedAt = time_.frameCount();
}

void World::resume(RoutineState& state) {
    // While this is set, a stop from inside the body only marks the routine as cancelled, since a
    // coroutine must not be destroyed while it executes; the frame is destroyed below once control
    // is back.
    state.running = true;
    state.wait = WaitKind::None;
    state.handle.resume();
    state.running = false;
    if (state.handle.done()) state.finished = true;
    if (state.finished || state.cancelled) {
        state.handle.destroy();
        state.handle = {};
        state.finished = true;
    }
}

void World::resumeRoutines(bool endOfFrame) {
    // Routines started during this pass are not visited until a later one.
    const size_t n = routines_.size();
    const auto frame = time_.frameCount();
    for (size_t i = 0; i < n; ++i) {
        RoutineState& s = *routines_[i];
        // The finished and cancelled flags come first: stopRoutines sets them before an owner is
        // freed, so the owner is not touched after that.
        if (s.finished || s.cancelled || s.running || isGoing(*s.owner)) continue;
        bool due = false;
        switch (s.wait) {
        // Needs no frame check: a routine that waits again during this pass has been passed by the
        // loop and comes up in the next frame.
        case WaitKind::EndOfFrame: due = endOfFrame; break;
        case WaitKind::NextFrame: due = !endOfFrame && s.suspendedAt < frame; break;
        case WaitKind::Seconds: due = !endOfFrame && s.suspendedAt < frame && time_.time() >= s.wakeTime; break;
        // The condition is called last, so it isn't run in the frame in which the wait began.
        case WaitKind::Condition: due = !endOfFrame && s.suspendedAt < frame && s.condition(); break;
        case WaitKind::None: break;
        }
        if (due) resume(s);
    }
}

void World::stopRoutine(Component& owner, RoutineId id) {
    for (auto& s : routines_) {
        // The id counts only together with its owner, so a component can't stop another's routine.
        if (s->owner == &owner && s->id == id && !s->finished) {
            s->cancelled = true;
            if (!s->running && s->handle) {
                s->handle.destroy();
                s->handle = {};
                s->finished = true;
            }
        }
    }
}

void World::stopRoutines(Component& owner) {
    for (auto& s : routines_) {
        if (s->owner != &owner || s->finished) continue;
        s->cancelled = true;
        if (!s->running && s->handle) {
            s->handle.destroy();
            s->handle = {};
            s->finished = true;
        }
    }
}

void World::compactRoutines() {
    // Called between passes only, since resumeRoutines walks the list by index.
    std::erase_if(routines_, [](const auto& s) { return s->finished && !s->running && !s->handle; });
}

void World::callAfter(Component& owner, float seconds, std::function<void()> call) {
    // Due in scaled time, like delayed destruction.
    delayedCalls_.push_back({&owner, time_.time() + seconds, std::move(call)});
}

void World::cancelDelayedCalls(Component& owner) {
    for (auto& d : delayedCalls_) {
        // Only marked, as this may be called from within a running delayed call; runDelayedCalls
        // erases the entry.
        if (d.owner == &owner) d.cancelled = true;
    }
}

void World::runDelayedCalls() {
    // A call added during the loop waits for the next frame, even with a delay of 0.
    const size_t n = delayedCalls_.size();
    const double now = time_.time();
    for (size_t i = 0; i < n; ++i) {
        // cancelled is tested before the owner is looked at, because a cancelled entry may outlast
        // its owner.
        if (delayedCalls_[i].cancelled || delayedCalls_[i].due > now || isGoing(*delayedCalls_[i].owner)) continue;
        // Marked before it runs, so each call happens once and is erased below.
        delayedCalls_[i].cancelled = true;
        auto call = delayedCalls_[i].call; // the call may add more and move the list
        call();
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& d) { return d.cancelled; });
}

} // namespace engine
