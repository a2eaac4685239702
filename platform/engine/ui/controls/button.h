#pragma once

#include <vector>

#include "platform/engine/lifetime/signal.h"
#include "platform/engine/ui/controls/control.h"
#include "platform/engine/ui/controls/scene_action.h"

namespace Platform::Engine {

/// Clicks when a finger goes down and lifts on it. It squashes only in the drawing, so its scale is free to be tweened.
class Button : public Control {
public:
    /// `Clicked.Connect(*this, &HomeMediator::OnPlay)`. `DisconnectAll` leaves the scene's `onClick` actions.
    Signal<> Clicked;

    void Decorate(UiContext& context) const override;

protected:
    void OnLoaded() override;
    void OnFrame() override;
    void OnDisable() override;
    /// Comes before the handlers.
    virtual void OnClick() {}

private:
    void OnPress(const Finger&) override { _isPressed = true; }
    void OnHold(bool isOver) override { _isPressed = isOver; }
    void OnRelease(const Finger& finger, bool isOver) override;
    void OnCancel() override { _isPressed = false; }

    RECORD(Button, Control);
    /// How much of its height it loses under a finger; 0 for one that should keep still.
    FIELD(float, _squash, 0.1f);
    FIELD(std::vector<SceneAction>, _onClick);

    bool _isPressed = false;
    /// A spring: 0 at rest, 1 pressed, below 0 as it bounces back.
    float _depth = 0;
    float _depthSpeed = 0;
};

} // namespace Platform::Engine
