/*
 * Sets up a match on a client without a server, and lets a test step it and act in it. The fixture
 * itself is the mock data service, so the options that `OpenMatch` stores reach the game when it
 * asks for players and a definition. The match then opens in the full screen or in a bare scene,
 * and the first board is painted if one is given. Moves are messages queued to the rules, so their
 * effect shows only after stepping, for which `Settle` and `AwaitTurn` serve.
 */
#include "tests/support/match/match_fixture.h"

#include "client/app/names/scene_names.h"
#include "client/app/names/screen_names.h"
#include "client/app/screens/register_screens_command.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/match/board_events/board_event_service.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/match/simulation/effect_targets.h"
#include "client/net/boosters/i_booster_definition_service.h"
#include "client/net/connectivity/i_connection_checker_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/core/installation.h"
#include "platform/core/json.h"
#include "platform/core/yaml.h"
#include "shared/board/pieces/piece_list.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/state/board/initial_board_model.h"
#include "shared/state/boosters/booster_use_dto.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/tools/tool_use_dto.h"

namespace Testing {
namespace {

using namespace Game;
using namespace Game::Gameplay;
using Kind = GameplayMessageType;

/// More than a message needs from one queue to the next.
constexpr int QuietFrames = 5;

/// Stands in for a scoreboard, a booster bar or a move counter.
class EffectTarget final : public Component, public IScoreBoardView, public IBoosterBarView, public IMoveCountView {
    // Every getter returns the object that carries this component, so one class can serve each
    // kind of target.
    SceneObject& GetAvailableMoveSlot() const override { return Object(); }
    SceneObject& GetScoreHandleTransform() const override { return Object(); }
    SceneObject& PlayerBoosterPieceIcon() const override { return Object(); }
    SceneObject& RivalBoosterPieceIcon() const override { return Object(); }
};

void AddEffectTarget(Scene& scene, const std::string& tag, Vector2 position) {
    SceneObject& target = scene.CreateObject(tag);
    target.SetTag(tag);
    target.SetWorldPosition(position);
    target.Add<EffectTarget>();
}

PlayerModel MakePlayer(const std::string& id, const std::string& name, BoosterType boosterType, int charge) {
    PlayerModel player;
    player.UserId = Guid::Parse(id);
    player.Name = name;
    player.SelectedTools = {{{.ToolType = ToolType::Hammer, .Quantity = 1}},
                            {{.ToolType = ToolType::Shuffle, .Quantity = 1}}};
    player.SelectedBoosterModel = {{.BoosterType = boosterType}};
    player.SelectedBoosterModel->ActivatingChargeAmount = charge;
    return player;
}

} // namespace

MatchFixture::MatchFixture() : Delays(LoadYaml<DelayDefinitions>(AssetsFolder() / "server/delays.yaml")) {
    // From here on, requests for mock data come to the private overrides at the end of this file.
    Parts.Services.Replace<Mock::IMockDataService>(*this);
    Parts.Services.Replace<Network::ISocketService>(Hub);
    Parts.Services.Replace<INetworkService>(Rest);
    // Only the commands are unbound. The events can still be fired and watched.
    for (const std::string_view leaving : {EventNames::EndGame, EventNames::OpenHomeScreen})
        Parts.Commands.Unbind(leaving);
}

void MatchFixture::OpenMatch(const MatchOptions& options) {
    // Comes first, because the set-up and the mock data overrides read `_options`.
    _options = options;
    SetUpGame();
    if (options.ShowsScreen) {
        OpenScreen();
    } else {
        OpenBoardAlone();
    }
    // Comes last, because painting needs the rules that initializing the driver has created.
    if (options.Board) PaintFirstBoard(*options.Board);
}

void MatchFixture::StartMatch(const MatchOptions& options) {
    // Without this the wait below would step through its whole time limit before it failed.
    if (options.IsOnline) throw std::logic_error("Only a server starts an online match.");

    OpenMatch(options);
    AwaitTurn(options.DoIStart ? MyId : RivalId);
}

void MatchFixture::LeaveMatch() {
    for (const std::string_view scene : {SceneNames::Game, SceneNames::GameUI})
        GetEngine().Scenes().Unload(std::string(scene));
    Step(2);
}

void MatchFixture::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first step, so one that already holds costs no frame,
    // and before the time limit, so one that comes true with the last step still passes. With
    // frames of 0.25 seconds and a limit of 1, five steps are made before it throws.
    for (float waited = 0; !condition(); waited += FrameSeconds) {
        if (waited > seconds) throw std::runtime_error(fmt::format("Still waiting after {} seconds.", seconds));
        Step();
    }
}

void MatchFixture::Settle() {
    // One calm frame is not enough, since a message may be on its way between two queues. Six calm
    // checks in a row are needed, which takes at least five steps, and a busy frame starts the
    // count again.
    int quietFrames = 0;
    StepUntil([&] {
        quietFrames = Player().IsAtRest() ? quietFrames + 1 : 0;
        return quietFrames > QuietFrames;
    });
}

void MatchFixture::AwaitTurn(const std::string& playerId) {
    StepUntil([&] {
        // The rules can open a turn while the board is still showing the last one, so both sides
        // have to be ready. The player's id is compared only once the rules have a current player.
        const bool canMove = Rules().isCurrentPlayer() && IsCurrentPlayer(Rules(), playerId) &&
                             Rules().isTurnStarted() && !Rules().isDisableInteraction();
        return canMove && !Board().isInteractionLock() && Player().IsAtRest();
    });
}

void MatchFixture::Swap(PieceIndex source, PieceIndex destination) {
    SendToRules<Kind::SwitchAttempted>(SwitchAttemptModel{
        .PlayerId = GetCurrentPlayerId(Rules()), .SourceIndex = source, .DestinationIndex = destination});
}

void MatchFixture::PlayMove() {
    // The move is looked up through the player but sent straight to the rules, so no touch is
    // involved.
    const PotentialMoveModel move = Player().FindMove();
    Swap(move.SourceIndex, move.DestinationIndex);
}

void MatchFixture::UseTool(ToolType tool, PieceIndex cell) {
    SendToRules<Kind::ToolUseAttempt>(ToolUseDto{.PlayerId = GetCurrentPlayerId(Rules()),
                                                 .ToolType = tool,
                                                 .PieceIndex = cell,
                                                 .OnUsingState = ToolUsingState::Input});
}

void MatchFixture::UseBooster(PieceIndex cell) {
    const ServerEntity player = Rules().currentPlayerEntity();
    // Writes the bar into the entity at once, while the use itself is queued. An activating charge
    // of 5 sets the bar to 5, so the bar is full by the time the rules read the message.
    player.ReplaceBoosterBar(player.booster().ActivatingChargeAmount);
    SendToRules<Kind::BoosterUseAttempt>(
        BoosterUseDto{player.booster().Type, player.player().PlayerId, cell, BoosterUsingState::Input});
}

MatchPlayer& MatchFixture::Player() {
    // Made on first use and then kept, also for later matches. Its callback steps the fixture, so
    // the world goes on while the player acts.
    if (!_player) _player.emplace(GetEngine(), [this] { Step(); });
    return *_player;
}

GameController& MatchFixture::Driver() {
    // Looked up on each call, because every match loads its own controller. Do not keep the
    // reference beyond `LeaveMatch`.
    return GetEngine().Scenes().GetWithTag("GameController").Get<GameController>();
}

void MatchFixture::SetUpGame() {
    UserInfoModel user;
    user.UserId = Guid::Parse(MyId);
    user.Name = "Alex";
    // Gives the user an economy and a progress with default values, so that neither is absent.
    user.Economy.emplace();
    user.Progress.emplace();
    GetService<Network::IUserDataService>().SetUserInfo(std::move(user));
    GetService<IBoosterDefinitionService>().SetBoostersConfigData(
        Read<std::vector<BoosterModel>>(ReadYamlFile(AssetsFolder() / "server/boosters.yaml").Member("Boosters")));
    GetService<Network::IConnectionCheckerService>();
    if (_options.Mode != GameMode::Tutorial) GetService<Tutorial::IGameTutorialService>().CompleteTutorial();

    auto& setUp = GetService<IGameDefinitionService>();
    setUp.SetDelayDefinitions(Delays);
    // Of the local set-ups only this one lets the rival start. The terms are the fixture's either way.
    setUp.SetNewTutorialGameData("tutorial1001", _options.DoIStart, std::nullopt);
    // Has to follow the local set-up above, because it reads that set-up's definition, players,
    // room and starter back and passes them on as a multiplayer game.
    if (_options.IsOnline) {
        setUp.SetMultiplayerGameData(setUp.GameDefinition(), setUp.Players(), setUp.RoomId(), setUp.StarterUserId(),
                                     {});
    } else if (_options.Mode != GameMode::Tutorial) {
        // Turns the tutorial set-up into an ordinary single game. In tutorial mode neither branch
        // runs, and the set-up stays as it is.
        setUp.SetGameCode("Single");
        setUp.SetGameType(GameType::Normal);
    }
}

void MatchFixture::OpenScreen() {
    // `exchange` returns the old value, so the screens are registered for the first match only,
    // and a second one in the same test finds them in place.
    if (!std::exchange(_areScreensRegistered, true)) RunCommand<Common::RegisterScreensCommand>(Events());

    GetService<ISingleScreenService>().OpenScreen(ScreenNames::Game);
    // The search by tag comes first, because `Driver` needs a controller in the scene, and the
    // scene may take frames to appear.
    StepUntil([this] { return GetEngine().Scenes().FindWithTag("GameController") && Driver().IsInitialized(); }, 1);
}

void MatchFixture::OpenBoardAlone() {
    SceneTree& scenes = GetEngine().Scenes();
    scenes.Load(SceneNames::Game);
    // The scene pointer below is dereferenced without a check, so the scene must be loaded by
    // then.
    StepUntil([&scenes] { return scenes.IsLoaded(SceneNames::Game); }, 1);

    Scene& scene = *scenes.FindScene(SceneNames::Game);
    AddEffectTarget(scene, "PlayerScoreBoard", {2, 15});
    AddEffectTarget(scene, "RivalScoreBoard", {6, 15});
    AddEffectTarget(scene, "PlayerBoosterBarContainer", {0, 11});
    AddEffectTarget(scene, "RivalBoosterBarContainer", {8, 11});
    AddEffectTarget(scene, "PlayerMoveContainer", {2, 12});
    AddEffectTarget(scene, "RivalMoveContainer", {6, 12});
    // Runs after the targets are in the scene, so that they exist once the match begins.
    Driver().Initialize();
}

// The rules have raised their board, but not sent it yet.
void MatchFixture::PaintFirstBoard(const BoardPicture& picture) {
    // Changes the pieces in the rules. The message raised earlier still holds the old ones, so the
    // loop rewrites it; otherwise the board would show other pieces than the rules play with.
    picture.PaintOn(Rules());
    for (const ServerEntity& raised : Rules().GetEntities(ServerMatcher::OutgoingGameplayMessage())) {
        const GameplayMessage& message = raised.outgoingGameplayMessage().Message;
        if (message.Type() != Kind::BoardInitialized) continue;

        InitialBoardModel board = *message.Data<Kind::BoardInitialized>();
        // Only the pieces are replaced. The rest of the message stays as the rules filled it.
        board.Pieces = GetPieceInfosFromGroup(Rules().GetGroup(ServerMatcher::Piece()));
        raised.ReplaceOutgoingGameplayMessage(GameplayMessage::Of<Kind::BoardInitialized>(std::move(board)));
    }
}

PlayerModel MatchFixture::GetMockLocalPlayer(const std::string& name) {
    return MakePlayer(MyId, name, _options.MyBooster, _options.BoosterCharge);
}

// Ignores the name it is given, so the rival is the same in every match.
PlayerModel MatchFixture::GetMockRivalPlayer(const std::string&, bool) {
    PlayerModel rival = MakePlayer(RivalId, "Robin", _options.RivalBooster, _options.BoosterCharge);
    // The presence of this value marks the rival as a bot, so without it the rival waits for the
    // test to act.
    if (_options.IsRivalBot) rival.BotPlayer.emplace();
    return rival;
}

GameDefinitionModel MatchFixture::GetSinglePlayerGameDefinition(GameMode gameMode) {
    return {.RandomSeed = _options.Seed,
            .RoundCount = _options.RoundCount,
            .MoveCount = _options.MoveCount,
            .RoundTime = _options.RoundTime,
            .BoardWidth = _options.BoardSide,
            .BoardHeight = _options.BoardSide,
            .GameMode = gameMode};
}

GameDefinitionModel MatchFixture::GetTutorialGameDefinition(std::optional<std::string>) {
    // Takes the mode from the options and ignores the rule, so a classic match that goes through
    // the tutorial set-up still gets its classic definition.
    return GetSinglePlayerGameDefinition(_options.Mode);
}

} // namespace Testing
