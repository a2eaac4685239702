#include "platform/core/json.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void Codec<float>::Read(const JsonReader& json, float& value) {
    // The shortest digits of the largest float lie a little above it; from here on a number would round to infinity.
    constexpr double FirstOverflow = 0x1.ffffffp127;
    constexpr double Largest = std::numeric_limits<float>::max();

    const double number = json.Number();
    if (std::abs(number) >= FirstOverflow) json.FailExpecting("a single-precision number");
    value = static_cast<float>(std::clamp(number, -Largest, Largest));
}

std::int32_t ReadEnumerator(const JsonReader& json, const EnumerationTable& table) {
    const auto number = json.IsText() ? table.NumberOf(json.Text()) : Read<std::int32_t>(json);
    if (number && (!json.IsStrict() || table.NameOf(*number))) return *number;

    std::vector<std::string_view> names;
    for (const auto& entry : table.Entries()) names.push_back(entry.Name);
    json.Fail(fmt::format("expected one of: {}", fmt::join(names, ", ")));
}

} // namespace Platform
