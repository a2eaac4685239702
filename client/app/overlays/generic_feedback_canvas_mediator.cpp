#include "client/app/overlays/generic_feedback_canvas_mediator.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_tree.h"

namespace Game::Common {

void GenericFeedbackCanvasMediator::OnStart() {
    // The scene that brings the overlay can be opened again, and a second one would show everything twice.
    const auto* kept = GetEngine().Scenes().Kept().Find<GenericFeedbackCanvasMediator>(Search::IncludeInactive);
    kept&& kept != this ? Object().Destroy() : Object().KeepAcrossScenes();
}

} // namespace Game::Common
