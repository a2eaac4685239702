#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

#include "platform/engine/lifetime/owner.h"

namespace Platform::Engine {

/// Takes the type of the pointer, since its target may be incomplete.
[[noreturn]] void ThrowUnusableHandle(const std::type_info& pointerType, bool wasSet);

/// A weak, checked reference to a scene object, a component or any other owner, also through an interface that it
/// implements. Using an empty or dead one throws. It stays valid while its target rests in a pool.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : _target(&target), _trace(TraceOf(target)) {}
    Handle(T* target) : _target(target), _trace(target ? TraceOf(*target) : nullptr) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other)
        : _target(other.Find()), _trace(other._trace) {}

    bool IsAlive() const { return _trace && _trace->Exists; }
    explicit operator bool() const { return IsAlive(); }

    /// Null when empty or dead.
    T* Find() const { return IsAlive() ? _target : nullptr; }

    T& Get() const {
        if (!IsAlive()) ThrowUnusableHandle(typeid(T*), _trace != nullptr);
        return *_target;
    }

    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }

    /// The same target, alive or not.
    friend bool operator==(const Handle& a, const Handle& b) { return a._trace == b._trace; }

private:
    template <class Other>
    friend class Handle;

    static std::shared_ptr<const OwnerTrace> TraceOf(const T& target) {
        return dynamic_cast<const Owner&>(target)._trace;
    }

    T* _target = nullptr;
    std::shared_ptr<const OwnerTrace> _trace;
};

} // namespace Platform::Engine
