#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/frame_time.h"
#include "platform/engine/tween/tween.h"

namespace Platform::Engine {

class EngineLog;

/// What a `Tween` handle points to: the delay, laps and callbacks that every kind of tween has. By itself it takes no
/// time and shows nothing, which is all that a sequence's callback needs.
class Playback {
public:
    using Callbacks = std::list<std::function<void()>>;

    /// Moments closer than this are the same moment, so that thirty steps of 1/60 s do end half a second.
    static constexpr double Instant = 1e-5;

    explicit Playback(const Owner& owner, Easing easing = Ease::Linear);
    virtual ~Playback() = default;
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    Easing Pace;
    Lifetime Life;
    /// The object that is changed. Unlike the owner's, its end is a kill like any other, with callbacks.
    std::optional<Lifetime> Target;
    std::string Id;
    Timeline Time = Timeline::Scaled;
    Callbacks OnStart;
    Callbacks OnComplete;
    Callbacks OnKill;
    /// Resumed at the end even if the owner is gone: whoever awaits the tween has an owner of their own.
    std::vector<Resumer> Awaiters;

    void SetDelay(float seconds);
    void SetLaps(std::optional<int> laps, Loop loop);
    void SetPaused(bool isPaused);
    /// The laps of incremental sequences around it, which it goes on from as from laps of its own.
    void SetCarriedLaps(int laps) { _carriedLaps = laps; }
    /// Hands the timing over to a sequence.
    void PlaceIn(Playback& sequence);

    double Delay() const { return _delay; }
    /// From the start of the delay to the end of the last lap.
    double Length() const { return _delay + LapLength() * _laps.value(); }
    bool HasEnded() const { return _hasEnded; }
    /// It has not ended, and neither has its owner or its target.
    bool IsAlive() const;
    bool IsActive() const { return IsAlive() && (_sequence || !_hasFinished); }
    bool IsPlaying() const;

    /// One frame's step. Does not move a tween that is paused or in a sequence.
    void Advance(const FrameTime& time);
    /// Shows the state at `time`, running the callbacks that are passed on the way.
    void Seek(double time);
    void Complete();
    void Rewind();
    void Kill();

protected:
    virtual double LapLength() const { return 0; }
    /// Whether `Show` takes the laps to carry on from in its progress. One that does not is told them by `Carry`.
    virtual bool CanAccumulate() const { return true; }
    virtual void Carry(int /*laps*/) {}
    /// Reads the start value.
    virtual void Begin() {}
    /// Progress runs from 0 to 1, and beyond under an overshooting ease or an incremental loop.
    virtual void Show(float /*progress*/) {}
    /// Puts back what was there at the beginning.
    virtual void Undo() {}
    virtual void OnEnded() {}

    /// Changes when the tween ends or is rewound: a step that sees it change during a callback must stop.
    std::uint32_t Run() const { return _run; }
    void RequireUnstarted(const char* action) const;

private:
    struct Place {
        int Lap = 0;
        float Fraction = 0;

        bool operator==(const Place&) const = default;
    };

    void MoveTo(double time);
    Place PlaceAt(double played) const;
    void ShowPlace(Place place);
    void Finish();
    bool MayCallBack() const;
    void Call(const Callbacks& callbacks);

    EngineLog& _log;
    Playback* _sequence = nullptr;
    double _delay = 0;
    /// Empty for an endless loop.
    std::optional<int> _laps = 1;
    Loop _loop = Loop::Restart;
    int _carriedLaps = 0;

    double _time = 0;
    int _lap = 0;
    std::optional<Place> _shown;
    std::uint32_t _run = 0;
    bool _isPaused = false;
    bool _hasStarted = false;
    bool _hasBegun = false;
    bool _hasFinished = false;
    bool _hasEnded = false;
};

} // namespace Platform::Engine
