#pragma once

#include <optional>
#include <vector>

#include "server/accounts/accounts.h"
#include "shared/state/game/game_end_result_dto.h"
#include "shared/state/game/game_type.h"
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
