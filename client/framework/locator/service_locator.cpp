#include "client/framework/locator/service_locator.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "client/framework/event/i_event_dispatcher.h"
#include "platform/core/type_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_tree.h"

namespace Com::Orbelin::Framework {

ServiceLocator& ServiceLocator::Of(const Engine& engine) {
    return engine.Get<ServiceLocator>();
}

ServiceLocator::ServiceLocator(const ServiceTable& table) {
    MapServiceContracts(table);
}

ServiceLocator::~ServiceLocator() {
    while (!_owned.empty()) _owned.pop_back();
}

void ServiceLocator::MapServiceContracts(const ServiceTable& table) {
    for (const auto& substitute : table.Substitutes()) {
        _serviceTypes[*substitute.Type].push_back(
            {.Id = std::string(DefaultContractId), .Substitute = substitute.Object});
    }
    for (const auto& row : table.Rows()) {
        for (const auto& contract : row.Contracts) {
            _serviceTypes[*contract.Type].push_back({row.Id, _services.size(), contract.Cast});
        }
        _services.push_back({row});
    }
}

void ServiceLocator::InitializeNonLazyServices() {
    // Every service is an event layer, so the dispatcher is the first to come and the last to go.
    if (HasService<IEventDispatcher>()) GetService<IEventDispatcher>();

    for (Service& service : _services) {
        if (service.Registration.When == Created::AtStart) InitializeService(service);
    }
}

void ServiceLocator::BindContract(const std::type_info& contract, std::string id) {
    if (!_defaultContracts.emplace(contract, std::move(id)).second) {
        throw std::logic_error(fmt::format("{} already has a default id.", ShortTypeName(contract)));
    }
}

IService& ServiceLocator::Resolve(const std::type_info& contract, std::string_view id) {
    const Provider& provider = ChooseProvider(contract, id);
    if (provider.Substitute) return *provider.Substitute;

    Service& service = _services.at(provider.ServiceIndex);
    InitializeService(service);
    return provider.Cast(*service.Instance);
}

const ServiceLocator::Provider& ServiceLocator::ChooseProvider(const std::type_info& contract,
                                                               std::string_view id) const {
    const auto entry = _serviceTypes.find(contract);
    if (entry == _serviceTypes.end()) {
        throw std::out_of_range(fmt::format("No service is registered for {}.", ShortTypeName(contract)));
    }
    const std::vector<Provider>& providers = entry->second;

    if (id.empty() && _defaultContracts.contains(contract)) id = _defaultContracts.at(contract);
    const auto chosen = std::ranges::find(providers, id.empty() ? DefaultContractId : id, &Provider::Id);
    if (chosen != providers.end()) return *chosen;
    if (id.empty()) return providers.front();

    throw std::logic_error(
        fmt::format("\"{0}\" service id is not configured for {1}. (Add GameService Attribute with id: {0})", id,
                    ShortTypeName(contract)));
}

void ServiceLocator::InitializeService(Service& service) {
    if (service.Instance != nullptr) return;
    std::visit([&](auto instance) { Install(service, std::move(instance)); }, service.Registration.Create());
}

void ServiceLocator::Install(Service& service, std::unique_ptr<BaseService> instance) {
    BaseService& created = *_owned.emplace_back(std::move(instance));
    const auto place = std::ssize(_owned) - 1;
    service.Instance = created;
    created.SetEngine(GetEngine());
    created.Initialize();
    std::rotate(_owned.begin() + place, _owned.begin() + place + 1, _owned.end());
}

void ServiceLocator::Install(Service& service, std::unique_ptr<MonoBaseService> instance) {
    MonoBaseService& created = *instance;
    service.Instance = created;
    GetEngine().Scenes().Kept().CreateObject(ShortTypeName(*service.Registration.Class)).Add(std::move(instance));
    created.Initialize();
}

} // namespace Com::Orbelin::Framework
