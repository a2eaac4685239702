#include "server/rooms/games_in_play.h"

#include "platform/core/json.h"
#include "platform/core/lists.h"

namespace LocalServer {
namespace {

using namespace Shared;

/// The game as the server ends it when it cannot go on. A bot never goes.
FinishedGame LeftGame(Platform::Guid roomId, const GameInPlay& game, Departure departure) {
    const auto hasGone = [&](const PlayerModel& player) {
        return !player.BotPlayer && (departure == Departure::Everyone || Platform::Contains(game.Away, player.UserId));
    };
    std::vector<Platform::Guid> present;
    for (const PlayerModel& player : game.Players) {
        if (!hasGone(player)) present.push_back(player.UserId);
    }
    FinishedGame left{.RoomId = roomId, .ResultType = GameResultType::TechnicalWin, .Players = game.Players};
    if (present.size() == 1 && game.Players.size() > 1) {
        left.WinnerId = present.front();
    } else {
        left.ResultType = GameResultType::ServerError;
    }
    return left;
}

} // namespace

void GamesInPlay::Open(Platform::Guid roomId, const std::vector<PlayerModel>& players) {
    _database.Execute("INSERT INTO hub_rooms VALUES (?, ?)",
                      {roomId.ToString(), Platform::ToJson(GameInPlay{.Players = players})});
}

void GamesInPlay::MarkAway(Platform::Guid roomId, Platform::Guid playerId, bool isAway) {
    const std::string id = roomId.ToString();
    const auto row = _database.QueryFirst("SELECT game FROM hub_rooms WHERE id = ? AND game IS NOT NULL", {id});
    if (!row) return;
    auto game = Platform::FromJson<GameInPlay>(row->Text(0));
    std::erase(game.Away, playerId);
    if (isAway) game.Away.push_back(playerId);
    _database.Execute("UPDATE hub_rooms SET game = ? WHERE id = ?", {Platform::ToJson(game), id});
}

Settlement GamesInPlay::Pay(const FinishedGame& game) {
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
            Pay(LeftGame(roomId, Platform::FromJson<GameInPlay>(row.Text(1)), departure));
        } catch (const std::exception& error) {
            if (onError)
                onError(fmt::format("Room {}: the game in play could not be paid: {}", row.Text(0), error.what()));
        }
    }
}

bool GamesInPlay::IsHubRoom(Platform::Guid roomId) {
    return _database.QueryFirst("SELECT 1 FROM hub_rooms WHERE id = ?", {roomId.ToString()}).has_value();
}

} // namespace LocalServer
