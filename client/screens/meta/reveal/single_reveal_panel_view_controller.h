#pragma once

#include "client/screens/meta/reveal/reveal_panel_close_button_mediator.h"
#include "platform/engine/animation/skeleton.h"
#include "platform/engine/ui/image.h"

namespace Game::Screens {

/// The stage on which one reward appears: a burst, a title, a light, and last the way out.
class SingleRevealPanelViewController final : public Component {
public:
    void PlayIntro();
    Button& CloseButton() const { return _closeButton->GetButton(); }

private:
    void Burst();

    RECORD(SingleRevealPanelViewController, Component);
    FIELD(Handle<Skeleton>, _glowAndConfetti);
    FIELD(Handle<Image>, _light);
    FIELD(Handle<SceneObject>, _panelTitle);
    FIELD(Handle<RevealPanelCloseButtonMediator>, _closeButton);
    FIELD(float, _lightFadeInAmount, 0.8f);
};

} // namespace Game::Screens
