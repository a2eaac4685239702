#pragma once

#include "platform/engine/input/finger.h"
#include "platform/engine/ui/axis.h"
#include "platform/engine/ui/ui_component.h"

namespace Platform::Engine {

/// Something that fingers work. It takes touches over its whole rectangle, and needs no graphic for that; but a graphic
/// on its object whose `touch` is switched off keeps it from being touched.
class Control : public UiComponent {
public:
    bool IsInteractable() const { return _interactable; }
    /// Off, it still stops touches but does nothing; it turns grey, unless `greyOut` is off.
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool TakesTouches() const override;
    void Decorate(UiContext& context) const override;

protected:
    /// A finger is this control's from now on: it went down here, or began a drag that this control takes.
    virtual void OnPress(const Finger& /*finger*/) {}
    /// In every frame until the finger drags.
    virtual void OnHold(bool /*isOver*/) {}
    /// In every frame from then on.
    virtual void OnDrag(const Finger& /*finger*/) {}
    virtual void OnRelease(const Finger& /*finger*/, bool /*isOver*/) {}
    /// In place of `OnRelease`: the finger went to another control, or this one was switched off.
    virtual void OnCancel() {}
    /// A finger went down somewhere else.
    virtual void OnFocusLost() {}
    /// Answers whether it had a use for the turn.
    virtual bool OnWheel(Vector2 /*turn*/) { return false; }

    virtual bool TakesDrag(Axis /*axis*/) const { return false; }
    /// While true, a finger on a control below goes to this one: to stop a moving list is not to click in it.
    virtual bool CatchesTouches() const { return false; }

    /// Controls answer in unscaled time, so that they work in a paused game.
    float FrameSeconds() const;

private:
    friend class TouchRouter;

    bool IsUsable() const { return IsRunning() && _interactable; }

    RECORD(Control, Component);
    FIELD(bool, _interactable, true);
    FIELD(bool, _greyOut, true);
};

} // namespace Platform::Engine
