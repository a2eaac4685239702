#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace Platform {

template <class TRange, class TValue>
bool Contains(const TRange& range, const TValue& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// Adds to the end of a list, in their order, the values that it does not hold yet.
template <class TValue, class TRange>
void AppendMissing(std::vector<TValue>& list, const TRange& values) {
    for (const TValue& value : values) {
        if (!Contains(list, value)) list.push_back(value);
    }
}

/// A copy of the first item whose member has a value.
template <class TItem, class TMember, class TValue>
std::optional<TItem> FindFirst(const std::vector<TItem>& items, TMember member, const TValue& value) {
    const auto found = std::ranges::find_if(items, [&](const TItem& item) { return item.*member == value; });
    return found == items.end() ? std::nullopt : std::optional(*found);
}

/// What a function, or a pointer to a member, gives for each item of a range.
template <class TRange, class TFunction>
auto Transformed(const TRange& range, TFunction function) {
    std::vector<std::decay_t<decltype(std::invoke(function, *std::begin(range)))>> results;
    results.reserve(std::size(range));
    for (const auto& item : range) results.push_back(std::invoke(function, item));
    return results;
}

} // namespace Platform
