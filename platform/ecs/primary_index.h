#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/ecs/component_access.h"
#include "platform/ecs/ecs_error.h"

namespace Platform::Ecs {

/// A key that is a pair of whole coordinates, such as a board cell.
template <class TKey>
concept VectorKey = std::integral<decltype(TKey::X)> && std::integral<decltype(TKey::Y)>;

/// Finds the one entity whose component has a given value in its key field. It is never iterated, so no order of
/// events depends on hashing.
template <class TComponent, class TKey, TKey TComponent::*KeyField>
class PrimaryIndex final : public IndexOver<TComponent> {
public:
    /// An empty handle when no entity has the key.
    Entity Find(const TKey& key) const {
        const auto entry = _entities.find(key);
        return entry == _entities.end() ? Entity() : entry->second;
    }

    void Enter(const Entity& entity, const ComponentCell& cell) override { Claim(KeyOf(cell), entity); }
    void Leave(const ComponentCell& cell) override { _entities.erase(KeyOf(cell)); }

    void Move(const Entity& entity, const TComponent& from, const TComponent& to) override {
        if (from.*KeyField == to.*KeyField) return;
        Claim(to.*KeyField, entity);
        _entities.erase(from.*KeyField);
    }

private:
    struct KeyHash {
        std::size_t operator()(const TKey& key) const {
            if constexpr (VectorKey<TKey>) {
                constexpr std::size_t ColumnStride = 397;
                return static_cast<std::size_t>(key.X) * ColumnStride + static_cast<std::size_t>(key.Y);
            } else {
                return std::hash<TKey>()(key);
            }
        }
    };

    static const TKey& KeyOf(const ComponentCell& cell) {
        return static_cast<const CellOf<TComponent>&>(cell).Value.*KeyField;
    }

    static std::string TextOf(const TKey& key) {
        if constexpr (requires { key.ToString(); }) {
            return key.ToString();
        } else if constexpr (VectorKey<TKey>) {
            return fmt::format("({}, {})", key.X, key.Y);
        } else {
            return fmt::to_string(key);
        }
    }

    void Claim(const TKey& key, const Entity& entity) {
        if (_entities.try_emplace(key, entity).second) return;
        throw EcsError("Entity for key '" + TextOf(key) + "' already exists!",
                       "Only one entity for a primary key is allowed.");
    }

    std::unordered_map<TKey, Entity, KeyHash> _entities;
};

} // namespace Platform::Ecs
