/*
 * Holds the session in memory: what the last login said, the mark of a login under way and the run
 * of refusals that limits further logins. `SetValues` fills the fields through the setters and
 * then announces the token. The setters alone announce nothing, so a refused login can still
 * record that the client is out of date.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "client/framework/locator/base_service.h"
#include "client/net/account/i_authentication_data_service.h"

namespace Game::Network {

class AuthenticationDataService final : public BaseService, public IAuthenticationDataService {
public:
    LoginResultType Result() const override { return _result; }
    void SetResult(LoginResultType result) override { _result = result; }
    std::string Description() const override { return _description; }
    void SetDescription(std::string description) override { _description = std::move(description); }
    std::string ClusterUrl() const override { return _clusterUrl; }
    void SetClusterUrl(std::string clusterUrl) override { _clusterUrl = std::move(clusterUrl); }
    ExperimentGroupType ExperimentGroup() const override { return _experimentGroup; }
    void SetExperimentGroup(ExperimentGroupType group) override { _experimentGroup = group; }
    bool IsUpdate() const override { return _isUpdate; }
    void SetIsUpdate(bool isUpdate) override { _isUpdate = isUpdate; }
    std::string Token() const override { return _token; }
    void SetToken(std::string token) override { _token = std::move(token); }
    // True until the last copy of the mark is gone; no call is needed to end a login.
    bool IsLoggingIn() const override { return !_loginMark.expired(); }
    LoginMark MarkLogin() override;
    // Given by reference, since the command that logs in again counts on this very object.
    RefusalRun& Refusals() override { return _refusals; }

    void SetValues(const LoginResult& loginResult) override;

private:
    void Initialized() override;

    LoginResultType _result{};
    std::string _description;
    std::string _clusterUrl;
    ExperimentGroupType _experimentGroup = ExperimentGroupType::None;
    bool _isUpdate = false;
    std::string _token;
    // An owning pointer here would keep the login under way for good.
    std::weak_ptr<const void> _loginMark;
    RefusalRun _refusals;
};

} // namespace Game::Network
