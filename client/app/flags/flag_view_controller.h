#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/ui/image.h"

namespace Game::Common {

/// Shows a flag.
class FlagViewController final : public Component {
public:
    void SetFlag(const Sprite& flag) { _flagImage->SetSprite(flag); }

private:
    RECORD(FlagViewController, Component);
    FIELD(Handle<Image>, _flagImage);
};

} // namespace Game::Common
