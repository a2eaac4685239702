/*
 * Brings test clients into a match, lets them play and takes them out again. Clients advance when
 * the world steps, so each stage triggers something and then steps until its effect shows. Online,
 * listeners turn the hub's success event into an open game screen. They act during those steps,
 * which is why they are set up first and kept until the wait is over.
 */
#include "tests/support/world/matches.h"

#include <algorithm>

#include "client/app/names/event_names.h"
#include "client/app/names/screen_names.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/socket/i_socket_service.h"
#include "client/net/socket/socket_events.h"
#include "platform/engine/device/visual_random.h"
#include "platform/engine/scene/scene_tree.h"

namespace Testing {

using namespace Game;
using Gameplay::IGameDefinitionService;
using Network::ISocketService;

namespace {

constexpr Seconds LongestGame = 20min;

// Raises the stock to at least one and never lowers it: 0 becomes 1, and 5 stays 5. The booster is
// not added twice.
void ProvideBooster(LocalServer::Account& account, BoosterType type) {
    if (std::ranges::count(account.Boosters, type, &UserBoosterModel::BoosterType) == 0)
        account.Boosters.push_back({.BoosterType = type});

    int& quantity = account.StockOf(type).Quantity;
    quantity = std::max(quantity, 1);
}

void OpenGameScreen(TestClient& client) {
    client.GetService<ISingleScreenService>().OpenScreen(ScreenNames::Game);
}

void JoinMatch(TestClient& client, const Network::MatchMakingSuccessEvent& event) {
    const auto match = event.GetInnerMessage<MatchMakingResponseDto>().value();
    client.GetService<IGameDefinitionService>().SetMultiplayerGameData(
        match.GameDefinition.value(), match.Players.value(), match.RoomId, match.StarterUserId, {});
    OpenGameScreen(client);
}

void StepUntilStarted(World& world, TestClient& client) {
    MatchPlayer& player = client.Match();
    // The board is read just when the player's match is not over, as the first test guards the
    // second.
    world.StepUntil([&player] { return !player.IsOver() && player.Board().isGameStart(); });
}

/// Listens in each client for as long as the list is kept.
std::vector<std::unique_ptr<EventLayer>> ListenIn(const Clients& clients, std::string_view eventName, auto handler) {
    std::vector<std::unique_ptr<EventLayer>> layers;
    for (TestClient* client : clients) {
        // The layers are kept by pointer, so they stay in place while the list grows. Dropping the
        // list ends the subscriptions.
        layers.push_back(std::make_unique<EventLayer>(client->GetEngine()));
        layers.back()->Subscribe(eventName, [client, handler](const Payload& event) { handler(*client, event); });
    }
    return layers;
}

} // namespace

void StartSinglePlayerMatch(World& world, TestClient& client, GameMode mode, std::uint32_t seed) {
    // The seed is set before the game data is made, so that draws from this source follow it from
    // the start.
    client.GetEngine().Random() = VisualRandom(seed);
    client.GetService<IGameDefinitionService>().SetNewSinglePlayerGameData(mode);
    OpenGameScreen(client);
    StepUntilStarted(world, client);
}

void StartOnlineMatch(World& world, const Clients& clients, MatchMakingRequestDto request) {
    const auto listeners =
        ListenIn(clients, EventNames::SocketMatchMakingSuccess, [](TestClient& client, const Payload& event) {
            JoinMatch(client, event.As<Network::MatchMakingSuccessEvent>());
        });

    for (TestClient* client : clients) {
        world.EditAccount(*client,
                          [&request](LocalServer::Account& account) { ProvideBooster(account, request.Booster); });
        auto& socket = client->GetService<ISocketService>();
        // A client that is already connected, as after an earlier match, keeps its connection.
        if (!socket.IsReady()) client->Fire(EventNames::SocketConnect);
        world.StepUntil([&socket] { return socket.IsReady(); });
        // Clients ask in the order of the list, each after its own socket is ready.
        socket.FindMatch(request);
    }
    // While one client is waited for, the world steps on, so an earlier one's game may already be
    // running.
    for (TestClient* client : clients) StepUntilStarted(world, *client);
}

void SwipeWhenAble(TestClient& client) {
    if (client.Match().CanMove()) client.Match().PlayMove();
}

void PlayToEnd(World& world, const Clients& clients, const Tactic& tactic) {
    // Declared before the listeners, which refer to it and so must go first.
    Clients playing = clients;
    const auto listeners = ListenIn(clients, EventNames::EndGame,
                                    [&playing](TestClient& client, const Payload&) { std::erase(playing, &client); });

    world.StepUntil(
        [&] {
            // Walks the full list, since a tactic may end a game and thereby erase from the other
            // one.
            for (TestClient* client : clients) {
                if (!client->Match().IsOver()) tactic(*client);
            }
            // The event decides the end, not the player's state, so a client whose match is over
            // is still waited for until it fires.
            return playing.empty();
        },
        LongestGame);
}

void LeaveMatch(World& world, TestClient& client) {
    // The service takes each name only once, and does not tell which it has.
    const std::string name = "Nowhere " + Guid::NewGuid().ToString();
    auto& screens = client.GetService<ISingleScreenService>();
    screens.RegisterScreen({.Name = name});
    screens.OpenScreen(name);
    // Waits for both the scenes and the match to be gone, so that a next match does not meet the
    // remains of this one.
    world.StepUntil([&client] { return client.GetEngine().Scenes().Loaded().empty() && !client.Match().IsInMatch(); });
}

} // namespace Testing
