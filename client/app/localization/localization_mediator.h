#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"

namespace Game::Localization {

/// Keeps every text that has a key in the current language: in any scene, hidden or not, and those made later too.
/// One is enough, and the overlay has it.
class LocalizationMediator final : public BaseMediator {
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }
    void FillTexts();

    RECORD(LocalizationMediator, BaseMediator);
};

} // namespace Game::Localization
