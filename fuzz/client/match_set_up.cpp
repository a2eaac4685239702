// What a hub server offers as the next match: the input is the payload of its message "MatchSuccess". The rules take
// it first, as the shared check and then as the server's follower, whose first turn runs for two seconds. Then a real
// client, signed in to the local server and searching, hears it in place of the server's own offer. It must refuse
// what the check refuses, with one line, and go home. What it accepts is then played from the offer's own terms by a
// host of the match in place of the server: the client opens the game, its board stands whole on its cells, the game
// starts, and in the client's first turn it makes one move, after which the board agrees with the rules.

#include <cstdint>
#include <deque>
#include <memory>

#include "client/app/names/event_names.h"
#include "client/app/names/screen_names.h"
#include "client/net/user/i_user_data_service.h"
#include "client/screens/meta/booster_selection/booster_chose_event.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "fuzz/support/input.h"
#include "fuzz/support/outcome.h"
#include "platform/core/installation.h"
#include "platform/core/json.h"
#include "platform/core/yaml.h"
#include "platform/net/hub/hub_protocol.h"
#include "shared/board/simulation/match_simulation.h"
#include "shared/board/simulation/match_terms.h"
#include "shared/board/simulation/playable_game.h"
#include "shared/flow/relay/match_host.h"
#include "shared/state/board/initial_board_model.h"
#include "shared/state/hub/match_making_dtos.h"
#include "shared/state/hub/signalr_methods.h"
#include "shared/state/hub/socket_message_dto.h"
#include "tests/support/simulation/recording_logger.h"
#include "tests/support/simulation/test_simulation.h"
#include "tests/support/world/world.h"

namespace {

using namespace Testing;
using namespace std::chrono_literals;
using Kind = GameplayMessageType;
using Platform::Guid;

constexpr int TicksAfterward = 120;
/// The inputs' own name for the player who hears the offer; the client's user takes its place.
constexpr std::string_view Receiver = "00000000-0000-0000-0000-000000000001";
const Guid ReceiverId = Guid::Parse(Receiver);
/// The client follows the server in a match that the server offers.
constexpr auto Side = ZQ::Tessaro::SharedSimulation::MatchSide::Follower;
constexpr auto SearchTime = 1s;
constexpr auto RefusalTime = 10s;
/// Enough for the versus popup, the board's entry and a bot's whole turn.
constexpr auto FirstTurnTime = 60s;

/// As the screen takes it: a message without the match's terms or players is dropped.
std::optional<MatchMakingResponseDto> ReadOffer(std::string_view text) {
    std::optional<MatchMakingResponseDto> offer;
    Fuzz::ExpectOnlyJsonErrors([&] { offer = Platform::FromJson<MatchMakingResponseDto>(text); });
    if (offer && (!offer->GameDefinition || !offer->Players)) return std::nullopt;
    return offer;
}

SimulationOptions TermsOf(const MatchMakingResponseDto& offer) {
    const GameDefinitionModel& game = *offer.GameDefinition;
    return {.Mode = game.GameMode,
            .Seed = game.RandomSeed,
            .RoundCount = game.RoundCount,
            .MoveCount = game.MoveCount,
            .RoundTime = game.RoundTime,
            .BoardWidth = game.BoardWidth,
            .BoardHeight = game.BoardHeight,
            .Rule = game.Rule,
            .Players = {.Players = *offer.Players, .StarterPlayerId = offer.StarterUserId},
            .IsServer = false};
}

void PlayFollower(const MatchMakingResponseDto& offer) {
    TestSimulation follower(TermsOf(offer));
    follower.Tick();
    const auto boards = follower.Sent<Kind::BoardInitialized>();
    const GameDefinitionModel& game = *offer.GameDefinition;
    if (boards.size() != 1 || std::ssize(boards.front()->Pieces) != game.BoardWidth * game.BoardHeight)
        Fuzz::Fail("An accepted match did not begin with one full board.");

    follower.Send<Kind::StartGame>();
    follower.Tick(TicksAfterward);
    if (!follower.Context().isGameStart()) Fuzz::Fail("An accepted match did not start.");
}

std::string Replaced(std::string text, std::string_view part, std::string_view by) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + by.size()))
        text.replace(at, part.size(), by);
    return text;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

/// Stands in for the server once the offer is made: the client hears only this host of the offered match, and all
/// that it says goes to the host.
class OfferedMatch final : private ZQ::Tessaro::SharedSimulation::IMatchRoom {
public:
    OfferedMatch(TestClient& client, Guid me) : _client(client), _me(me) {
        client.Link.Conditions().AlterTextToClient = [this](std::string& heard) { Filter(heard); };
    }

    void Offer(std::string_view payload) {
        _isOffered = true;
        Inject(Platform::Net::EncodeInvocationOfList(SignalRMethods::SEND_GAME_MESSAGE,
                                                     fmt::format(R"([301,{{"Message":{}}}])", payload)));
    }

    /// From now on the host plays the match.
    void Host(const MatchMakingResponseDto& offer) {
        const ZQ::Tessaro::SharedSimulation::MatchTerms terms{
            *offer.GameDefinition,
            {*offer.Players, offer.StarterUserId},
            Platform::LoadYaml<DelayDefinitions>(Platform::AssetsFolder() / "server/delays.yaml")};
        _host.emplace(terms, static_cast<IMatchRoom&>(*this), _logger);
        _client.Link.Conditions().AlterTextToServer = [this](std::string& said) { Take(said); };
    }

    void Tick(float seconds) {
        if (_host) _host->Tick(seconds);
    }

    std::vector<std::string> Errors() const { return _logger.Errors; }

private:
    /// The server's pings and completions still pass, or it would close the connection.
    void Filter(std::string& heard) {
        if (!_injected.empty() && heard == _injected.front()) {
            _injected.pop_front();
        } else if (heard.find(_isOffered ? "\"target\":\"Send" : "[301,") != std::string::npos) {
            heard.clear();
        }
    }

    void Take(std::string& said) {
        std::string kept;
        std::string_view records = said;
        while (!records.empty()) {
            const auto end = records.find(Platform::Net::HubRecordSeparator);
            const std::string_view record = records.substr(0, end);
            records.remove_prefix(end == std::string_view::npos ? records.size() : end + 1);
            const auto message = Platform::Net::DecodeHubMessage(record);
            const auto* call = std::get_if<Platform::Net::HubInvocation>(&message);
            if (!call || call->Target != SignalRMethods::SEND_GAME_MESSAGE) {
                kept.append(record).push_back(Platform::Net::HubRecordSeparator);
                continue;
            }
            const auto envelope = call->Argument<std::optional<SocketMessageDto>>(1);
            try {
                _host->Receive(_me, {call->Argument<GameMessageTag>(0), envelope.value_or(SocketMessageDto{}).Message});
            } catch (const std::invalid_argument&) {
                // As the server does, the host ignores a user who has no seat in the match.
            }
        }
        said = std::move(kept);
    }

    void Send(Guid playerId, const ZQ::Tessaro::SharedSimulation::HubMessage& message) override {
        if (playerId != _me) return;
        const SocketMessageDto envelope{.Message = message.Payload, .Tag = message.Tag};
        Inject(Platform::Net::EncodeInvocation(SignalRMethods::SEND_GAME_MESSAGE, message.Tag, envelope));
    }
    void RecordResult(const GameFinishedDto&) override {}
    void SendRewards(Guid) override {}

    void Inject(std::string text) {
        _injected.push_back(text);
        _client.Link.Network.InjectText(text);
    }

    TestClient& _client;
    Guid _me;
    bool _isOffered = false;
    std::deque<std::string> _injected;
    RecordingLogger _logger;
    std::optional<ZQ::Tessaro::SharedSimulation::MatchHost> _host;
};

void OfferToClient(std::string_view text, const MatchMakingResponseDto& offer, bool isRefused) {
    World world;
    TestClient& client = world.AddClient();
    client.Start();
    client.GetService<Game::Tutorial::IGameTutorialService>().CompleteTutorial();
    world.StepUntil([&client] { return client.HasBooted() && client.IsShown("PlayButton"); });

    const Guid me = client.GetService<Game::Network::IUserDataService>().UserId().value();
    OfferedMatch match(client, me);
    world.AfterFrame = [&match, &world] { match.Tick(world.FrameTime.count()); };
    client.Fire(Game::EventNames::OpenMatchmakingScreen, Game::Screens::BoosterChoseEvent{Game::BoosterType::Thunder});
    world.StepFor(SearchTime);
    match.Offer(Replaced(std::string(text), Receiver, me.ToString()));

    if (isRefused) {
        world.StepUntil([&client] { return client.ActiveScreen() == Game::ScreenNames::Home; }, RefusalTime);
        const auto errors = client.TakeErrors();
        if (errors.size() != 1 || errors.front().find("The match's set-up is refused: ") == std::string::npos)
            Fuzz::Fail("A refused match did not log one line that names its field:" + Lines(errors));
    } else {
        // The host seats the client's user, whom the client plays as a human whatever the offer says.
        MatchMakingResponseDto mine = offer;
        for (PlayerModel& player : *mine.Players) {
            if (player.UserId.ToString() != Receiver) continue;
            player.UserId = me;
            player.BotPlayer.reset();
        }
        if (mine.StarterUserId.ToString() == Receiver) mine.StarterUserId = me;
        match.Host(mine);

        MatchPlayer& board = client.Match();
        world.StepUntil([&board] { return board.IsInMatch(); }, RefusalTime);
        world.StepUntil([&board] { return board.CanMove() || board.IsOver(); }, FirstTurnTime);
        if (std::vector<std::string> views = board.MisplacedViews(); !views.empty())
            Fuzz::Fail("The board of an accepted match stands wrong:" + Lines(views));
        if (board.CanMove()) {
            // Once the player may move again, in this turn or a later one, the board shows all that the rules did.
            board.PlayMove();
            world.StepUntil([&board] { return !board.CanMove(); }, FirstTurnTime);
            world.StepUntil([&board] { return board.CanMove() || board.IsOver(); }, FirstTurnTime);
            if (std::vector<std::string> differences = board.Differences(); !board.IsOver() && !differences.empty())
                Fuzz::Fail("After a move the board disagrees with the rules:" + Lines(differences));
        }
        if (const auto errors = match.Errors(); !errors.empty())
            Fuzz::Fail("The host of an accepted match failed:" + Lines(errors));
    }
    if (const auto errors = world.End(); !errors.empty()) Fuzz::Fail("The match logged errors:" + Lines(errors));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::TextOf(data, size);
    const auto offer = ReadOffer(text);
    if (!offer) return 0;

    std::optional<std::string> fault;
    Fuzz::ExpectNoException([&] {
        fault = FindSetUpFault(*offer->GameDefinition, *offer->Players, offer->StarterUserId, ReceiverId, Side);
    });
    Fuzz::ExpectNoException([&] {
        if (!fault) PlayFollower(*offer);
        OfferToClient(text, *offer, fault.has_value());
    });
    return 0;
}
