/*
 * Waits for the load event of the game screen, then starts the match and reports it; other screens
 * are only logged.
 */
#include "client/screens/match/screen/game_mediator.h"

#include "client/app/names/screen_names.h"
#include "client/framework/event/framework_event_names.h"
#include "client/screens/match/screen/game_start_report.h"
#include "platform/engine/engine.h"

namespace Game::Screens {

void GameMediator::WillAppear(const SceneData& data, const Payload& param) {
    // Comes before the base's part, so that a load event fired during it is not missed.
    Subscribe(FrameworkEventNames::ScreenLoaded, &GameMediator::OnScreenLoaded);
    SingleSceneMediator::WillAppear(data, param);
}

void GameMediator::OnScreenLoaded(const ScreenLoadedEvent& event) {
    GetEngine().Log().Write(Severity::Info, event.ScreenName + " loaded");
    if (event.ScreenName != ScreenNames::Game) return;

    // In this order, a report that fails cannot keep the match from starting.
    _gameController->Initialize();
    SendGameStartReport(*this);
}

} // namespace Game::Screens
