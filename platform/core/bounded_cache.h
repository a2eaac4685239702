#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Platform {

/// Keeps what is costly to make again, such as a text's shaped glyphs or an opened font, within a budget of the costs
/// that its owner gives each value (bytes, as a rule). Past the budget it lets go of the values least recently found
/// or put, so a cache keyed by players' names or by texts stays as large as its budget however many come and go.
/// `Hash` and `Equal` may be transparent, so that a cache keyed by `std::string` is searched with a `std::string_view`.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class BoundedCache {
public:
    explicit BoundedCache(std::size_t budget) : _budget(budget) {
        if (budget == 0) throw std::invalid_argument("A cache needs a budget above 0.");
    }

    /// The value, which is now the most recently used; null if it is not kept. It stays good until the next `Put`.
    template <class Like>
    Value* Find(const Like& key) {
        const auto found = _entries.find(key);
        if (found == _entries.end()) return nullptr;
        _order.splice(_order.begin(), _order, found->second.Place);
        return &found->second.Held;
    }

    /// Keeps the value in place of any under the same key, as the most recently used, and lets go of the least
    /// recently used others until the costs are within the budget. Throws `std::length_error`, and changes nothing,
    /// for a value that costs more than the whole budget: its owner must not keep it, or must make the budget larger.
    Value& Put(Key key, Value value, std::size_t cost) {
        if (cost > _budget) throw std::length_error("A value costs more than its cache's whole budget.");
        Erase(key);
        _order.push_front(nullptr);
        typename Entries::iterator entry;
        try {
            entry = _entries.try_emplace(std::move(key), std::move(value), cost, _order.begin()).first;
        } catch (...) {
            _order.pop_front();
            throw;
        }
        // A map's nodes stay where they are as it grows, so the order may point at their keys.
        _order.front() = &entry->first;
        _cost += cost;
        while (_cost > _budget) Erase(*_order.back());
        return entry->second.Held;
    }

    /// Whether it was kept.
    template <class Like>
    bool Erase(const Like& key) {
        const auto found = _entries.find(key);
        if (found == _entries.end()) return false;
        _cost -= found->second.Cost;
        _order.erase(found->second.Place);
        _entries.erase(found);
        return true;
    }

    void Clear() {
        _entries.clear();
        _order.clear();
        _cost = 0;
    }

    std::size_t Size() const { return _entries.size(); }
    /// The sum of the costs of the values kept, never above the budget.
    std::size_t Cost() const { return _cost; }
    std::size_t Budget() const { return _budget; }

private:
    /// The most recently used first.
    using Order = std::list<const Key*>;

    struct Entry {
        Value Held;
        std::size_t Cost;
        typename Order::iterator Place;
    };

    using Entries = std::unordered_map<Key, Entry, Hash, Equal>;

    Entries _entries;
    Order _order;
    std::size_t _budget;
    std::size_t _cost = 0;
};

/// Hashes a `std::string` key and a `std::string_view` alike, so that a text is looked up without a copy.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Keyed by texts, such as players' names.
template <class Value>
using TextCache = BoundedCache<std::string, Value, TextHash, std::equal_to<>>;

} // namespace Platform
