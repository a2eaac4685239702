#pragma once

#include <memory>
#include <string>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "client/net/account/refusal_run.h"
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
    /// Marks a login under way for as long as the mark is kept, so that nothing can leave it marked: the command that
    /// keeps it in its frame clears it also when it is destroyed in the middle of a wait.
    using LoginMark = std::shared_ptr<const void>;
    /// A login for another token is under way; `Token` is still the last one.
    virtual bool IsLoggingIn() const = 0;
    [[nodiscard]] virtual LoginMark MarkLogin() = 0;

    /// The run of refusals under way: the logins that it has started, and whether it has given up on the server.
    virtual RefusalRun& Refusals() = 0;

    /// Takes all of the above from a login, then fires "UpdateToken".
    virtual void SetValues(const LoginResult& loginResult) = 0;
};

} // namespace Game::Network
