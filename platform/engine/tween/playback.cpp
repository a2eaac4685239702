/*
 * Moves a tween through its delay and laps and runs its callbacks. A free tween is stepped by
 * `Advance`, one in a sequence by that sequence's calls to `Seek`; both go on to `MoveTo`, which
 * turns the time into a lap and a fraction and shows them through the virtual hooks. Callbacks may
 * kill or rewind the tween in the middle of a step, so `_run` is compared after them. `Kill` is
 * the one way to end, whatever the cause.
 */
#include "platform/engine/tween/playback.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/engine.h"

namespace Platform::Engine {

Playback::Playback(const Owner& owner, Easing easing)
    : Pace(std::move(easing)), Life(owner), _log(owner.GetEngine().Log()) {}

void Playback::SetDelay(float seconds) {
    RequireUnstarted("be given a delay");
    _delay = std::max(0.0f, seconds);
}

void Playback::SetLaps(std::optional<int> laps, Loop loop) {
    RequireUnstarted("be given loops");
    _laps = laps ? std::optional(std::max(*laps, 1)) : std::nullopt;
    _loop = loop;
}

void Playback::SetPaused(bool isPaused) {
    if (_sequence) throw std::logic_error("A tween in a sequence is played, paused and rewound by that sequence.");
    _isPaused = isPaused;
}

void Playback::PlaceIn(Playback& sequence) {
    RequireUnstarted("be put into a sequence");
    if (&sequence == this) throw std::logic_error("A sequence cannot hold itself.");
    // An endless tween has no length, which the sequence needs to place the step's end.
    if (!_laps) throw std::logic_error("An endless tween cannot be put into a sequence; loop the sequence instead.");
    _sequence = &sequence;
}

void Playback::RequireUnstarted(const char* action) const {
    if (_sequence) throw std::logic_error(fmt::format("A tween that is in a sequence cannot {}.", action));
    // During the delay `_hasStarted` is still false, so the time is checked too. `Rewind` clears
    // both, after which setting up is allowed again.
    if (_hasStarted || _time > 0) {
        throw std::logic_error(fmt::format("A tween that has played cannot {}; pause it until then.", action));
    }
}

bool Playback::IsAlive() const {
    return !_hasEnded && Life.IsAlive() && (!Target || Target->IsAlive());
}

bool Playback::IsPlaying() const {
    // In a sequence its own pause flag is ignored; the outermost sequence decides.
    return IsAlive() && !_hasFinished && (_sequence ? _sequence->IsPlaying() : !_isPaused);
}

void Playback::Advance(const FrameTime& time) {
    if (!IsAlive()) {
        // Reached when the owner or target has gone: the tween must still release what it holds
        // and resume its awaiters.
        Kill();
    } else if (!_sequence && !_isPaused) {
        Seek(_time + time.Delta(Time));
    }
}

void Playback::Seek(double time) {
    if (!IsAlive()) return Kill();
    try {
        MoveTo(time);
    } catch (...) {
        // A hook that throws ends the tween, so the same failure does not come back in the next
        // frame.
        _log.CurrentException("a tween");
        Kill();
    }
}

void Playback::MoveTo(double time) {
    const auto run = _run;
    const auto isInterrupted = [&] { return _run != run || !IsAlive(); };
    const double played = time - _delay;
    _time = time;

    if (!_hasStarted) {
        if (played < -Instant) return;
        _hasStarted = true;
        // Runs before `Begin`, so a callback can still set the value from which the tween starts.
        Call(OnStart);
        if (isInterrupted()) return;
    }
    if (!std::exchange(_hasBegun, true)) Begin();

    const Place place = PlaceAt(played);
    // A long frame may pass several laps, and each is shown at its end before the next. Going back
    // and forth, lap 1 starts where lap 0 ended, so only even laps put the start back.
    while (_lap < place.Lap) {
        ShowPlace({_lap, 1});
        if (isInterrupted()) return;
        ++_lap;
        if (_loop != Loop::BackAndForth || _lap % 2 == 0) Undo();
    }
    ShowPlace(place);
    // An endless tween gives lap -1 here, which no place has, so it does not finish.
    if (!isInterrupted() && !_hasFinished && place == Place{_laps.value_or(0) - 1, 1}) Finish();
}

Playback::Place Playback::PlaceAt(double played) const {
    const double length = LapLength();
    // Happens when a sequence plays back to before this tween's start.
    if (played < -Instant) return {0, 0};
    // With a lap of 2 s and 3 laps, 4.5 s gives lap 2 at 0.25, and 6 s gives lap 2 at 1 rather
    // than a lap 3 at 0.
    if (_laps && played >= length * *_laps - Instant) return {*_laps - 1, 1};
    // Only an endless tween without length gets here; it must not divide by 0.
    if (length <= 0) return {0, 1};

    const double laps = std::max(played, 0.0) / length;
    return {static_cast<int>(laps), static_cast<float>(laps - std::floor(laps))};
}

void Playback::ShowPlace(Place place) {
    // A tween at rest must not write over what came after it.
    if (_shown == place) return;

    const auto run = _run;
    const bool isWayBack = _loop == Loop::BackAndForth && place.Lap % 2 == 1;
    const int carried = _carriedLaps + (_loop == Loop::Incremental ? place.Lap : 0);
    const float progress = Pace(isWayBack ? 1 - place.Fraction : place.Fraction);
    if (CanAccumulate()) {
        Show(static_cast<float>(carried) + progress);
    } else {
        Carry(carried);
        Show(progress);
    }
    // A rewind during the showing has cleared `_shown`, and that must stand.
    if (_run == run) _shown = place;
}

void Playback::Finish() {
    _hasFinished = true;
    Call(OnComplete);
    // In a sequence it may be wanted for another lap.
    if (!_sequence) Kill();
}

void Playback::Complete() {
    if (!IsActive()) return;
    // Makes the present lap the last one, which gives `Length` a value.
    if (!_laps) _laps = _lap + 1;
    Seek(Length());
    Kill();
}

void Playback::Rewind() {
    if (!IsAlive()) return;
    // Tells a step that is under way to stop, since the state it works on is being reset.
    ++_run;
    if (_hasBegun) Undo();
    _time = 0;
    _lap = 0;
    _shown.reset();
    _hasStarted = _hasBegun = _hasFinished = false;
}

void Playback::Kill() {
    // Set first, so that a callback which kills the tween again returns here.
    if (std::exchange(_hasEnded, true)) return;
    ++_run;
    OnEnded();
    Call(OnKill);
    for (const Resumer& resume : Awaiters) resume();
}

bool Playback::MayCallBack() const {
    return Life.IsAlive() && (!_sequence || _sequence->MayCallBack());
}

void Playback::Call(const Callbacks& callbacks) {
    for (const auto& callback : callbacks) {
        // Asked before each callback, as the one before may have ended the owner.
        if (MayCallBack()) _log.Guard(callback);
    }
}

} // namespace Platform::Engine
