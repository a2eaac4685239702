#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "client/framework/locator/base_service.h"
#include "client/framework/locator/mono_base_service.h"

namespace Com::Orbelin::Framework {

inline constexpr std::string_view DefaultContractId = "DefaultContract";

enum class Created { AtStart, OnFirstRequest };

/// Which class serves which contracts. The start-up services come to life in the order of its rows.
class ServiceTable {
public:
    using Instance = std::variant<std::unique_ptr<BaseService>, std::unique_ptr<MonoBaseService>>;

    struct ServedContract {
        const std::type_info* Type;
        IService& (*Cast)(Owner& service);
    };

    struct Row {
        const std::type_info* Class;
        Created When;
        std::string Id;
        std::vector<ServedContract> Contracts;
        Instance (*Create)();
    };

    /// An object from outside that answers for a contract.
    struct Substitute {
        const std::type_info* Type;
        IService* Object;
    };

    /// Throws when one of the contracts already has a class under the id.
    template <class Service, Contract... Contracts>
    void Add(Created when, std::string_view id = DefaultContractId) {
        static_assert(sizeof...(Contracts) > 0, "A service must be implements interface which derived from IService.");
        AddRow({&typeid(Service), when, std::string(id), {{&typeid(Contracts), &Cast<Service, Contracts>}...}, [] {
                    return Instance(std::make_unique<Service>());
                }});
    }

    /// Puts an object, which must outlive the client, behind a contract: `Replace<IAudioService>(fake)`.
    /// A class that is left without a contract is never created.
    template <Contract T>
    void Replace(std::type_identity_t<T>& object) {
        AddSubstitute({&typeid(T), &object});
    }

    const std::vector<Row>& Rows() const { return _rows; }
    const std::vector<Substitute>& Substitutes() const { return _substitutes; }

private:
    template <class Service, class T>
    static IService& Cast(Owner& service) {
        return static_cast<T&>(static_cast<Service&>(service));
    }

    void AddRow(Row row);
    void AddSubstitute(Substitute substitute);

    std::vector<Row> _rows;
    std::vector<Substitute> _substitutes;
};

} // namespace Com::Orbelin::Framework
