/*
 * Runs one match from set-up to tear-down. In each frame the rules step first, their messages go
 * to the board and then to the rules router, the board executes, and at most one board message
 * returns to the rules, which can take it in the next frame at the earliest. The queues inside
 * Match are the shared state through which hub, rules and board reach each other. Initialize must
 * come first; an online match then waits for the hub's start event, which calls StartGame through
 * the hub router.
 */
#include "client/match/driver/game_controller.h"

#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "client/app/overlays/floating_text_event.h"
#include "client/match/debug/state_comparison.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/match/driver/hub_router.h"
#include "client/match/driver/rules_router.h"
#include "client/match/messages/message_pacing.h"
#include "client/match/session/i_game_session_service.h"
#include "client/match/simulation/visual_controller.h"
#include "client/net/connectivity/i_connection_checker_service.h"
#include "client/net/simulation_log/server_logger.h"
#include "client/net/socket/i_socket_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/core/clock.h"
#include "platform/core/truth_text.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/pool/object_pool.h"
#include "shared/board/simulation/gameplay_controller.h"
#include "shared/state/random/random_service.h"

namespace Game::Gameplay {
namespace {

/// By then the server has given the match to the rival.
constexpr auto LongAbsence = 30s;

} // namespace

/// All that lasts for one match.
struct GameController::Match {
    // The queues, logger and random source are declared before the routers, the board and the
    // rules that are given them, since members are built in that order and destroyed in reverse.
    // The callbacks hold the driver by reference, so it must outlive the match, as it does by
    // owning it.
    Match(GameController& driver, const IGameDefinitionService& setUp, const PlayersData& players,
          const DelayDefinitions& delays)
        : Logger(driver.GetEngine()),
          Random(setUp.GameDefinition().RandomSeed),
          FromHub(driver.GetEngine(), Queues, [&driver] { driver.StartGame(); }),
          FromRules(driver.GetEngine(), Queues, [&driver] { driver.Reconnect(); }),
          Board(driver, setUp, Queues.VisualIncoming, Queues.VisualOutgoing, delays,
                [&driver] { return driver.HasSuspended(); }),
          Rules(setUp.GameDefinition(), Logger, players, Random, delays,
                &driver.GetService<Tutorial::IGameTutorialService>(), Queues.GameplayIncoming, Queues.GameplayOutgoing,
                setUp.IsSinglePlayerGame()) {
        Logger.SetLogLevel(Server::ServerLogger::Level::Info);
    }

    void Initialize() {
        Board.Initialize();
        Rules.Initialize();
        // Set last, so that StepRules leaves the rules alone if either initialization throws.
        AreRulesRunning = true;
    }

    void Step(float deltaTime) {
        StepRules(deltaTime);
        ProcessOutgoingGameplayMessage();
        Board.Execute();
        ProcessOutgoingVisualMessage();
    }

    /// Rules that throw have queued the game's end. They are not stepped again, so that it gets its turn.
    void StepRules(float deltaTime) {
        // The flag is lowered before the call and raised only after a normal return, so an
        // exception leaves it lowered. Later frames then skip the rules but still run the board.
        if (!std::exchange(AreRulesRunning, false)) return;

        Rules.Execute(deltaTime);
        AreRulesRunning = true;
    }

    /// The board gets each message first, so that a listener that throws cannot keep it from there.
    void ProcessOutgoingGameplayMessage() {
        TakeMessagesOfFrame(Queues.GameplayOutgoing, [this](const GameplayMessage& message) {
            Queues.VisualIncoming.QueueMessage(message);
            FromRules.Route(message);
        });
    }

    void ProcessOutgoingVisualMessage() {
        // Takes one message per frame: if three are waiting, the last leaves two frames after the
        // first.
        if (auto message = Queues.VisualOutgoing.TakeMessage()) Queues.GameplayIncoming.QueueMessage(*message);
    }

    MatchQueues Queues;
    Server::ServerLogger Logger;
    RandomService Random;
    HubRouter FromHub;
    RulesRouter FromRules;
    VisualController Board;
    GameplayController Rules;
    bool AreRulesRunning = false;
};

// Defined here, where Match is complete, because the unique_ptr in the header cannot destroy an
// incomplete type.
GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::Initialize() {
    if (_match) throw std::logic_error("A GameController drives only one match.");

    const auto& setUp = GetService<IGameDefinitionService>();
    if (!setUp.DelayDefinitions()) throw std::logic_error("A match cannot be played without the server's delays.");

    // The session and the rules are given the same value, so both begin with the same players and
    // starter.
    const PlayersData players{setUp.Players(), setUp.StarterUserId()};
    GetService<IGameSessionService>().StartNewGame(setUp.GameDefinition().RandomSeed, players);
    _match = std::make_unique<Match>(*this, setUp, players, *setUp.DelayDefinitions());
    _match->Initialize();

    if (IsSinglePlayerGame()) {
        StartGame();
    } else {
        GetService<Network::ISocketService>().SendReadyMessage();
    }
}

void GameController::StartGame() {
    MatchQueues& queues = GetMatch().Queues;
    // The two sides get different messages: the rules are told to start, the board that the game
    // has started. Both are only queued here and take effect when the match is stepped.
    queues.GameplayIncoming.QueueMessage(GameplayMessage::Of<GameplayMessageType::StartGame>());
    queues.VisualIncoming.QueueMessage(GameplayMessage::Of<GameplayMessageType::GameStarted>());
}

void GameController::Reconnect() {
    Fire(EventNames::GameReconnectInitiated);
    if (!IsSinglePlayerGame()) RequestSnapshotFromServer();
}

const SimulationServices& GameController::Rules() const {
    return GetMatch().Rules.Services();
}

const VisualServices& GameController::Board() const {
    return GetMatch().Board.Services();
}

void GameController::OnFrame() {
    Engine& engine = GetEngine();
    // The debug check comes first, so that otherwise the key is not even looked at.
    if (engine.IsDebug() && engine.Use<Input>().WasPressed(Key::Space)) LogStateComparison(engine.Log());
    if (_match) _match->Step(engine.Time().Delta());
}

void GameController::OnFocus(bool hasFocus) {
    // A single-player match has no server that could give it away, so absence does not count
    // there.
    if (!_match || IsSinglePlayerGame()) return;

    LogInfo(fmt::format("Application focus changed {}", Platform::TruthText(hasFocus)));
    GetService<Analytics::IAnalyticsService>().SendSpecialEvent(Analytics::AnalyticsConstants::UserFocusStatusChanged,
                                                                Platform::TruthText(hasFocus), {}, {},
                                                                Analytics::ParentTable::GAMEEVENT);

    const DateTime now = GetEngine().Get<IClock>().UtcNow();
    // Only the return is judged. Focus lost at 12:00:00 and regained at 12:00:29 changes nothing;
    // regained at 12:00:30, exactly the limit, it leads to the home screen.
    if (!hasFocus) {
        _focusLostAt = now;
    } else if (_focusLostAt + LongAbsence <= now) {
        LeaveAfterLongAbsence();
    }
}

void GameController::OnPause(bool isPaused) {
    if (!_match) return;

    LogInfo(fmt::format("Application pause changed {}", Platform::TruthText(isPaused)));
    if (!isPaused) Reconnect();
}

// The contexts go last, since a view may still look at its entity on the way back to its pool.
void GameController::OnDestroy() {
    if (_match) {
        _match->Rules.TearDown();
        _match->Board.TearDown();
    }
    // Runs even if no match was ever built.
    DespawnAll(GetEngine());
    _match.reset();
}

GameController::Match& GameController::GetMatch() const {
    // This const method can hand out a mutable match because unique_ptr does not pass its
    // constness on to the object it points to.
    if (!_match) throw std::logic_error("The GameController has no match.");
    return *_match;
}

bool GameController::IsSinglePlayerGame() const {
    return GetService<IGameDefinitionService>().IsSinglePlayerGame();
}

void GameController::RequestSnapshotFromServer() {
    auto& socket = GetService<Network::ISocketService>();
    const bool hasInternet = GetService<Network::IConnectionCheckerService>().IsConnected();
    if (!socket.IsReady() || !hasInternet) {
        LogInfo(fmt::format("[CRITICAL] Snapshot requested while connection is not ready! Socket : {} Internet :{}",
                            Platform::TruthText(socket.IsReady()), Platform::TruthText(hasInternet)));
        return;
    }

    // Raised only once the connection checks have passed, since the board reads it through
    // HasSuspended. A request that was turned down above leaves it as it was. Once raised, it
    // stays so for the rest of the match.
    _hasSuspended = true;
    LogInfo("Requesting snapshot from server.");
    socket.SendGameMessage(GameMessageTag::SnapshotRequest, {});
}

void GameController::LeaveAfterLongAbsence() {
    const std::string reason = GetService<Localization::ILocalizationService>().GetWord("AwayTooLong");
    Fire(EventNames::ShowFloatingText, Common::FloatingTextEvent{reason});
    Fire(EventNames::OpenHomeScreen);
}

} // namespace Game::Gameplay
