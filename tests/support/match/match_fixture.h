#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/app/names/event_names.h"
#include "client/game_state/contexts.h"
#include "client/match/definition/i_mock_data_service.h"
#include "client/match/driver/game_controller.h"
#include "client/match/simulation/visual_services.h"
#include "shared/board/simulation/simulation_services.h"
#include "shared/state/context/server_context.h"
#include "shared/state/game/delay_definitions.h"
#include "shared/state/messages/gameplay_message_queue.h"
#include "tests/support/client/client_fixture.h"
#include "tests/support/match/recording_server.h"
#include "tests/support/play/match_player.h"
#include "tests/support/simulation/board_picture.h"

namespace Testing {

/// The terms of a test's match.
struct MatchOptions {
    Game::GameMode Mode = Game::GameMode::Classic;
    int Seed = 1;
    Game::BoosterType MyBooster = Game::BoosterType::Thunder;
    Game::BoosterType RivalBooster = Game::BoosterType::Thunder;
    int BoosterCharge = 5;
    int RoundCount = 3;
    int MoveCount = 2;
    int RoundTime = 30;
    int BoardSide = 7;
    bool DoIStart = true;
    /// Otherwise the rival does only what the test makes it do.
    bool IsRivalBot = true;
    /// The first board, in place of the seed's. One that offers no move is shuffled.
    std::optional<BoardPicture> Board;
    /// The client follows a server, and the test plays that server through `Hub` and the socket events.
    bool IsOnline = false;
    /// Opens the whole "Game" screen. Otherwise the board stands alone, and its effects fly to empty objects.
    bool ShowsScreen = false;
};

/// A signed-in client that plays a match in the real scenes, with the server's delays and boosters, but no server.
/// The events that would leave the match open no screen: watch them.
class MatchFixture : public ClientFixture, private Game::Mock::IMockDataService {
public:
    static inline const std::string MyId = "11111111-1111-1111-1111-111111111111";
    static inline const std::string RivalId = "00000000-0000-0000-0000-000000000000";

    MatchFixture();

    /// Stops right after `GameController::Initialize`, before the first step.
    void OpenMatch(const MatchOptions& options = {});
    /// The same, and then plays until the first turn is open.
    void StartMatch(const MatchOptions& options = {});
    /// Unloads the match's scenes. Another match can follow.
    void LeaveMatch();

    /// Steps until the condition holds. Throws when it has not after that much of the game's time.
    void StepUntil(const std::function<bool()>& condition, float seconds = 120);
    /// Steps until the rules are at rest and the board has played all of it.
    void Settle();
    /// Steps until that player can move, on a board that has played everything.
    void AwaitTurn(const std::string& playerId);

    // These act for whoever has the turn, straight on the rules, and step nothing.
    void Swap(Game::PieceIndex source, Game::PieceIndex destination);
    /// A swap that makes a match.
    void PlayMove();
    void UseTool(Game::ToolType tool, Game::PieceIndex cell = {});
    /// Fills the bar in the rules first.
    void UseBooster(Game::PieceIndex cell = {});

    template <Game::Gameplay::GameplayMessageType Kind>
    void SendToRules(Game::Gameplay::PayloadOf<Kind> payload = {}) {
        Driver().Rules().Incoming.QueueMessage(Game::Gameplay::GameplayMessage::Of<Kind>(std::move(payload)));
    }

    /// As if the rules had sent it: it passes the driver, and reaches the board.
    template <Game::Gameplay::GameplayMessageType Kind>
    void SendFromRules(Game::Gameplay::PayloadOf<Kind> payload = {}) {
        Driver().Rules().Outgoing.QueueMessage(Game::Gameplay::GameplayMessage::Of<Kind>(std::move(payload)));
    }

    /// The local player's fingers.
    MatchPlayer& Player();

    Game::Gameplay::GameController& Driver();
    Game::Gameplay::ServerContext& Rules() { return Driver().Rules().Context; }
    Game::Gameplay::GameContext& Board() { return Driver().Board().Contexts.game; }
    Game::Gameplay::BoardEventService& BoardEvents() { return Driver().Board().BoardEvents; }

    /// Where the board's entities differ from the rules'. Empty when they agree.
    std::vector<std::string> Differences() { return Player().Differences(); }

    /// The server's, unless the test changes them before its match.
    Game::DelayDefinitions Delays;
    RecordingHub Hub;
    RecordingRest Rest;

private:
    void SetUpGame();
    void OpenScreen();
    void OpenBoardAlone();
    void PaintFirstBoard(const BoardPicture& picture);

    Game::PlayerModel GetMockLocalPlayer(const std::string& name) override;
    Game::PlayerModel GetMockRivalPlayer(const std::string& name, bool useLastGivenName) override;
    Game::GameDefinitionModel GetSinglePlayerGameDefinition(Game::GameMode gameMode) override;
    Game::GameDefinitionModel GetTutorialGameDefinition(std::optional<std::string> rule) override;

    MatchOptions _options;
    std::optional<MatchPlayer> _player;
    bool _areScreensRegistered = false;
};

} // namespace Testing
