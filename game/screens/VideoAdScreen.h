#pragma once
// The rewarded video of the local video-ad service: a full-screen picture of the game's own over
// everything, playing for 5 s of real time with a countdown, that the player may skip. It answers
// Finished when it has played to the end and Skipped when skipped or taken away with its scene.
#include "engine/core/Component.h"
#include "engine/services/VideoAds.h"

namespace engine {
class Image;
class TextLabel;
class UiRect;
class World;
} // namespace engine

namespace game {

class VideoAdPanel : public engine::Component {
public:
    static constexpr float kVideoSeconds = 5;

    engine::VideoAds::ShowDone done;
    engine::TextLabel* countdown = nullptr; // "Reward in 5"
    engine::Image* progress = nullptr;      // the video's progress bar
    engine::UiRect* coin = nullptr;         // the coin crossing the picture

    void onFrame() override;
    void onDestroy() override;
    void Skip();

private:
    void end(engine::VideoAdOutcome outcome);
    float playedFor_ = 0;
    bool ended_ = false;
};

// Shows the video in the world's current scene; false while another one is on screen.
bool presentVideoAd(engine::World& world, engine::VideoAds::ShowDone done);

} // namespace game
