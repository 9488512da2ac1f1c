#include "game/scenes/StartupScene.h"

#include "game/scenes/RendererWarmUp.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/ui/UiRect.h"
#include "game/language/LanguageFonts.h"
#include "game/look/UiParts.h"
#include "game/startup/DialogTemplates.h"
#include "game/startup/OVT_Flow.h"
#include "game/startup/OVT_Manager.h"
#include "game/startup/OVT_Scene.h"

#include <string>

namespace game {

namespace {

using namespace game::ui::anchors;
using namespace game::ui::palette;

} // namespace

void buildStartupScene(engine::World& world, std::shared_ptr<const Overture::OVT_Flow> flow) {
    Overture::addLanguageController(world);
    engine::SceneObject& canvas = ui::canvas(world, "Canvas");
    engine::SceneObject& screen = ui::fullPanel(world, "StartupPanel", canvas, kBackdrop);
    ui::label(world, "Title", screen, {kTop, {0, -130}, {1000, 180}}, ui::key("game.title"), 120);

    // The views are made under the manager's object, over the title.
    engine::SceneObject& ovt = world.createObject("OVT", &screen);
    ovt.addComponent<engine::UiRect>().stretchToParent();
    auto& manager = ovt.addComponent<Overture::OVT_Manager>();
    // The scene starts the manager itself; a start step of the manager's own would show the flow twice.
    manager.TriggerOnStart = false;
    manager.ForceShowEveryTime = false;
    Overture::OVT_FlowViewer& viewer = manager.dialogFlows;
    viewer.flow = std::move(flow);
    LR_PRESENT(viewer.flow.get(), "startup scene: its flow record");
    Overture::useGameDialogs(world, viewer);

    ovt.addComponent<Overture::OVT_Scene>().ovtManager = &manager;
    warmUpRenderer(world, SceneLooks::OverlayOnly); // the first scene: its first frame is a loading pause already
}

} // namespace game
