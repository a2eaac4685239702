/*
 * Converts between ISO 8601 text, calendar dates and a count of 100 ns ticks since the year 1.
 * Parsing cuts pieces off the front of the text by shape, then checks their ranges, then subtracts
 * the offset to reach UTC. Arithmetic and the other conversions into a DateTime go through
 * operator+, which keeps the count from 0 up to, but not including, EndOfTime.
 */
#include "platform/core/date_time.h"

#include <stdexcept>

namespace Platform {
namespace {

using namespace std::chrono;

constexpr sys_days FirstDay = year{1} / January / 1;
constexpr TimeSpan UnixEpoch = sys_days{} - FirstDay;
constexpr TimeSpan EndOfTime = sys_days{year{10000} / January / 1} - FirstDay;
constexpr std::size_t FractionDigits = 7;

/// Removes a piece of the given shape, in which '0' stands for any digit, from the front of the text.
std::optional<std::string_view> Take(std::string_view& text, std::string_view shape) {
    // The text is shortened only on a full match, so a caller can try another shape after a
    // failure.
    if (text.size() < shape.size()) return std::nullopt;
    for (std::size_t index = 0; index < shape.size(); ++index) {
        const bool isDigit = text[index] >= '0' && text[index] <= '9';
        if (shape[index] == '0' ? !isDigit : text[index] != shape[index]) return std::nullopt;
    }
    const auto piece = text.substr(0, shape.size());
    text.remove_prefix(shape.size());
    return piece;
}

unsigned NumberAt(std::string_view piece, std::size_t position, std::size_t digits = 2) {
    // Callers pass only digits that Take has matched, so value() has a number to return.
    return ParseNumber<unsigned>(piece.substr(position, digits)).value();
}

/// `piece` is "hh:mm", then anything.
std::optional<minutes> HoursAndMinutes(std::string_view piece) {
    const hours hour{NumberAt(piece, 0)};
    const minutes minute{NumberAt(piece, 3)};
    // 23:59 is the largest accepted; 24:00 gives none.
    return hour < days{1} && minute < hours{1} ? std::optional(hour + minute) : std::nullopt;
}

std::optional<TimeSpan> TakeFraction(std::string_view& text) {
    if (!Take(text, ".")) return TimeSpan::zero();
    std::string digits;
    while (const auto digit = Take(text, "0")) digits += *digit;
    // A point without digits is refused, and so is an eighth digit, which a tick could not hold.
    if (digits.empty() || digits.size() > FractionDigits) return std::nullopt;
    // Padding on the right turns the digits into ticks: "25" becomes "2500000", which is 0.25 s.
    digits.resize(FractionDigits, '0');
    return TimeSpan{NumberAt(digits, 0, FractionDigits)};
}

std::optional<minutes> ParseOffset(std::string_view suffix) {
    if (suffix.empty() || suffix == "Z") return minutes::zero();
    // The sign stays 0 when there is neither "+" nor "-", and the next check then refuses the
    // suffix. "-03:30" gives -210 minutes.
    const int sign = Take(suffix, "+") ? 1 : Take(suffix, "-") ? -1 : 0;
    const auto piece = Take(suffix, "00:00");
    // The suffix must be empty by now, so text after the offset makes the whole date-time invalid.
    const auto size = sign != 0 && piece && suffix.empty() ? HoursAndMinutes(*piece) : std::nullopt;
    return size ? std::optional(sign * *size) : std::nullopt;
}

std::string WithoutSuffix(DateTime instant) {
    const auto date = instant.Date();
    const hh_mm_ss time(instant.TimeOfDay());
    auto text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", int{date.year()}, unsigned{date.month()},
                            unsigned{date.day()}, time.hours().count(), time.minutes().count(), time.seconds().count(),
                            time.subseconds().count());
    // ".2500000" shrinks to ".25". The point stops the search, so zeros of the seconds are never
    // cut; a fraction of zeros leaves a bare point, which goes next.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("A date-time must lie in the years 1 to 9999.");
}

} // namespace

DateTime::DateTime(year_month_day date, TimeSpan timeOfDay) {
    // ok() refuses days such as 30 February, but accepts years outside 1 to 9999, hence the other
    // two tests.
    if (!date.ok() || date.year() < year{1} || date.year() > year{9999}) ThrowOutOfRange();
    *this = DateTime{} + (sys_days{date} - FirstDay) + timeOfDay;
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
    return DateTime{} + UnixEpoch + sinceEpoch;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const auto datePiece = Take(text, "0000-00-00T");
    const auto timePiece = Take(text, "00:00:00");
    if (!datePiece || !timePiece) return std::nullopt;

    const auto date = year(NumberAt(*datePiece, 0, 4)) / month(NumberAt(*datePiece, 5)) / day(NumberAt(*datePiece, 8));
    const auto time = HoursAndMinutes(*timePiece);
    const seconds second{NumberAt(*timePiece, 6)};
    const auto fraction = TakeFraction(text);
    const auto offset = ParseOffset(text);
    // Second 60 is refused, so a leap second does not parse.
    if (!date.ok() || !time || second >= minutes{1} || !fraction || !offset) return std::nullopt;

    // Local time is UTC plus the offset, so the offset is subtracted: 15:30 at +03:00 is 12:30
    // UTC.
    const TimeSpan sinceYearOne = sys_days{date} - FirstDay + *time + second + *fraction - *offset;
    // Valid fields can still leave the range: 0001-01-01T00:00:00+01:00 is an hour too early.
    // Checking here returns none where operator+ would throw.
    if (sinceYearOne < TimeSpan::zero() || sinceYearOne >= EndOfTime) return std::nullopt;
    return DateTime{} + sinceYearOne;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto instant = TryParse(text)) return *instant;
    throw std::invalid_argument(fmt::format("\"{}\" is not a date-time.", text));
}

TimeSpan DateTime::UnixTime() const {
    return _sinceYearOne - UnixEpoch;
}

year_month_day DateTime::Date() const {
    return FirstDay + floor<days>(_sinceYearOne);
}

TimeSpan DateTime::TimeOfDay() const {
    // The count is never negative, so neither is the remainder.
    return _sinceYearOne % days{1};
}

std::string DateTime::ToString() const {
    return WithoutSuffix(*this) + (*this == DateTime{} ? "" : "Z");
}

std::string DateTime::ToString(minutes utcOffset) const {
    const hh_mm_ss offset(utcOffset);
    // hh_mm_ss holds the magnitude and the sign apart, so -210 minutes prints as "-03:30". The
    // shift to local time throws if it leaves the range of years.
    return fmt::format("{}{}{:02}:{:02}", WithoutSuffix(*this + utcOffset), offset.is_negative() ? '-' : '+',
                       offset.hours().count(), offset.minutes().count());
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span is compared with the room left on either side, because adding first could overflow
    // the 64-bit count.
    if (span < -_sinceYearOne || span >= EndOfTime - _sinceYearOne) ThrowOutOfRange();
    DateTime later = *this;
    later._sinceYearOne += span;
    return later;
}

DateTime DateTime::operator-(TimeSpan span) const {
    // The smallest span has no positive counterpart, so negating it would overflow.
    if (span == TimeSpan::min()) ThrowOutOfRange();
    return *this + -span;
}

} // namespace Platform
