#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>

#include "client/framework/event/payload.h"
#include "platform/engine/lifetime/owner.h"

namespace Com::Orbelin::Framework {

/// Tells one member function from another, whatever their types.
using HandlerId = std::array<std::byte, sizeof(void (Owner::*)())>;

template <class Method>
HandlerId IdOfHandler(Method method) {
    return std::bit_cast<HandlerId>(method);
}

/// A listener of a named event. Its owner and its handler identify it; a lambda has no identity.
struct EventCallback {
    Lifetime Life;
    std::optional<HandlerId> Handler;
    std::function<void(const Payload&)> Call;
};

/// The payload class that a member function takes, and a check that it can keep it.
template <class Result, class Parameter>
struct HandlerParameter : std::remove_cvref<Parameter> {
    static_assert(std::is_void_v<Result> || !std::is_reference_v<Parameter>,
                  "A handler that is a coroutine takes its payload by value.");
};

template <class Class, class Result, class Parameter>
HandlerParameter<Result, Parameter> ParameterOf(Result (Class::*)(Parameter));
template <class Class, class Result, class Parameter>
HandlerParameter<Result, Parameter> ParameterOf(Result (Class::*)(Parameter) const);

/// Calls a member function with nothing, or with the payload as the class that it asks for.
template <class Object, class Method>
void CallHandler(Object& object, Method method, const Payload& payload) {
    if constexpr (requires { (object.*method)(); }) {
        (object.*method)();
    } else {
        (object.*method)(payload.As<typename decltype(ParameterOf(method))::type>());
    }
}

} // namespace Com::Orbelin::Framework
