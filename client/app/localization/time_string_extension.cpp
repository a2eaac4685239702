/*
 * Writes a time as its largest fitting unit and the next smaller one, with unit words from the
 * localization.
 */
#include "client/app/localization/time_string_extension.h"

#include <algorithm>
#include <array>

namespace Game::Localization::TimeStringExtension {
namespace {

struct Unit {
    TimeSpan Length;
    std::string_view Key;
};

// Must run from largest to smallest, as the first unit that fits is taken.
constexpr std::array Units{Unit{24h, "DaysKey"}, Unit{1h, "HoursKey"}, Unit{1min, "MinutesKey"},
                           Unit{1s, "SecondsKey"}};

} // namespace

std::string GetTimeSpanAsString(TimeSpan span, const ILocalizationService& localization) {
    const auto count = [&localization](TimeSpan part, const Unit& unit) {
        return fmt::format("{}{}", part / unit.Length, localization.GetWord(unit.Key));
    };

    for (std::size_t index = 0; index + 1 < Units.size(); ++index) {
        const Unit& unit = Units.at(index);
        if (span < unit.Length) continue;
        // For 1 day 5 h 30 min, the division gives 1 and the remainder 5 h 30 min gives 5; the
        // minutes are dropped.
        return fmt::format("{}  {}", count(span, unit), count(span % unit.Length, Units.at(index + 1)));
    }
    return count(std::max(span, TimeSpan::zero()), Units.back());
}

} // namespace Game::Localization::TimeStringExtension
