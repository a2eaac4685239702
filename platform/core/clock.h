#pragma once

#include <atomic>
#include <chrono>

#include "platform/core/date_time.h"

namespace Platform {

/// The time of day and the passing of time. Any thread may read a clock.
class IClock {
public:
    virtual ~IClock() = default;

    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC.
    virtual std::chrono::minutes UtcOffset() const = 0;
    /// The time since the clock was made. Unlike the time of day, it never jumps.
    virtual TimeSpan Elapsed() const = 0;
};

class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    std::chrono::minutes UtcOffset() const override;
    TimeSpan Elapsed() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// A clock that moves only when it is told to.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime start, std::chrono::minutes utcOffset = {}) : _start(start), _utcOffset(utcOffset) {}

    void Advance(TimeSpan span);

    DateTime UtcNow() const override { return _start + Elapsed(); }
    std::chrono::minutes UtcOffset() const override { return _utcOffset; }
    TimeSpan Elapsed() const override { return TimeSpan{_elapsedTicks.load()}; }

private:
    DateTime _start;
    std::chrono::minutes _utcOffset;
    std::atomic<TimeSpan::rep> _elapsedTicks = 0;
};

/// The system's time, for a record that stamps itself when it is made. Logic takes an `IClock` instead.
DateTime UtcNow();

/// The processor time that the calling thread has used, for measuring work on a busy machine.
std::chrono::nanoseconds ThreadTime();

} // namespace Platform
