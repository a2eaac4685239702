/*
 * Owns what one match needs and drives its systems through initialize, ticks and teardown. The
 * constructor builds the state first, then the services that point into it, and last the systems
 * that work with those services. Initialize and Execute pass a failure on to the host after
 * logging it and queuing the end of the game.
 */
#include "shared/board/simulation/gameplay_controller.h"

#include <exception>

#include "shared/board/matches/match_checker_service.h"
#include "shared/board/patterns/piece_pattern_service.h"
#include "shared/board/pieces/piece_creation_service.h"
#include "shared/board/simulation/mode_systems.h"
#include "shared/board/simulation/playable_game.h"
#include "shared/board/special_pieces/special_piece_service.h"
#include "shared/flow/move_finder/move_finder_service.h"
#include "shared/state/context/contexts.h"
#include "shared/state/context/debug_context.h"
#include "shared/state/game/delay_definitions.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/game/game_result_model.h"
#include "shared/state/messages/gameplay_message_queue.h"
#include "shared/state/player/players_data.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

// The failure must not be null. Rethrowing it is the way to get at its type and text, and an
// exception not derived from std::exception gets a fixed text.
std::string TextOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An exception of unknown type.";
    }
}

/// Null unless the failure wraps another.
std::exception_ptr CauseOf(const std::exception_ptr& failure) {
    try {
        // An exception thrown with std::throw_with_nested also derives from std::nested_exception,
        // which is what the first handler catches.
        std::rethrow_exception(failure);
    } catch (const std::nested_exception& wrapper) {
        return wrapper.nested_ptr();
    } catch (...) {
        return nullptr;
    }
}

} // namespace

/// What a match owns, apart from its systems.
struct GameplayController::MatchState {
    GameDefinitionModel GameDefinition;
    PlayersData Players;
    DelayDefinitions Delays;
    IRandomService& Random;

    // The members from here on are not given by the constructor and take their defaults in the
    // order of declaration. That order matters: the colours are read from GameDefinition, and
    // SpecialPieces needs Entities, Random and Patterns to exist.
    std::vector<PieceColor> ExcludedColors = GetExcludedColors(GameDefinition);
    // Held by a shared pointer because the debug context is handed the same one.
    std::shared_ptr<Contexts> Entities = std::make_shared<Contexts>();
    PieceCreationService PieceCreation;
    PiecePatternService Patterns;
    MatchCheckerService MatchChecker{Patterns};
    MoveFinderService MoveFinder;
    SpecialPieceService SpecialPieces{Entities->server, Random, Patterns};
};

// The initializer of _services reads *_state, so _state has to be declared, and thereby built,
// before it.
GameplayController::GameplayController(const GameDefinitionModel& gameDefinition, IServerLogger& logger,
                                       const PlayersData& playerDataStore, IRandomService& randomService,
                                       const DelayDefinitions& delayDefinitions, ITutorialService* tutorialService,
                                       IGameplayMessageQueue& incoming, IGameplayMessageQueue& outgoing, bool isServer,
                                       std::optional<AutoSnapshotConfig> snapshotConfig)
    : _state(new MatchState{gameDefinition, playerDataStore, delayDefinitions, randomService}),
      _services{
          .Context = _state->Entities->server,
          .Controller = *this,
          .GameDefinition = _state->GameDefinition,
          .Players = _state->Players,
          .Delays = _state->Delays,
          .ExcludedColors = _state->ExcludedColors,
          .IsServer = isServer,
          .SnapshotConfig = snapshotConfig,
          .Incoming = incoming,
          .Outgoing = outgoing,
          .Logger = logger,
          .Random = randomService,
          .Tutorial = tutorialService,
          .PieceCreation = _state->PieceCreation,
          .MatchChecker = _state->MatchChecker,
          .MoveFinder = _state->MoveFinder,
          .SpecialPieces = _state->SpecialPieces,
      } {
    // Checked before any system is built. An exception from here leaves the constructor directly,
    // without the log entries and the GameFinished message of a later failure.
    RequirePlayableGame(_services);
    _systems = std::make_unique<ModeSystems>(_services);
    // Comes last, so a constructor that throws earlier has not handed its entities to the debug
    // context.
    if (gameDefinition.GameMode != GameMode::Tutorial) DebugContext::SetGameplayContexts(_state->Entities);
}

// Defined here because the unique pointers need the complete MatchState and ModeSystems to delete
// them.
GameplayController::~GameplayController() = default;

void GameplayController::SetOnFlagFinishedLoopDelegate(std::function<void()> callback) {
    _onFinishedLoop = std::move(callback);
}

void GameplayController::Initialize() {
    try {
        _services.Logger.Trace("Server systems initialize starting");
        _currentTime = 0;
        _systems->Initialize();
        _services.Logger.Trace("Server systems initialized");
    } catch (...) {
        ReportFailure("Server initialize exception:");
        // Rethrows the same exception object, so the host can still catch it by its own type.
        throw;
    }
}

void GameplayController::Execute(float deltaTime) {
    try {
        _deltaTime = deltaTime;
        // The clock moves before the systems run, so they see the step included: with steps of 0.5
        // the first tick runs at 0.5 and the second at 1.0.
        _currentTime += deltaTime;
        _systems->Execute();
    } catch (...) {
        ReportFailure("Server execute exception:");
        throw;
    }
}

// Has no handler of its own: an exception from a system goes to the host unreported, and the calls
// after it do not run.
void GameplayController::TearDown() {
    _services.Logger.Trace("Server systems teardown starting");
    _systems->Deactivate();
    _systems->TearDown();
    _systems->Cleanup();
}

void GameplayController::ReportFailure(std::string_view heading) {
    // Non-null only while a handler is active, which is why this is called from inside the catch
    // blocks.
    const std::exception_ptr failure = std::current_exception();
    _services.Logger.LogError(heading);
    _services.Logger.LogError(TextOf(failure));
    // Goes one level deep: the cause of a cause is not logged.
    if (const std::exception_ptr cause = CauseOf(failure)) _services.Logger.LogError(TextOf(cause));

    // Straight onto the queue: there may be no next tick to send it.
    _services.Outgoing.QueueMessage(GameplayMessage::Of<GameplayMessageType::GameFinished>(
        GameResultModel{.ResultType = GameResultType::ServerError}));
}

} // namespace ZQ::Tessaro::SharedSimulation
