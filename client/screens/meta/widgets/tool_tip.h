#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/scene/component.h"

namespace Game::Screens {

/// A bubble that pops up, stays long enough to be read, and goes by itself. Its object starts hidden.
class ToolTip final : public Component {
public:
    /// Does nothing until the last showing is over.
    void Show();

private:
    RECORD(ToolTip, Component);
};

} // namespace Game::Screens
