#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "platform/core/format_as_text.h"

/// Declares an enumeration and its names in one place, at namespace scope:
///
///     ENUMERATION(PieceColor, Red = 1, Yellow, Blue);
///
/// A value is a decimal number, or one more than the value before it. Every 32-bit number is a valid value, so one
/// that only a newer peer knows survives a round trip.
#define ENUMERATION(Name, ...)                                        \
    enum class Name : std::int32_t { __VA_ARGS__ };                   \
    [[maybe_unused]] constexpr std::string_view DeclarationOf(Name) { \
        return #__VA_ARGS__;                                          \
    }                                                                 \
    static_assert(::Platform::HasPlainValues(DeclarationOf(Name{})), "The values must be decimal numbers.")

namespace Platform {

template <class E>
concept Enumeration = std::is_enum_v<E> && requires(E value) {
    DeclarationOf(value);
};

constexpr bool HasPlainValues(std::string_view declaration) {
    bool isInValue = false;
    for (const char letter : declaration) {
        const bool belongsToNumber = (letter >= '0' && letter <= '9') || letter == '-' || letter == ' ';
        if (letter == '=' || letter == ',') {
            isInValue = letter == '=';
        } else if (isInValue && !belongsToNumber) {
            return false;
        }
    }
    return true;
}

/// The names and numbers of one enumeration, in the order declared.
class EnumerationTable {
public:
    struct Entry {
        std::string_view Name;
        std::int32_t Number;
    };

    explicit EnumerationTable(std::string_view declaration);

    std::span<const Entry> Entries() const { return _entries; }
    /// The first name declared for the number.
    std::optional<std::string_view> NameOf(std::int32_t number) const;
    /// Ignores ASCII case.
    std::optional<std::int32_t> NumberOf(std::string_view name) const;
    /// The name, or the digits of a number that has none.
    std::string TextOf(std::int32_t number) const;

private:
    std::vector<Entry> _entries;
};

/// The table of one enumeration, made on first use. It needs no guard and no destructor, so that an enumeration costs
/// the files that name it two loads and no code of its own.
class LazyEnumerationTable {
public:
    explicit constexpr LazyEnumerationTable(std::string_view declaration) : _declaration(declaration) {}

    const EnumerationTable& Get() {
        const EnumerationTable* table = _table.load(std::memory_order_acquire);
        return table ? *table : Make();
    }

private:
    const EnumerationTable& Make();

    std::string_view _declaration;
    // Made once and kept to the end of the program, as a static would be.
    std::atomic<const EnumerationTable*> _table = nullptr;
};

template <Enumeration E>
const EnumerationTable& TableOf() {
    static constinit LazyEnumerationTable Table(DeclarationOf(E{}));
    return Table.Get();
}

template <Enumeration E>
constexpr std::int32_t ToNumber(E value) {
    return static_cast<std::int32_t>(value);
}

/// The value's name, or its digits when it has none.
template <Enumeration E>
std::string ToString(E value) {
    return TableOf<E>().TextOf(ToNumber(value));
}

template <Enumeration E>
bool IsDefined(E value) {
    return TableOf<E>().NameOf(ToNumber(value)).has_value();
}

template <Enumeration E>
std::optional<E> FromName(std::string_view name) {
    const auto number = TableOf<E>().NumberOf(name);
    return number ? std::optional(E{*number}) : std::nullopt;
}

template <Enumeration E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (const auto& entry : TableOf<E>().Entries()) values.push_back(E{entry.Number});
    return values;
}

} // namespace Platform

/// fmt prints an enumeration by name.
template <class E>
struct fmt::formatter<E, char, std::enable_if_t<Platform::Enumeration<E>>> : fmt::formatter<std::string_view> {
    auto format(E value, format_context& context) const {
        return Platform::FormatAsText(*this, Platform::ToString(value), context);
    }
};
