#include "client/net/account/authentication_data_service.h"

#include "client/framework/event/framework_event_names.h"
#include "client/framework/network/network_events.h"
#include "platform/engine/engine.h"

namespace Game::Network {

void AuthenticationDataService::Initialized() {
    GetEngine().Log().Info("AuthenticationDataService is initialized.");
}

std::optional<double> AuthenticationDataService::TokenAge() const {
    if (!_tokenIssuedAt) return std::nullopt;
    return GetEngine().Time().Now(Timeline::Unscaled) - *_tokenIssuedAt;
}

void AuthenticationDataService::SetValues(const LoginResult& loginResult) {
    SetDescription(loginResult.Description.value_or(""));
    SetResult(loginResult.Result);
    SetToken(loginResult.Token.value_or(""));
    _tokenIssuedAt = GetEngine().Time().Now(Timeline::Unscaled);
    SetClusterUrl(loginResult.ClusterUrl.value_or(""));
    SetExperimentGroup(loginResult.ExperimentGroup);
    SetIsUpdate(loginResult.IsUpdate);
    Fire(FrameworkEventNames::UpdateToken, UpdateTokenEvent{_token});
}

} // namespace Game::Network
