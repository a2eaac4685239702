/*
 * Effects start here in one of two ways. Most begin as a request entity that says where, from
 * which pool and for how long, and a later call turns the request into the entity that gets a
 * view. Propellers and lightning rays skip the request and are created as flyers at once. Nothing
 * here waits or runs per frame: all timing is written into components, `Delay` for the start and
 * `ViewDisposeDelay` for how long the view is kept.
 */
#include "client/board_view/effects/vfx_extensions.h"

#include "client/app/data/vfx_variables.h"
#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/pieces/dispose_delays.h"
#include "client/board_view/pieces/piece_extensions.h"
#include "platform/engine/device/visual_random.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Gameplay {
namespace {

using Containers::VfxVariables;

// Fills in what both flyers share. The caller still has to add `ViewDisposeDelay` and whatever the
// flyer's own view reads.
GameEntity CreateFlyer(GameContext& context, PoolTypes poolType, Vector2 start, Vector2 target, float delay) {
    const GameEntity flyer = context.CreateEntity();
    flyer.AddPoolType(poolType);
    flyer.AddPosition(start);
    flyer.AddDestinationPosition(Vector3{target.X, target.Y});
    flyer.AddDelay(delay);
    return flyer;
}

} // namespace

GameEntity VfxExtensions::CreateInstantVfxEntity(GameContext& context, Vector2 position, PoolTypes poolType,
                                                 float duration, float delay) {
    const GameEntity request = context.CreateEntity();
    request.AddInstantVfx(position, poolType, duration);
    // A start that comes out at zero or below means at once: a bolt that leads a piece's delay of
    // 0.5 by 0.7 asks for -0.2 and gets no `Delay`. The spawning systems pass over a request for
    // as long as it has one.
    if (delay > 0) request.AddDelay(delay);
    return request;
}

GameEntity VfxExtensions::SpawnVfxFromInstantVfxEntity(GameContext& context, SceneObject& container,
                                                       const GameEntity& request) {
    // The mark also keeps the request from being spawned twice, because the filter of the spawning
    // systems refuses marked requests.
    request.isMarkedForDispose(true);
    const InstantVfxComponent wish = request.instantVfx();

    const GameEntity effect = context.CreateEntity();
    effect.AddParent(container);
    effect.AddPosition(wish.Position);
    effect.AddPoolType(wish.PoolType);
    effect.AddViewDisposeDelay(wish.Duration);
    effect.isVfx(true);

    // Optional parts are passed on only if the request has them. The ball of an extra move, for
    // one, does not fly without `CreatedBy`.
    if (request.hasDestinationPosition()) effect.AddDestinationPosition(request.destinationPosition().Value);
    if (request.hasCreatedBy()) effect.AddCreatedBy(request.createdBy().IsCreatedByMyPlayer);
    if (request.hasColor()) effect.AddColor(request.color().PieceColor);
    if (request.hasSortingLayer())
        effect.AddSortingLayer(request.sortingLayer().LayerName, request.sortingLayer().SortingOrder);
    return effect;
}

float VfxExtensions::GetTimeUntilShrinking(const GameEntity& piece) {
    // With a delay of 0.3 and a view delay of 0.2 this gives 0.5; without a view delay, 0.3.
    return PieceExtensions::GetDelay(piece) + (piece.hasViewDisposeDelay() ? piece.viewDisposeDelay().Value : 0);
}

float VfxExtensions::GetDisposeVfxDuration(Engine& engine, const GameEntity& piece) {
    const VfxVariables& timings = VfxVariables::Instance(engine);
    return piece.hasSpecialPiece() ? timings.GetVfxDurationBySpecialPieceType(piece.specialPiece().Type)
                                   : timings.NoneVfxDespawnDuration;
}

void VfxExtensions::CreateFlyablePropeller(Engine& engine, GameContext& context, const GameEntity& specialPiece,
                                           PieceIndex target) {
    // The special piece must still have its `DisposePosition` and `Piece` here, since the start
    // and the colour are read from them.
    const GameEntity propeller =
        CreateFlyer(context, PoolTypes::FlyablePropeller, specialPiece.disposePosition().Value,
                    PositionHelper::GetPositionForPieceIndex(engine, target), PieceExtensions::GetDelay(specialPiece));
    propeller.AddPropeller(PieceExtensions::GetVisualPieceColor(context, specialPiece.piece().Color));
    propeller.AddViewDisposeDelay(VfxVariables::Instance(engine).PropellerFlyDuration);
}

GameEntity VfxExtensions::CreateLightningRay(Engine& engine, GameContext& context, PieceIndex start,
                                             PieceIndex target) {
    const VfxVariables& timings = VfxVariables::Instance(engine);
    const auto [earliest, latest] = timings.LightningRayStartInterval;
    // Each ray draws its own delay, so rays made together spread over the interval.
    const GameEntity ray =
        CreateFlyer(context, PoolTypes::LightningRayVFX, PositionHelper::GetPositionForPieceIndex(engine, start),
                    PositionHelper::GetPositionForPieceIndex(engine, target), engine.Random().Range(earliest, latest));
    ray.AddViewDisposeDelay(timings.LightningRayFlyDuration);
    // Marked from birth, whereas a propeller stays unmarked until its view explodes and retires
    // it.
    ray.isMarkedForDispose(true);
    return ray;
}

} // namespace Game::Gameplay
