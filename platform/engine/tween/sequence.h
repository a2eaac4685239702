#pragma once

#include <utility>

#include "platform/engine/tween/tween.h"

namespace Platform::Engine {

/// Tweens, pauses and callbacks on one timeline, which is a tween itself:
///
///     Sequence(*this)
///         .Append(TweenScale(_badge, 1, 0.3f))
///         .Join(TweenAlpha(_glow, 1, 0.3f))
///         .AppendInterval(1)
///         .AppendCallback([this] { Hide(); });
///
/// A tween is set up before it goes in, and a sequence is filled before it plays; anything else throws. A tween that
/// has already ended is left out, and one that is killed later leaves a gap: the sequence completes either way.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& owner);

    /// After all that is in it so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    /// Together with what was last appended.
    Sequence Join(const Tween& tween) const;
    /// At a time counted from the end of the sequence's delay. May lengthen it.
    Sequence Insert(float seconds, const Tween& tween) const;
    Sequence InsertCallback(float seconds, Callback callback) const;

    // As for any tween, but keeping the type, so that building can go on.

    Sequence Ease(const Easing& easing) const { return Sequence(Tween::Ease(easing)); }
    Sequence Delay(float seconds) const { return Sequence(Tween::Delay(seconds)); }
    Sequence Loops(int laps, Loop loop = Loop::Restart) const { return Sequence(Tween::Loops(laps, loop)); }
    Sequence LoopForever(Loop loop = Loop::Restart) const { return Sequence(Tween::LoopForever(loop)); }
    Sequence Unscaled() const { return Sequence(Tween::Unscaled()); }
    Sequence Target(TweenTarget target) const { return Sequence(Tween::Target(target)); }
    Sequence Id(std::string id) const { return Sequence(Tween::Id(std::move(id))); }
    Sequence OnStart(Callback callback) const { return Sequence(Tween::OnStart(std::move(callback))); }
    Sequence OnComplete(Callback callback) const { return Sequence(Tween::OnComplete(std::move(callback))); }
    Sequence OnKill(Callback callback) const { return Sequence(Tween::OnKill(std::move(callback))); }
    Sequence Play() const { return Sequence(Tween::Play()); }
    Sequence Pause() const { return Sequence(Tween::Pause()); }

private:
    explicit Sequence(Tween sequence) : Tween(std::move(sequence)) {}
};

} // namespace Platform::Engine
