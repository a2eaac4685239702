/*
 * Answers the game's HTTP API by binding each path to a small function that takes a Call and
 * returns the value to send. AddGameCalls wraps these functions alike: it admits the caller, opens
 * a transaction, runs the function, puts the result in an envelope and commits. A function refuses
 * by throwing, which skips the commit and so undoes what was written to the database. Functions
 * that change the caller's account through Edit need not load or save it themselves. Analytics
 * batches and pictures have routes of their own, with neither token nor envelope.
 */
#include "server/api/calls.h"

#include "platform/crypto/secret.h"
#include "server/accounts/profile.h"
#include "server/accounts/user_info.h"
#include "server/api/envelope.h"
#include "server/game_end/single_player_game.h"
#include "server/login/bearer_token.h"
#include "server/refusal.h"
#include "server/server.h"
#include "shared/state/account/update_session_dto.h"
#include "shared/state/economy/buy_gold_dtos.h"
#include "shared/state/ladder/ladder_reward_claim_dto.h"
#include "shared/state/progressive_events/progressive_event_claim_reward_dto.h"
#include "shared/state/settings/config_data_dto.h"

namespace LocalServer {
namespace {

using namespace Platform::Net;
using namespace Shared;

constexpr std::size_t MaxCallSize = 32 << 10;
/// The client ends a batch at 100 K characters.
constexpr std::size_t MaxBatchSize = 256 << 10;

/// One request to the game's API.
struct Call {
    template <class Body>
    Body Read() const {
        return Platform::FromJson<Body>(Request.Body);
    }

    /// Changes the caller's account, and returns what the change returns.
    auto Edit(auto change) const {
        // A change that throws never reaches the save. It must not store the same account by
        // another way, since the save below would write this copy over it.
        Account account = Server.Accounts.Load(Caller.value());
        auto result = change(account);
        Server.Accounts.Save(account);
        return result;
    }

    LocalServer::Server& Server;
    const LocalServer::Catalog& Catalog;
    const IncomingRequest& Request;
    /// None only for a call that is open to anyone.
    std::optional<Platform::Guid> Caller;
};

// The one call that is open to anyone, so Caller is none here and the user's id comes from the
// login itself.
LoginResult LogIn(const Call& call) {
    // A game that starts again is not in the match that it left, so the match ends before the user is read.
    return call.Server.Login.LogIn(call.Read<AccountModel>(), call.Request.PeerAddress,
                                   [&](Platform::Guid userId) { call.Server.Return(userId); });
}

ExternalLoginResultModel LinkExternalLogin(const Call& call) {
    return call.Server.Login.Link(call.Caller.value(), call.Read<ExternalLoginModel>());
}

/// The events name their session themselves, so nothing needs to be kept.
bool UpdateSession(const Call& call) {
    // Read for its checks alone: a body that does not fit the type fails the call.
    call.Read<UpdateSessionDto>();
    return true;
}

UserInfoModel ChangeName(const Call& call) {
    return call.Edit([&](Account& account) {
        UpdateProfile(account, call.Read<UpdateProfileInputDto>(), call.Server.Credentials);
        // Built after the update, so the client gets the name as it was stored, without the spaces
        // around it.
        return OwnInfo(account, call.Catalog);
    });
}

/// A newcomer starts with no session: whoever still holds a token of the account logs in again.
UserInfoModel ResetUser(const Call& call) {
    call.Server.Credentials.RetireTokens(call.Caller.value());
    // Create stores over the old account under the same id, so the player keeps the id and none of
    // the old holdings.
    return OwnInfo(call.Server.Accounts.Create(call.Caller.value()), call.Catalog);
}

ConfigDataDto ConfigData(const Call& call) {
    return {call.Catalog.Delays};
}

std::vector<BoosterModel> BoosterDefinitions(const Call& call) {
    return call.Catalog.Boosters.Definitions();
}

std::vector<UserBoosterModel> UserBoosters(const Call& call) {
    return call.Server.Accounts.Load(call.Caller.value()).Boosters;
}

BuyBoosterResponseDto BuyBooster(const Call& call) {
    return call.Edit(
        [&](Account& account) { return call.Catalog.Boosters.Sell(account, call.Read<BuyBoosterInputDto>()); });
}

// Returns the ordered quantity once the secret has been checked. A negative one takes away, but
// never below zero, as AddToHolding clamps the sum: 100 gold and an order of -250 leave 0.
int QuantityToCredit(const Call& call) {
    const auto order = call.Read<BuyGoldInputDto>();
    const std::string& secret = call.Server.Settings.CreditingSecret;
    // Without a secret in the settings every order is refused, whatever it brings. The comparison
    // takes as long for a nearly right secret as for a wholly wrong one, so its timing does not
    // help in guessing.
    if (secret.empty() || !Platform::Crypto::EqualsInConstantTime(order.Secret.value_or(""), secret))
        throw Refusal(RefusalCodes::NotAllowed, "The secret is wrong.");
    return order.Quantity;
}

BuyGoldResponseDto CreditGold(const Call& call) {
    return call.Edit([&](Account& account) {
        // The order is checked before AddGold runs, so a wrong secret leaves the account
        // unchanged.
        account.AddGold(QuantityToCredit(call));
        return BuyGoldResponseDto{{account.Gold}};
    });
}

UserProgressModel CreditTrophies(const Call& call) {
    return call.Edit([&](Account& account) {
        account.AddTrophies(QuantityToCredit(call));
        // PublicInfo sets the progress of every account, so there is a value to take.
        return PublicInfo(account, call.Catalog).Progress.value();
    });
}

LadderDefinitionModel LadderDefinition(const Call& call) {
    return call.Catalog.Ladder.Definition(call.Catalog.Boosters);
}

LadderRewardClaimDto ClaimCheckpoint(const Call& call) {
    return call.Edit([&](Account& account) {
        // The request's own record is filled in and sent back as the answer.
        auto claim = call.Read<LadderRewardClaimDto>();
        claim.Rewards = call.Catalog.Ladder.Claim(account, claim.CheckPointId, call.Catalog.Boosters);
        // Must follow the claim, which is given the account to change; built earlier, it would
        // show the player as before the claim.
        claim.UserInfo = OwnInfo(account, call.Catalog);
        return claim;
    });
}

std::vector<ProgressiveEventModel> EventDefinitions(const Call& call) {
    return {call.Catalog.Wheel.Definition(call.Catalog.Boosters), call.Catalog.Streak.Definition()};
}

ProgressiveEventClaimRewardDto ClaimSpin(const Call& call) {
    auto claim = call.Read<ProgressiveEventClaimRewardDto>();
    // Tested before the account is loaded, so a claim for another event costs no database work.
    if (claim.EventCode != ProgressiveEventCode::WinnersWheel)
        throw Refusal(RefusalCodes::NothingToClaim, "Only the winners wheel is claimed.");

    return call.Edit([&](Account& account) {
        // Type, reward and user are written over whatever the client sent; the other fields go
        // back as they came.
        claim.Type = ProgressiveEventType::Wheels;
        claim.Reward = call.Catalog.Wheel.Claim(account, call.Catalog.Boosters);
        claim.UserInfoModel = OwnInfo(account, call.Catalog);
        return claim;
    });
}

/// The report's lists are not sent back: each pair of braces in them would be written out as a whole record.
RoomDefinitionModel EndGame(const Call& call) {
    const auto report = call.Read<RoomDefinitionModel>();
    // For reading only. Paying is left to the cashier, and saving this copy afterwards could undo
    // what the settlement stored.
    const Account caller = call.Server.Accounts.Load(call.Caller.value());
    const FinishedGame game = SinglePlayerGame(report, caller, call.Catalog);
    // Without this test one match could be paid twice, by the hub and again through a report.
    if (call.Server.GamesInPlay.IsHubRoom(report.RoomId))
        throw Refusal(RefusalCodes::InvalidRequest, "The RoomId is of a match that the hub pays.");

    return call.Server.Cashier.SettleReport(game, caller.Id, [&](const Settlement& settlement) {
        GameEndResultDto result = settlement.For(caller.Id);
        // Only the kind of result is taken from the client's report; the rest of the result stays
        // as the settlement has it.
        if (report.GameEndResult) result.GameResultType = report.GameEndResult->GameResultType;
        // Game type, players and winner come from the game built above, while the code, the room
        // and the starter are repeated from the report.
        return RoomDefinitionModel{.GameCode = report.GameCode,
                                   .RoomId = report.RoomId,
                                   .GameType = game.GameType,
                                   .Players = game.Players,
                                   .StarterUserId = report.StarterUserId,
                                   .WinnerUserId = game.WinnerId,
                                   .State = RoomState::Finished,
                                   .GameEndResult = std::move(result)};
    });
}

enum class Access { Anyone, User, UserOnLoopback };

std::optional<Platform::Guid> Admit(const IncomingRequest& request, Access access, const Credentials& credentials) {
    // A token sent along with an open call is not looked at, so even a known user is no caller
    // there.
    if (access == Access::Anyone) return std::nullopt;

    const auto caller = credentials.UserOfToken(BearerTokenOf(request));
    if (!caller) throw Rejection(HttpStatus::Unauthorized, "The token is missing or unknown.");
    // Tested after the token, so Forbidden goes only to a known user on another machine; without a
    // valid token the answer is Unauthorized from anywhere.
    if (access == Access::UserOnLoopback && !request.IsFromLoopback)
        throw Rejection(HttpStatus::Forbidden, "The call is only for the server's own machine.");
    return caller;
}

void AddGameCalls(Router& router, Server& server) {
    const auto add = [&](const char* method, const std::string& path, Access access, auto answer) {
        // The handler keeps a copy of the function but only a reference to the server, which must
        // therefore outlive the router.
        router.Add(method, "/api/app/" + path, MaxCallSize, [&server, access, answer](const IncomingRequest& request) {
            // Admission comes before the transaction, so a request that is turned away opens none.
            const Call call{server, server.Catalog, request, Admit(request, access, server.Credentials)};
            // A call happens wholly or not at all, and is stored before it is answered.
            Platform::Sqlite::Transaction transaction(server.Database);
            // The answer is written out before the commit, so a failure in doing so undoes the
            // call's changes as well.
            HttpResponse response = Envelope(std::optional(answer(call)), server.Clock.UtcNow());
            transaction.Commit();
            return response;
        });
    };
    add("POST", "account/loginOrRegister-v3", Access::Anyone, LogIn);
    add("POST", "account/link-external-login", Access::User, LinkExternalLogin);
    add("POST", "account/update-session", Access::User, UpdateSession);
    add("POST", "user/change-name", Access::User, ChangeName);
    add("POST", "user/reset-me", Access::User, ResetUser);
    add("GET", "user/user-boosters", Access::User, UserBoosters);
    add("GET", "settings/config-data", Access::User, ConfigData);
    add("GET", "boosters/v2", Access::User, BoosterDefinitions);
    add("POST", "boosters/buy-booster-with-gold", Access::User, BuyBooster);
    // These two calls need a token, the server's own machine and the secret. They credit the
    // account that the token belongs to, not one named in the order.
    add("POST", "economy/buy-gold", Access::UserOnLoopback, CreditGold);
    add("POST", "economy/give-me-some-trophy", Access::UserOnLoopback, CreditTrophies);
    add("GET", "ladder/ladder-definitions", Access::User, LadderDefinition);
    add("POST", "ladder/claim", Access::User, ClaimCheckpoint);
    add("GET", "progressive-event/definitions", Access::User, EventDefinitions);
    add("POST", "progressive-event/claim", Access::User, ClaimSpin);
    add("POST", "game/game-end", Access::User, EndGame);
}

} // namespace

void AddCalls(Router& router, Server& server) {
    AddGameCalls(router, server);

    // No transaction is opened here because Collect opens its own. A request without the header is
    // collected under an empty app id.
    router.Add("POST", "/bulk", MaxBatchSize, [&server](const IncomingRequest& request) {
        server.Analytics.Collect(request.Headers.Find("appId").value_or(""), request.Body);
        return HttpResponse{};
    });

    AddPictures(router, server);
}

void AddPictures(Router& router, const Server& server) {
    for (const auto& picture : server.Pictures) {
        // Each handler refers to its entry in the server's pictures, so no entry may be removed
        // while the router is in use, and one added later gets no route. The body limit is 0, as
        // these requests carry none.
        router.Add("GET", picture.first, 0, [&picture](const IncomingRequest&) {
            return HttpResponse{.Headers = {{"Content-Type", "image/png"}}, .Body = picture.second};
        });
    }
}

} // namespace LocalServer
