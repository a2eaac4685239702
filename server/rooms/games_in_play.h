#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/sqlite/database.h"
#include "server/game_end/cashier.h"
#include "shared/state/game/game_finished_dto.h"
#include "shared/state/player/player_model.h"

namespace LocalServer {

/// A game of the hub's that has begun and has not been paid, as it is kept in case the server stops first.
struct GameInPlay {
    RECORD(GameInPlay);
    /// With their boosters. One with a `BotPlayer` has no account.
    FIELD(std::vector<Shared::PlayerModel>, Players);
    /// The humans whose connection is lost.
    FIELD(std::vector<Platform::Guid>, Away);
};

/// A game that the server ended as it stopped, or as it started after dying, told to a player who was still in it.
struct UnheardEnd {
    /// What the hub's end of a game says.
    Shared::GameFinishedDto End;
    Settlement Rewards;
};

/// How the server ends the games that are still in play when it stops, or at the start after it died.
enum class Departure {
    /// Only the humans whose connection was lost have gone: whoever was still there did not leave the game.
    OnlyTheAway,
    /// The game that started the server has ended, and its player with it, whatever the connection said.
    Everyone,
};

/// Every room that the hub has opened, and for a game that is not yet paid, who plays in it and who is away, so that
/// a server that stops or dies before the end still pays it.
class GamesInPlay {
public:
    GamesInPlay(Platform::Sqlite::Database& database, Cashier& cashier) : _database(database), _cashier(cashier) {}

    void Open(Platform::Guid roomId, const std::vector<Shared::PlayerModel>& players);
    /// A human of a game in play has lost the connection, or has it back.
    void MarkAway(Platform::Guid roomId, Platform::Guid playerId, bool isAway);
    /// Pays a game of the hub's that is over, and takes it out of play.
    Settlement Pay(const FinishedGame& game);
    /// Pays every game in play as the server would end it for those who have gone: the one player who is still there,
    /// bot or human, wins by default; when nobody has gone, or both humans have, it ends as a server error, and
    /// nobody gains or loses anything. A game that cannot be paid is reported, and kept. Each player who was still
    /// there is told how it ended at the next connection (`TakeUnheardEnds`).
    void SettleAll(Departure departure, const std::function<void(std::string_view message)>& onError);
    /// The games that the server ended under the user, with what they brought as the user stands now; they are then
    /// told. Throws when the storage fails, and then keeps them.
    std::vector<UnheardEnd> TakeUnheardEnds(Platform::Guid userId);
    /// Keeps the end of a game that was paid while the user's game was away from it, to be told at the next connection.
    void KeepUnheardEnd(Platform::Guid userId, Platform::Guid roomId, const Shared::GameFinishedDto& end);
    /// Drops the ends kept for the user.
    void ForgetUnheardEnds(Platform::Guid userId);
    /// Whether the hub opened a room with this id. Only the hub pays those.
    bool IsHubRoom(Platform::Guid roomId);

private:
    Platform::Sqlite::Database& _database;
    Cashier& _cashier;
};

} // namespace LocalServer
