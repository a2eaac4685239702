/*
 * Keeps the clock of one clip and poses every part from it. Play and Clear set the clock back
 * through Begin and show the result at once; afterwards each frame advances clock and mix while
 * the component is running. The current and queued clips are pointers into the clip list, which
 * must not change while they are held.
 */
#include "platform/engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace Platform::Engine {

void ClipPlayer::OnLoaded() {
    for (const Clip& clip : Clips()) {
        for (const Clip::Part& part : clip.Parts()) PartFor(*part.Object);
    }
    GetEngine().EachFrame(Phase::Animation, UntilDestroyed(), [this] {
        if (IsRunning()) Advance(GetEngine().Time().Delta());
    });
}

AnimatedPart& ClipPlayer::PartFor(SceneObject& object) {
    const auto part = std::ranges::find(_parts, Handle(object), &AnimatedPart::Object);
    // Adding a part can move the others, so a reference from here holds only until the next one is
    // added.
    return part == _parts.end() ? _parts.emplace_back(object) : *part;
}

void ClipPlayer::Play(std::string_view clip) {
    const Clip& named = ClipNamed(clip);
    _queue.clear();
    Begin(&named, named.Mix());
    Show();
}

void ClipPlayer::Queue(std::string_view clip) {
    IsPlaying() ? _queue.push_back(&ClipNamed(clip)) : Play(clip);
}

void ClipPlayer::Stop() {
    _queue.clear();
    _isMoving = false;
}

void ClipPlayer::Clear(float mixSeconds) {
    _queue.clear();
    Begin(nullptr, mixSeconds);
    Show();
}

void ClipPlayer::Begin(const Clip* clip, float mixSeconds) {
    for (AnimatedPart& part : _parts) part.BeginMix();
    _clip = clip;
    _time = 0;
    _mixSeconds = _mixLeft = std::max(0.0f, mixSeconds);
    // Set without a clip too, since the way back to rest also needs frames.
    _isMoving = true;
}

void ClipPlayer::Advance(float seconds) {
    if (!_isMoving) return;
    _time += seconds;
    _mixLeft = std::max(0.0f, _mixLeft - seconds);
    if (!_clip) {
        _isMoving = _mixLeft > 0;
    } else if (_time >= _clip->Duration()) {
        FinishClip();
    }
    Show();
}

void ClipPlayer::FinishClip() {
    const float excess = _time - _clip->Duration();
    // Asked before looping, so a queued clip ends a loop when its lap does.
    if (const Clip* next = TakeNext()) {
        Begin(next, next->Mix());
        // The overshoot carries over: a clip of 1 second left at 1.1 starts the next at 0.1.
        _time = std::min(excess, next->Duration());
    } else if (_clip->Loops()) {
        // With a duration of 1, a time of 2.3 leaves an excess of 1.3 and resumes at 0.3.
        _time = std::fmod(excess, _clip->Duration());
    } else {
        _time = _clip->Duration();
        // A mix longer than its clip runs on over the last pose.
        _isMoving = _mixLeft > 0;
    }
}

const Clip* ClipPlayer::TakeNext() {
    if (_queue.empty()) return _clip->Next() ? &ClipNamed(*_clip->Next()) : nullptr;
    const Clip* next = _queue.front();
    _queue.erase(_queue.begin());
    return next;
}

void ClipPlayer::Show() {
    for (AnimatedPart& part : _parts) {
        // The mix length is above 0 whenever some of it is left. With 0.1 of 0.4 seconds to go,
        // the weight is 0.75.
        const float weight = _mixLeft > 0 ? 1 - _mixLeft / _mixSeconds : 1;
        part.Show(_clip ? _clip->TracksOf(part.Object()) : nullptr, _time, weight);
    }
}

} // namespace Platform::Engine
