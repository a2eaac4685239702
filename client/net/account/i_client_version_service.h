#pragma once

#include <optional>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "shared/state/settings/data_version_model.h"

namespace Game::Network {

/// The versions of the server's data, as the last login reported them.
class IClientVersionService : public IService {
public:
    virtual std::optional<DataVersionModel> Versions() const = 0;
    virtual void SetVersions(std::optional<DataVersionModel> versions) = 0;
};

} // namespace Game::Network
