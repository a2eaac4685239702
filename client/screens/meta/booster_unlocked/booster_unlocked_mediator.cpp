/*
 * Fills the unlock screen from the event it was opened with, and on closing leads on to the
 * booster selection.
 */
#include "client/screens/meta/booster_unlocked/booster_unlocked_mediator.h"

#include "client/app/names/event_names.h"
#include "client/screens/meta/booster_shop/booster_looks.h"
#include "client/screens/meta/booster_unlocked/booster_unlocked_event.h"
#include "client/screens/meta/booster_unlocked/booster_unlocked_reports.h"
#include "client/services/analytics/screen_visit.h"

namespace Game::Screens {

void BoosterUnlockedMediator::WillAppear(const SceneData& data, const Payload& param) {
    SingleSceneMediator::WillAppear(data, param);
    // Connected at each appearance and disconnected in DidDisappear, so a screen shown again does
    // not answer one click twice.
    _closeButton->Clicked.Connect(*this, &BoosterUnlockedMediator::OnClose);
    // The event brings the type alone. As the name stays unset, BoosterNameKey falls back on the
    // type.
    BoosterModel booster;
    booster.BoosterType = param.As<BoosterUnlockedScreenParams>().UnlockedBoosterType;
    _boosterImage->SetSprite(BoosterEmblem(GetEngine(), booster.BoosterType));
    _boosterName->SetKey(BoosterNameKey(booster));
    Analytics::SendScreenVisit(*this, Analytics::AnalyticsConstants::BoosterUnlockedScreen);
}

void BoosterUnlockedMediator::OnClose() {
    Fire(EventNames::OpenBoosterSelectionScreen);
    ReportBoosterUnlockedClose(*this);
}

} // namespace Game::Screens
