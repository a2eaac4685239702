#pragma once

#include <string_view>
#include <typeinfo>

#include "client/framework/locator/i_service.h"

namespace Com::Orbelin::Framework {

/// Access to the services and the log of one client.
class IServiceLayer {
public:
    /// The service behind a contract, created first if need be. The reference is good for as long as the client runs.
    template <class T>
    T& GetService(std::string_view id = {}) const {
        if constexpr (Contract<T>) {
            return static_cast<T&>(GetService(typeid(T), id));
        } else {
            ThrowNotAContract(typeid(T));
        }
    }

    template <class T>
    bool HasService() const {
        if (!Contract<T>) ThrowNotAContract(typeid(T));
        return HasService(typeid(T));
    }

    void LogTrace(std::string_view message, std::string_view filter = {}) const;
    void LogInfo(std::string_view message, std::string_view filter = {}) const;
    void LogError(std::string_view message, std::string_view filter = {}) const;

    /// Whose engine the services belong to, and with whom the subscriptions end.
    virtual const Owner& GetOwner() const = 0;

protected:
    ~IServiceLayer() = default;

private:
    IService& GetService(const std::type_info& contract, std::string_view id) const;
    bool HasService(const std::type_info& contract) const;
    [[noreturn]] static void ThrowNotAContract(const std::type_info& type);
};

/// A kind of owner, with a layer's access added.
template <std::derived_from<Owner> OwnerKind, std::derived_from<IServiceLayer> Access>
class Layer : public OwnerKind, public Access {
public:
    using OwnerKind::OwnerKind;

    const Owner& GetOwner() const final { return *this; }
};

/// For a plain object: derive from it or hold one, and construct it from the engine.
using ServiceLayer = Layer<Owner, IServiceLayer>;

} // namespace Com::Orbelin::Framework
