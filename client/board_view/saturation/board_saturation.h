#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/lifetime/signal.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/tween/tween.h"

namespace Game::Gameplay {

/// How colourful the pieces are in a player's turn.
float TurnSaturation(Engine& engine, bool isMyPlayer);

/// The one saturation of all the pieces below its object.
class BoardSaturation final : public Component {
public:
    Signal<float> Changed;

    float Value() const { return _value; }
    /// Every piece asks for the same, and the first one starts the fade.
    void FadeTo(float target);

private:
    RECORD(BoardSaturation, Component);

    float _value = 1;
    float _target = 1;
    Tween _fade;
};

} // namespace Game::Gameplay
