/*
 * Writes the server's models over the match's entities and fires the events that the match screen
 * redraws from. The sync systems make a short-lived overwriter for each incoming message, and the
 * whole-snapshot path uses one for the turn, the time, the players and the board in that order.
 * Turn and player data go onto entities that must already exist, found by player id, while the
 * board is cleared and built again. It keeps no state of its own, only references to the services,
 * the context and the client layer.
 */
#include "client/board_view/sync/state_overwriter.h"

#include "client/app/names/event_names.h"
#include "client/board_view/boosters/booster_events.h"
#include "client/board_view/pieces/piece_extensions.h"
#include "client/board_view/saturation/board_saturation.h"
#include "client/board_view/sync/sync_events.h"
#include "client/board_view/views/scene_view_service.h"
#include "client/match/turns/turn_events.h"
#include "client/net/user/i_user_data_service.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Gameplay {

void StateOverwriter::SyncTime(float remainingTime) const {
    // Without a round entity the time is dropped, so in a whole snapshot the round has to be
    // written first.
    if (const GameEntity round = _context.roundEntity()) round.ReplaceRemainingTime(remainingTime);
}

void StateOverwriter::SyncTurn(const TurnSyncModel& turn) const {
    // The old flag is cleared before the new one is set, because both may be the same player: in
    // the other order a turn that stays with player A would end with nobody.
    if (const GameEntity previous = _context.currentTurnEntity()) previous.isCurrentTurn(false);
    const GameEntity player = _context.GetEntityWithPlayer(turn.CurrentPlayerId);
    // The return also leaves the round, the interaction lock and the saturation as they were, and
    // no TurnSynced event goes out.
    if (!player) return _client.LogError("Can't find player for new turn id: " + turn.CurrentPlayerId);

    const bool isMyPlayer = player.isMyPlayer();
    player.isCurrentTurn(true);
    player.isSynced(true);
    _context.ReplaceVisualCurrentTurn(isMyPlayer);
    _context.ReplaceRound(turn.CurrentRound);
    _context.isInteractionLock(false);
    const float saturation = TurnSaturation(_services.Engine, isMyPlayer);
    for (const GameEntity& piece : _context.GetEntities(GameMatcher::Piece())) piece.ReplaceSaturation(saturation);

    _client.Fire(EventNames::TurnSynced,
                 TurnSyncedEvent{turn.CurrentRound, isMyPlayer, turn.IsTurnStarted, turn.IsTurnFinished});
    _client.LogInfo(fmt::format("Round synced to: {} -- current player: {} --- my player: {}", turn.CurrentRound,
                                turn.CurrentPlayerId, isMyPlayer ? "True" : "False"));
}

void StateOverwriter::SyncPlayers(const std::vector<PlayerModel>& players) const {
    for (const PlayerModel& model : players) {
        if (const GameEntity player = _context.GetEntityWithPlayer(model.UserId.ToString())) {
            SyncPlayer(player, model);
        } else {
            _client.LogError("Could not find player with id " + model.UserId.ToString());
        }
    }
    _client.LogInfo("Players synced.");
}

void StateOverwriter::SyncPlayer(const GameEntity& player, const PlayerModel& model) const {
    const std::string id = player.player().PlayerId;
    // A player without a selected booster counts as one with a charge of 0, so both the bar and
    // the event still get a value.
    const int charge = model.SelectedBoosterModel ? model.SelectedBoosterModel->CurrentCharge : 0;
    player.ReplaceRemainingMoveCount(model.RemainingMove);
    player.ReplaceTotalScore(model.Score);
    // Set before the events below, since the score and move events read this flag to say whose
    // numbers they carry. It is only ever turned on here, never off.
    if (model.UserId == _client.GetService<Network::IUserDataService>().UserId()) player.isMyPlayer(true);
    player.ReplaceBoosterBar(charge);

    // With no selected tools the event still goes out with an empty list.
    _client.Fire(EventNames::SyncTools,
                 ToolsSyncEvent{id, model.SelectedTools.value_or(std::vector<PlayerToolModel>())});
    _client.Fire(EventNames::SyncBooster, BoosterCountChangedEvent{id, charge});
    _client.Fire(EventNames::SyncScore, ScoreSyncEvent{player.isMyPlayer(), model.Score});
    _client.Fire(EventNames::SyncMoveCount, MoveCountSyncEvent{player.isMyPlayer(), model.RemainingMove});
}

void StateOverwriter::SyncBoard(const BoardStateModel& board) const {
    SceneObject& pieceContainer = *_services.Scene.PieceContainer;
    // The container also holds the views that are still fading after their entities have gone.
    for (IViewController* view : pieceContainer.FindAllInChildren<IViewController>()) view->Disappear();
    for (const GameEntity& piece : _context.GetEntities(GameMatcher::Piece())) piece.Destroy();

    // The old pieces are gone by now, so a board without a piece list ends up empty.
    if (!board.Pieces) return;
    for (const std::optional<PieceInfoModel>& model : *board.Pieces) {
        // An entry without a model makes no piece.
        if (!model) continue;
        // This step's views have been loaded already, and the board must not be seen empty until the next.
        const GameEntity piece = PieceExtensions::GetNewPiece(_context, *model, pieceContainer);
        SceneViewService::LoadAsset(_client.GetOwner(), _services.Contexts, piece, _services.Scene.PoolMediator);
    }
}

} // namespace Game::Gameplay
