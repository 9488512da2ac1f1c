#pragma once
// Lays out, draws and routes the pointer to every canvas of the world. Each frame (after the
// after-update steps) it places the rectangles and lays out text, drawn or not; with a renderer it
// fills the renderer's overlay just before the overlay is drawn over the 3D view, without one it
// fills a batch of its own (what tests read).
// Presses come from the primary pointer (mouse or first finger) of the Input system, read once per
// frame, or straight through pointerDown / pointerMove / pointerUp (pixels, origin bottom-left):
// the top-most shown object under the pointer that blocks presses decides, and the press goes to
// the nearest control at or above it, if that control is interactable.
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/PointerEvent.h"

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Renderer;
class Font;
class SceneObject;
class UiControl;
class UiRect;
class World;

class UiSystem : public System {
public:
    // Without a screen size, the Input system's is followed every frame (1080 x 1920 without one).
    explicit UiSystem(World& world, std::optional<glm::vec2> screenSize = std::nullopt);
    ~UiSystem() override;

    // A size set here is kept (the Input system's is no longer followed).
    void setScreenSize(glm::vec2 size) {
        screenSize_ = size;
        followInput_ = false;
    }
    glm::vec2 screenSize() const { return screenSize_; }

    // The batch draw() fills (the renderer's overlay is filled through its painter instead).
    OverlayBatch& batch() { return ownBatch_; }

    void onInput(World& world) override;
    void onRender(World& world) override;
    // Places every rectangle and lays out text (no drawing); the pointer calls run it first.
    void layout();
    // layout() and then fill batch(), cleared first.
    void draw();
    // layout() and then add the UI to the end of `batch`.
    void drawInto(OverlayBatch& batch);

    void pointerDown(glm::vec2 position);
    void pointerMove(glm::vec2 position);
    void pointerUp(glm::vec2 position);
    // The mouse wheel turned over this position: the nearest scroll area at or above what is shown
    // there scrolls (a list's scroll bar scrolls its list).
    void wheel(glm::vec2 position, float steps);
    // The control a press at this position would go to (null: none, or blocked).
    UiControl* controlAt(glm::vec2 position);
    // Whether the last press went to a control (or closed a popup): such a press is the UI's, and
    // code reading the pointer itself (a swipe) leaves it alone. Known from the frame of the press on.
    bool lastPressTaken() const { return lastPressTaken_; }

    // A popup (an open dropdown list) closes when a press lands outside it; that press is used up.
    void openPopup(UiControl& owner, SceneObject& popup);
    void closePopup();

    // The object of the last pressed control, or what a control selected since.
    SceneObject* selectedObject() const { return selected_.get(); }
    void select(SceneObject* object) { selected_ = object; }

    // --- keyboard and controller focus ---
    // The focus rests on one of the controls a press could reach now: shown, interactable, its
    // own centre not covered; scrolling controls are left to the pointer. With nothing focused (or
    // the focused control gone) a move focuses the first one. The focused control is framed.
    // Tab order: the drawing order, wrapping round; `step` -1 goes backwards.
    void focusNext(int step = 1);
    // The nearest control whose centre lies in `direction` (y up) within 45 degrees; stays put
    // when there is none.
    void focusToward(glm::vec2 direction);
    // Clicks the focused control as a pointer press and release on its centre would; false when
    // nothing reachable is focused.
    bool clickFocused();
    UiControl* focusedControl();
    void focus(UiControl* control);
    glm::vec4 focusFrameColor{1.0f, 0.85f, 0.1f, 1.0f};

    // DejaVu Sans with Droid Sans Fallback for CJK, loaded on first use; labels without a font use it.
    std::shared_ptr<Font> defaultFont();

    // Presses that move less than this (in pixels) stay clicks; further, scrolling takes over.
    float dragThreshold = 12;

private:
    struct HitEntry {
        SceneObject* object;
        PixelRect rect;
        PixelRect clip;
        UiControl* control;     // nearest control at or above the object
        UiControl* dragHandler; // nearest control at or above that scrolls
        float scale;
    };
    struct Walk;
    void walkCanvas(Canvas& canvas, Walk& walk);
    void walkObject(SceneObject& object, const PixelRect& parent, const PixelRect& clip, UiControl* control,
                    UiControl* dragHandler, Walk& walk);
    void run(OverlayBatch* drawTo);
    void attachToRenderer(World& world);
    const HitEntry* hit(glm::vec2 position) const;
    PointerEvent eventAt(glm::vec2 position) const;
    struct Focusable {
        UiControl* control;
        PixelRect rect;
    };
    std::vector<Focusable> focusables() const; // from the last layout
    void drawFocusFrame(OverlayBatch& batch) const;

    World& world_;
    glm::vec2 screenSize_;
    bool followInput_;
    OverlayBatch ownBatch_;
    const void* paintedBy_ = nullptr; // the renderer our painter was given to
    std::vector<HitEntry> hits_;      // in drawing order
    std::shared_ptr<Font> defaultFont_;
    bool defaultFontTried_ = false;
    bool running_ = false;

    // The current press.
    Ref<UiControl> pressed_;
    Ref<UiControl> dragHandler_;
    Ref<SceneObject> pressedObject_;
    glm::vec2 pressPosition_{0};
    glm::vec2 lastPosition_{0};
    float pressScale_ = 1;
    bool held_ = false;
    bool dragging_ = false;
    bool lastPressTaken_ = false;

    Ref<SceneObject> selected_;
    Ref<UiControl> focused_;
    Ref<UiControl> popupOwner_;
    Ref<SceneObject> popup_;
};

} // namespace engine
