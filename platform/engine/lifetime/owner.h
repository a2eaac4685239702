#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

namespace Platform::Engine {

class Engine;
class Owner;

/// What outlives an owner, so that handles and lifetimes can ask about it.
struct OwnerTrace {
    bool Exists = true;
    /// How often the owner has ended its work.
    std::uint32_t Generation = 0;
};

/// The ticket that a piece of pending work keeps: it may run only while `IsAlive()`.
class Lifetime {
public:
    /// Already over.
    Lifetime() = default;
    /// Lasts until the owner is destroyed or ends its work. Holds a `SharedOwner` in memory.
    Lifetime(const Owner& owner);

    bool IsAlive() const {
        return _trace && _trace->Exists && (_spansGenerations || _generation == _trace->Generation);
    }
    bool BelongsTo(const Owner& owner) const;
    bool SharesOwnerWith(const Lifetime& other) const { return _trace == other._trace; }

private:
    friend class Owner;

    std::shared_ptr<const OwnerTrace> _trace;
    std::shared_ptr<const Owner> _held;
    std::uint32_t _generation = 0;
    bool _spansGenerations = false;
};

/// What subscriptions, tweens, waits and requests belong to; they end with it. Every scene object and component is
/// one. A plain class derives from it, or holds one and offers it as `GetOwner()`.
class Owner {
public:
    /// Without an engine it can subscribe, but not wait or tween.
    Owner();
    explicit Owner(Engine& engine);
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// Throws when there is none, as in a component's constructor.
    Engine& GetEngine() const;

    /// Silently ends everything begun so far. The owner may begin new work afterwards.
    void EndOwnedWork() { ++_trace->Generation; }

    /// A lifetime that `EndOwnedWork` does not end: for wiring made once on an object that goes back to a pool.
    Lifetime UntilDestroyed() const;

protected:
    /// For an owner that is given its engine after its constructor.
    void SetEngine(Engine& engine) { _engine = &engine; }

private:
    friend class Lifetime;
    friend class LifeCycle;
    template <class T>
    friend class Handle;

    virtual std::shared_ptr<const Owner> Hold() const { return nullptr; }

    std::shared_ptr<OwnerTrace> _trace = std::make_shared<OwnerTrace>();
    Engine* _engine = nullptr;
};

/// An owner that is held by what it waits for, and freed when nothing can call it back: a command.
/// Make it with `std::make_shared`; it can begin work once its constructor has returned.
class SharedOwner : public Owner, public std::enable_shared_from_this<SharedOwner> {
public:
    using Owner::Owner;

private:
    std::shared_ptr<const Owner> Hold() const override;
};

/// An owner, or a class that holds one.
template <class T>
concept Owning = std::derived_from<T, Owner> || requires(T& holder) {
    { holder.GetOwner() } -> std::convertible_to<const Owner&>;
};

template <Owning T>
const Owner& OwnerOf(T& owning) {
    if constexpr (std::derived_from<T, Owner>) {
        return owning;
    } else {
        return owning.GetOwner();
    }
}

} // namespace Platform::Engine
