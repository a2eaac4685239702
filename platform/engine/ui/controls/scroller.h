#pragma once

#include "platform/engine/ui/controls/control.h"

namespace Platform::Engine {

/// A window on a larger child that follows a finger along one axis, and gives a little at its ends.
/// It adds a `Mask` to its object, which stays when the scroller is switched off.
class Scroller : public Control {
public:
    RectTransform& Content() const { return *_content; }

protected:
    /// The offsets at which the content leaves no gap in the window.
    struct Range {
        float Lowest;
        float Highest;

        float Clamp(float offset) const { return std::clamp(offset, Lowest, Highest); }
    };

    virtual Axis Direction() const = 0;

    /// The content's anchored position along the axis.
    float Offset() const { return Along(Direction(), Content().AnchoredPosition()); }
    void SetOffset(float offset);
    Range OffsetRange() const;
    /// Moves one frame's worth towards an offset; answers whether it is there.
    bool GlideTo(float offset);

    bool IsHeld() const { return _grip.has_value(); }
    /// Along the axis, in the content's units per second.
    float SpeedOf(const Finger& finger) const;

    void OnLoaded() override;
    void OnDisable() override { _grip.reset(); }
    void OnPress(const Finger& finger) override;
    void OnDrag(const Finger& finger) override;
    void OnRelease(const Finger&, bool) override { _grip.reset(); }
    void OnCancel() override { _grip.reset(); }
    bool TakesDrag(Axis axis) const override { return axis == Direction(); }

private:
    float PlaceOf(Vector2 screenPoint) const { return Along(Direction(), Rectangle().ScreenToLocal(screenPoint)); }

    RECORD(Scroller, Control);
    /// A direct child.
    FIELD(Handle<RectTransform>, _content);

    /// From the finger to the offset, while a finger holds the content.
    std::optional<float> _grip;
};

} // namespace Platform::Engine
