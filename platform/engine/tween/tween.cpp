/*
 * Forwards the calls on a weak tween handle to the playback behind it, if that is still active.
 * Each method locks the handle, makes one change and returns a copy, which lets calls be chained.
 * The free functions at the end search the engine's tweener by target or by id.
 */
#include "platform/engine/tween/tween.h"

#include "platform/engine/engine.h"
#include "platform/engine/tween/playback.h"
#include "platform/engine/tween/tweener.h"

namespace Platform::Engine {
namespace {

// Holds only a reference, as the id test below holds only a view, so neither may be kept beyond
// the call it is passed to.
auto HasTarget(const SceneObject& object) {
    return [&object](const Playback& tween) { return tween.Target && tween.Target->BelongsTo(object); };
}

auto HasId(std::string_view id) {
    // Tweens without an id have an empty one, so an empty search must match nothing.
    return [id](const Playback& tween) { return !id.empty() && tween.Id == id; };
}

} // namespace

// The shared pointer keeps the playback in being while a call runs its callbacks. A free tween
// counts as inactive from the moment it finishes, so calls on its handle from `OnComplete` do
// nothing; one in a sequence stays active, as it may play again.
std::shared_ptr<Playback> Tween::Lock() const {
    auto playback = _playback.lock();
    return playback && playback->IsActive() ? playback : nullptr;
}

Tween Tween::Ease(const Easing& easing) const {
    // Unlike the delay and the loops, the ease may be changed while the tween plays.
    if (const auto playback = Lock()) playback->Pace = easing;
    return *this;
}

Tween Tween::Ease(Platform::Engine::Ease ease, const EaseTuning& tuning) const {
    return Ease(Easing(ease, tuning));
}

Tween Tween::Delay(float seconds) const {
    // Throws once the tween has played or is in a sequence, as do the loops below.
    if (const auto playback = Lock()) playback->SetDelay(seconds);
    return *this;
}

Tween Tween::Loops(int laps, Loop loop) const {
    if (const auto playback = Lock()) playback->SetLaps(laps, loop);
    return *this;
}

Tween Tween::LoopForever(Loop loop) const {
    if (const auto playback = Lock()) playback->SetLaps(std::nullopt, loop);
    return *this;
}

Tween Tween::Unscaled() const {
    // Has no effect on a tween in a sequence, whose time comes from the sequence.
    if (const auto playback = Lock()) playback->Time = Timeline::Unscaled;
    return *this;
}

Tween Tween::OwnedBy(const Owner& owner) const {
    // Replaces the former owner, whose end then no longer stops the tween.
    if (const auto playback = Lock()) playback->Life = owner;
    return *this;
}

Tween Tween::Target(TweenTarget target) const {
    // Replaces any earlier target, so the tween is no longer found by that object.
    if (const auto playback = Lock()) playback->Target = target.Object();
    return *this;
}

Tween Tween::Id(std::string id) const {
    if (const auto playback = Lock()) playback->Id = std::move(id);
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    if (const auto playback = Lock()) playback->OnStart.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (const auto playback = Lock()) playback->OnComplete.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnKill(Callback callback) const {
    if (const auto playback = Lock()) playback->OnKill.push_back(std::move(callback));
    return *this;
}

Tween Tween::Play() const {
    if (const auto playback = Lock()) playback->SetPaused(false);
    return *this;
}

Tween Tween::Pause() const {
    if (const auto playback = Lock()) playback->SetPaused(true);
    return *this;
}

Tween Tween::Rewind() const {
    // Pausing comes first, so for a tween in a sequence this throws before anything is put back.
    if (const auto playback = Pause().Lock()) playback->Rewind();
    return *this;
}

void Tween::Complete() const {
    if (const auto playback = Lock()) playback->Complete();
}

void Tween::Kill() const {
    if (const auto playback = Lock()) playback->Kill();
}

bool Tween::IsPlaying() const {
    const auto playback = Lock();
    return playback && playback->IsPlaying();
}

void Tween::await_suspend(Task::Coroutine coroutine) const {
    // `await_ready` has just found the tween active, which is why the lock is not checked here.
    Lock()->Awaiters.emplace_back(coroutine);
}

void KillTweens(TweenTarget target) {
    // Asks the tweener of the target's own engine, so tweens of another engine are not searched.
    target.Object().GetEngine().Use<Tweener>().KillAll(HasTarget(target.Object()));
}

void KillTweens(Engine& engine, std::string_view id) {
    engine.Use<Tweener>().KillAll(HasId(id));
}

bool IsTweening(TweenTarget target) {
    // Paused tweens do not count, but those still in their delay do.
    return target.Object().GetEngine().Use<Tweener>().IsAnyPlaying(HasTarget(target.Object()));
}

bool IsTweening(Engine& engine, std::string_view id) {
    return engine.Use<Tweener>().IsAnyPlaying(HasId(id));
}

} // namespace Platform::Engine
