#pragma once

#include <any>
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
        : _value(std::make_shared<const std::any>(std::move(value))) {}

    explicit operator bool() const { return _value != nullptr; }

    /// Null unless it holds exactly a T.
    template <class T>
    const T* Find() const {
        return std::any_cast<T>(_value.get());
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

    std::shared_ptr<const std::any> _value;
};

/// A payload of one value.
template <class T>
struct GenericEvent {
    T Data;
};

} // namespace Com::Orbelin::Framework
