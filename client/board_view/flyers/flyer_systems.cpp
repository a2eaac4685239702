/*
 * Turns destroyed pieces and granted extra moves into things that fly to the edge of the play.
 * `PieceFlyerSystem` chooses the side by the piece's destroyer and fills in what its flyers share.
 * The systems built on it supply the trigger, the delay and the two possible targets, and chain on
 * a component with the start and the colour. The extra move comes from match events instead, and
 * goes through a request of `VfxExtensions`.
 */
#include "client/board_view/flyers/flyer_systems.h"

#include "client/board_view/effects/vfx_extensions.h"
#include "client/board_view/matches/match_event_system.h"
#include "client/board_view/matches/match_extensions.h"
#include "client/board_view/pieces/dispose_delays.h"
#include "client/board_view/pieces/piece_extensions.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"

namespace Game::Gameplay {
namespace {

/// The base of a system that sends something from destroyed pieces to their destroyer's side of the screen.
class PieceFlyerSystem : public ReactiveSystem {
public:
    using ReactiveSystem::ReactiveSystem;

protected:
    // A piece without a destroyer sends nothing, since there would be no side to choose.
    // `DisposePosition` is needed because the systems below take the flyer's start from it.
    bool Filter(GameEntity piece) override {
        return piece.hasPiece() && piece.hasDisposePosition() && piece.hasDestroyedByPlayer();
    }

    // The flyer gets no `Position` here. Its start travels in the component that the caller adds
    // to the returned entity.
    GameEntity CreateFlyer(const GameEntity& piece, PoolTypes poolType, float delay,
                           const Handle<SceneObject>& playerTarget, const Handle<SceneObject>& rivalTarget) const {
        const std::string destroyer = piece.destroyedByPlayer().Value;
        const bool isMine = Context().GetEntityWithPlayer(destroyer).isMyPlayer();
        // Read once, when the flyer is created, so this value does not follow a target that moves
        // later.
        const Vector2 target = (isMine ? playerTarget : rivalTarget)->WorldPosition();

        const GameEntity flyer = Context().CreateEntity();
        flyer.AddPoolType(poolType);
        flyer.AddParent(Services().Scene.VfxContainer);
        flyer.AddDelay(delay);
        flyer.AddDestinationPosition(Vector3{target.X, target.Y});
        // The flyer's view looks the destroyer up again to tell which side its arrival counts for.
        flyer.AddDestroyedByPlayer(destroyer);
        return flyer;
    }

    PieceColor ColorOf(const GameEntity& piece) const {
        return PieceExtensions::GetVisualPieceColor(Context(), piece.piece().Color);
    }
};

class CreateScoreVfxOnDisposedPieces final : public PieceFlyerSystem {
public:
    explicit CreateScoreVfxOnDisposedPieces(const VisualServices& services)
        : PieceFlyerSystem(services, Added(GameMatcher::Dispose())) {}

private:
    // Each piece sends a flyer of its own, so five destroyed pieces send five flyers with one
    // point each.
    static constexpr int PointsPerPiece = 1;

    void Execute(Entities pieces) override {
        const MatchScene& scene = Services().Scene;
        for (const GameEntity& piece : pieces) {
            // The point waits until the piece's view begins to shrink, whereas a booster charge
            // waits only for the piece's delay. With a delay of 0.3 and a view delay of 0.2, the
            // point is due at 0.5 and the charge at 0.3.
            CreateFlyer(piece, PoolTypes::ScoreVFX, VfxExtensions::GetTimeUntilShrinking(piece),
                        scene.PlayerScoreHandle, scene.RivalScoreHandle)
                .AddScoreVfx(PointsPerPiece, piece.disposePosition().Value, ColorOf(piece));
        }
    }
};

class CreateBoosterFillerVfxOnFillerPieces final : public PieceFlyerSystem {
public:
    explicit CreateBoosterFillerVfxOnFillerPieces(const VisualServices& services)
        : PieceFlyerSystem(services, Added(GameMatcher::BoosterFillerPiece())) {}

private:
    /// The tutorial's first stage is played without boosters.
    static constexpr int StageWithoutBoosters = 1;

    bool Filter(GameEntity piece) override {
        // This override replaces the base's filter, so it has to call it, or pieces without a
        // destroyer or position would reach `CreateFlyer`. The flag is tested first, so the
        // tutorial service is asked only about filler pieces that qualify.
        return piece.isBoosterFillerPiece() && PieceFlyerSystem::Filter(piece) &&
               GetService<Tutorial::IGameTutorialService>().IsStageComplete(StageWithoutBoosters);
    }

    void Execute(Entities pieces) override {
        const MatchScene& scene = Services().Scene;
        for (const GameEntity& piece : pieces) {
            CreateFlyer(piece, PoolTypes::BoosterFillerVfx, PieceExtensions::GetDelay(piece),
                        scene.PlayerBoosterPieceIcon, scene.RivalBoosterPieceIcon)
                .AddBoosterFilerPieceVfx(piece.disposePosition().Value, ColorOf(piece));
        }
    }
};

class CreateExtraMoveOnExtraMoveGrantedSystem final : public MatchEventSystem {
public:
    using MatchEventSystem::MatchEventSystem;

private:
    void Show(const MatchGroupModel& group) override {
        for (const MatchModel& match : group.Matches) {
            // An empty entity tests as false, so one check skips both a match that granted no move
            // and one whose first piece is not found. Two granting matches in a group give two
            // balls.
            const GameEntity first = match.DidGrantExtraMove ? FindFirstPiece(match) : GameEntity();
            if (!first) continue;

            VfxExtensions::CreateInstantVfxEntity(Context(), PositionOf(MatchExtensions::GetCell(first)),
                                                  PoolTypes::ExtraMoveBallVFX, Timings().ExtraMoveDespawnDuration)
                .AddCreatedBy(IsMyTurn(Context()));
        }
    }
};

} // namespace

ScoreFlyerSystems::ScoreFlyerSystems(const VisualServices& services) {
    Add<CreateScoreVfxOnDisposedPieces>(services);
}

// `VfxSystems` adds this group. Its spawning systems turn the ball's request into an effect, while
// the charges are complete flyers already.
RewardFlyerSystems::RewardFlyerSystems(const VisualServices& services) {
    Add<CreateBoosterFillerVfxOnFillerPieces>(services);
    Add<CreateExtraMoveOnExtraMoveGrantedSystem>(services);
}

} // namespace Game::Gameplay
