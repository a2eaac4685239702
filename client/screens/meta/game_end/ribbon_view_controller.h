#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// The ribbon that says how the game ended.
class RibbonViewController final : public Component {
public:
    void SetRibbon(bool isWin, bool isSurrender, bool isTechnicalWin, bool isDraw);
    /// Neither won nor lost: the server could not go on.
    void SetServerFailure();

private:
    RECORD(RibbonViewController, Component);
    FIELD(Handle<Text>, _winTextObject);
    FIELD(Handle<Text>, _loseTextObject);
    FIELD(Handle<SceneObject>, _winBgObject);
    FIELD(Handle<SceneObject>, _loseBgObject);
};

} // namespace Game::Screens
