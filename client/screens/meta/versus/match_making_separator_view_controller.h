#pragma once

#include <string_view>

#include "client/app/game_namespace.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// A blue and a red half that slam together, hold while the game loads behind them, and part to show the board.
class MatchMakingSeparatorViewController final : public Component {
public:
    /// With an empty picture, the one in the scene stays.
    void SetEnemyProfileValues(std::string_view enemyName, const Sprite& rivalSprite);
    void PlayMatchFoundAnimation();

private:
    void PlayGoToGameAnimation();

    RECORD(MatchMakingSeparatorViewController, Component);
    FIELD(Handle<RectTransform>, _blueSeparator);
    FIELD(Handle<RectTransform>, _redSeparator);
    FIELD(Handle<RectTransform>, _playerProfile);
    FIELD(Handle<Image>, _shineImage);
    FIELD(Handle<Image>, _versusImage);
    FIELD(Handle<Image>, _bgImage);
    /// Hidden until the halves meet; its flash, sparks and sound play by themselves.
    FIELD(Handle<SceneObject>, _clash);
    FIELD(Handle<Text>, _opponentNameText);
    FIELD(Handle<Image>, _opponentImage);
    FIELD(Easing, _customBounceEase);

    Tween _matchFoundSequence;
    Tween _goToGameSequence;
};

} // namespace Game::Screens
