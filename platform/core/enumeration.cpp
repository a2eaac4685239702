/*
 * Builds a table of names and numbers from the text of an enumeration's declaration and looks
 * entries up in either direction. A lazy table parses its declaration on first use and then keeps
 * the result.
 */
#include "platform/core/enumeration.h"

#include <algorithm>
#include <mutex>

#include "platform/core/text.h"

namespace Platform {

EnumerationTable::EnumerationTable(std::string_view declaration) {
    for (const auto enumerator : Split(declaration, ',')) {
        const auto sides = Split(enumerator, '=');
        const auto name = Trim(sides.front());
        if (name.empty()) continue; // after a trailing comma

        if (sides.size() > 1) {
            _entries.push_back({name, ParseNumber<std::int32_t>(Trim(sides.back())).value()});
        } else {
            // Counts on as C++ does: "A, B = 4, C" gives 0, 4 and 5.
            _entries.push_back({name, _entries.empty() ? 0 : _entries.back().Number + 1});
        }
    }
}

std::optional<std::string_view> EnumerationTable::NameOf(std::int32_t number) const {
    // When two names share a number, the one declared first is found.
    const auto entry = std::ranges::find(_entries, number, &Entry::Number);
    return entry != _entries.end() ? std::optional(entry->Name) : std::nullopt;
}

std::optional<std::int32_t> EnumerationTable::NumberOf(std::string_view name) const {
    const auto entry =
        std::ranges::find_if(_entries, [&](const Entry& each) { return EqualsIgnoringAsciiCase(each.Name, name); });
    return entry != _entries.end() ? std::optional(entry->Number) : std::nullopt;
}

std::string EnumerationTable::TextOf(std::int32_t number) const {
    const auto name = NameOf(number);
    return name ? std::string(*name) : std::to_string(number);
}

const EnumerationTable& LazyEnumerationTable::Make() {
    static std::mutex making;
    const std::scoped_lock lock(making);
    // Another thread may have made the table while this one waited for the lock. The lock already
    // orders the two, so a relaxed load is enough.
    if (const EnumerationTable* table = _table.load(std::memory_order_relaxed)) return *table;
    const auto* table = new EnumerationTable(_declaration);
    // Release makes the finished table visible to a thread that loads the pointer with acquire and
    // takes no lock.
    _table.store(table, std::memory_order_release);
    return *table;
}

} // namespace Platform
