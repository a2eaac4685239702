/*
 * Reads a game's result from one player's side and reduces it to win, loss or draw. The
 * constructor copies both players first, since RewardFrom searches the player's own lines and
 * their presence decides how the winner is found.
 */
#include "client/screens/meta/game_end/game_outcome.h"

#include <stdexcept>

#include "platform/core/lists.h"

namespace Game::Screens {
namespace {

using Gameplay::GameEndType;

const GameEndPlayerModel& Required(const GameEndPlayerModel* player) {
    if (!player) throw std::invalid_argument("The game's result lacks a player.");
    return *player;
}

} // namespace

Earnings Earnings::Of(const PlayerRewardItemModel& item) {
    return {item.ProgressReward.value_or(ProgressModel{}).Trophy, item.EconomyReward.value_or(EconomyModel{}).Gold};
}

Earnings Earnings::operator+(Earnings other) const {
    return {Wrapping::Add(Trophies, other.Trophies), Wrapping::Add(Gold, other.Gold)};
}

GameOutcome::GameOutcome(const GameEndResultDto& result, Guid userId)
    : Player(Required(result.GetPlayer(userId))), Rival(Required(result.GetRival(userId))) {
    // A provisional result has neither reward lines nor a `WinnerId`.
    const bool isSettled = RewardFrom(RewardSources::Default).has_value();
    // A settled result without a `WinnerId` is a draw, whatever the players' flags say. A
    // provisional one is a draw only if neither player is flagged as winner.
    const bool hasWinner = isSettled ? result.WinnerId.has_value() : Player.IsWinner || Rival.IsWinner;
    EndType = !hasWinner ? GameEndType::Draw : Player.IsWinner ? GameEndType::Win : GameEndType::Lost;
}

std::optional<PlayerRewardItemModel> GameOutcome::RewardFrom(std::string_view source) const {
    if (!Player.Rewards || !Player.Rewards->Rewards) return std::nullopt;
    return FindFirst(*Player.Rewards->Rewards, &PlayerRewardItemModel::SourceId, source);
}

} // namespace Game::Screens
