#pragma once

// Each tells the rest of the client that its flyer has arrived.

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"

namespace Game::Gameplay {

class ScoreVfxMediator final : public BaseMediator {
public:
    void OnArrivedDestination(int carryingScore, bool isDestroyedByRival);

private:
    RECORD(ScoreVfxMediator, BaseMediator);
};

class BoosterFillerVfxMediator final : public BaseMediator {
public:
    void OnArrivedToDestinationPosition(bool isDestroyedByRival);

private:
    RECORD(BoosterFillerVfxMediator, BaseMediator);
};

class ExtraMoveBallMediator final : public BaseMediator {
public:
    void OnExtraMoveArrived();

private:
    RECORD(ExtraMoveBallMediator, BaseMediator);
};

} // namespace Game::Gameplay
