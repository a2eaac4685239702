#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/tween/easing.h"
#include "shared/state/piece/piece_color.h"
#include "shared/state/piece/special_piece_type.h"

namespace Game::Containers {

/// One kind of special piece in every colour.
struct SpecialPieceSpriteCollection {
    /// Throws for a colour that it has no sprite for.
    const Sprite& GetSpriteOfColor(PieceColor color) const;

    RECORD(SpecialPieceSpriteCollection);
    FIELD(SpecialPieceType, Type);
    /// In the order of `PieceColor`.
    FIELD(std::vector<Sprite>, Sprites);
};

/// The measures, looks and timings of the board. Lengths are in board units, times in seconds.
struct PieceVariablesContainer : SingletonDataAsset<PieceVariablesContainer> {
    /// Each throws when the asset has no such sprite.
    const Sprite& GetSimplePieceSprite(PieceColor color) const;
    const Sprite& GetSpecialPieceSprite(SpecialPieceType type, PieceColor color) const;

    RECORD(PieceVariablesContainer);
    OUT_OF_LINE_READER;
    FIELD(float, TileWidth, 1.28f);
    FIELD(float, TileHeight, 1.28f);
    FIELD(Color, GridLightColor, Color::FromBytes(26, 12, 76));
    FIELD(Color, GridDarkColor, Color::FromBytes(10, 6, 25));

    FIELD(float, DistanceMultiplier, 0.2f);
    FIELD(float, VerticalOrderDelayMultiplier, 0.05f);
    FIELD(float, QueueGravityWaitMultiplier, 0.6f);
    FIELD(Easing, PieceFallCurve);

    FIELD(float, PieceSwitchDuration, 0.25f);
    FIELD(Easing, PieceSwitchEase, Ease::OutQuart);

    FIELD(float, SpecialPieceCreationTime, 0.3f);
    FIELD(float, PieceScaleDownTime, 0.1f);
    FIELD(float, PieceScaleDownMultiplier, 0.25f);
    FIELD(float, PieceFadeTime, 0.05f);
    FIELD(float, IdleActionTime, 4);

    FIELD(Easing, ShuffleEase, Ease::InBounce);
    FIELD(float, ShuffleDelay, 0.5f);
    FIELD(float, ShuffleMoveDuration, 1);

    /// Both in the order of `PieceColor`.
    FIELD(std::vector<Color>, PieceColors);
    FIELD(std::vector<Sprite>, SimplePieceSprites);
    FIELD(std::vector<SpecialPieceSpriteCollection>, SpecialPieceSprites);

    FIELD(float, RivalTurnSaturation, 0.5f);
    FIELD(float, PlayerTurnSaturation, 1);
};

} // namespace Game::Containers
