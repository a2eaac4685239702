/*
 * Supplies the saturation for a turn and fades the board's shared value towards it, emitting each
 * step to whoever is connected to `Changed`.
 */
#include "client/board_view/saturation/board_saturation.h"

#include <utility>

#include "client/app/data/piece_variables_container.h"
#include "platform/engine/tween/value_tween.h"

namespace Game::Gameplay {
namespace {

constexpr float SaturationFadeSeconds = 0.2f;

} // namespace

float TurnSaturation(Engine& engine, bool isMyPlayer) {
    const auto& variables = Containers::PieceVariablesContainer::Instance(engine);
    return isMyPlayer ? variables.PlayerTurnSaturation : variables.RivalTurnSaturation;
}

void BoardSaturation::FadeTo(float target) {
    // Compares with the last target, not with the present value, so a repeated request in the
    // middle of a fade does not restart it.
    if (std::exchange(_target, target) == target) return;
    // The old fade would go on writing `_value` alongside the new one, which sets out from
    // wherever the old one had got to.
    _fade.Kill();
    _fade = TweenValue(*this, _value, target, SaturationFadeSeconds, [this](float value) {
        _value = value;
        Changed.Emit(value);
    });
}

} // namespace Game::Gameplay
