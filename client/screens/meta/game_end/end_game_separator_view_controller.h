#pragma once

#include <vector>

#include "client/app/game_namespace.h"
#include "platform/engine/tween/easing.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game::Screens {

/// The crest behind one player. It slides in, and rises unless its side has lost.
class EndGameSeparatorViewController final : public Component {
public:
    void PlayStartAnimation(bool isPlayerWin, bool isDraw);

private:
    RECORD(EndGameSeparatorViewController, Component);
    FIELD(bool, _isPlayerSeparator);
    FIELD(Handle<RectTransform>, _separatorRect);
    /// On either side, these are its looks when the local player has won and when not.
    FIELD(Handle<SceneObject>, _winBg);
    FIELD(Handle<SceneObject>, _loseBg);
    /// Shown when this side has won outright: a crown, confetti.
    FIELD(std::vector<Handle<SceneObject>>, _victoryDecorations);
    FIELD(Easing, _customEaseBounce);
    FIELD(Easing, _customEaseElastic);
};

} // namespace Game::Screens
