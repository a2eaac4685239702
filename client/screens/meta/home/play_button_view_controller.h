/*
 * Turns a press of the play button into an event, leaving the choice of destination to its
 * listener.
 */
#pragma once

#include "client/app/buttons/button_base.h"
#include "client/app/names/event_names.h"

namespace Game::Screens {

class PlayButtonViewController final : public Common::ButtonBase {
    void OnButtonClicked() override { Fire(EventNames::HomePlayButtonClicked); }

    RECORD(PlayButtonViewController, ButtonBase);
};

} // namespace Game::Screens
