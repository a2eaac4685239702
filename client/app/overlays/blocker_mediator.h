#pragma once

#include "client/app/game_namespace.h"
#include "client/app/names/event_names.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/ui/image.h"

namespace Game::Common {

/// Keeps every touch from the screens between "ShowBlocker" and "HideBlocker". It does not count them.
class BlockerMediator final : public BaseMediator {
    void OnEnable() override {
        Subscribe(EventNames::ShowBlocker, [this] { _blockerSprite->SetEnabled(true); });
        Subscribe(EventNames::HideBlocker, [this] { _blockerSprite->SetEnabled(false); });
        _blockerSprite->SetEnabled(false);
    }

    void OnDisable() override { UnsubscribeAll(); }

    RECORD(BlockerMediator, BaseMediator);
    FIELD(Handle<Image>, _blockerSprite);
};

} // namespace Game::Common
