#pragma once

#include "client/board_view/boosters/booster_events.h"
#include "client/framework/view/base_mediator.h"

namespace Game::Gameplay {

/// The base of a component that plays one booster's animation whenever either player sets that booster off.
class BoosterAnimationMediator : public BaseMediator {
public:
    /// Plays it without a booster, for a preview.
    void Demo() { Play({.BoosterType = _boosterType}); }

protected:
    explicit BoosterAnimationMediator(BoosterType boosterType) : _boosterType(boosterType) {}

private:
    virtual void Play(const BoosterActivatedEvent& activation) = 0;

    void OnEnable() final;
    void OnDisable() final { UnsubscribeAll(); }
    void BoosterActivatedEventHandler(const BoosterActivatedEvent& activation);

    RECORD(BoosterAnimationMediator, BaseMediator);

    BoosterType _boosterType;
};

} // namespace Game::Gameplay
