#pragma once

#include "platform/ecs/component_set.h"

namespace Platform::Ecs {

/// Which components an entity must have, and lack, to belong to a group.
struct ComponentRule {
    ComponentSet AllOf;
    ComponentSet AnyOf;
    ComponentSet NoneOf;

    constexpr bool Accepts(const ComponentSet& components) const {
        return components.ContainsAll(AllOf) && !components.Intersects(NoneOf) &&
               (AnyOf.IsEmpty() || components.Intersects(AnyOf));
    }

    constexpr ComponentSet NamedComponents() const { return AllOf | AnyOf | NoneOf; }

    constexpr bool operator==(const ComponentRule&) const = default;
};

template <class TEntity>
class ComponentMatcher;

/// A rule over the components of one kind of entity. It always asks for at least one component.
template <class TEntity>
class Matcher {
public:
    /// This rule, for entities that also have one of the given components.
    constexpr Matcher AnyOf(auto first, auto... others) const {
        return Matcher({_rule.AllOf, _rule.AnyOf | SetOf(first, others...), _rule.NoneOf});
    }

    /// This rule, for entities that have none of the given components.
    constexpr Matcher NoneOf(auto first, auto... others) const {
        return Matcher({_rule.AllOf, _rule.AnyOf, _rule.NoneOf | SetOf(first, others...)});
    }

    bool Matches(const TEntity& entity) const { return _rule.Accepts(entity.Components()); }

    constexpr const ComponentRule& Rule() const { return _rule; }
    constexpr bool operator==(const Matcher&) const = default;

protected:
    constexpr explicit Matcher(const ComponentRule& rule) : _rule(rule) {}

    static constexpr ComponentSet SetOf(auto... components) {
        return (ComponentMatcher<TEntity>(components).Rule().AllOf | ...);
    }

private:
    template <class>
    friend struct MatcherFactory;

    ComponentRule _rule;
};

/// Matches the entities that have one component. Larger rules are combined from these.
template <class TEntity>
class ComponentMatcher : public Matcher<TEntity> {
public:
    constexpr explicit ComponentMatcher(ComponentId id) : Matcher<TEntity>({.AllOf = Only(id)}) {}

private:
    static constexpr ComponentSet Only(ComponentId id) {
        ComponentSet set;
        set.Insert(id);
        return set;
    }
};

/// The base of a context's generated matchers. A component is given by its matcher or by its id.
template <class TEntity>
struct MatcherFactory {
    static constexpr Matcher<TEntity> AllOf(auto first, auto... others) {
        return Matcher<TEntity>({.AllOf = Matcher<TEntity>::SetOf(first, others...)});
    }

    static constexpr Matcher<TEntity> AnyOf(auto first, auto... others) {
        return Matcher<TEntity>({.AnyOf = Matcher<TEntity>::SetOf(first, others...)});
    }
};

} // namespace Platform::Ecs
