/*
 * Passes each ShowFloatingText event to the view while enabled; a new message replaces the current
 * one, with no queue.
 */
#pragma once

#include "client/app/names/event_names.h"
#include "client/app/overlays/floating_text_view_controller.h"
#include "client/framework/view/base_mediator.h"

namespace Game::Common {

/// Shows what "ShowFloatingText" says.
class FloatingTextMediator final : public BaseMediator {
    void OnEnable() override {
        Subscribe(EventNames::ShowFloatingText, [this](const FloatingTextEvent& event) { _view->Show(event); });
        // Hides the plate at once, so nothing shows before the first event.
        _view->Reset();
    }

    void OnDisable() override { UnsubscribeAll(); }

    RECORD(FloatingTextMediator, BaseMediator);
    FIELD(Handle<FloatingTextViewController>, _view);
};

} // namespace Game::Common
