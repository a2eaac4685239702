#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "server/accounts/accounts.h"
#include "shared/state/game/game_end_result_dto.h"
#include "shared/state/game/game_type.h"
#include "shared/state/game/room_definition_model.h"
#include "shared/state/player/player_model.h"

namespace LocalServer {

class Credentials;

/// A game that is over.
struct FinishedGame {
    /// A room is paid once. A game that a client ran by itself has none.
    std::optional<Platform::Guid> RoomId;
    Shared::GameType GameType = Shared::GameType::Normal;
    /// After a `ServerError` nobody gains or loses anything.
    Shared::GameResultType ResultType = Shared::GameResultType::Normal;
    /// None after a draw.
    std::optional<Platform::Guid> WinnerId;
    /// With their scores and boosters. One with a `BotPlayer` has no account.
    std::vector<Shared::PlayerModel> Players;
};

/// A game of the hub's that has begun and has not been paid, as it is kept in case the server stops first.
struct GameInPlay {
    RECORD(GameInPlay);
    /// With their boosters. One with a `BotPlayer` has no account.
    FIELD(std::vector<Shared::PlayerModel>, Players);
    /// The humans whose connection is lost.
    FIELD(std::vector<Platform::Guid>, Away);
};

/// The result of a game that has been paid.
class Settlement {
public:
    explicit Settlement(Shared::GameEndResultDto result) : _result(std::move(result)) {}

    /// What one player is sent: all about that player, and nothing of the rival's holdings.
    Shared::GameEndResultDto For(Platform::Guid recipient) const;

private:
    Shared::GameEndResultDto _result;
};

/// Pays what games bring: trophies and gold, bonuses, the loser's booster, the wheel and the streak.
class Cashier {
public:
    Cashier(Platform::Sqlite::Database& database, Accounts& accounts, const Credentials& credentials,
            const Catalog& catalog, const Platform::IClock& clock, Chance& chance)
        : _database(database),
          _accounts(accounts),
          _credentials(credentials),
          _catalog(catalog),
          _clock(clock),
          _chance(chance) {}

    /// Pays all players or, when it throws, none. Settling a room again returns its rewards with the users as they
    /// are by now.
    Settlement Settle(const FinishedGame& game);

    /// Keeps the game of a room that the hub opens until it is paid, so that a server that stops or dies before the
    /// end still pays it.
    void Open(Platform::Guid roomId, const std::vector<Shared::PlayerModel>& players);
    /// A human of a game in play has lost the connection, or has it back.
    void MarkAway(Platform::Guid roomId, Platform::Guid playerId, bool isAway);
    /// Pays every game in play as the wait for a player who has gone ends it: the bot, or the one human who is still
    /// there, wins by default, and when both humans are there or both have gone nobody gains or loses anything. A game
    /// that cannot be paid is reported, and kept.
    void SettleGamesInPlay(const std::function<void(std::string_view message)>& onError);
    /// Whether the hub opened a room with this id. Only the hub pays those.
    bool IsHubRoom(Platform::Guid roomId);

    /// Pays a game that a client has played against its own bot, and answers with `answer` of what it brought. A room
    /// reported again by the same player gets the first answer as it stood, and pays nothing more.
    Shared::RoomDefinitionModel SettleReport(
        const FinishedGame& game, Platform::Guid reporterId,
        const std::function<Shared::RoomDefinitionModel(const Settlement& settlement)>& answer);

private:
    Shared::PlayerRewardModel PayOnce(Account& account, const Shared::PlayerModel& player, const FinishedGame& game);
    Shared::PlayerRewardModel Pay(Account& account, const Shared::PlayerModel& player, const FinishedGame& game);

    Platform::Sqlite::Database& _database;
    Accounts& _accounts;
    const Credentials& _credentials;
    const Catalog& _catalog;
    const Platform::IClock& _clock;
    Chance& _chance;
};

} // namespace LocalServer
