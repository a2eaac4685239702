#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "client/framework/framework_namespace.h"

namespace Com::Orbelin::Framework {

/// What travels with an event, or to a screen as its parameter: one value of any class, or nothing.
/// Copies share the value, so a payload is cheap to keep across a wait.
class Payload {
public:
    Payload() = default;

    template <class T>
    requires(std::is_class_v<T> && !std::same_as<T, Payload>) Payload(T value)
        : _value(std::make_shared<const T>(std::move(value))), _type(&typeid(T)) {}

    explicit operator bool() const { return _value != nullptr; }

    /// Null unless it holds exactly a T.
    template <class T>
    const T* Find() const {
        return _value && *_type == typeid(T) ? static_cast<const T*>(_value.get()) : nullptr;
    }

    /// As `Find`, but throws. `As<Payload>()` is the payload itself.
    template <class T>
    const T& As() const {
        if constexpr (std::same_as<T, Payload>) {
            return *this;
        } else {
            if (const T* value = Find<T>()) return *value;
            ThrowMismatch(typeid(T));
        }
    }

private:
    [[noreturn]] void ThrowMismatch(const std::type_info& expected) const;

    // Not a `std::any`: a payload is never copied, only shared, and `std::any` would make every file that fires one
    // emit a copy of the value's class.
    std::shared_ptr<const void> _value;
    const std::type_info* _type = nullptr;
};

/// A payload of one value.
template <class T>
struct GenericEvent {
    T Data;
};

} // namespace Com::Orbelin::Framework
