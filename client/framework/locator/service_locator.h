#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "client/framework/locator/service_table.h"

namespace Com::Orbelin::Framework {

/// Creates each service of one client once, and owns it. It lies on the kept object "Main", so the services outlive
/// every scene and go before the engine's modules. Others reach it through their layer's `GetService`.
class ServiceLocator final : public MonoServiceLayer {
public:
    /// Throws when the engine has none.
    static ServiceLocator& Of(const Engine& engine);

    explicit ServiceLocator(const ServiceTable& table);
    /// Destroys each service before those that it asked for while it was initialised.
    ~ServiceLocator() override;

    void InitializeNonLazyServices();

    /// Chooses the id for the requests that name none. Throws when the contract already has one.
    void BindContract(const std::type_info& contract, std::string id);

    IService& Resolve(const std::type_info& contract, std::string_view id);
    bool IsRegistered(const std::type_info& contract) const { return _serviceTypes.contains(contract); }

private:
    struct Service {
        ServiceTable::Row Registration;
        Handle<Owner> Instance;
    };

    /// One answer to a contract: a service of the table, or else a substitute.
    struct Provider {
        std::string Id;
        std::size_t ServiceIndex = 0;
        IService& (*Cast)(Owner&) = nullptr;
        IService* Substitute = nullptr;
    };

    void MapServiceContracts(const ServiceTable& table);
    const Provider& ChooseProvider(const std::type_info& contract, std::string_view id) const;
    void InitializeService(Service& service);
    void Install(Service& service, std::unique_ptr<BaseService> instance);
    void Install(Service& service, std::unique_ptr<MonoBaseService> instance);

    std::vector<Service> _services;
    std::unordered_map<std::type_index, std::vector<Provider>> _serviceTypes;
    std::unordered_map<std::type_index, std::string> _defaultContracts;
    /// In the order in which they finished initialising.
    std::vector<std::unique_ptr<BaseService>> _owned;
};

} // namespace Com::Orbelin::Framework
