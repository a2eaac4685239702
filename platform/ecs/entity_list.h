/*
 * Copies handles out of a group into one of two stores: an inline array for up to eight, a vector
 * for more. The unused store counts as zero, so the size is the sum of both.
 */
#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/ecs/entity.h"

namespace Platform::Ecs {

/// A copy of a group's members, so the group may change while it is walked. A short list allocates nothing.
template <class TEntity>
class EntityList {
public:
    using value_type = TEntity;
    using const_iterator = const TEntity*;

    // With 3 entities _fewCount is 3 and _many stays empty; with 20 it is 0 and _many holds 20.
    // The resize must precede the choice of target, which tests _many.
    explicit EntityList(std::span<const Entity> entities) : _fewCount(entities.size() <= Few ? entities.size() : 0) {
        if (entities.size() > Few) _many.resize(entities.size());
        TEntity* copy = _many.empty() ? _few.data() : _many.data();
        for (const Entity& entity : entities) *copy++ = EntityCast<TEntity>(entity);
    }

    // Worked out on each call, since a stored pointer into _few would still point at the old list
    // after a copy.
    const TEntity* begin() const { return _many.empty() ? _few.data() : _many.data(); }
    const TEntity* end() const { return begin() + size(); }
    std::size_t size() const { return _fewCount + _many.size(); }
    bool empty() const { return size() == 0; }

    TEntity at(std::size_t position) const {
        if (position >= size()) throw std::out_of_range("The list of entities is not that long.");
        return begin()[position];
    }

private:
    static constexpr std::size_t Few = 8;

    std::size_t _fewCount;
    std::array<TEntity, Few> _few;
    std::vector<TEntity> _many;
};

} // namespace Platform::Ecs
