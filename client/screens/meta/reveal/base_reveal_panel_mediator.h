#pragma once

#include "client/framework/view/base_mediator.h"
#include "client/screens/meta/reveal/reveal_events.h"

namespace Game::Screens {

/// A panel of the reveal popup.
class BaseRevealPanelMediator : public BaseMediator {
public:
    /// Plays the panel's intro, and presents the first of the objects.
    void Initialize(const std::vector<RevealObjectModel>& objects) {
        // First, as it brings the close button even when the object cannot be shown.
        PlayIntro();
        if (!objects.empty()) Reveal(objects.front());
    }

private:
    virtual void PlayIntro() = 0;
    virtual void Reveal(const RevealObjectModel& object) = 0;

    RECORD(BaseRevealPanelMediator, BaseMediator);
};

} // namespace Game::Screens
