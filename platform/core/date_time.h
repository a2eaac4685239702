#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/text.h"

namespace Platform {

/// A duration in ticks of 100 ns. `std::chrono` durations convert to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// An instant of the years 1 to 9999, in UTC. Leaving that range throws `std::out_of_range`.
///
/// It counts from the year 1, as the servers do: their "no time" is 0001-01-01, which `system_clock` cannot hold.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::chrono::year_month_day date, TimeSpan timeOfDay = {});

    static DateTime FromUnixTime(TimeSpan sinceEpoch);

    /// Reads ISO 8601 with up to seven fraction digits, and "Z", an offset or no suffix, which means UTC.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);

    /// Since 0001-01-01.
    std::int64_t Ticks() const { return _sinceYearOne.count(); }
    TimeSpan UnixTime() const;
    std::chrono::year_month_day Date() const;
    TimeSpan TimeOfDay() const;

    /// "2024-05-01T12:30:00.25Z". The default instant has no suffix, as the servers write it.
    std::string ToString() const;
    /// The same instant in local time: "2024-05-01T15:30:00.25+03:00".
    std::string ToString(std::chrono::minutes utcOffset) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime earlier) const { return _sinceYearOne - earlier._sinceYearOne; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan _sinceYearOne{};
};

} // namespace Platform
