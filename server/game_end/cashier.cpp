/*
 * Pays the players of a finished game and builds the result that each may see. `Settle` works in
 * one transaction: `PayOnce` guards `Pay` by room and account, `Pay` fills a `Payslip`, and
 * `Settlement::For` later trims the result for one recipient. `SettleReport` wraps `Settle` for a
 * game that a player reports, and keeps its own record of what was paid.
 */
#include "server/game_end/cashier.h"

#include "platform/core/json.h"
#include "platform/core/lists.h"
#include "server/accounts/user_info.h"
#include "server/catalog/catalog.h"
#include "server/login/credentials.h"
#include "server/refusal.h"

namespace LocalServer {
namespace {

using namespace Shared;
using Outcome = PlayerGameResultType;

// The sources of the lines of a reward, by which the client picks its labels and badges.
constexpr std::string_view GameSource = "Default";
constexpr std::string_view FacebookSource = "Facebook";
constexpr std::string_view StreakSource = ProgressiveEventCode::OnFire;

Outcome OutcomeFor(const PlayerModel& player, const FinishedGame& game) {
    // Comes first, so a server error counts as no outcome even if a winner is named.
    if (game.ResultType == GameResultType::ServerError) return Outcome::None;
    if (!game.WinnerId) return Outcome::Draw;
    return game.WinnerId == player.UserId ? Outcome::Win : Outcome::Lose;
}

/// Pays an account line by line.
class Payslip {
public:
    explicit Payslip(Account& account) : _account(account) {}

    /// The line tells what really changed, which at 0 trophies is less than a loss costs.
    PlayerRewardItemModel& Add(std::string_view source, Payout payout) {
        // Both changes are worked out before the account is touched. If the holding stops at 0, 5
        // trophies and a payout of -8 give a line of -5, and the totals add up the same.
        const EconomyModel gold{AddToHolding(_account.Gold, payout.Gold) - _account.Gold};
        const ProgressModel trophies{.Trophy = AddToHolding(_account.Trophies, payout.Trophies) - _account.Trophies};
        _account.AddGold(gold.Gold);
        _account.AddTrophies(trophies.Trophy);
        _gold = _gold + gold;
        _trophies = _trophies + trophies;
        // The reference holds until the next line is added, as the vector may then move its
        // elements.
        return _lines.emplace_back(PlayerRewardItemModel{.SourceId = std::string(source),
                                                         .EconomyOperatorType = OperatorType::Sum,
                                                         .ProgressOperatorType = OperatorType::Sum,
                                                         .EconomyValue = gold,
                                                         .ProgressValue = trophies,
                                                         .EconomyReward = gold,
                                                         .ProgressReward = trophies});
    }

    /// The client shows a badge for whatever a bonus names, so it names only what it adds.
    void AddBonus(std::string_view source, Payout bonus) {
        if (bonus.Gold == 0 && bonus.Trophies == 0) return;
        PlayerRewardItemModel& line = Add(source, bonus);
        // The test is on the bonus as defined, not on what reached the account. `EconomyValue` and
        // `ProgressValue` stay set; just the reward fields are cleared.
        if (bonus.Gold == 0) line.EconomyReward.reset();
        if (bonus.Trophies == 0) line.ProgressReward.reset();
    }

    PlayerRewardModel Rewards() const { return {_gold, _trophies, _lines}; }

private:
    Account& _account;
    EconomyModel _gold;
    ProgressModel _trophies;
    std::vector<PlayerRewardItemModel> _lines;
};

/// What both players may see of one of them.
GameEndPlayerModel PublicResult(const PlayerModel& player, const FinishedGame& game) {
    // `value()` throws without a selected booster model, so each player needs one, bots included.
    return {.UserId = player.UserId,
            .Avatar = player.Avatar,
            .CountryCode = player.CountryCode,
            .IsWinner = game.WinnerId == player.UserId,
            .Score = player.Score,
            .UpdatedUserInfo = NameCard(player.UserId, player.Name),
            .SelectedBoosterModel = player.SelectedBoosterModel.value()};
}

} // namespace

GameEndResultDto Settlement::For(Platform::Guid recipient) const {
    GameEndResultDto result = _result;
    for (GameEndPlayerModel& player : result.Players.value()) {
        if (player.UserId == recipient) continue;
        player.ResultEconomy.reset();
        player.UpdatedUserInfo = NameCard(player.UserId, player.UpdatedUserInfo.value().Name);
        // The bonuses would tell who has linked Facebook.
        const PlayerRewardItemModel line = player.Rewards.value().Rewards.value().at(0);
        // `Pay` adds the game's own line first, so index 0 is never a bonus. The totals are
        // rebuilt from it too: with 50 gold for the game and 20 as a bonus, the other player sees
        // 50, not 70.
        player.Rewards = PlayerRewardModel{line.EconomyReward, line.ProgressReward, std::vector{line}};
    }
    return result;
}

Settlement Cashier::Settle(const FinishedGame& game) {
    // Accounts and payment records are committed together after the last player, so that a payment
    // is not recorded without its account being saved.
    Platform::Sqlite::Transaction transaction(_database);
    std::vector<GameEndPlayerModel> results;
    for (const PlayerModel& player : game.Players) {
        GameEndPlayerModel& result = results.emplace_back(PublicResult(player, game));
        if (player.BotPlayer) {
            // A bot is seen to gain and lose like anyone, on an account that nobody keeps.
            Account passing{.Trophies = player.Progress.value_or(UserProgressModel{}).Trophy};
            result.Rewards = Pay(passing, player, game);
            continue;
        }
        Account account = _accounts.Load(player.UserId);
        result.Rewards = PayOnce(account, player, game);
        _accounts.Save(account);

        // Taken after the payment, so it shows the new holdings. On a repeated game it shows the
        // present ones beside the rewards stored the first time.
        result.UpdatedUserInfo = OwnInfo(account, _catalog);
        result.ResultEconomy = result.UpdatedUserInfo->Economy;
        result.ResultProgress = result.UpdatedUserInfo->Progress;
    }
    transaction.Commit();
    return Settlement({.Players = std::move(results), .GameResultType = game.ResultType, .WinnerId = game.WinnerId});
}

RoomDefinitionModel Cashier::SettleReport(
    const FinishedGame& game, Platform::Guid reporterId,
    const std::function<RoomDefinitionModel(const Settlement& settlement)>& answer) {
    if (!game.RoomId) return answer(Settle(game));

    const std::string roomId = game.RoomId->ToString();
    const std::string accountId = reporterId.ToString();
    Platform::Sqlite::Transaction transaction(_database);
    // `reported_rooms` remembers that a room was paid, `report_replies` what was answered. A
    // repeat gets the first reply while that is kept, and a refusal once it has been pruned.
    if (_database.QueryFirst("SELECT 1 FROM reported_rooms WHERE account_id = ? AND room_id = ?",
                             {accountId, roomId})) {
        const auto first = _database.QueryFirst("SELECT reply FROM report_replies WHERE account_id = ? AND room_id = ?",
                                                {accountId, roomId});
        if (!first) throw Refusal(RefusalCodes::NothingToClaim, "The room has been paid.");
        return Platform::FromJson<RoomDefinitionModel>(first->Text(0));
    }

    // The list of reported rooms is what keeps each paid once, so the payment itself need not be kept.
    FinishedGame unkept = game;
    // Without the id `PayOnce` goes straight to `Pay` and writes no row to `payments`.
    unkept.RoomId.reset();
    // `Settle` opens its own transaction inside this one, and `answer` runs before the outer
    // commit, so a throw from it leaves the report unrecorded.
    RoomDefinitionModel reply = answer(Settle(unkept));
    _database.Execute("INSERT INTO reported_rooms VALUES (?, ?)", {accountId, roomId});
    _database.Execute("INSERT INTO report_replies (account_id, room_id, reply) VALUES (?, ?, ?)",
                      {accountId, roomId, Platform::ToJson(reply)});
    // Runs after the insert, so the new reply counts among the newest `KeptReplies` of this
    // account.
    _database.Execute("DELETE FROM report_replies WHERE account_id = ? AND number NOT IN (SELECT number FROM "
                      "report_replies WHERE account_id = ? ORDER BY number DESC LIMIT ?)",
                      {accountId, accountId, std::int64_t{KeptReplies}});
    transaction.Commit();
    return reply;
}

PlayerRewardModel Cashier::PayOnce(Account& account, const PlayerModel& player, const FinishedGame& game) {
    if (!game.RoomId) return Pay(account, player, game);

    const std::string roomId = game.RoomId->ToString();
    const std::string accountId = account.Id.ToString();
    const auto paid =
        _database.QueryFirst("SELECT rewards FROM payments WHERE room_id = ? AND account_id = ?", {roomId, accountId});
    // A repeat returns the stored rewards and skips `Pay`, so streak, wheel and boosters do not
    // move twice either.
    if (paid) return Platform::FromJson<PlayerRewardModel>(paid->Text(0));

    PlayerRewardModel rewards = Pay(account, player, game);
    _database.Execute("INSERT INTO payments VALUES (?, ?, ?)", {roomId, accountId, Platform::ToJson(rewards)});
    return rewards;
}

PlayerRewardModel Cashier::Pay(Account& account, const PlayerModel& player, const FinishedGame& game) {
    const Outcome outcome = OutcomeFor(player, game);
    const bool isTutorial = game.GameType == GameType::Tutorial;
    // The game that unlocks the streak is not part of one.
    const bool hasStreak = _catalog.Ladder.HasUnlocked(account, FeatureType::OnFire);

    const Payouts& payouts = _catalog.Payouts;
    Payslip payslip(account);
    payslip.Add(GameSource, (isTutorial ? payouts.Tutorial : payouts.Normal).For(outcome));
    if (_credentials.CountLogins(account.Id, LoginType::Facebook) > 0)
        payslip.AddBonus(FacebookSource, payouts.FacebookBonus.For(outcome));
    // A tutorial game pays from its own table, with the Facebook bonus, but moves no streak, wheel
    // or booster.
    if (isTutorial) return payslip.Rewards();

    // The bonus is asked for before the game is counted, so the win that lights the fire gets
    // none.
    payslip.AddBonus(StreakSource, _catalog.Streak.BonusFor(account, outcome));
    if (hasStreak) _catalog.Streak.Count(account, outcome, _clock.UtcNow());
    if (outcome == Outcome::Win) _catalog.Wheel.CountWin(account, _chance);
    // A loss uses up one of the selected booster; a win, a draw or a server error leaves the stock
    // alone.
    if (outcome == Outcome::Lose)
        _catalog.Boosters.Take(account, player.SelectedBoosterModel.value().BoosterType, _clock.UtcNow());
    return payslip.Rewards();
}

} // namespace LocalServer
