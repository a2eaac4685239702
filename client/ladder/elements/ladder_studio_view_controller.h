#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/task/task.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace Game::Ladder {

enum class StudioState { None, Past, Current, Upcoming };

/// A studio's drawing above the banner with its name and game mode.
class LadderStudioViewController final : public Component {
public:
    void SetStyle(int studioId);
    void SetStep(int trophy, StudioState state);
    Tween PlayStudioUnlockAnimation();

private:
    void OnEnable() override;
    void OnDisable() override;

    Task OpenInfoBubble();

    RECORD(LadderStudioViewController, Component);
    FIELD(Handle<Button>, _infoButton);
    FIELD(Handle<SceneObject>, _infoBubble);
    FIELD(Handle<Text>, _infoText);
    FIELD(Handle<Text>, _headerText);
    FIELD(Handle<Image>, _studioBg);
    FIELD(Handle<Image>, _bannerColor);
    FIELD(Handle<SceneObject>, _bannerOverlay);
    FIELD(Handle<Image>, _bannerBubble);
    /// The light behind the drawing.
    FIELD(Handle<Image>, _studioArt);
    FIELD(Handle<Image>, _studioDrawing);
    /// The medallion that holds the game mode's picture, lit and unlit.
    FIELD(Handle<SceneObject>, _mixerActive);
    FIELD(Handle<SceneObject>, _mixerPassive);
    FIELD(Handle<Image>, _mixerGameMode);
    FIELD(Handle<Text>, _stepTrophyText);
    FIELD(Handle<SceneObject>, _stepCheckmark);
    FIELD(Handle<RectTransform>, _indicator);
};

} // namespace Game::Ladder
