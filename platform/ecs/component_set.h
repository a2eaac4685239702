#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace Platform::Ecs {

/// A component's place in the catalogue of its context.
using ComponentId = std::size_t;

/// A set of components, one bit each.
class ComponentSet {
public:
    static constexpr std::size_t Capacity = 192;

    constexpr void Insert(ComponentId id) { _words.at(id / WordSize) |= Bit(id); }
    constexpr void Erase(ComponentId id) { _words.at(id / WordSize) &= ~Bit(id); }
    constexpr bool Contains(ComponentId id) const { return (_words.at(id / WordSize) & Bit(id)) != 0; }
    constexpr bool IsEmpty() const { return !Intersects(*this); }

    constexpr bool ContainsAll(const ComponentSet& other) const {
        Word missing = 0;
        for (std::size_t i = 0; i < WordCount; ++i) missing |= other._words[i] & ~_words[i];
        return missing == 0;
    }

    constexpr bool Intersects(const ComponentSet& other) const {
        Word common = 0;
        for (std::size_t i = 0; i < WordCount; ++i) common |= other._words[i] & _words[i];
        return common != 0;
    }

    /// The lowest member, or Capacity for the empty set.
    constexpr ComponentId First() const {
        for (std::size_t i = 0; i < WordCount; ++i) {
            if (_words[i] != 0) return i * WordSize + std::countr_zero(_words[i]);
        }
        return Capacity;
    }

    /// Visits the members in ascending order.
    template <class TVisitor>
    constexpr void ForEach(TVisitor visit) const {
        for (std::size_t i = 0; i < WordCount; ++i) {
            for (Word rest = _words[i]; rest != 0; rest &= rest - 1) visit(i * WordSize + std::countr_zero(rest));
        }
    }

    constexpr ComponentSet operator|(ComponentSet other) const {
        for (std::size_t i = 0; i < WordCount; ++i) other._words[i] |= _words[i];
        return other;
    }

    // Not defaulted: that calls memcmp, for every group that is looked up.
    constexpr bool operator==(const ComponentSet& other) const {
        Word difference = 0;
        for (std::size_t i = 0; i < WordCount; ++i) difference |= other._words[i] ^ _words[i];
        return difference == 0;
    }

private:
    using Word = std::uint64_t;
    static constexpr std::size_t WordSize = 64;
    static constexpr std::size_t WordCount = Capacity / WordSize;

    static constexpr Word Bit(ComponentId id) { return Word{1} << (id % WordSize); }

    std::array<Word, WordCount> _words{};
};

} // namespace Platform::Ecs
