/*
 * Builds the run's pickup displays and hands them to the scene's itemAbsorb through its pointers.
 * The HUD has to exist first, because its coin and life icons are looked up by name and the entry
 * list hangs under the run controller's power panel. pickupScreensState later reads the same
 * pointers back as JSON, so it reports what itemAbsorb is wired to.
 */
#include "game/screens/PickupScreens.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSprite.h"
#include "game/look/ModelLibrary.h"
#include "game/look/UiParts.h"
#include "game/pickups/itemAbsorb.h"
#include "game/run/GameControll.h"

namespace game {

namespace {

using namespace ui::anchors;
using namespace ui::palette;

// The HUD's life icon ends 240 units down (150 + 90), so a list starting at 260 leaves a gap of 20
// below it.
engine::SceneObject& powerUpList(engine::World& world, engine::SceneObject& parent) {
    engine::SceneObject& list = world.createObject("pwList", &parent);
    auto& rect = list.addComponent<engine::UiRect>();
    rect.setAnchors(kTopLeft, kTopLeft);
    rect.pivot = kTopLeft;
    rect.anchoredPosition = {40, -260};
    rect.size = {420, 520};
    auto& stack = list.addComponent<engine::StackLayout>();
    stack.spacing = 14;
    return list;
}

// Low on the screen, over the street behind the runner: the power-up entries down the left and the
// street ahead, where what is coming shows, stay in sight.
void popup(engine::World& world, engine::SceneObject& canvas, itemAbsorb& absorb) {
    engine::SceneObject& window = ui::panel(world, "infoWindow", canvas, {kBottom, {0, 120}, {960, 300}}, kBand);
    // The band lies over the street, so it must not take presses meant for what is under it.
    window.getComponent<engine::Image>()->catchesPointer = false;
    ui::image(world, "infoFrame", window, {kCentre, {0, 0}, {920, 280}}, glm::vec4(glm::vec3(kGold), 0.25f));
    // Inside the 960 wide window the picture spans 30 to 270 and the text 276 to 936, so widening
    // either one makes them overlap.
    absorb.infoImage = &ui::image(world, "infoImage", window, {kLeft, {30, 0}, {240, 240}}, kWhite);
    absorb.infoImage->preserveAspect = true;
    absorb.infoText = &ui::label(world, "infoText", window, {kRight, {-24, 0}, {660, 260}}, "", 50, -1);
    absorb.infoText->color = {1, 0.9f, 0.4f, 1};
    absorb.infoWindow = &window;
    window.setActive(false);
}

} // namespace

// The run controller's coin and life symbols show the coin and the life as they are on the track.
void hudSymbols(engine::World& world) {
    const std::pair<const char*, const char*> symbols[] = {{"CoinIcon", "Coin"}, {"LifeIcon", "Potato"}};
    for (const auto& [name, kind] : symbols) {
        engine::SceneObject* holder = world.findByName(name, true);
        auto* image = holder ? holder->getComponent<engine::Image>() : nullptr;
        // A scene without one of the icons keeps the other: the missing one is skipped, not
        // treated as an error.
        if (!image) continue;
        image->sprite = engine::UiSprite::fromTexture(models(world).icon(kind));
        // The HUD builds these icons with a tint; white lets the picture's own colours through.
        image->color = {1, 1, 1, 1};
        image->preserveAspect = true;
    }
}

void buildPickupScreens(engine::World& world, engine::SceneObject& canvas, GameControll& run) {
    auto* absorb = world.findComponent<itemAbsorb>(true);
    if (!absorb) LR_FAIL(&world.log(), "the run screens need the runner's itemAbsorb, added before them");
    hudSymbols(world);
    // Without a power panel the list goes straight onto the canvas.
    absorb->pwList = &powerUpList(world, run.powerPanel ? *run.powerPanel : canvas);
    popup(world, canvas, *absorb);
}

nlohmann::json pickupScreensState(const engine::World& world) {
    auto* absorb = world.findComponent<itemAbsorb>(true);
    if (!absorb) return nullptr;
    nlohmann::json state = nlohmann::json::object();
    nlohmann::json entries = nlohmann::json::array();
    if (absorb->pwList) {
        for (engine::SceneObject* entry : absorb->pwList->children()) {
            // An entry on its way out can still be among the children, and counting it would
            // report a power-up that has ended.
            if (entry->isDestroying()) continue;
            engine::SceneObject* bar = entry->findChild("Icon");
            auto* image = bar ? bar->getComponent<engine::Image>() : nullptr;
            // An entry without an "Icon" child or without an image on it is still listed, with a
            // fill of 0.
            entries.push_back({{"name", entry->name()}, {"fill", image ? image->fillAmount() : 0.0f}});
        }
    }
    state["pwList"] = entries;
    if (absorb->infoWindow) {
        state["infoWindow"] = {{"shown", absorb->infoWindow->activeInHierarchy()},
                               {"text", absorb->infoText ? absorb->infoText->text() : std::string()}};
    }
    return state;
}

} // namespace game
