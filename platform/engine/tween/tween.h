#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/task/task.h"
#include "platform/engine/tween/easing.h"

namespace Platform::Engine {

class Playback;

enum class Loop {
    /// Each lap jumps back to the start.
    Restart,
    /// Every second lap runs backwards.
    BackAndForth,
    /// Each lap goes on from where the last one ended.
    Incremental,
};

/// The object that a tween changes, named by itself, by any of its components, or by a handle to either.
class TweenTarget {
public:
    TweenTarget(SceneObject& object) : _object(object) {}
    TweenTarget(const Component& component) : _object(component.Object()) {}
    template <class T>
    TweenTarget(const Handle<T>& handle) : TweenTarget(*handle) {}

    SceneObject& Object() const { return _object; }

private:
    SceneObject& _object;
};

/// A weak handle to a change over time. The tween plays by itself, first after the code that made it, until it
/// completes, is killed, or loses its owner or target. From then on, and on an empty handle, every call is harmless.
///
/// `co_await` goes on when the tween has ended in any of these ways.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<Playback> playback) : _playback(std::move(playback)) {}

    /// `OutQuad` unless set; for a sequence, `Linear`.
    Tween Ease(const Easing& easing) const;
    Tween Ease(Platform::Engine::Ease ease, const EaseTuning& tuning) const;
    /// Once, before the first lap. The start value is read after it.
    Tween Delay(float seconds) const;
    /// Plays it this many times in all, and at least once.
    Tween Loops(int laps, Loop loop = Loop::Restart) const;
    Tween LoopForever(Loop loop = Loop::Restart) const;
    /// Ignores the time scale.
    Tween Unscaled() const;

    /// Hands it to another owner. Needed when its callbacks use something that can go before the target does.
    Tween OwnedBy(const Owner& owner) const;
    /// Lets `KillTweens` and `IsTweening` find it by an object, with which it then also ends. Shortcuts set this.
    Tween Target(TweenTarget target) const;
    /// Lets them find it by a name.
    Tween Id(std::string id) const;

    // Each adds a callback. None is called once the owner is gone.

    /// After the delay, before the start value is read.
    Tween OnStart(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// At its end: after a kill, and also after `OnComplete`.
    Tween OnKill(Callback callback) const;

    Tween Play() const;
    Tween Pause() const;
    /// Puts the start values back and pauses. `Play` then begins afresh.
    Tween Rewind() const;
    /// Jumps to the end, of the present lap if it is endless, and calls back at once.
    void Complete() const;
    /// Leaves the values as they are. A sequence that holds the tween goes on without it.
    void Kill() const;

    /// It has not ended; it may be paused.
    bool IsActive() const { return Lock() != nullptr; }
    /// It is active and not paused; its delay counts.
    bool IsPlaying() const;

    bool await_ready() const { return !IsActive(); }
    void await_suspend(Task::Coroutine coroutine) const;
    void await_resume() const {}

private:
    friend class Sequence;

    /// Null unless active.
    std::shared_ptr<Playback> Lock() const;

    std::weak_ptr<Playback> _playback;
};

/// Kills every tween whose target is this object, also those inside sequences. Its children's go on.
void KillTweens(TweenTarget target);
void KillTweens(Engine& engine, std::string_view id);

/// Whether any such tween is playing.
bool IsTweening(TweenTarget target);
bool IsTweening(Engine& engine, std::string_view id);

} // namespace Platform::Engine
