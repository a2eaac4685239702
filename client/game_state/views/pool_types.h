#pragma once

#include "platform/core/enumeration.h"

namespace Game::Gameplay {

/// The kinds of pooled views: the pieces, the tile and the effects.
ENUMERATION(PoolTypes, Default = 0, GreenPiece = 1, RedPiece = 2, YellowPiece = 3, OrangePiece = 4, BluePiece = 5,
            GridTile = 6, Propeller = 7, HorizontalRocket = 8, VerticalRocket = 9, Bomb = 10, Lightning = 11,
            PurplePiece = 12, PieceSpawnVFX = 13, PieceDisposeVFX = 14, ExtraMoveBallVFX = 15, BombExplosionVFX = 16,
            HorizontalRocketExplosionVFX = 17, VerticalRocketExplosionVFX = 18, LightningExplosionVFX = 19,
            LightningRayVFX = 20, RoundItem = 21, MoveSlot = 22, PieceDestroyGlow = 23, BigBombExplosionVFX = 24,
            BigLightningExplosionVFX = 25, BoosterFillerVfx = 26, ThunderDisposeVFX = 27, HammerVFX = 28,
            TutorialPieceGlowVFX = 29, TutorialPlayerPieceGlowVFX = 30, RedPieceDisposeVfx = 31,
            BluePieceDisposeVfx = 32, YellowPieceDisposeVfx = 33, GreenPieceDisposeVfx = 34, OrangePieceDisposeVfx = 35,
            PurplePieceDisposeVfx = 36, ScoreVFX = 37, ThunderLightningVFX = 38, PaintBrushSplashVFX = 39,
            FlyablePropeller = 40, HammerVFXLeft = 41, ComboFusionVFX = 42);

} // namespace Game::Gameplay
