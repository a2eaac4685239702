#pragma once

#include <optional>
#include <string_view>

#include "client/app/game_namespace.h"
#include "client/framework/locator/service_layer.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "shared/state/settings/data_version_model.h"

namespace Game {

/// Where one set of the server's definitions is stored, and which of the login's versions tells its age.
struct DefinitionKeys {
    std::string_view DataKey;
    std::string_view VersionKey;
    std::optional<Version> DataVersionModel::*ServerVersion;
};

/// The stored copy of one set of definitions. Unless a login has named the set's version, it is left alone.
class DefinitionCache {
public:
    DefinitionCache(const IServiceLayer& services, DefinitionKeys keys);

    /// None when the copy is missing, damaged or older than the server's.
    template <class T>
    std::optional<T> ReadIfCurrent() const {
        return IsCurrent() ? _store.GetObject<T>(_keys.DataKey) : std::nullopt;
    }

    void Store(const StoredAsJson auto& definitions) const { StoreText(ToJson(definitions)); }

private:
    bool IsCurrent() const;
    void StoreText(std::string_view json) const;

    IPersistenceService& _store;
    DefinitionKeys _keys;
    std::optional<Version> _serverVersion;
};

} // namespace Game
