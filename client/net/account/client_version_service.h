/*
 * Keeps the versions of the server's data in memory and hands out copies. There are none until
 * `SetVersions` is called, and passing an empty value clears the earlier ones.
 */
#pragma once

#include "client/framework/locator/base_service.h"
#include "client/net/account/i_client_version_service.h"
#include "platform/engine/engine.h"

namespace Game::Network {

class ClientVersionService final : public BaseService, public IClientVersionService {
public:
    std::optional<DataVersionModel> Versions() const override { return _versions; }
    void SetVersions(std::optional<DataVersionModel> versions) override { _versions = versions; }

private:
    void Initialized() override { GetEngine().Log().Info("ClientVersionService is initialized."); }

    std::optional<DataVersionModel> _versions;
};

} // namespace Game::Network
