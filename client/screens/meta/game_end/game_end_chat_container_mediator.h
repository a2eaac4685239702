#pragma once

#include "client/framework/persistence/i_persistence_service.h"
#include "client/screens/match/chat/chat_container_mediator.h"

namespace Game::Screens {

/// The chat after a match. It takes over the match's mute, which ends with this screen.
class GameEndChatContainerMediator final : public ChatContainerMediator {
    void OnStart() override {
        auto& store = GetService<IPersistenceService>();
        AdoptMute(store.GetBool(IsOpponentMutedKey));
        store.SaveData(IsOpponentMutedKey, false);
    }

    void StoreMute(bool) override {}

    RECORD(GameEndChatContainerMediator, ChatContainerMediator);
};

} // namespace Game::Screens
