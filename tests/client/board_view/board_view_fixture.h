/*
 * Gives board view tests a running match and short ways to look at it: by cell, by piece or by the
 * view that draws a piece. Start comes first, since the other helpers read the match it creates.
 * After a move, a test waits either until everything has come to rest or only until the oldest
 * event has been played, and then compares the views with the rules.
 */
#pragma once

#include <gmock/gmock.h>

#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/pieces/piece_controller.h"
#include "client/match/board_events/board_event_service.h"
#include "shared/flow/snapshots/snapshot_extensions.h"
#include "shared/state/snapshot/snapshot_model.h"
#include "tests/support/match/match_fixture.h"
#include "tests/support/match/view_faults.h"

namespace Game::Gameplay {

/// A match in which nobody moves unless the test says so, with a look at its pieces' views.
class BoardViewFixture : public Testing::MatchFixture {
protected:
    using Kind = GameplayMessageType;

    void Start(Testing::MatchOptions options = {}) {
        // Overrides whatever the caller passed, so the rival makes no moves of its own.
        options.IsRivalBot = false;
        StartMatch(options);
        AwaitStillBoard();
    }

    void AwaitStillBoard() {
        Settle();
        // Views at rest are not enough: an event still in the queue could set them moving again,
        // so both conditions must hold in the same step.
        StepUntil([this] { return Testing::AreViewsStill(Driver()) && BoardEvents().IsEventQueueEmpty(); }, 10);
    }

    /// Steps until the oldest board event has been played, and its moves have begun.
    void AwaitPlayed() {
        StepUntil([this] { return Board().currentBoardEventEntity().isActive(); }, 5);
        Step();
    }

    GameEntity PieceAt(PieceIndex cell) { return Board().GetEntityWithPieceIndex(cell); }
    int IdAt(PieceIndex cell) { return PieceAt(cell).pieceId().Value; }
    // Derived from the cell alone, while PlaceOf reads where the view is now. During a move the
    // two can differ.
    Vector2 MiddleOf(PieceIndex cell) { return PositionHelper::GetPositionForPieceIndex(GetEngine(), cell); }
    std::vector<std::string> ViewFaults() { return Testing::FindViewFaults(Driver()); }

    static SceneObject& ViewOf(const GameEntity& entity) { return entity.view().Instance->GetSceneObject(); }
    static Vector2 PlaceOf(const GameEntity& entity) { return ViewOf(entity).WorldPosition(); }
    // Works only for entities whose view carries a PieceController, unlike ViewOf and PlaceOf,
    // which need just a view.
    static SpriteRenderer& SpriteOf(const GameEntity& piece) {
        return ViewOf(piece).Get<PieceController>().GetSpriteRenderer();
    }
    static std::string ArtOf(const GameEntity& piece) { return std::string(SpriteOf(piece).GetSprite().Name()); }
    static bool Plays(const GameEntity& piece, std::string_view clip) {
        // The animator sits on the child named Body and not on the view's root object.
        return ViewOf(piece).Child("Body").Get<Animator>().IsPlaying(clip);
    }

    SnapshotModel SnapshotOfRules() {
        // Taken from the rules' side of the match and not from the board that is drawn. It throws
        // if no snapshot can be made.
        return GetSnapshotModel(Rules(), Driver().Rules().Random, true, Driver().Rules().Logger).value();
    }
};

} // namespace Game::Gameplay
