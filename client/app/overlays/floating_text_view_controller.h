#pragma once

#include "client/app/overlays/floating_text_event.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/text.h"

namespace Game::Common {

/// A message on a plate, which fades in, rises and then vanishes.
class FloatingTextViewController final : public Component {
public:
    /// In place of the one that is showing.
    void Show(const FloatingTextEvent& event);
    void Reset();

private:
    RECORD(FloatingTextViewController, Component);
    FIELD(Handle<Text>, _messageField);
    /// Holds the text; it is what fades and moves.
    FIELD(Handle<CanvasGroup>, _plate);
    FIELD(float, _startingPosY);
};

} // namespace Game::Common
