#pragma once

#include <string_view>
#include <vector>

#include "client/app/game_namespace.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "shared/state/game/game_mode.h"

namespace Game::Screens {

/// How one mode's description is set.
struct GameModeTextAdjustmentModel {
    RECORD(GameModeTextAdjustmentModel);
    FIELD(ZQ::Tessaro::Shared::GameMode, GameMode);
    /// Chooses between the first two sizes and the third.
    FIELD(bool, isAutoSize);
    FIELD(float, maxSize);
    FIELD(float, minSize);
    FIELD(float, preferredSize);
    FIELD(float, charSpace);
    FIELD(float, wordSpace);
    FIELD(float, lineSpace);
    FIELD(float, paragraphSpace);
};

/// A game mode's picture over its description.
class RevealObjectGameModeViewController final : public Component {
public:
    /// A mode beyond the sprites has no picture.
    void Show(GameMode mode, std::string_view description);

private:
    void AdjustText(const GameModeTextAdjustmentModel& layout);

    RECORD(RevealObjectGameModeViewController, Component);
    FIELD(Handle<Image>, _image);
    FIELD(Handle<Text>, _text);
    /// By the mode's number.
    FIELD(std::vector<Sprite>, _sprites);
    FIELD(std::vector<GameModeTextAdjustmentModel>, _textAdjustments);
    FIELD(Color, _transparentColor, Color{1, 1, 1, 0});
};

} // namespace Game::Screens
