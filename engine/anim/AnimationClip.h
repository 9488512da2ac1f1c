#pragma once
// A clip: keyframed local position, rotation and scale of named parts of a model, over `length`
// seconds. Keys of a channel are in time order; between two keys a channel moves linearly
// (rotations as Euler angles in degrees, as Transform has them, so a key pair 0 -> 360 is a full
// turn). Before its first key a channel holds the first value, after its last key the last value.
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

// What a clip does past its end: Once stops it (the pose of its end stays), Loop starts it over,
// PingPong plays it backwards and forwards again, ClampForever holds its end pose while its time
// (and normalised time) keeps growing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct VectorKey {
    float time;
    glm::vec3 value;
};

// The channels of one part; an empty channel is not animated by the clip.
struct PartTrack {
    std::string part;
    std::vector<VectorKey> position;
    std::vector<VectorKey> rotation; // Euler angles, degrees
    std::vector<VectorKey> scale;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrapMode, std::vector<PartTrack> tracks);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrapMode_; }
    const std::vector<PartTrack>& tracks() const { return tracks_; }

    // Where in one pass a clip of this length and wrap mode is after `time` seconds of playing.
    static float passTime(float time, float length, WrapMode wrapMode);

    // The value of a channel (at least one key) at `time` seconds into one pass.
    static glm::vec3 sampleKeys(const std::vector<VectorKey>& keys, float time);

private:
    std::string name_;
    float length_;
    WrapMode wrapMode_;
    std::vector<PartTrack> tracks_;
};

} // namespace engine
