/*
 * Makes the list of ads from the mission table and builds the panel that shows one of them.
 * presentHouseAd puts the whole ad on its own canvas and adds a HouseAdPanel to that canvas, which
 * then counts down and closes itself. Timeout, close button and scene teardown all meet in the
 * closed_ flag, so report.closed is called at most once per panel.
 */
#include "game/screens/HouseAdScreen.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "game/look/UiParts.h"
#include "game/pickups/MissionTable.h"
#include "game/run/ProtectedPrefs.h"

#include <cmath>

namespace game {

namespace {

using namespace ui::anchors;
using namespace ui::palette;
constexpr int kOverEverything = 1000; // canvas sort order

engine::TextReference countdownText(float secondsLeft) {
    // Rounded up, so 4.2 s left reads 5 and 0.3 s reads 1; the clamp makes a long last frame that
    // overshoots by 1.2 s read 0 instead of -1.
    return ui::key("ad.closes_in", {std::int64_t{static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f)))}});
}

} // namespace

void HouseAdPanel::onFrame() {
    if (closed_) return;
    shownFor_ += time().unscaledFrameTime();
    if (countdown) ui::localize(*countdown, countdownText(kShownSeconds - shownFor_));
    if (shownFor_ >= kShownSeconds) Close();
}

void HouseAdPanel::Close() {
    if (closed_) return;
    // Set before the callback and the destruction: a callback that calls Close again returns at
    // once, and onDestroy finds the ad already reported.
    closed_ = true;
    if (report.closed) report.closed();
    world().destroy(object());
}

void HouseAdPanel::onDestroy() {
    // Taken away with its scene: closed all the same.
    if (!closed_) {
        closed_ = true;
        if (report.closed) report.closed();
    }
}

std::vector<engine::HouseAd> houseAdCatalogue() {
    std::vector<engine::HouseAd> ads;
    for (const Mission& m : MissionTable::all()) {
        if (m.counterKey.empty()) continue; // the gold bag has no mission
        // While the prefs are not configured no flag is read, so every mission with a counter is
        // listed.
        if (ProtectedPrefs::configured() && ProtectedPrefs::GetInt(std::string(m.flagKey), 0) != 0) continue;
        // In the language selected when the ad is made, which is when it is shown.
        const std::string items = engine::tr("item." + std::string(m.itemTag));
        ads.push_back({"mission-" + std::string(m.itemTag), engine::tr("ad.new_mission"),
                       engine::tr("ad.collect", {std::int64_t{m.target}, items}),
                       m.reward > 0 ? engine::tr("ad.reward_gold", {engine::tr(MissionTable::listText(m))})
                                    : engine::tr("ad.reward_sword")});
    }
    return ads;
}

bool presentHouseAd(engine::World& world, const engine::HouseAd& ad, engine::HouseAdReport report) {
    // On false the report is dropped with neither callback called, so the caller must not wait for
    // `closed`.
    if (world.findComponent<HouseAdPanel>()) return false;
    HouseAdPanel* shown = nullptr;
    world.batch([&] {
        engine::SceneObject& canvas = ui::canvas(world, "HouseAd");
        canvas.getComponent<engine::Canvas>()->sortOrder = kOverEverything;
        engine::SceneObject& screen = ui::overlay(world, "HouseAdScreen", canvas, kDim);
        engine::SceneObject& card = ui::panel(world, "HouseAdCard", screen, {kCentre, {0, 0}, {780, 1040}}, kCard);
        ui::panel(world, "HouseAdBand", card, {kTop, {0, 0}, {780, 250}}, kOrange);
        ui::label(world, "HouseAdTag", card, {kTopLeft, {24, -18}, {260, 70}}, ui::key("ad.tag"), 46, -1);
        ui::label(world, "HouseAdHeadline", card, {kTop, {0, -95}, {740, 140}}, ad.headline, 90);
        ui::label(world, "HouseAdBody", card, {kCentre, {0, 100}, {720, 240}}, ad.body, 64).color = kInk;
        ui::label(world, "HouseAdFooter", card, {kCentre, {0, -70}, {720, 110}}, ad.footer, 58).color = kOrange;
        ui::button(world, "HouseAdOpen", card, {kBottom, {0, 190}, {540, 140}}, ui::key("ad.learn_more"), kGreen,
                   [clicked = report.clicked] {
                       if (clicked) clicked();
                   });
        engine::TextLabel& countdown =
            ui::label(world, "HouseAdCountdown", card, {kBottom, {0, 55}, {540, 90}}, countdownText(5), 50);
        countdown.color = kGrey;
        auto& panel = canvas.addComponent<HouseAdPanel>();
        panel.report = std::move(report);
        panel.countdown = &countdown;
        shown = &panel;
        // The reference stays good because the button hangs under the canvas that owns the panel
        // component.
        ui::button(world, "HouseAdClose", card, {kTopRight, {-18, -18}, {100, 100}}, ui::key("symbol.close"), kGrey,
                   [&panel] { panel.Close(); });
    });
    return shown != nullptr;
}

} // namespace game
