/*
 * Plays tweens, gaps and callbacks on one timeline that is itself a playback, so sequences can be
 * nested. Filling it sorts the steps by when they begin. While it plays, `Show` turns progress
 * into a time and seeks the steps forwards or backwards, with `_cursor` holding the time last
 * reached. The `Sequence` methods are thin handles that do nothing once the playback is no longer
 * active.
 */
#include "platform/engine/tween/sequence.h"

#include <algorithm>
#include <vector>

#include "platform/engine/tween/playback.h"
#include "platform/engine/tween/tweener.h"

namespace Platform::Engine {
namespace {

class SequencePlayback final : public Playback {
public:
    // Callback steps are owned by the engine, so they do not end by themselves before the sequence
    // does.
    explicit SequencePlayback(const Owner& owner) : Playback(owner), _callbackOwner(owner.GetEngine()) {}

    void Append(std::shared_ptr<Playback> tween, double interval = 0) {
        // Taken before `Insert` lengthens the sequence. A `Join` after an interval therefore
        // starts where the interval starts, not where it ends.
        const double at = _length;
        Insert(at, std::move(tween));
        _length += std::max(0.0, interval);
        _lastAppendedAt = at;
    }

    void Join(std::shared_ptr<Playback> tween) { Insert(_lastAppendedAt, std::move(tween)); }

    void Insert(double at, std::shared_ptr<Playback> tween) {
        RequireUnstarted("be added to");
        if (!tween) return;
        // From here on the tween's delay and laps are fixed, so the times worked out below stay
        // true.
        tween->PlaceIn(*this);
        at = std::max(0.0, at);
        // Placed at 1 with a delay of 0.5 and two laps of 0.3, a tween begins at 1.5 and ends at
        // 2.1. The braces evaluate in order, so the move has to come last.
        const Step step{at, at + tween->Delay(), at + tween->Length(), std::move(tween)};
        // Among steps that begin together, the upper bound keeps the order in which they were
        // added.
        _steps.insert(std::ranges::upper_bound(_steps, step.Begin, {}, &Step::Begin), step);
        _length = std::max(_length, step.End);
    }

    /// A step that only calls back. The sequence's owner guards it, so it needs none of its own.
    std::shared_ptr<Playback> MakeCallback(std::function<void()> callback) const {
        auto step = std::make_shared<Playback>(_callbackOwner);
        step->OnComplete.push_back(std::move(callback));
        return step;
    }

private:
    struct Step {
        double At;
        double Begin;
        double End;
        std::shared_ptr<Playback> Tween;
    };

    // Lies before 0, so that a step beginning at 0 still counts as ahead and the first move halts
    // there.
    static constexpr double BeforeStart = -1;

    double LapLength() const override { return _length; }
    bool CanAccumulate() const override { return false; }

    /// Each tween in it goes on from where it was at the end of the last lap, as if it looped incrementally itself.
    void Carry(int laps) override {
        for (const Step& step : _steps) step.Tween->SetCarriedLaps(laps);
    }

    void Show(float progress) override {
        // Clamped because an overshooting ease can leave the range from 0 to 1.
        const double time = std::clamp(progress, 0.0f, 1.0f) * _length;
        if (time < _cursor) {
            PlayBackTo(time);
        } else {
            PlayTo(time);
        }
    }

    /// Halts wherever a step begins or ends, so that a long frame gives the same calls and start values as short ones.
    void PlayTo(double time) {
        // With steps from 0 to 0.3 and from 0.3 to 0.6, one move to 1 halts at 0, 0.3, 0.6 and 1.
        // The second step thus reads its start value just when the first has reached its end.
        const auto run = Run();
        do {
            _cursor = NextHalt(time);
            for (const Step& step : _steps) {
                if (step.Begin > _cursor + Instant) break;
                step.Tween->Seek(_cursor - step.At);
                // A callback may have killed or rewound the sequence. A rewound one accepts new
                // steps, so `_steps` may have changed and the loop must not go on.
                if (Run() != run || !IsAlive()) return;
            }
        } while (_cursor < time);
    }

    // Looks through all the steps, because they are sorted by beginning and not by end.
    double NextHalt(double limit) const {
        for (const Step& step : _steps) {
            if (step.Begin > _cursor) limit = std::min(limit, step.Begin);
            if (step.End > _cursor) limit = std::min(limit, step.End);
        }
        return limit;
    }

    void PlayBackTo(double time) {
        _cursor = time;
        // Goes from last to first, so that where several steps change the same value the earliest
        // one writes last.
        for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) step->Tween->Seek(time - step->At);
    }

    void Undo() override {
        _cursor = BeforeStart;
        // If one step moved from 0 to 1 and the next from 1 to 2, the second puts back 1 and then
        // the first 0. The other order would leave 1.
        for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) step->Tween->Rewind();
    }

    void OnEnded() override {
        // Runs before the sequence's own `OnKill`, so the steps' kill callbacks come first.
        for (const Step& step : _steps) step.Tween->Kill();
    }

    Owner _callbackOwner;
    /// In the order in which they begin.
    std::vector<Step> _steps;
    double _length = 0;
    double _lastAppendedAt = 0;
    double _cursor = BeforeStart;
};

// The cast is unchecked. It holds because a non-empty `Sequence` is made only by the constructor
// below or from another sequence's own handle.
SequencePlayback& AsSequence(Playback& playback) {
    return static_cast<SequencePlayback&>(playback);
}

} // namespace

Sequence::Sequence(const Owner& owner) : Tween(Tweener::Start(owner, std::make_shared<SequencePlayback>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
    // A tween that has ended locks to null, which `Insert` skips; the length then stays as it was.
    if (const auto self = Lock()) AsSequence(*self).Append(tween.Lock());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto self = Lock()) AsSequence(*self).Join(tween.Lock());
    return *this;
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
    if (const auto self = Lock()) AsSequence(*self).Insert(seconds, tween.Lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // With no tween, only the length grows; a negative interval adds nothing.
    if (const auto self = Lock()) AsSequence(*self).Append(nullptr, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    // The step has no length, so it calls back when its time is reached and leaves the sequence no
    // longer than before.
    if (const auto self = Lock()) AsSequence(*self).Append(AsSequence(*self).MakeCallback(std::move(callback)));
    return *this;
}

Sequence Sequence::InsertCallback(float seconds, Callback callback) const {
    // A time past the present end lengthens the sequence, and a negative one counts as 0.
    if (const auto self = Lock())
        AsSequence(*self).Insert(seconds, AsSequence(*self).MakeCallback(std::move(callback)));
    return *this;
}

} // namespace Platform::Engine
