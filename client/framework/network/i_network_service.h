#pragma once

#include <string_view>

#include "client/framework/locator/i_service.h"
#include "client/framework/network/environments.h"

namespace Com::Orbelin::Framework {

struct RestCallBase;

/// Sends the REST calls, and turns their replies into named events.
class INetworkService : public IService {
public:
    virtual void RegisterEnvironment(EnvironmentWrapper environment) = 0;
    virtual void SetEnvironment(Environments environment) = 0;

    /// Returns at once, and fires nothing before it has. The call outlives whoever made it.
    /// Throws while no environment is selected.
    virtual void ApiCall(RestCallBase call) = 0;

    /// From now on every request carries the stored token, if there is one.
    virtual void TokenUpdated() = 0;
    virtual void AddCustomDefaultHeader(std::string_view key, std::string_view value) = 0;
    virtual void RemoveCustomDefaultHeader(std::string_view key) = 0;
};

} // namespace Com::Orbelin::Framework
