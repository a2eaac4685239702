#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "client/game_state/views/pool_types.h"
#include "platform/core/record.h"
#include "platform/engine/math/vector2.h"
#include "shared/state/piece/special_piece_type.h"

namespace Game::Containers {

/// How one kind of special piece goes off.
struct SpecialPieceVfxProperties {
    RECORD(SpecialPieceVfxProperties);
    FIELD(ZQ::Tessaro::Shared::SpecialPieceType, SpecialPieceType);
    FIELD(Gameplay::PoolTypes, VfxPoolType);
    /// How long the piece stays before it explodes.
    FIELD(float, DisposeVfxDelay);
    /// How long its explosion lasts.
    FIELD(float, SpawnVfxDuration);
    FIELD(float, AffectedPieceDisposeDelay);
    /// How much longer the pieces stay that a propeller flies to.
    FIELD(float, AffectedAdditionalPieceDisposeDelay);
};

/// The timings of the board's effects, in seconds.
struct VfxVariables : SingletonDataAsset<VfxVariables> {
    /// A kind without a row is logged, and gives zeros.
    Containers::SpecialPieceVfxProperties GetSpecialPieceProperty(SpecialPieceType type) const;

    Gameplay::PoolTypes GetVfxPoolTypeBySpecialPieceType(SpecialPieceType type) const {
        return GetSpecialPieceProperty(type).VfxPoolType;
    }
    float GetVfxDurationBySpecialPieceType(SpecialPieceType type) const {
        return GetSpecialPieceProperty(type).SpawnVfxDuration;
    }

    RECORD(VfxVariables);
    OUT_OF_LINE_READER;
    FIELD(float, SpawnVfxDuration, 0.3f);
    FIELD(std::vector<Containers::SpecialPieceVfxProperties>, SpecialPieceVfxProperties);

    FIELD(float, LightningRayFlyDuration, 0.5f);
    /// The earliest and the latest start of a ray.
    FIELD(Vector2, LightningRayStartInterval, 0.2f, 0.6f);
    FIELD(float, PropellerFlyDuration, 0.75f);
    FIELD(float, ScoreFlyDuration, 0.75f);
    FIELD(float, BoosterFillerPieceFlyDuration, 0.75f);
    FIELD(float, DelayPerDistanceForRockets, 0.075f);

    FIELD(float, HammerPieceDisposeDelay, 0.2f);
    FIELD(float, HammerVfxDuration, 0.75f);

    FIELD(float, ExtraMoveDespawnDuration, 0.8f);
    FIELD(float, ExtraMoveBallFlyDuration, 0.6f);
    FIELD(float, ExtraMoveBallWaitDuration, 0.5f);

    FIELD(float, PieceDisposeDuration, 0.2f);
    FIELD(float, DisposeMarkerDespawnDuration, 0.5f);
    FIELD(float, NoneVfxDespawnDuration, 0.5f);
    FIELD(float, PaintBrushSplashVfxDuration, 2.5f);
    FIELD(float, ComboFusionVfxDuration, 1.6f);

    FIELD(float, VfxDelayPerOrder, 0.1f);
    FIELD(float, PieceDestroyDelayAfterLightningRayHit, 0.75f);
    FIELD(float, PieceDestroyDelayAfterPropellerHit, 0.75f);
};

} // namespace Game::Containers
