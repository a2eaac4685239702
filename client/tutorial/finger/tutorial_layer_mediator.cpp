#include "client/tutorial/finger/tutorial_layer_mediator.h"

#include "client/app/names/event_names.h"
#include "client/match/turns/turn_events.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_tree.h"

namespace Game::Tutorial {

void TutorialLayerMediator::OnStart() {
    // The first scene can be opened again, and a second layer would show a second finger.
    const auto* kept = GetEngine().Scenes().Kept().Find<TutorialLayerMediator>(Search::IncludeInactive);
    if (kept && kept != this) return Object().Destroy();
    Object().KeepAcrossScenes();
}

void TutorialLayerMediator::OnEnable() {
    Subscribe(EventNames::ShowTutorialFinger, [this](const Payload& event) {
        const auto* place = event.Find<ShowFingerEvent>();
        place ? _view->ShowFinger(*place) : _view->ShowFingerOnLastPosition();
    });
    Subscribe(EventNames::ForceShowTutorialFinger, [this](const Payload& event) {
        const auto* place = event.Find<ShowFingerEvent>();
        place ? _view->ForceShowFinger(*place) : _view->ShowFingerOnLastPosition();
    });
    Subscribe(EventNames::SlideTutorialFinger, [this](const SlideFingerEvent& slide) { _view->SlideFinger(slide); });
    Subscribe(EventNames::HideTutorialFinger, [this] { _view->HideFinger(); });
    Subscribe(EventNames::HideForcedTutorialFinger, [this] { _view->HideForcedFinger(); });
    // A briefing on the board, and the player's own gesture, each hold a hint back until they are over.
    const auto resumeSlide = [this] {
        if (_isPlayerTurn) _view->BriefPanelClosedEventHandler();
    };
    Subscribe(EventNames::BriefPanelClosed, resumeSlide);
    Subscribe(EventNames::ResumeTutorialFingerSlide, resumeSlide);
    Subscribe(EventNames::ChangeTurn, [this](const Payload& event) {
        if (const auto* turn = event.Find<Gameplay::TurnChangedEvent>()) _isPlayerTurn = turn->IsPlayerTurn;
    });
}

} // namespace Game::Tutorial
