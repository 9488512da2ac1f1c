/*
 * Lays out, draws and hit-tests the canvases in one tree walk, and turns pointer input into
 * presses, clicks, drags and focus moves. Each walk goes through run(), which rebuilds hits_, the
 * blocking objects in draw order, whether or not there is a batch to draw into. Presses, wheel
 * steps and focus moves walk again before searching that list, so they answer for the present tree
 * and not for the last frame's. A press then lives in pressed_, dragHandler_ and pressedObject_
 * from pointerDown through pointerMove until pointerUp clears them.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kUnclipped = 1e9f;
const PixelRect kNoClip{glm::vec2(-kUnclipped), glm::vec2(kUnclipped)};

glm::vec4 batchClip(const PixelRect& clip) {
    return clip.min.x <= -kUnclipped ? glm::vec4(0, 0, -1, -1) : clip.asClip();
}

bool hasCanvasAbove(const SceneObject& object) {
    for (const SceneObject* p = object.parent(); p; p = p->parent()) {
        if (p->getComponent<Canvas>()) return true;
    }
    return false;
}

bool isWithin(const SceneObject& object, const SceneObject& root) {
    return &object == &root || object.isDescendantOf(root);
}

} // namespace

// State shared by all levels of one walk. `parts` serves as a stack: each object uses the range it
// pushed and cuts the vector back before its children are visited.
struct UiSystem::Walk {
    struct Deferred {
        SceneObject* object;
        PixelRect parent;
        UiControl* control;
        UiControl* dragHandler;
    };
    OverlayBatch* drawTo = nullptr; // null: layout only
    float scale = 1;
    SceneObject* canvasObject = nullptr;
    SceneObject* deferredRoot = nullptr; // the top-drawn object being walked now, not deferred again
    std::vector<Deferred> deferred;
    std::vector<UiComponent*> parts;
};

// Without a given size, 1080 x 1920 stands until the first input update supplies the real one; a
// given size stays fixed.
UiSystem::UiSystem(World& world, std::optional<glm::vec2> screenSize)
    : world_(world), screenSize_(screenSize.value_or(glm::vec2(1080, 1920))), followInput_(!screenSize) {}

UiSystem::~UiSystem() = default;

void UiSystem::onInput(World& world) {
    attachToRenderer(world);
    const Input* input = world.system<Input>();
    if (!input) return;
    if (followInput_) screenSize_ = glm::vec2(input->screenWidth(), input->screenHeight());
    // The pointer changes at most once a frame, so one of these at most is a press or release.
    if (input->pointerWentDown()) {
        pointerDown(input->pointerPosition());
    } else if (input->pointerWentUp()) {
        pointerUp(input->pointerPosition());
    } else if (input->pointerHeld()) {
        pointerMove(input->pointerPosition());
    }
    if (input->wheelSteps() != 0) wheel(input->pointerPosition(), input->wheelSteps());
}

// Climbs from the object under the pointer to the nearest vertical scroll area that accepts the
// pointer, so an area that scrolls only sideways lets the wheel through to one around it.
void UiSystem::wheel(glm::vec2 position, float steps) {
    run(nullptr);
    const HitEntry* entry = hit(position);
    for (SceneObject* o = entry ? entry->object : nullptr; o; o = o->parent()) {
        auto* area = o->getComponent<ScrollArea>();
        if (area && area->vertical && area->acceptsPointer()) return area->onWheel(steps);
    }
}

void UiSystem::onRender(World& world) {
    attachToRenderer(world);
    if (paintedBy_) {
        layout(); // text notifications must not depend on whether the frame is drawn
    } else {
        draw();
    }
}

// Once a renderer is found, it calls the painter and onRender only lays out; until then onRender
// draws into the system's own batch. The check on paintedBy_ keeps the painter from being added
// every frame.
void UiSystem::attachToRenderer(World& world) {
    Renderer* renderer = world.system<Renderer>();
    if (!renderer || paintedBy_ == renderer) return;
    // The renderer outlives no World, and neither do we, so the painter is never left dangling.
    renderer->addOverlayPainter([this](OverlayBatch& overlay, glm::ivec2) { drawInto(overlay); });
    paintedBy_ = renderer;
}

void UiSystem::layout() { run(nullptr); }

void UiSystem::draw() {
    ownBatch_.clear();
    run(&ownBatch_);
}

void UiSystem::drawInto(OverlayBatch& batch) { run(&batch); }

void UiSystem::run(OverlayBatch* drawTo) {
    // A label asked to rebuild from inside the walk (a pre-render listener) must not restart it.
    if (running_) return;
    running_ = true;
    // Clears the flag on every way out, an exception included; left set, it would turn all later
    // walks into no-ops.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{running_};
    hits_.clear();
    std::vector<Canvas*> canvases = world_.findComponents<Canvas>();
    // A canvas below another is not a starting point: it is reached as an ordinary object in the
    // outer canvas's walk, and starting there as well would draw it twice.
    std::erase_if(canvases, [](Canvas* c) { return !c->isActiveAndEnabled() || hasCanvasAbove(c->object()); });
    // Higher orders are walked later, so they draw on top and are hit first. Equal orders keep the
    // sequence in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    Walk walk;
    walk.drawTo = drawTo;
    for (Canvas* canvas : canvases) walkCanvas(*canvas, walk);
    if (drawTo) drawFocusFrame(*drawTo);
}

void UiSystem::walkCanvas(Canvas& canvas, Walk& walk) {
    canvas.setLayoutResult(screenSize_);
    walk.scale = canvas.scale();
    walk.canvasObject = &canvas.object();
    walk.deferred.clear();
    walkObject(canvas.object(), canvas.screenRect(), kNoClip, nullptr, nullptr, walk);
    // Top-drawn subtrees may defer further ones; those are appended and walked in turn.
    for (size_t i = 0; i < walk.deferred.size(); ++i) {
        // Copied, not referenced: the walk below may append to `deferred` and move its storage.
        const Walk::Deferred d = walk.deferred[i];
        walk.deferredRoot = d.object;
        walkObject(*d.object, d.parent, kNoClip, d.control, d.dragHandler, walk);
    }
    walk.deferredRoot = nullptr;
}

// `control` and `dragHandler` are the nearest ones at or above the parent. An object with its own
// control replaces the first for its subtree, and the second only if that control takes drags.
// Thus a press on a label inside a button reaches the button, while a drag begun there can still
// scroll the area around it.
void UiSystem::walkObject(SceneObject& object, const PixelRect& parent, const PixelRect& clip, UiControl* control,
                          UiControl* dragHandler, Walk& walk) {
    if (!object.activeInHierarchy() || object.isDestroying()) return;
    // One pass over the components finds the rectangle and the UI parts; the parts are kept on
    // the walk's stack only until the children are visited.
    UiRect* uiRect = nullptr;
    const size_t first = walk.parts.size();
    for (const auto& component : object.components()) {
        if (auto* ui = dynamic_cast<UiComponent*>(component.get())) {
            if (ui->isActiveAndEnabled()) walk.parts.push_back(ui);
        } else if (!uiRect && &object != walk.canvasObject) {
            uiRect = dynamic_cast<UiRect*>(component.get());
        }
    }
    const size_t last = walk.parts.size();

    const PixelRect rect = uiRect ? uiRect->placeIn(parent, walk.scale) : parent;
    if (uiRect) {
        uiRect->setLayoutResult(rect, walk.scale);
        // Only the placement is kept now; layout, drawing and the hit entry wait for the second
        // round, which starts without a clip. The parts pushed above must be dropped here, or they
        // would stay on the shared stack.
        if (uiRect->drawOnTop && &object != walk.deferredRoot) {
            walk.deferred.push_back({&object, parent, control, dragHandler});
            walk.parts.resize(first);
            return;
        }
    }

    bool blocks = false;
    UiControl* ownControl = nullptr;
    // Every part is laid out before any is drawn, so a control can tint an image that precedes it
    // on the same object.
    for (size_t i = first; i < last; ++i) {
        UiComponent* ui = walk.parts[i];
        ui->layout(rect, walk.scale);
        blocks = blocks || ui->blocksPointer();
        if (auto* c = dynamic_cast<UiControl*>(ui); c && !ownControl) ownControl = c;
    }
    if (ownControl) {
        control = ownControl;
        if (ownControl->takesDrag()) dragHandler = ownControl;
    }
    if (walk.drawTo) {
        UiPainter painter{*walk.drawTo, batchClip(clip), walk.scale};
        for (size_t i = first; i < last; ++i) walk.parts[i]->draw(painter, rect);
    }
    // Added before the children's entries, so that the backward search in hit() finds a child
    // ahead of its parent.
    if (blocks) hits_.push_back({&object, rect, clip, control, dragHandler, walk.scale});
    walk.parts.resize(first);

    // The object itself keeps the outer clip; only its children are narrowed. Nested clips
    // combine: 0..100 with 50..150 leaves 50..100.
    const PixelRect childClip = uiRect && uiRect->clipChildren ? clip.intersect(rect) : clip;
    const auto& children = object.children();
    for (size_t i = 0; i < children.size(); ++i) walkObject(*children[i], rect, childClip, control, dragHandler, walk);
}

// Searches from the last drawn to the first. A blocking panel without a control still ends the
// search, so it shields what lies behind it.
const UiSystem::HitEntry* UiSystem::hit(glm::vec2 position) const {
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        if (it->rect.contains(position) && it->clip.contains(position)) return &*it;
    }
    return nullptr;
}

UiControl* UiSystem::controlAt(glm::vec2 position) {
    run(nullptr);
    const HitEntry* entry = hit(position);
    // If the control found does not accept the pointer the answer is null; the search does not go
    // on to controls behind it.
    return entry && entry->control && entry->control->acceptsPointer() ? entry->control : nullptr;
}

// The delta is measured from lastPosition_, so callers must build the event before they update
// that position.
PointerEvent UiSystem::eventAt(glm::vec2 position) const {
    PointerEvent e;
    e.position = position;
    e.pressPosition = pressPosition_;
    e.delta = position - lastPosition_;
    e.pressedObject = pressedObject_.get();
    e.scale = pressScale_;
    e.ui = const_cast<UiSystem*>(this);
    return e;
}

SceneObject* PointerEvent::selectedObject() const { return ui ? ui->selectedObject() : nullptr; }

void UiSystem::openPopup(UiControl& owner, SceneObject& popup) {
    popupOwner_ = &owner;
    popup_ = &popup;
}

void UiSystem::closePopup() {
    popupOwner_ = nullptr;
    popup_ = nullptr;
}

void UiSystem::pointerDown(glm::vec2 position) {
    // A press whose release never came (the window lost the pointer) ends without a click.
    if (UiControl* c = held_ ? pressed_.get() : nullptr) c->onPointerUp(eventAt(lastPosition_));
    run(nullptr);
    held_ = true;
    dragging_ = false;
    pressPosition_ = lastPosition_ = position;
    pressed_ = nullptr;
    dragHandler_ = nullptr;
    pressedObject_ = nullptr;
    selected_ = nullptr;
    lastPressTaken_ = false;
    const HitEntry* entry = hit(position);

    SceneObject* popup = popup_.get();
    // A press outside the open popup only dismisses it and reaches no control. held_ is cleared so
    // that the following move and release are ignored too.
    if (popup && popup->activeInHierarchy() && !(entry && isWithin(*entry->object, *popup))) {
        UiControl* owner = popupOwner_.get();
        // Closed before the owner is told, so a popup the owner opens in its callback is not
        // closed again here.
        closePopup();
        if (owner) owner->onPopupDismissed();
        held_ = false;
        lastPressTaken_ = true;
        return;
    }
    if (!entry) return;
    pressedObject_ = entry->object;
    pressScale_ = entry->scale;
    if (entry->control && entry->control->acceptsPointer()) pressed_ = entry->control;
    selected_ = pressed_ ? &pressed_->object() : nullptr;
    if (entry->dragHandler && entry->dragHandler->acceptsPointer()) dragHandler_ = entry->dragHandler;
    lastPressTaken_ = pressed_ || dragHandler_;

    const PointerEvent e = eventAt(position);
    if (UiControl* c = pressed_.get()) c->onPointerDown(e);
    // A control that scrolls itself (a scroll bar, an area's background) drags from the first moment.
    if (UiControl* d = dragHandler_.get(); d && d == pressed_.get()) {
        dragging_ = true;
        d->onBeginDrag(e);
    }
}

void UiSystem::pointerMove(glm::vec2 position) {
    if (!held_) return;
    PointerEvent e = eventAt(position);
    // Updated even while below the drag threshold, which is why the first drag step needs its
    // delta corrected further down.
    lastPosition_ = position;
    UiControl* handler = dragHandler_.get();
    if (!handler) return;
    if (dragging_) {
        handler->onDrag(e);
        return;
    }
    if (glm::distance(position, pressPosition_) <= dragThreshold) return;
    // Moved far enough: the press becomes a scroll and will not click.
    dragging_ = true;
    if (UiControl* c = pressed_.get()) c->onPointerUp(e);
    pressed_ = nullptr;
    handler->onBeginDrag(e);
    // The first step covers the whole way from the press, so the content catches up with the
    // pointer. With a threshold of 10 and moves to 4, 8 and 12, the delta becomes 12 instead of 4.
    e.delta = position - pressPosition_;
    handler->onDrag(e);
}

void UiSystem::pointerUp(glm::vec2 position) {
    if (!held_) return;
    // Handles the final position first: a release far from the press can still become a drag here,
    // which clears pressed_ and so rules out the click.
    pointerMove(position);
    const PointerEvent e = eventAt(position);
    held_ = false;
    if (UiControl* d = dragHandler_.get(); d && dragging_) d->onEndDrag(e);
    if (UiControl* c = pressed_.get()) {
        c->onPointerUp(e);
        // Walks the tree again after onPointerUp, so the click needs the same control to be on top
        // and accepting at the release point.
        if (!dragging_ && controlAt(position) == c) c->onClick(e);
    }
    pressed_ = nullptr;
    dragHandler_ = nullptr;
    pressedObject_ = nullptr;
    dragging_ = false;
}

// --- focus ---

std::vector<UiSystem::Focusable> UiSystem::focusables() const {
    // Reads hits_ as the latest walk left it, so callers must run one first. The result is in draw
    // order, which is also the order focusNext steps through.
    std::vector<Focusable> found;
    for (const HitEntry& entry : hits_) {
        UiControl* control = entry.control;
        // Entries of blocking children carry their parent's control; only the entry on the
        // control's own object counts. Controls that take drags cannot be focused.
        if (!control || entry.object != &control->object() || !control->acceptsPointer() || control->takesDrag()) {
            continue;
        }
        // Only the visible part counts: a row spanning 0..100 under a clip starting at 60 is shown
        // as 60..100, and its centre for the test below is 80.
        const PixelRect shown = entry.clip.intersect(entry.rect);
        if (shown.width() <= 0 || shown.height() <= 0) continue;
        const glm::vec2 centre = (shown.min + shown.max) * 0.5f;
        const HitEntry* top = hit(centre);
        if (!top || top->control != control) continue; // covered, by a panel over it for one
        if (std::any_of(found.begin(), found.end(), [&](const Focusable& f) { return f.control == control; })) continue;
        found.push_back({control, shown});
    }
    return found;
}

// Gives null while the focused control is hidden, covered or not accepting, but leaves focused_
// alone, so the focus returns when the control can be reached again.
UiControl* UiSystem::focusedControl() {
    run(nullptr);
    UiControl* control = focused_.get();
    for (const Focusable& f : focusables()) {
        if (f.control == control) return control;
    }
    return nullptr;
}

void UiSystem::focus(UiControl* control) { focused_ = control; }

void UiSystem::focusNext(int step) {
    run(nullptr);
    const std::vector<Focusable> all = focusables();
    if (all.empty()) return;
    const auto at =
        std::find_if(all.begin(), all.end(), [&](const Focusable& f) { return f.control == focused_.get(); });
    if (at == all.end()) {
        focused_ = step >= 0 ? all.front().control : all.back().control;
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(all.size());
    // The remainder of a negative number is negative in C++, hence the second step: from index 0
    // of 4 with step -1, -1 becomes 3, the last one.
    const std::ptrdiff_t index = ((at - all.begin() + step) % count + count) % count;
    focused_ = all[static_cast<size_t>(index)].control;
}

void UiSystem::focusToward(glm::vec2 direction) {
    run(nullptr);
    const std::vector<Focusable> all = focusables();
    const auto at =
        std::find_if(all.begin(), all.end(), [&](const Focusable& f) { return f.control == focused_.get(); });
    if (at == all.end()) {
        if (!all.empty()) focused_ = all.front().control;
        return;
    }
    const glm::vec2 from = (at->rect.min + at->rect.max) * 0.5f;
    // The direction must not be zero, since normalising divides by its length.
    const glm::vec2 way = glm::normalize(direction);
    UiControl* best = nullptr;
    float bestScore = 0;
    for (const Focusable& f : all) {
        const glm::vec2 offset = (f.rect.min + f.rect.max) * 0.5f - from;
        const float along = glm::dot(offset, way);
        const float across = std::abs(offset.x * way.y - offset.y * way.x);
        // Keeps candidates within 45 degrees of the direction, where the sideways distance is no
        // greater than the forward one.
        if (f.control == at->control || along <= 0 || across > along) continue;
        // Straight ahead beats off to the side at the same distance.
        const float score = along + 2 * across;
        // Going right, an offset of (100, 0) scores 100 and (80, 30) scores 80 + 60 = 140, so the
        // first wins although it is further ahead. On a tie the earlier one stays.
        if (!best || score < bestScore) {
            best = f.control;
            bestScore = score;
        }
    }
    if (best) focused_ = best;
}

// Sends a real press and release at the visible centre, which focusables() has checked to hit this
// control, so popups, tints and selection follow the pointer's path. True means the press was
// sent; an open popup elsewhere may have swallowed it.
bool UiSystem::clickFocused() {
    UiControl* control = focusedControl();
    if (!control) return false;
    for (const Focusable& f : focusables()) {
        if (f.control != control) continue;
        const glm::vec2 centre = (f.rect.min + f.rect.max) * 0.5f;
        pointerDown(centre);
        pointerUp(centre);
        return true;
    }
    return false;
}

// Called at the end of a drawing walk, when hits_ is complete, so the frame lies over every
// canvas.
void UiSystem::drawFocusFrame(OverlayBatch& batch) const {
    UiControl* control = focused_.get();
    if (!control) return;
    for (const Focusable& f : focusables()) {
        if (f.control != control) continue;
        // About 0.4% of the shorter screen side, at least 3 pixels: 1080 gives 4.32, rounded to 4,
        // while 600 gives 2 and is raised to 3.
        const float w = std::max(3.0f, std::round(0.004f * std::min(screenSize_.x, screenSize_.y)));
        const glm::vec2 a = f.rect.min - glm::vec2(w);
        const glm::vec2 b = f.rect.max + glm::vec2(w);
        const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        auto bar = [&](glm::vec2 p0, glm::vec2 p1) {
            const glm::vec2 corners[4] = {p0, {p1.x, p0.y}, p1, {p0.x, p1.y}};
            batch.addQuad(nullptr, nullptr, corners, uvs, focusFrameColor);
        };
        bar(a, {b.x, a.y + w});
        bar({a.x, b.y - w}, b);
        // The side bars stop short of the top and bottom ones, so a translucent colour is not laid
        // twice at the corners.
        bar({a.x, a.y + w}, {a.x + w, b.y - w});
        bar({b.x - w, a.y + w}, {b.x, b.y - w});
        return;
    }
}

std::shared_ptr<Font> UiSystem::defaultFont() {
    if (!defaultFontTried_) {
        // Set before loading, so a load that yields no font is not tried again on later calls.
        defaultFontTried_ = true;
        defaultFont_ = Font::loadSystem({"DejaVuSans.ttf", "DroidSansFallbackFull.ttf"}, world_.log());
    }
    return defaultFont_;
}

} // namespace engine
