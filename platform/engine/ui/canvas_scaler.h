#pragma once

#include "platform/core/record.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/component.h"

namespace Platform::Engine {

/// Scales the canvas on its object, for one that was laid out for another screen than the logical one.
class CanvasScaler final : public Component {
public:
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    /// Throws unless both numbers are positive.
    void SetReferenceResolution(Vector2 resolution);

    /// 0 makes the reference's width fit the screen, 1 its height.
    float Match() const { return _match; }
    void SetMatch(float match) { _match = match; }

    float ScaleFactor() const;

private:
    void AfterRead() { SetReferenceResolution(_referenceResolution); }

    RECORD(CanvasScaler, Component);
    FIELD(Vector2, _referenceResolution, ScreenSize);
    FIELD(float, _match);
};

} // namespace Platform::Engine
