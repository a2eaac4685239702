/*
 * Makes the login that the boot did not get, and loads what depends on it. The late login waits
 * out one already under way, makes its own only if there is still no usable token, and ends early
 * without a token or a user. Otherwise it runs the same loads as the boot and then records the
 * language.
 */
#include "client/app/boot/late_login_command.h"

#include "client/app/localization/i_localization_service.h"
#include "client/app/update_required/check_client_version_command.h"
#include "client/framework/command/command_chain.h"
#include "client/ladder/definition/get_ladder_definition_command.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/account/account_commands.h"
#include "client/net/account/i_authentication_data_service.h"
#include "client/net/boosters/set_booster_config_command.h"
#include "client/net/config_data/set_config_data_command.h"
#include "client/net/progressive_events/get_progressive_event_definition_command.h"
#include "client/net/user/i_user_data_service.h"
#include "platform/engine/task/waits.h"

namespace Game {

namespace {

bool HasToken(const IServiceLayer& client) {
    auto& session = client.GetService<Network::IAuthenticationDataService>();
    // A token that is still held counts as none once its refusals are given up, so the late login
    // asks for a new one.
    return !session.Token().empty() && !session.Refusals().IsGivenUp();
}

} // namespace

bool IsReadyToPlay(const IServiceLayer& client) {
    return HasToken(client) && client.GetService<Network::IUserDataService>().UserId() &&
           client.GetService<Gameplay::IGameDefinitionService>().DelayDefinitions();
}

Task LateLoginCommand::Run(Payload) {
    auto& session = GetService<Network::IAuthenticationDataService>();
    const auto isIdle = [&session] { return !session.IsLoggingIn(); };
    co_await Until(isIdle);
    // Tested only after the wait, since the login that was awaited may have brought a token.
    if (!HasToken(*this)) {
        // Kept in a local so that the mark lasts through the handshake and ends with this block.
        const auto login = session.MarkLogin();
        co_await RunAndWait<Network::HandshakeUserCommand>(*this);
    }
    // The handshake completes even when it fails, so success is judged by what it left behind.
    if (!HasToken(*this) || !GetService<Network::IUserDataService>().UserId()) co_return;

    const auto chain = MakeCommand<CommandChain>(*this);
    AddLoadsAfterLogin(*chain);
    co_await RunAndWait(*this, chain);
    KeepLanguage(*this);
}

void AddLoadsAfterLogin(CommandChain& chain) {
    // Comes first because a demand for an update stops the chain, and the loads below are then not
    // run.
    chain.Add<Screens::CheckClientVersionCommand>();
    chain.Add<Gameplay::SetBoosterConfigCommand>();
    chain.Add<Network::SetConfigDataCommand>();
    chain.Add<Ladder::GetLadderDefinitionCommand>();
    chain.Add<ProgressiveEvents::GetProgressiveEventDefinitionCommand>();
}

void KeepLanguage(const IServiceLayer& client) {
    const auto language = client.GetService<Localization::ILocalizationService>().GetLanguage();
    // The language is captured by value, so the edit does not depend on this call's local.
    client.GetService<Network::IUserDataService>().EditUserInfo(
        [language](UserInfoModel& user) { user.CountryCode = language; });
}

} // namespace Game
