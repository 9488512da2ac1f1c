#pragma once
// A video-ad service as the game uses it: initialise it with the game's identifier, show a
// rewarded video and get its outcome once, failed, skipped or finished (watched to the end). A
// service may answer on any thread; VideoAdService hands the answer to the main thread.
#include <functional>
#include <string>

namespace engine {

enum class VideoAdOutcome { Failed, Skipped, Finished };

class VideoAds {
public:
    using ShowDone = std::function<void(VideoAdOutcome outcome)>;

    virtual ~VideoAds() = default;
    virtual void initialize(const std::string& gameId) = 0;
    // Answers `done` exactly once.
    virtual void showRewarded(ShowDone done) = 0;
};

// The local service: it plays a short video of the game's own through the presenter, which puts it
// on screen and reports how it ended; set to fail, it answers every show with Failed (the usual
// setting of tests and headless runs). Showing before the initialisation fails too.
class LocalVideoAds final : public VideoAds {
public:
    enum class Mode { Play, FailEveryShow };
    // Puts the video on screen; false when it cannot be shown now (another one is on screen).
    using Presenter = std::function<bool(ShowDone done)>;

    LocalVideoAds(Mode mode, Presenter presenter) : mode_(mode), presenter_(std::move(presenter)) {}

    void initialize(const std::string& gameId) override {
        gameId_ = gameId;
        initialized_ = true;
    }
    void showRewarded(ShowDone done) override {
        if (mode_ == Mode::FailEveryShow || !initialized_ || !presenter_ || !presenter_(done))
            done(VideoAdOutcome::Failed);
    }
    const std::string& gameId() const { return gameId_; }
    bool initialized() const { return initialized_; }

private:
    Mode mode_;
    Presenter presenter_;
    std::string gameId_;
    bool initialized_ = false;
};

} // namespace engine
