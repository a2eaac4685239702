/*
 * Keeps games in the database from their opening to their payment, so that one cut short can still
 * be settled. Open stores the players, MarkAway updates who is gone, and Pay settles the game and
 * clears its data but keeps the room's row. SettleAll goes through the games still unpaid, decides
 * each from who is present, and stores the end for humans who were still there. TakeUnheardEnds
 * later hands those ends out and deletes them.
 */
#include "server/rooms/games_in_play.h"

#include "platform/core/json.h"
#include "platform/core/lists.h"

namespace LocalServer {
namespace {

using namespace Shared;

/// A human who was still playing when the server could not go on.
bool IsStillThere(const GameInPlay& game, const PlayerModel& player, Departure departure) {
    return !player.BotPlayer && departure == Departure::OnlyTheAway && !Platform::Contains(game.Away, player.UserId);
}

/// The game as the server ends it when it cannot go on. A bot never goes.
FinishedGame LeftGame(Platform::Guid roomId, const GameInPlay& game, Departure departure) {
    std::vector<Platform::Guid> present;
    for (const PlayerModel& player : game.Players) {
        if (player.BotPlayer || IsStillThere(game, player, departure)) present.push_back(player.UserId);
    }
    FinishedGame left{.RoomId = roomId, .ResultType = GameResultType::TechnicalWin, .Players = game.Players};
    // One player present wins. If A is away and B is not, OnlyTheAway makes B the winner; with
    // Everyone, a human loses to a bot. None or both of two players present gives a server error
    // without a winner, and so does a game that had just one player.
    if (present.size() == 1 && game.Players.size() > 1) {
        left.WinnerId = present.front();
    } else {
        left.ResultType = GameResultType::ServerError;
    }
    return left;
}

GameFinishedDto EndOf(const FinishedGame& game) {
    GameFinishedDto end;
    end.GameResultType = game.ResultType;
    end.WinnerUserId = game.WinnerId;
    end.Players = game.Players;
    // Told only to players who were still there: nobody had gone, and the server could not go on.
    if (game.ResultType == GameResultType::ServerError) end.IsServerFailure = true;
    return end;
}

} // namespace

void GamesInPlay::Open(Platform::Guid roomId, const std::vector<PlayerModel>& players) {
    _database.Execute("INSERT INTO hub_rooms VALUES (?, ?)",
                      {roomId.ToString(), Platform::ToJson(GameInPlay{.Players = players})});
}

void GamesInPlay::MarkAway(Platform::Guid roomId, Platform::Guid playerId, bool isAway) {
    const std::string id = roomId.ToString();
    // A paid game has NULL here, so a connection lost or regained after the end changes nothing
    // and cannot put the game back in play.
    const auto row = _database.QueryFirst("SELECT game FROM hub_rooms WHERE id = ? AND game IS NOT NULL", {id});
    if (!row) return;
    auto game = Platform::FromJson<GameInPlay>(row->Text(0));
    // Removed first in either case, so that a player marked away twice is listed once.
    std::erase(game.Away, playerId);
    if (isAway) game.Away.push_back(playerId);
    _database.Execute("UPDATE hub_rooms SET game = ? WHERE id = ?", {Platform::ToJson(game), id});
}

Settlement GamesInPlay::Pay(const FinishedGame& game) {
    // Paying and clearing the game belong together. If only the payment were stored, the game
    // would still count as in play and be settled again.
    Platform::Sqlite::Transaction transaction(_database);
    Settlement settlement = _cashier.Settle(game);
    _database.Execute("UPDATE hub_rooms SET game = NULL WHERE id = ?", {game.RoomId.value().ToString()});
    transaction.Commit();
    return settlement;
}

void GamesInPlay::SettleAll(Departure departure, const std::function<void(std::string_view message)>& onError) {
    for (const auto& row : _database.Query("SELECT id, game FROM hub_rooms WHERE game IS NOT NULL")) {
        try {
            const auto roomId = Platform::Guid::Parse(row.Text(0));
            const auto game = Platform::FromJson<GameInPlay>(row.Text(1));
            const FinishedGame left = LeftGame(roomId, game, departure);
            // This outer transaction joins the payment to the ends stored below. If an end cannot
            // be stored, the commit is not reached and the game stays in play.
            Platform::Sqlite::Transaction transaction(_database);
            Pay(left);
            // Their game has stopped under them without a word: they hear of its end when they connect again.
            for (const PlayerModel& player : game.Players) {
                if (IsStillThere(game, player, departure)) KeepUnheardEnd(player.UserId, roomId, EndOf(left));
            }
            transaction.Commit();
        } catch (const std::exception& error) {
            // The error stops here, so one broken game does not keep the others from being paid.
            if (onError)
                onError(fmt::format("Room {}: the game in play could not be paid: {}", row.Text(0), error.what()));
        }
    }
}

std::vector<UnheardEnd> GamesInPlay::TakeUnheardEnds(Platform::Guid userId) {
    const std::string id = userId.ToString();
    // Reading and deleting share one transaction: if a row cannot be read or settled, the
    // exception leaves before the commit and the ends are kept.
    Platform::Sqlite::Transaction transaction(_database);
    std::vector<UnheardEnd> ends;
    for (const auto& row : _database.Query("SELECT room_id, game FROM unheard_ends WHERE account_id = ?", {id})) {
        auto end = Platform::FromJson<GameFinishedDto>(row.Text(1));
        // Paid already: settling it again only reads what it brought.
        Settlement rewards = _cashier.Settle({.RoomId = Platform::Guid::Parse(row.Text(0)),
                                              .ResultType = end.GameResultType,
                                              .WinnerId = end.WinnerUserId,
                                              .Players = end.Players.value()});
        ends.push_back({.End = std::move(end), .Rewards = std::move(rewards)});
    }
    ForgetUnheardEnds(userId);
    transaction.Commit();
    return ends;
}

void GamesInPlay::KeepUnheardEnd(Platform::Guid userId, Platform::Guid roomId, const GameFinishedDto& end) {
    // A row with the same key is replaced, so storing an end again does not fail.
    _database.Execute("INSERT OR REPLACE INTO unheard_ends VALUES (?, ?, ?)",
                      {userId.ToString(), roomId.ToString(), Platform::ToJson(end)});
}

void GamesInPlay::ForgetUnheardEnds(Platform::Guid userId) {
    _database.Execute("DELETE FROM unheard_ends WHERE account_id = ?", {userId.ToString()});
}

bool GamesInPlay::IsHubRoom(Platform::Guid roomId) {
    // Looks for the row, whatever its game holds, so a room is still known after its game was
    // paid.
    return _database.QueryFirst("SELECT 1 FROM hub_rooms WHERE id = ?", {roomId.ToString()}).has_value();
}

} // namespace LocalServer
