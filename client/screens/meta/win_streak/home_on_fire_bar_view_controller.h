#pragma once

#include "client/framework/view/base_mediator.h"
#include "client/net/user/i_user_on_fire_service.h"
#include "client/screens/meta/widgets/tool_tip.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// Shows the wins that a streak still lacks or, on fire, the time that is left.
class HomeOnFireBarViewController final : public MonoServiceLayer {
public:
    void ShowState(const Network::OnFireUserDataStruct& streak);
    void ShowRemainingTime(TimeSpan remaining);

private:
    void OnCreate() override;
    void ShowWins(int current, int target);

    RECORD(HomeOnFireBarViewController, Component);
    FIELD(Handle<SceneObject>, _bar);
    FIELD(Handle<Button>, _button);
    FIELD(Handle<ToolTip>, _toolTip);
    FIELD(Handle<SceneObject>, _defaultState);
    FIELD(Handle<SceneObject>, _fullState);
    FIELD(Handle<SceneObject>, _playButtonEffects);
    /// Covers the missing wins, from the right end of the track. Its parent is stretched to fit them into the track.
    FIELD(Handle<RectTransform>, _reversedFill);
    FIELD(Handle<RectTransform>, _track);
    FIELD(Handle<Text>, _winsText);
    FIELD(Handle<Text>, _timerText);
};

} // namespace Game::Screens
