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

    /// Pays a game that a client has played against its own bot, and answers with `answer` of what it brought. A room
    /// reported again by the same player pays nothing more, and gets the first answer as it stood while that is among
    /// the player's newest `KeptReplies`; an older repeat is refused. A game without a room cannot be told from
    /// another, so it is paid each time.
    Shared::RoomDefinitionModel SettleReport(
        const FinishedGame& game, Platform::Guid reporterId,
        const std::function<Shared::RoomDefinitionModel(const Settlement& settlement)>& answer);

    /// A client repeats a report whose answer it did not get at once; only so many answers are kept for each player.
    static constexpr int KeptReplies = 8;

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
