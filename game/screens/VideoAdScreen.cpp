/*
 * Plays a stand-alone picture as a rewarded video and reports how it ended. presentVideoAd builds
 * a canvas with the picture, progress bar, countdown and skip button, and puts a VideoAdPanel on
 * it that holds the caller's callback. The panel advances by frame time until the video is over,
 * Skip is pressed or the canvas is destroyed. These three ways share the ended_ flag, so the
 * callback gets one answer.
 */
#include "game/screens/VideoAdScreen.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "game/look/UiParts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

using namespace ui::anchors;
using namespace ui::palette;
constexpr glm::vec4 kSky{0.35f, 0.6f, 0.95f, 1};
constexpr glm::vec4 kStreet{0.42f, 0.44f, 0.47f, 1};
constexpr int kOverEverything = 1000; // canvas sort order
constexpr float kPictureWidth = 1000;

// Rounds up, so 1.2 s left reads 2 and the text reaches 0 when the time is used up; the lower
// limit keeps a late last frame from going negative.
std::string countdownText(float secondsLeft) {
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f))));
}

} // namespace

void VideoAdPanel::onFrame() {
    if (ended_) return;
    // Unscaled time keeps the video running at real speed even when the game's time is slowed or
    // stopped.
    playedFor_ += time().unscaledFrameTime();
    // Runs from 0 to 1 and drives both the bar and the coin. The coin's sine covers one and a half
    // waves: 380 to the right at a sixth of the video, 380 to the left at half, and back in the
    // middle at the end.
    const float share = std::min(playedFor_ / kVideoSeconds, 1.0f);
    if (countdown) countdown->setText(countdownText(kVideoSeconds - playedFor_));
    if (progress) progress->setFillAmount(share);
    // A gold coin runs across the picture and back, so the player sees the video play.
    if (coin) coin->anchoredPosition = {std::sin(share * 6.2832f * 1.5f) * kPictureWidth * 0.38f, -60};
    if (playedFor_ >= kVideoSeconds) end(engine::VideoAdOutcome::Finished);
}

void VideoAdPanel::Skip() { end(engine::VideoAdOutcome::Skipped); }

void VideoAdPanel::end(engine::VideoAdOutcome outcome) {
    if (ended_) return;
    // Set before the callback, so a callback that ends the video again or removes the scene does
    // not bring a second answer; onDestroy checks the same flag.
    ended_ = true;
    if (done) done(outcome);
    // The panel sits on the ad's canvas, so this takes the whole picture away with it.
    world().destroy(object());
}

void VideoAdPanel::onDestroy() {
    // Taken away with its scene before the end: not watched.
    if (!ended_) {
        ended_ = true;
        if (done) done(engine::VideoAdOutcome::Skipped);
    }
}

bool presentVideoAd(engine::World& world, engine::VideoAds::ShowDone done) {
    // The running video keeps its own callback; the new one is not called, and the caller learns
    // of the refusal from the false result.
    if (world.findComponent<VideoAdPanel>()) return false;
    world.batch([&] {
        engine::SceneObject& canvas = ui::canvas(world, "VideoAd");
        canvas.getComponent<engine::Canvas>()->sortOrder = kOverEverything;
        engine::SceneObject& screen = ui::overlay(world, "VideoAdScreen", canvas, kScreen);
        ui::label(world, "VideoAdTag", screen, {kTopLeft, {40, -40}, {400, 80}}, "Video", 56, -1).color = kGrey;
        engine::SceneObject& picture =
            ui::panel(world, "VideoAdPicture", screen, {kCentre, {0, 180}, {kPictureWidth, 700}}, kSky);
        ui::panel(world, "VideoAdStreet", picture, {kBottom, {0, 0}, {kPictureWidth, 220}}, kStreet);
        ui::label(world, "VideoAdTitle", picture, {kTop, {0, -60}, {940, 140}}, "Lane Runner", 110);
        ui::label(world, "VideoAdSlogan", picture, {kTop, {0, -190}, {940, 90}}, "Run, dodge, collect gold!", 60);
        engine::Image& coin = ui::coinIcon(world, "VideoAdCoin", picture, {kCentre, {0, -60}, {200, 200}});

        ui::image(world, "VideoAdProgressBack", screen, {kCentre, {0, -210}, {kPictureWidth, 24}}, kCell);
        engine::Image& bar =
            ui::image(world, "VideoAdProgress", screen, {kCentre, {0, -210}, {kPictureWidth, 24}}, kGold);
        // A filled image draws the part given by its fill amount, so onFrame moves the bar without
        // resizing it.
        bar.drawMode = engine::Image::DrawMode::Filled;
        bar.fillMethod = engine::Image::FillMethod::Horizontal;
        bar.fillOrigin = 0;
        bar.setFillAmount(0);
        engine::TextLabel& countdown =
            ui::label(world, "VideoAdCountdown", screen, {kCentre, {0, -330}, {900, 110}}, countdownText(5), 72);
        countdown.color = kGold;

        auto& panel = canvas.addComponent<VideoAdPanel>();
        panel.done = std::move(done);
        panel.countdown = &countdown;
        panel.progress = &bar;
        // The panel moves the coin through its rectangle, relative to the picture it belongs to.
        panel.coin = coin.object().getComponent<engine::UiRect>();
        engine::Button& skip = ui::button(world, "VideoAdSkip", screen, {kTopRight, {-40, -40}, {260, 120}}, "Skip",
                                          kGrey, [&panel] { panel.Skip(); });
        skip.operation = "Skip";
    });
    return true;
}

} // namespace game
