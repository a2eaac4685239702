/*
 * Gathers what is known of the match into a list of attributes and sends it as one analytics
 * event, after a separate report of the screen visit. Parts that may be missing are checked first,
 * so an absent user, booster or rival costs only its own attributes.
 */
#include "client/screens/match/screen/game_start_report.h"

#include <algorithm>

#include "client/match/definition/i_game_definition_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/net/user/i_user_on_fire_service.h"
#include "client/screens/match/screen/local_player.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/analytics/screen_visit.h"

namespace Game::Screens {
namespace {

// The booster goes first because the lack of tools ends the function.
void AddEquipment(Analytics::CustomAttributes& attributes, const PlayerModel& player) {
    if (player.SelectedBoosterModel) attributes.emplace_back("boosterType", player.SelectedBoosterModel->BoosterType);
    if (!player.SelectedTools) return;

    const std::vector<PlayerToolModel>& tools = *player.SelectedTools;
    // Each tool is checked on its own: with one tool only selectedTool1 is sent, and a third would
    // not be sent at all.
    if (!tools.empty()) attributes.emplace_back("selectedTool1", tools[0]);
    if (tools.size() > 1) attributes.emplace_back("selectedTool2", tools[1]);
}

void AddRival(Analytics::CustomAttributes& attributes, const PlayerModel& rival) {
    attributes.emplace_back("rivalID", rival.UserId);
    // Only whether there is bot data matters, not what it says.
    attributes.emplace_back("matchWithBot", rival.BotPlayer.has_value());
}

} // namespace

void SendGameStartReport(const IServiceLayer& services) {
    Analytics::SendScreenVisit(services, Analytics::AnalyticsConstants::GameScreen);

    const auto& game = services.GetService<Gameplay::IGameDefinitionService>();
    const std::optional<UserInfoModel> user = services.GetService<Network::IUserDataService>().UserInfo();
    const std::vector<PlayerModel>& players = game.Players();
    const auto isLocal = [&services](const PlayerModel& player) { return IsLocalPlayer(services, player); };
    const auto player = std::ranges::find_if(players, isLocal);
    // With the local player alone in the list this is the end, and no rival attributes are added.
    const auto rival = std::ranges::find_if_not(players, isLocal);
    const bool isOnFire = services.GetService<Network::IUserOnFireService>().GetUserOnFireUserData().IsActive;

    Analytics::CustomAttributes attributes;
    // The user and the progress can each be missing; either way trophyCount is left out, not sent
    // as 0.
    if (user && user->Progress) attributes.emplace_back("trophyCount", user->Progress->Trophy);
    if (player != players.end()) AddEquipment(attributes, *player);
    if (rival != players.end()) AddRival(attributes, *rival);
    attributes.emplace_back("isTutorialGame", game.IsSinglePlayerGame());
    attributes.emplace_back("OnFireStatus", isOnFire);
    services.GetService<Analytics::IAnalyticsService>().SendGameStartEvent(attributes);
}

} // namespace Game::Screens
