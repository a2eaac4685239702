/*
 * Decides whether a stored set of definitions matches the version named by the login, and saves
 * new copies under that version. The server's version is read once, in the constructor, so a cache
 * object made before it is known stays without it.
 */
#include "client/net/rest/definition_cache.h"

#include "client/net/account/i_client_version_service.h"
#include "shared/state/settings/version_helper.h"

namespace Game {

DefinitionCache::DefinitionCache(const IServiceLayer& services, DefinitionKeys keys)
    : _store(services.GetService<IPersistenceService>()), _keys(keys) {
    const auto versions = services.GetService<Network::IClientVersionService>().Versions();
    if (versions) _serverVersion = (*versions).*keys.ServerVersion;
}

bool DefinitionCache::IsCurrent() const {
    if (!_store.HasKey(_keys.VersionKey)) return false;
    // A version text that cannot be parsed is compared as 0.0.0.0.
    const auto stored = Version::TryParse(_store.GetString(_keys.VersionKey)).value_or(Version(0, 0, 0, 0));
    return VersionHelper::CompareVersion(_serverVersion, stored) == UpdateNecessityRate::Not;
}

void DefinitionCache::StoreText(std::string_view json) const {
    if (!_serverVersion) return;
    // The data goes first: a new version saved beside old data would make that data pass as
    // current.
    _store.SaveData(_keys.DataKey, json);
    _store.SaveData(_keys.VersionKey, _serverVersion->ToString());
}

} // namespace Game
