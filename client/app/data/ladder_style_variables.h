#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/render/sprite.h"

namespace Game::Containers {

/// The look of one studio on the ladder.
struct LadderStyleModel {
    RECORD(LadderStyleModel);
    FIELD(Color, BaseColor);
    FIELD(Color, BubbleColor);
    FIELD(Color, LinearColor);
    FIELD(Color, BgColor);
    FIELD(Color, StudioArtColor);
    FIELD(Sprite, StudioSprite);
    FIELD(Sprite, GameModeSprite);
    /// The key of a text.
    FIELD(std::string, GameModeInfoText);
};

/// The looks of the studios.
struct LadderStyleVariables : SingletonDataAsset<LadderStyleVariables> {
    /// The styles repeat for the studios beyond them. Throws when there are none.
    const LadderStyleModel& GetStyleVariablesByStudioId(int id) const;

    RECORD(LadderStyleVariables);
    FIELD(std::vector<LadderStyleModel>, LadderStyles);
};

} // namespace Game::Containers
