#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"

namespace Game::Containers {

/// The members of a login, as an asset can hold them.
struct ApplicationEnvironment {
    RECORD(ApplicationEnvironment);
    FIELD(std::string, userName);
    SECRET_FIELD(std::string, password);
    FIELD(std::string, appName);
    FIELD(std::string, installId);
    FIELD(std::string, sessionId);
    FIELD(std::string, appVersion);
    FIELD(std::string, appVersionString);
    FIELD(std::string, platform);
};

/// Describes the installation. The login does not read it: it asks the device.
struct ApplicationEnvironmentContainer : SingletonDataAsset<ApplicationEnvironmentContainer> {
    RECORD(ApplicationEnvironmentContainer);
    FIELD(ApplicationEnvironment, data);
};

} // namespace Game::Containers
