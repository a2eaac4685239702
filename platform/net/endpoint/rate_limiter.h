#pragma once

#include <algorithm>

#include "platform/core/date_time.h"

namespace Platform::Net {

struct Rate {
    double PerSecond;
    /// How much may come at once after a quiet time.
    double Burst;
};

/// An allowance that refills at a steady rate.
class RateLimiter {
public:
    explicit RateLimiter(Rate rate) : _rate(rate), _allowance(rate.Burst) {}

    /// False, spending nothing, when the amount is more than is allowed. `now` is a time that never jumps.
    bool TrySpend(double amount, TimeSpan now) {
        _allowance = AllowanceAt(now);
        _refilledAt = now;
        if (amount > _allowance) return false;
        _allowance -= amount;
        return true;
    }

    /// Whether a new limiter would do the same.
    bool IsRested(TimeSpan now) const { return AllowanceAt(now) >= _rate.Burst; }

private:
    double AllowanceAt(TimeSpan now) const {
        const std::chrono::duration<double> passed = now - _refilledAt;
        return std::min(_rate.Burst, _allowance + passed.count() * _rate.PerSecond);
    }

    Rate _rate;
    double _allowance;
    TimeSpan _refilledAt{};
};

} // namespace Platform::Net
