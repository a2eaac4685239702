#pragma once

#include <concepts>

#include "client/framework/framework_namespace.h"
#include "platform/engine/lifetime/owner.h"

namespace Com::Orbelin::Framework {

/// The base of every contract: the interface through which the rest of the client reaches a service.
class IService {
public:
    virtual ~IService() = default;
};

/// An interface that extends `IService`, as opposed to a class that serves it.
template <class T>
concept Contract = std::derived_from<T, IService> && !std::same_as<T, IService> && !std::derived_from<T, Owner>;

} // namespace Com::Orbelin::Framework
