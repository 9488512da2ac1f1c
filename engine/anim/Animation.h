#pragma once
// Plays clips by name on the parts of a model: the named descendants of this component's object
// (or the object itself, by its own name). One clip plays at a time. play(name) continues a clip
// that is already playing and starts a stopped one from its beginning, so it may be called every
// frame. Clips advance after the frame steps (by the frame time, so a time scale of 0 freezes them);
// a disabled component holds its pose and its clip's time. When another clip takes over, the
// channels the old one animated go back to the pose the parts had before any clip moved them.
#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animation : public Component {
public:
    std::string defaultClip;        // played by play() without a name
    bool playAutomatically = false; // plays the default clip when the component starts

    // A clip of the same name is replaced.
    void addClip(std::shared_ptr<const AnimationClip> clip);
    void addClips(const std::vector<std::shared_ptr<const AnimationClip>>& clips);

    // False when there is no such clip (one error line names it, the first time).
    bool play(std::string_view name);
    bool play() { return play(defaultClip); }
    void stop();
    void stop(std::string_view name);
    bool isPlaying() const { return playing_ >= 0; }
    bool isPlaying(std::string_view name) const;
    AnimationState* state(std::string_view name) const;
    AnimationState* playingState() const { return playing_ >= 0 ? states_[playing_].state.get() : nullptr; }
    int clipCount() const { return static_cast<int>(states_.size()); }

    // Moves the playing clip on by `seconds` (times its speed) and poses the parts.
    void advance(float seconds);

    void onStart() override;
    void onAfterFrame() override;

private:
    struct Part {
        std::string name;
        Ref<SceneObject> object;
        glm::vec3 restPosition{0};
        glm::quat restRotation{1, 0, 0, 0};
        glm::vec3 restScale{1};
        bool rested = false; // the rest pose is read the first time a clip moves the part
    };
    struct Entry {
        std::unique_ptr<AnimationState> state;
        std::vector<int> parts; // per track: index into parts_, or -1 for a part not found
    };

    int entryIndex(std::string_view name) const;
    void bind(Entry& e);
    int partIndex(const std::string& name);
    void pose(const Entry& e, float passTime);
    void restore(const Entry& e);
    void stopPlaying();

    std::vector<Entry> states_;
    std::vector<Part> parts_;
    int playing_ = -1;                  // index into states_
    std::vector<std::string> reported_; // names already logged as missing
};

} // namespace engine
