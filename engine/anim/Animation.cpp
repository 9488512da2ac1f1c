/*
 * Keeps a list of clip states and lets one at a time drive the local transforms of the parts. Each
 * frame advance() moves the playing state's time on and pose() writes the keys sampled at that
 * point of the pass. Parts are looked up once by name and shared between clips, together with the
 * rest pose to which stopping or switching returns a clip's channels. Entries of states_ are
 * replaced in place and not removed, so playing_ stays a valid index.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Animation::addClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    const int existing = entryIndex(clip->name());
    if (existing < 0) {
        states_.push_back({std::make_unique<AnimationState>(std::move(clip)), {}});
        return;
    }
    // Has to come before the entry is overwritten, because restoring reads the old clip's tracks.
    // The new entry has no parts yet, and pointers that state() gave out for the old one dangle.
    if (playing_ == existing) stopPlaying();
    states_[existing] = {std::make_unique<AnimationState>(std::move(clip)), {}};
}

void Animation::addClips(const std::vector<std::shared_ptr<const AnimationClip>>& clips) {
    for (const auto& clip : clips) addClip(clip);
}

int Animation::entryIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].state->name() == name) return static_cast<int>(i);
    }
    return -1;
}

AnimationState* Animation::state(std::string_view name) const {
    const int i = entryIndex(name);
    return i < 0 ? nullptr : states_[i].state.get();
}

bool Animation::isPlaying(std::string_view name) const {
    return playing_ >= 0 && states_[playing_].state->name() == name;
}

bool Animation::play(std::string_view name) {
    const int next = entryIndex(name);
    // An unknown name leaves the clip now playing untouched.
    if (next < 0) {
        if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
            reported_.emplace_back(name);
            log().error("Animation of " + object().name() + " has no clip named \"" + std::string(name) + "\"");
        }
        return false;
    }
    if (playing_ == next) return true;
    stopPlaying();
    AnimationState& s = *states_[next].state;
    s.time = 0;
    s.playing_ = true;
    playing_ = next;
    return true;
}

void Animation::stop() { stopPlaying(); }

void Animation::stop(std::string_view name) {
    if (isPlaying(name)) stopPlaying();
}

// The stopped clip's channels go back to rest, so the next clip starts from the model's own pose.
void Animation::stopPlaying() {
    if (playing_ < 0) return;
    Entry& e = states_[playing_];
    restore(e);
    e.state->playing_ = false;
    e.state->time = 0;
    playing_ = -1;
}

void Animation::onStart() {
    if (playAutomatically && !defaultClip.empty()) play();
}

void Animation::onAfterFrame() { advance(time().frameTime()); }

void Animation::advance(float seconds) {
    if (playing_ < 0) return;
    Entry& e = states_[playing_];
    AnimationState& s = *e.state;
    // A new entry has no parts, so the counts differ and the first advance binds it.
    if (e.parts.size() != s.clip().tracks().size()) bind(e);
    s.time += seconds * s.speed;
    const float length = s.length();
    // With length 1, a step from 0.9 to 1.1 ends the clip posed at 1; running backwards below 0
    // ends it posed at 0. The state is cleared here and not by stopPlaying(), which would put the
    // parts back to rest and lose that pose.
    if (s.wrapMode == WrapMode::Once && (s.time >= length || s.time < 0)) {
        // A clip played once ends on its last pose.
        pose(e, s.time < 0 ? 0 : length);
        s.playing_ = false;
        s.time = 0;
        playing_ = -1;
        return;
    }
    pose(e, AnimationClip::passTime(s.time, length, s.wrapMode));
}

// Misses are stored too, without an object, so each name is searched and logged once; a part added
// later under that name is not picked up.
int Animation::partIndex(const std::string& name) {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].name == name) return parts_[i].object ? static_cast<int>(i) : -1;
    }
    SceneObject* found = name == object().name() ? &object() : object().findDescendant(name);
    if (!found) log().error("Animation of " + object().name() + " has no part named \"" + name + "\"");
    parts_.push_back({name, found, {}, {}, {}, false});
    return found ? static_cast<int>(parts_.size() - 1) : -1;
}

void Animation::bind(Entry& e) {
    e.parts.clear();
    for (const PartTrack& track : e.state->clip().tracks()) e.parts.push_back(partIndex(track.part));
}

void Animation::pose(const Entry& e, float passTime) {
    const AnimationClip& clip = e.state->clip();
    for (std::size_t i = 0; i < e.parts.size(); ++i) {
        if (e.parts[i] < 0) continue;
        Part& part = parts_[static_cast<std::size_t>(e.parts[i])];
        SceneObject* target = part.object.get();
        if (!target) continue;
        Transform& t = target->transform();
        // Read once per part, before the first write by any clip; reading it again for a later
        // clip could take an animated pose for the rest pose.
        if (!part.rested) {
            part.restPosition = t.localPosition();
            part.restRotation = t.localRotation();
            part.restScale = t.localScale();
            part.rested = true;
        }
        const PartTrack& track = clip.tracks()[i];
        if (!track.position.empty()) t.setLocalPosition(AnimationClip::sampleKeys(track.position, passTime));
        if (!track.rotation.empty()) t.setLocalEulerAngles(AnimationClip::sampleKeys(track.rotation, passTime));
        if (!track.scale.empty()) t.setLocalScale(AnimationClip::sampleKeys(track.scale, passTime));
    }
}

// Writes back only channels this clip has keys for, so a position set by other code survives the
// end of a clip that just rotates the part.
void Animation::restore(const Entry& e) {
    const AnimationClip& clip = e.state->clip();
    for (std::size_t i = 0; i < e.parts.size(); ++i) {
        if (e.parts[i] < 0) continue;
        const Part& part = parts_[static_cast<std::size_t>(e.parts[i])];
        SceneObject* target = part.object.get();
        if (!target || !part.rested) continue;
        Transform& t = target->transform();
        const PartTrack& track = clip.tracks()[i];
        if (!track.position.empty()) t.setLocalPosition(part.restPosition);
        if (!track.rotation.empty()) t.setLocalRotation(part.restRotation);
        if (!track.scale.empty()) t.setLocalScale(part.restScale);
    }
}

} // namespace engine
