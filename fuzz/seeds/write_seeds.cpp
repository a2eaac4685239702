// Writes the fuzz targets' first corpora with the project's own writers: a real match for the snapshots and the hub's
// messages, and the real server for the REST calls and their replies. `fuzz-seeds fuzz/corpus` renews them.

#include <filesystem>
#include <iostream>

#include "fuzz/support/server/fuzzed_server.h"
#include "platform/core/file.h"
#include "platform/core/json.h"
#include "platform/engine/device/preference_store.h"
#include "platform/net/hub/hub_protocol.h"
#include "server/server.h"
#include "shared/flow/snapshots/snapshot_extensions.h"
#include "shared/state/account/external_login_models.h"
#include "shared/state/account/login_models.h"
#include "shared/state/account/update_session_dto.h"
#include "shared/state/boosters/buy_booster_dtos.h"
#include "shared/state/economy/buy_gold_dtos.h"
#include "shared/state/game/game_finished_dto.h"
#include "shared/state/game/room_definition_model.h"
#include "shared/state/hub/match_making_dtos.h"
#include "shared/state/hub/signalr_methods.h"
#include "shared/state/hub/socket_message_dto.h"
#include "shared/state/ladder/ladder_reward_claim_dto.h"
#include "shared/state/progressive_events/progressive_event_claim_reward_dto.h"
#include "shared/state/progressive_events/progressive_event_model.h"
#include "shared/state/rest/response_model.h"
#include "shared/state/snapshot/snapshot_dto.h"
#include "shared/state/snapshot/time_snapshot_model.h"
#include "shared/state/social/chat_message_model.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/turn/turn_change_model.h"
#include "shared/state/turn/turn_finished_model.h"
#include "shared/state/user/update_profile_input_dto.h"
#include "tests/support/simulation/turn_steps.h"

namespace {

using namespace Platform;
using namespace Platform::Net;
using namespace Testing;
namespace fs = std::filesystem;

// Stands for one folder under the corpus root, which the constructor creates if need be. Since
// nothing is ever deleted here, a seed that is renamed or dropped from the code leaves its old
// file behind.
class Corpus {
public:
    /// Leaves the files that it does not write, such as the inputs of findings.
    Corpus(const fs::path& root, std::string_view name) : _folder(root / name) { fs::create_directories(_folder); }

    // Replaces the file of that name, so a second `Add` with the same name in one corpus leaves
    // just the later content.
    void Add(std::string_view name, std::string_view content) const { ReplaceFile(_folder / name, content); }

private:
    fs::path _folder;
};

// Puts a snapshot into the message that the hub carries, under the tag of a snapshot response. An
// absent snapshot passes through as an absent `Snapshot`.
SnapshotDto DtoOf(std::optional<SnapshotModel> snapshot) {
    SnapshotDto dto;
    dto.Snapshot = std::move(snapshot);
    dto.MessageTag = GameMessageTag::SnapshotResponse;
    return dto;
}

/// The authority's snapshots: at the first turn, after a move, and on request after the turn has passed.
std::vector<std::pair<std::string, SnapshotDto>> Snapshots(TestSimulation& game) {
    std::vector<std::pair<std::string, SnapshotDto>> snapshots;
    // Reads the game as it stands at the moment of the call, so each snapshot depends on the moves
    // made before it. `WriteHubFrames` also relies on the order: it takes the front entry for its
    // snapshot message and the back entry for the end of the game.
    const auto take = [&](std::string name, bool isManual) {
        snapshots.emplace_back(
            std::move(name), DtoOf(GetSnapshotModel(game.Context(), game.Random(), isManual, game.Services().Logger)));
    };
    take("first-turn", false);
    PlayMove(game);
    game.Settle();
    take("after-a-move", false);
    PassTurn(game);
    StartNextTurn(game);
    game.Settle();
    take("requested-in-the-second-turn", true);
    return snapshots;
}

void WriteSnapshots(const fs::path& root) {
    const Corpus corpus(root, "snapshots");
    TestSimulation game;
    game.Start();
    for (const auto& [name, dto] : Snapshots(game)) corpus.Add(name + ".json", ToJson(dto));
    // By now `Snapshots` has played the game on, so this is the time within the second turn, not
    // the first.
    corpus.Add("time.json", ToJson(GetTimeSnapshotModel(game.Context())));
    corpus.Add("time-of-nobody.json", ToJson(TimeSnapshotModel{.RemainingTime = 3, .CurrentPlayerId = ""}));
}

/// The server's offers of a match to the first player, whose rival is a bot: one of each mode, the largest board, and
/// a few that the client refuses.
void WriteMatchSetUps(const fs::path& root) {
    const Corpus corpus(root, "match_set_up");
    // Builds the offer from the same `SimulationOptions` that a test game takes; whatever an entry
    // below does not name keeps its default there. The last player becomes the bot, so the terms
    // must hold at least one player: `back()` of an empty list is undefined.
    const auto add = [&corpus](std::string_view name, const SimulationOptions& terms) {
        MatchMakingResponseDto match;
        match.MatchMakingResultType = MatchMakingResultType::Matched;
        match.GameDefinition = terms.GameDefinition();
        match.Players = terms.Players.Players;
        match.Players->back().BotPlayer = BotPlayerModel{.IsBot = true};
        match.StarterUserId = terms.Players.StarterPlayerId;
        corpus.Add(fmt::format("{}.json", name), ToJson(match));
    };
    add("classic", {.Seed = 17, .RoundTime = 30});
    add("bullseye-on-the-largest-board", {.Mode = GameMode::Bullseye, .BoardWidth = 8, .BoardHeight = 8});
    add("special-gifts", {.Mode = GameMode::SpecialGifts, .Seed = -3});
    // The rule names two of its entries by word and one by number, so that the seed carries both
    // spellings.
    add("tutorial-in-three-colours", {.Mode = GameMode::Tutorial, .Rule = "ExcludeColors:Red,2,Blue"});
    // Takes the list of players from the helper but names the starter itself, so the second
    // player, here the bot, has the first turn.
    add("rival-starts", {.Players = {.Players = TwoPlayers(BoosterType::Salvo, BoosterType::MrX, 6).Players,
                                     .StarterPlayerId = SecondPlayerId}});
    add("five-rounds-of-ten-minutes", {.RoundCount = 5, .RoundTime = 600});
    add("three-moves-a-turn", {.MoveCount = 3});
    // The unplayable offers start here. This one asks for 1000 x 1000, a million pieces, and has
    // to be turned down before a board is made.
    add("too-large-a-board", {.BoardWidth = 1000, .BoardHeight = 1000});
    // An enum can be brace-initialized from a plain integer, so the mode need not be one of the
    // named ones.
    add("no-game-mode", {.Mode = GameMode{77}});
    // Both entries are copies of the same player, and just the second copy is marked as a bot.
    add("one-player-twice", {.Players = {.Players = {TwoPlayers().Players.at(0), TwoPlayers().Players.at(0)}}});
}

// Encodes one call with two arguments, the tag and then the message, in the order in which the
// client's `ReadGameMessage` takes arguments 0 and 1. The tag also goes inside the message, from
// the same parameter, so the two cannot disagree.
std::string GameMessage(GameMessageTag tag, AnyJson payload,
                        std::string_view method = SignalRMethods::SEND_GAME_MESSAGE) {
    return EncodeInvocation(method, tag, SocketMessageDto{.Message = std::move(payload), .Order = 1, .Tag = tag});
}

void WriteHubFrames(const fs::path& root) {
    const Corpus corpus(root, "hub_frames");
    // The client's side has to finish the handshake before it reads messages, so each file of this
    // corpus begins with one, accepted, cut up or refused.
    const std::string handshake = EncodeHandshakeResponse();

    TestSimulation game;
    game.Start();
    // Must come before the two look-ups below: it plays the move and passes the turn, and `back()`
    // needs a finished turn among the messages sent.
    const auto snapshots = Snapshots(game);
    const TurnChangeModel change = *game.Sent<GameplayMessageType::CurrentPlayerChanged>().back();
    const TurnFinishedModel finished = *game.Sent<GameplayMessageType::TurnFinished>().back();

    // Carries just the result and the starter, without terms or players. Complete offers are in
    // the match_set_up corpus.
    MatchMakingResponseDto match;
    match.MatchMakingResultType = MatchMakingResultType::Matched;
    match.StarterUserId = FirstPlayerId;
    GameFinishedDto end;
    end.Snapshot = snapshots.back().second.Snapshot;

    // The order counts: the cut-up input below picks the swap as entry 4 and the ping as entry 9.
    // Whoever inserts an entry before them must adjust those indices.
    const std::vector<std::pair<std::string, std::string>> messages{
        {"match", GameMessage(GameMessageTag::MatchSuccess, match, SignalRMethods::SEND_MESSAGE)},
        {"game-start", GameMessage(GameMessageTag::GameStart, {})},
        {"snapshot", GameMessage(GameMessageTag::SnapshotResponse, snapshots.front().second)},
        {"time-snapshot", GameMessage(GameMessageTag::TimeSnapshotResponse, GetTimeSnapshotModel(game.Context()))},
        {"swap", GameMessage(GameMessageTag::Input, SwitchAttemptModel{FirstPlayer, {2, 3}, {2, 4}})},
        {"turn-change", GameMessage(GameMessageTag::TurnChange, change)},
        {"turn-finished", GameMessage(GameMessageTag::TurnFinished, finished)},
        {"chat", GameMessage(GameMessageTag::SendChatMessage, ChatMessageModel{})},
        {"game-end", GameMessage(GameMessageTag::GameEnd, end)},
        {"ping", Encode(HubPing{})},
        {"completion", Encode(HubCompletion{.Id = "1", .Error = "refused"})},
        {"close", Encode(HubClose{.Error = "going away", .AllowsReconnect = true})},
    };

    std::string all = handshake;
    for (const auto& [name, message] : messages) {
        // The line break parts two socket messages: the handshake comes alone, then the one
        // record.
        corpus.Add(name + ".txt", handshake + '\n' + message);
        all += message;
    }
    // There is no line break in it, so the handshake and all the records arrive as a single socket
    // message that the client must cut up itself. The close record comes last, after everything
    // else.
    corpus.Add("all-in-one-message.txt", all);
    // A record may come in pieces, and a message may end with the first of several.
    const auto& swap = messages[4].second;
    // Gives three socket messages: the first character of the handshake; its rest with the first
    // 20 characters of the swap; the rest of the swap with a whole ping. The swap's record must
    // have at least 20 characters, or `substr(20)` throws.
    corpus.Add("cut-records.txt", handshake.substr(0, 1) + '\n' + handshake.substr(1) + swap.substr(0, 20) + '\n' +
                                      swap.substr(20) + messages[9].second);
    corpus.Add("refused-handshake.txt", EncodeHandshakeResponse("Not today."));
}

// The name becomes the file name of both the request and the reply, so it must be unique among the
// calls.
struct Call {
    std::string Name;
    std::string Method;
    std::string Path;
    std::string Body;
};

// The calls run in this order against one server whose data is not rolled back between them, so a
// reply may reflect the calls before it. Buying gold therefore stands before buying a booster, and
// the reset comes last.
std::vector<Call> Calls() {
    using namespace ZQ::Tessaro::Shared;
    const auto post = [](std::string name, std::string path, std::string body) {
        return Call{std::move(name), "POST", "/api/app/" + path, std::move(body)};
    };
    // Leaves `Body` empty, as the last member without an initializer.
    const auto get = [](std::string name, std::string path) {
        return Call{std::move(name), "GET", "/api/app/" + path};
    };
    RoomDefinitionModel game{.GameType = GameType::Normal, .WinnerUserId = Guid{}};
    // The secret of the crediting calls is the constant of `FuzzedServer`, the same class that
    // answers these requests in the fuzz target.
    return {
        post("buy-gold", "economy/buy-gold",
             ToJson(BuyGoldInputDto{.Quantity = 500, .Secret = Fuzz::FuzzedServer::CreditingSecret})),
        post("trophies", "economy/give-me-some-trophy",
             ToJson(BuyGoldInputDto{.Quantity = 400, .Secret = Fuzz::FuzzedServer::CreditingSecret})),
        post("log-in", "account/loginOrRegister-v3",
             ToJson(AccountModel{
                 .UserName = "ada", .LoginType = LoginType::DeviceUniqueId, .AccountId = "device-of-ada"})),
        post("link", "account/link-external-login",
             ToJson(ExternalLoginModel{.LoginType = LoginType::Facebook, .AccountId = "fb-1", .UserName = "Ada"})),
        post("session", "account/update-session", ToJson(UpdateSessionDto{.UserName = "ada", .SessionId = "s"})),
        post("change-name", "user/change-name", ToJson(UpdateProfileInputDto{.Name = "Grace", .Avatar = 3})),
        get("user-boosters", "user/user-boosters"),
        get("config-data", "settings/config-data"),
        get("boosters", "boosters/v2"),
        post("buy-booster", "boosters/buy-booster-with-gold",
             ToJson(BuyBoosterInputDto{.BoosterType = BoosterType::MrX, .Count = 1})),
        get("ladder", "ladder/ladder-definitions"),
        post("ladder-claim", "ladder/claim", ToJson(LadderRewardClaimDto{.CheckPointId = 1})),
        get("events", "progressive-event/definitions"),
        post("wheel-claim", "progressive-event/claim",
             ToJson(ProgressiveEventClaimRewardDto{.EventCode = std::string(ProgressiveEventCode::WinnersWheel)})),
        post("game-end", "game/game-end", ToJson(game)),
        post("reset", "user/reset-me", ""),
    };
}

/// A player who searches, is matched with a bot after a few seconds and plays; one who gives up the search.
void WriteServerHubFrames(const fs::path& root) {
    const Corpus corpus(root, "server_hub_frames");
    // Needed just for the player's id; no frame is sent to this server.
    const Fuzz::FuzzedServer world;
    const std::string me = world.Player.UserId.ToString();
    // The line break is already part of the handshake and of the search, unlike in
    // `WriteHubFrames`, so the pieces below can simply be joined.
    const std::string handshake = EncodeHandshakeRequest() + '\n';
    const std::string find =
        EncodeInvocation(SignalRMethods::FIND_MATCH, MatchMakingRequestDto{.Booster = BoosterType::Thunder}) + '\n';
    // The target sends an empty message for each empty line and then lets the server run for a
    // second, so this is a wait of six seconds. With the second after the search itself, seven
    // pass before the player is ready, which leaves time for the bot.
    const std::string wait(6, '\n');

    corpus.Add("ping.txt", handshake + EncodeInvocation("Ping", ""));
    // The cancellation follows one second after the search, before a bot has joined.
    corpus.Add("cancel.txt", handshake + find + EncodeInvocation(SignalRMethods::CANCEL_MATCH));
    // Comes to 21 lines: handshake, search, six of waiting, ready, six more of waiting, and six
    // messages of play. That is below the target's sixty, so a full second follows each of them.
    corpus.Add("match-with-a-bot.txt", handshake + find + wait + GameMessage(GameMessageTag::PlayerReady, {}) + '\n' +
                                           wait +
                                           GameMessage(GameMessageTag::Input, SwitchAttemptModel{me, {2, 3}, {2, 4}}) +
                                           '\n' + GameMessage(GameMessageTag::ApplicationPause, {}) + '\n' +
                                           GameMessage(GameMessageTag::ApplicationResume, {}) + '\n' +
                                           GameMessage(GameMessageTag::SnapshotRequest, {}) + '\n' +
                                           GameMessage(GameMessageTag::SendChatMessage, ChatMessageModel{}) + '\n' +
                                           GameMessage(GameMessageTag::GameSurrender, {}) + '\n');
    // The separator that ends the record stands in a literal of its own, because a raw string
    // would keep the backslash as text.
    corpus.Add("wrong-protocol.txt", R"({"protocol":"messagepack","version":1})"
                                     "\x1e");
}

/// Each call as a request, and the real server's reply to it as a reply.
void WriteRestCalls(const fs::path& root) {
    const Corpus requests(root, "rest_requests");
    const Corpus replies(root, "rest_replies");
    Fuzz::FuzzedServer world;
    for (const Call& call : Calls()) {
        // Has the shape that `RequestOf` takes apart: method and path, headers up to an empty
        // line, then the body. It names no token, so the target adds that of its own player.
        requests.Add(call.Name + ".txt",
                     fmt::format("{} {}\nContent-Type: application/json\n\n{}", call.Method, call.Path, call.Body));
        IncomingRequest request{.Method = call.Method, .Path = call.Path, .Body = call.Body, .IsFromLoopback = true};
        // `RequestOf` and the target are not involved here, so the token must be set by hand.
        // `value()` throws if the player has none.
        request.Headers.Set("Authorization", "Bearer " + world.Player.Token.value());
        // Keeps the body whatever the status, so a call that the server refuses still yields a
        // seed.
        replies.Add(call.Name + ".json", world.Server.ApiEndpoint().Answer(request).Body);
    }
    // Lies outside /api/app/, so the target does not expect an envelope in reply.
    requests.Add("analytics.txt", "POST /bulk\nappId: game\n\n[{\"eventName\":\"start\",\"time\":1}]");
    // Brings its own Authorization header, which keeps the target from putting in the valid token.
    requests.Add("refused-token.txt", "GET /api/app/boosters/v2\nAuthorization: Bearer nobody\n\n");
    // Has a message but no data, for the branch in which the client asks for the error of a reply.
    replies.Add("refusal.json", R"({"messages":[{"code":"not_allowed","text":"No.","type":2}],"data":null})");
    replies.Add("empty.json", "");
}

void WritePreferences(const fs::path& root) {
    const Corpus corpus(root, "preferences");
    const fs::path folder = fs::temp_directory_path() / "glimora-fuzz-seeds";
    // Clears what an interrupted run may have left, so that the seed holds just the values set
    // below. A missing folder is no error.
    fs::remove_all(folder);
    Engine::EngineLog log([](Engine::Severity, std::string_view text) { std::cerr << text << '\n'; });
    {
        // The inner block ends the store's life before its file is read and its folder removed.
        Engine::PreferenceStore store(folder, log);
        fs::create_directories(folder);
        store.SetString("Token", "c2VjcmV0");
        // The value has quotation marks of its own, which must be escaped inside the JSON of the
        // file.
        store.SetString("SelectedLanguage", "\"tr\"");
        store.SetInt("MusicOn", 1);
        store.SetFloat("MusicVolume", 0.75f);
        // So small a number is usually written with an exponent, unlike the 0.75 above.
        store.SetFloat("Tiny", 1e-30f);
        store.Save();
    }
    corpus.Add("store.json", ReadFile(folder / "preferences.json"));
    corpus.Add("empty.json", "{}");
    fs::remove_all(folder);
}

} // namespace

// Takes exactly one argument and otherwise writes nothing and returns 2. Each writer makes its own
// game or server and its own folders, so their order does not matter. No exception is caught: a
// failure ends the run, and the files written until then stay.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: fuzz-seeds CORPUS-FOLDER\n";
        return 2;
    }
    const fs::path root = argv[1];
    WriteSnapshots(root);
    WriteMatchSetUps(root);
    WriteHubFrames(root);
    WriteServerHubFrames(root);
    WriteRestCalls(root);
    WritePreferences(root);
    return 0;
}
