#include "game/screens/RunScreens.h"

#include "engine/core/World.h"
#include "engine/render/SceneStill.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSprite.h"
#include "game/ContentNames.h"
#include "game/look/Covering.h"
#include "game/look/ModelLibrary.h"
#include "game/look/PopEffect.h"
#include "game/look/UiParts.h"
#include "game/look/UiShapes.h"
#include "game/run/FocusPause.h"
#include "game/run/GameControll.h"
#include "game/screens/PickupScreens.h"
#include "game/screens/ReviveOffer.h"
#include "game/screens/SettingsScreen.h"

#include <string>

namespace game {

namespace {

using ui::Place;

using namespace ui::anchors;
using namespace ui::palette;

void buildHud(engine::World& world, engine::SceneObject& canvas, GameControll& run) {
    engine::SceneObject& hud = ui::fullPanel(world, "MainMenuPanel", canvas);
    run.MainMenuPanel = &hud;
    // hudSymbols finds this image and "LifeIcon" by name later and puts the real pictures in, so
    // the names must stay in step with its table.
    ui::image(world, "CoinIcon", hud, {kTopLeft, {40, -40}, {90, 90}}, kGold);
    run.coine = &ui::label(world, "coine", hud, {kTopLeft, {150, -40}, {400, 90}}, "0", 72, -1);
    ui::image(world, "LifeIcon", hud, {kTopLeft, {40, -150}, {90, 90}}, kLife);
    run.potatoCount = &ui::label(world, "potatoCount", hud, {kTopLeft, {150, -150}, {400, 90}}, "0", 72, -1);
    run.distance = &ui::label(world, "distance", hud, {kTopRight, {-40, -40}, {640, 90}}, "00000000", 72, 1);
    // A sibling of the HUD and not its child, so hiding MainMenuPanel does not take the power-up
    // entries with it.
    run.powerPanel = &ui::fullPanel(world, "powerPanel", canvas);
}

// Outside the HUD, which hides on death, and over the revive offer: pausing during the offer
// freezes its countdown. The game-over screen covers it.
engine::Button& buildPauseButton(engine::World& world, engine::SceneObject& canvas, GameControll& run) {
    // This handler only tells the controller. Showing the pause panel is a second handler that
    // buildRunScreens adds once the panel exists.
    return ui::button(world, "isPause", canvas, {kTop, {0, -40}, {130, 130}}, ui::key("symbol.pause"), kGrey,
                      [&run] { run.isPause(); });
}

engine::SceneObject& buildPausePanel(engine::World& world, engine::SceneObject& canvas, GameControll& run) {
    engine::SceneObject& pause = ui::overlay(world, "PausePanel", canvas, kDim);
    engine::SceneObject& box = ui::panel(world, "PauseBox", pause, {kCentre, {0, 0}, {760, 900}}, kPanel);
    ui::label(world, "PauseTitle", box, {kTop, {0, -60}, {700, 120}}, ui::key("run.paused"), 96);
    ui::button(world, "isContinue", box, {kCentre, {0, 130}, {560, 150}}, ui::key("run.continue"), kGreen,
               [&run, &pause] {
                   run.isContinue();
                   pause.setActive(false);
               });
    ui::button(world, "isRestart", box, {kCentre, {0, -50}, {560, 150}}, ui::key("run.restart"), kBlue,
               [&run] { run.isRestart(); });
    ui::button(world, "isMainMenu", box, {kCentre, {0, -230}, {560, 150}}, ui::key("run.menu"), kGrey,
               [&run] { run.isMainMenu(); });
    buildSettingsButton(world, box, buildSettingsScreen(world, pause), {kCentre, {0, -380}, {560, 110}});
    pause.setActive(false);
    return pause;
}

// The heart of a spare life inside a ring that empties over the offer's 2 s (the run controller's
// countdown image), "Tap to revive" and the lives the player has. A press anywhere on it revives.
void buildReviveOffer(engine::World& world, engine::SceneObject& canvas, GameControll& run) {
    engine::SceneObject& offer = ui::overlay(world, "SaveLifePanel", canvas, kDim);
    run.SaveLifePanel = &offer;
    offer.addComponent<engine::Button>().clicked.add([&run] { run.SaveLife(); });
    ui::label(world, "ReviveTitle", offer, {kCentre, {0, 480}, {900, 140}}, ui::key("run.revive"), 110);
    const Place ring{kCentre, {0, 80}, {520, 520}};
    engine::Image& track = ui::image(world, "saveRing", offer, ring, glm::vec4(glm::vec3(kPanel), 0.85f));
    track.sprite = ui::shapeSprite("Ring");
    engine::Button& revive = ui::button(world, "saveButton", offer, ring, "", kGold, [&run] { run.SaveLife(); });
    auto* countdown = revive.object().getComponent<engine::Image>();
    countdown->sprite = ui::shapeSprite("Ring");
    countdown->drawMode = engine::Image::DrawMode::Filled;
    countdown->fillMethod = engine::Image::FillMethod::Radial360;
    countdown->fillOrigin = 2; // from the top, emptying as a clock's hand goes
    engine::Image& heart = ui::icon(world, "ReviveHeart", revive.object(), {kCentre, {0, 0}, {300, 300}}, Tags::Potato);
    heart.catchesPointer = false;
    ui::label(world, "ReviveTap", offer, {kCentre, {0, -300}, {900, 110}}, ui::key("run.tap_to_revive"), 88);
    auto& face = offer.addComponent<ReviveOffer>();
    face.livesLeft = &ui::label(world, "ReviveLives", offer, {kCentre, {0, -420}, {900, 90}}, std::string(), 64);
    face.livesLeft->color = kCaption;
    run.saveButton = &revive.object();
    offer.setActive(false);
}

// The pause button has nothing to pause once the run is over: the screen takes its place.
void buildGameOver(engine::World& world, engine::SceneObject& canvas, GameControll& run,
                   engine::SceneObject& pauseButton) {
    engine::SceneObject& over = ui::overlay(world, "GameOverPanel", canvas, kDim);
    run.GameOverPanel = &over;
    over.addComponent<Covering>().covered = &pauseButton;
    // The box hides most of the scene, which has stopped behind it: a still of it is drawn instead,
    // and the box is opaque, so nothing is blended over the two thirds of the screen it covers.
    over.addComponent<engine::SceneStill>();
    engine::SceneObject& box =
        ui::panel(world, "GameOverBox", over, {kCentre, {0, 0}, {860, 1300}}, glm::vec4(glm::vec3(kPanel), 1));
    ui::label(world, "GameOverTitle", box, {kTop, {0, -50}, {800, 130}}, ui::key("run.game_over"), 110);
    const auto starPicture = engine::UiSprite::fromTexture(models(world).picture(pictures::kRatingStar));
    for (int i = 0; i < 3; ++i) {
        const Place place{kTop, {(i - 1) * 190.0f, -220.0f - (i == 1 ? 0 : 30)}, {150, 150}};
        // An empty slot under each star, so the stars not earned still show how many there are to earn.
        engine::Image& slot = ui::image(world, "starSlot" + std::to_string(i), box, place, kStarSlot);
        slot.sprite = starPicture;
        slot.catchesPointer = false;
        const std::string name = "starsRate" + std::to_string(i);
        engine::Image& star = ui::image(world, name, box, place, kGold);
        star.sprite = starPicture;
        star.object().setActive(false);
        run.starsRate[static_cast<std::size_t>(i)] = &star.object();
    }
    engine::TextLabel& newBest =
        ui::label(world, "newBest", box, {kCentre, {0, -180}, {760, 84}}, ui::key("run.new_best"), 72);
    newBest.color = kGold;
    newBest.object().addComponent<PopEffect>();
    newBest.object().setActive(false);
    run.newBest = &newBest.object();
    ui::label(world, "ScoreCaption", box, {kCentre, {-200, 170}, {380, 100}}, ui::key("run.score"), 64, -1);
    run.goScore = &ui::label(world, "goScore", box, {kCentre, {180, 170}, {420, 100}}, "0", 72, 1);
    ui::label(world, "BestCaption", box, {kCentre, {-200, 50}, {380, 100}}, ui::key("run.best"), 64, -1);
    run.goBScore = &ui::label(world, "goBScore", box, {kCentre, {180, 50}, {420, 100}}, "0", 72, 1);
    ui::label(world, "CoinCaption", box, {kCentre, {-200, -70}, {380, 100}}, ui::key("run.coins"), 64, -1);
    run.goCoin = &ui::label(world, "goCoin", box, {kCentre, {180, -70}, {420, 100}}, "0", 72, 1);
    ui::button(world, "isRestart", box, {kCentre, {0, -320}, {600, 150}}, ui::key("run.restart"), kGreen,
               [&run] { run.isRestart(); });
    ui::button(world, "isMainMenu", box, {kCentre, {0, -490}, {600, 150}}, ui::key("run.menu"), kGrey,
               [&run] { run.isMainMenu(); });
    over.setActive(false);
}

} // namespace

void buildRunScreens(engine::World& world, GameControll& run) {
    engine::SceneObject& canvas = ui::canvas(world, "Canvas");
    buildHud(world, canvas, run);
    buildReviveOffer(world, canvas, run);
    engine::Button& pauseButton = buildPauseButton(world, canvas, run);
    buildGameOver(world, canvas, run, pauseButton.object());
    buildPickupScreens(world, canvas, run);
    engine::SceneObject& pausePanel = buildPausePanel(world, canvas, run); // last: drawn on top
    pauseButton.clicked.add([&pausePanel] { pausePanel.setActive(true); });
    auto& focusPause = run.object().addComponent<FocusPause>();
    focusPause.run = &run;
    focusPause.pauseButton = &pauseButton;
}

} // namespace game
