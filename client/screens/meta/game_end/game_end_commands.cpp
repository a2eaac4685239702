/*
 * Handles the end of a match in two stages, and opens the screen that shows it. The first notice
 * stores a provisional result made from its players and the usual rewards. The full result then
 * replaces it and updates the user's data. The session holds the result together with a flag that
 * the full one has arrived, and this flag decides whether a notice may still write.
 */
#include "client/screens/meta/game_end/game_end_commands.h"

#include "client/app/names/event_names.h"
#include "client/app/names/screen_names.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/match/session/i_game_session_service.h"
#include "client/net/socket/socket_events.h"
#include "client/net/user/i_user_data_service.h"

namespace Game::Screens {
namespace {

using namespace Network;
using Gameplay::IGameSessionService;

constexpr std::size_t PlayerCount = 2;

// Assumes the rewards until the full result tells them: 5 gold and 25 trophies for a winner, no
// gold and 15 trophies less for anyone else.
PlayerRewardModel UsualRewards(bool isWinner) {
    constexpr int WinGold = 5;
    constexpr int WinTrophies = 25;
    constexpr int LossTrophies = -15;
    return {.EconomyReward = EconomyModel{isWinner ? WinGold : 0},
            .ProgressReward = ProgressModel{.Trophy = isWinner ? WinTrophies : LossTrophies}};
}

GameEndResultDto ProvisionalResult(const GameFinishedDto& finished) {
    std::vector<GameEndPlayerModel> outcomes;
    for (const PlayerModel& player : finished.Players.value_or(std::vector<PlayerModel>{})) {
        // Further players in the notice are left out.
        if (outcomes.size() == PlayerCount) break;
        const bool isWinner = finished.WinnerUserId == player.UserId;
        // The rewards are listed but not added in: ResultEconomy is the player's economy as the
        // notice gives it.
        outcomes.push_back({.UserId = player.UserId,
                            .Avatar = player.Avatar,
                            .CountryCode = player.CountryCode,
                            .IsWinner = isWinner,
                            .Score = player.Score,
                            .Rewards = UsualRewards(isWinner),
                            .ResultEconomy = player.Economy,
                            .UpdatedUserInfo = player,
                            .SelectedBoosterModel = player.SelectedBoosterModel});
    }
    return {.Players = std::move(outcomes)};
}

std::optional<UserInfoModel> UpdatedUserIn(const std::optional<GameEndResultDto>& result, std::optional<Guid> userId) {
    // Looks the player up only when the result, its players and the user's id are all there. A
    // player who is not found also gives an empty answer.
    const GameEndPlayerModel* player = result && result->Players && userId ? result->GetPlayer(*userId) : nullptr;
    return player ? player->UpdatedUserInfo : std::nullopt;
}

} // namespace

void SocketGameEndReceivedCommand::Execute(const Payload& event) {
    auto& session = GetService<IGameSessionService>();
    const auto* notice = event.Find<SocketGameEndEvent>();
    // A notice that comes after the full result must not overwrite it with assumed rewards.
    if (notice && !session.GameEndResultReceived())
        session.SetGameEndResultDto(ProvisionalResult(notice->GetInnerMessage<GameFinishedDto>().value()));
    Completed();
}

void GameEndResultReceivedCommand::Execute(const Payload& event) {
    auto& userData = GetService<IUserDataService>();
    auto result = event.As<SocketGameEndResultEvent>().GetInnerMessage<GameEndResultDto>();

    // The user is returned as a copy, so the result can be moved into the session before the copy
    // is stored.
    if (auto user = UpdatedUserIn(result, userData.UserId())) {
        auto& session = GetService<IGameSessionService>();
        session.SetGameEndResultDto(std::move(result));
        // From here on, SocketGameEndReceivedCommand leaves the stored result alone.
        session.SetGameEndResultReceived(true);
        userData.SetUserInfo(std::move(*user));
        Fire(EventNames::UserInfoUpdated);
    } else {
        LogError("The game's result says nothing of the user, and is ignored.");
    }
    Completed();
}

void OpenGameEndScreenCommand::Execute(const Payload&) {
    auto& screens = GetService<ISingleScreenService>();
    // Opened over itself, the screen would count the game again and lose its buttons' listeners.
    const auto active = screens.GetActiveScreen();
    if (!active || active->Name != ScreenNames::GameEnd) screens.OpenScreen(ScreenNames::GameEnd);
    Completed();
}

} // namespace Game::Screens
