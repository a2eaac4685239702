#pragma once

#include "client/app/game_namespace.h"
#include "client/ladder/screen/ladder_track.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/controls/scroll_view.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game::Ladder {

/// Scrolls the ladder to the player's place, and offers the way back whenever that is out of sight.
class LadderScrollViewController final : public Component {
public:
    /// With a target of 0 the ladder stays where it is.
    void Initialize(const LadderTrack& track, int lerpTargetTrophy);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void LerpScrollToCalculatedPosition();
    float ScrollPosition() const;

    RECORD(LadderScrollViewController, Component);
    FIELD(Handle<ScrollView>, _scrollView);
    FIELD(Handle<Button>, _jumpUpButton);
    FIELD(Handle<Button>, _jumpDownButton);

    float _calculatedScrollPosition = -1;
    Tween _lerp;
};

} // namespace Game::Ladder
