/*
 * Reads the system's clocks and converts them to 100 ns ticks, and moves the manual clock forward.
 */
#include "platform/core/clock.h"

#include <ctime>
#include <stdexcept>

namespace Platform {

using namespace std::chrono;

DateTime UtcNow() {
    // floor rounds towards the past on both sides of 1970, where a cast would round towards it.
    return DateTime::FromUnixTime(floor<TimeSpan>(system_clock::now().time_since_epoch()));
}

nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
}

DateTime SystemClock::UtcNow() const {
    return Platform::UtcNow();
}

minutes SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return duration_cast<minutes>(seconds{local.tm_gmtoff});
}

TimeSpan SystemClock::Elapsed() const {
    // steady_clock is unaffected by changes to the system time.
    return floor<TimeSpan>(steady_clock::now() - _start);
}

void ManualClock::Advance(TimeSpan span) {
    // Refusing negative spans keeps Elapsed from ever decreasing.
    if (span < TimeSpan::zero()) throw std::invalid_argument("A clock cannot go back.");
    _elapsedTicks += span.count();
}

} // namespace Platform
