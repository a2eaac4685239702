#pragma once

#include <optional>
#include <string>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "shared/state/account/login_models.h"

namespace Game::Network {

/// What the last login said about the session.
class IAuthenticationDataService : public IService {
public:
    virtual LoginResultType Result() const = 0;
    virtual void SetResult(LoginResultType result) = 0;
    virtual std::string Description() const = 0;
    virtual void SetDescription(std::string description) = 0;
    virtual std::string ClusterUrl() const = 0;
    virtual void SetClusterUrl(std::string clusterUrl) = 0;
    virtual ExperimentGroupType ExperimentGroup() const = 0;
    virtual void SetExperimentGroup(ExperimentGroupType group) = 0;

    /// The server demands a newer client.
    virtual bool IsUpdate() const = 0;
    virtual void SetIsUpdate(bool isUpdate) = 0;

    /// Empty before the first login.
    virtual std::string Token() const = 0;
    virtual void SetToken(std::string token) = 0;
    /// Seconds on the unscaled timeline since a login gave the token; none before the first.
    virtual std::optional<double> TokenAge() const = 0;

    /// A login for another token is under way; `Token` is still the last one.
    virtual bool IsLoggingIn() const = 0;
    virtual void SetIsLoggingIn(bool isLoggingIn) = 0;
    /// The logins in a row whose tokens the server refused as soon as it had issued them.
    virtual int FruitlessLogins() const = 0;
    virtual void SetFruitlessLogins(int count) = 0;

    /// Takes all of the above from a login, then fires "UpdateToken".
    virtual void SetValues(const LoginResult& loginResult) = 0;
};

} // namespace Game::Network
