#pragma once

// The typed half of the accessors. Only generated source files include it, so that no system pays to compile it.

#include <memory>
#include <utility>

#include "platform/ecs/context.h"

namespace Platform::Ecs {

/// The cell of one kind of component. A component id always comes with the same class: the generator sees to that.
template <class TComponent>
struct CellOf final : ComponentCell {
    TComponent Value{};

    void Clear() override { Value = TComponent{}; }
};

/// An index over one kind of component.
template <class TComponent>
class IndexOver : public EntityIndex {
public:
    /// Files an entity under its new key. Throws, and changes nothing, when another entity holds that key.
    virtual void Move(const Entity& entity, const TComponent& from, const TComponent& to) = 0;
};

template <class TComponent>
TComponent& Entity::Get(ComponentId id) const {
    return static_cast<CellOf<TComponent>&>(StorageOf(id)).Value;
}

template <class TComponent>
void Entity::Add(ComponentId id, TComponent component) const {
    ContextBase& owner = Owner("add a component to");
    std::unique_ptr<ComponentCell> cell = owner.TakeSpareCell(id);
    if (!cell) cell.reset(new CellOf<TComponent>());
    static_cast<CellOf<TComponent>&>(*cell).Value = std::move(component);
    owner.Attach(*this, id, std::move(cell));
}

template <class TComponent>
void Entity::Replace(ComponentId id, TComponent component) const {
    if (!HasComponent(id)) return Add(id, std::move(component));

    ContextBase& owner = *_record->Owner;
    TComponent& current = Get<TComponent>(id);
    if (EntityIndex* index = owner.IndexOf(id))
        static_cast<IndexOver<TComponent>*>(index)->Move(*this, current, component);
    owner.AnnounceReplacement(*this, id);
    current = std::move(component);
}

template <class TComponent>
Entity ContextBase::SetUnique(ComponentId id, TComponent component) {
    RequireNoHolder(id);
    Entity holder = Create();
    holder.Add(id, std::move(component));
    return holder;
}

template <class TComponent>
void ContextBase::ReplaceUnique(ComponentId id, TComponent component) {
    const Entity holder = Holder(id);
    (holder ? holder : Create()).Replace(id, std::move(component));
}

} // namespace Platform::Ecs
