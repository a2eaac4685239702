#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/screen/single_scene_mediator.h"
#include "client/services/analytics/screen_visit.h"

namespace Game::Screens {

/// The splash. As the engine's first scene it is simply there; it reports a visit only when it is opened as a screen.
class StartupMediator final : public SingleSceneMediator {
    void WillAppear(const SceneData& data, const Payload& param) override {
        Analytics::SendScreenVisit(*this, Analytics::AnalyticsConstants::SplashScreen);
        SingleSceneMediator::WillAppear(data, param);
    }

    RECORD(StartupMediator, SingleSceneMediator);
};

} // namespace Game::Screens
