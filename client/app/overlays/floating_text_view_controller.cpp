/*
 * Plays one message at a time by tweening the plate, with Reset as both the start and the end
 * state.
 */
#include "client/app/overlays/floating_text_view_controller.h"

#include "platform/engine/tween/tweens.h"

namespace Game::Common {
namespace {

constexpr float FadeSeconds = 1;
constexpr float RiseSeconds = 3;
constexpr float RiseHeight = 200;

} // namespace

void FloatingTextViewController::Show(const FloatingTextEvent& event) {
    _startingPosY = event.StartPosY;
    _messageField->SetText(event.Message);
    _messageField->SetColor(event.TextColor.WithAlpha(1));
    // Needs the new start position, and must precede the tweens because it kills those on the
    // plate.
    Reset();

    TweenAlpha(_plate, 1, FadeSeconds);
    // From 50 it rises to 250.
    TweenLocalPositionY(_plate, _startingPosY + RiseHeight, RiseSeconds).OwnedBy(*this).OnComplete([this] { Reset(); });
}

void FloatingTextViewController::Reset() {
    KillTweens(_plate);
    _plate->Object().SetLocalPosition({0, _startingPosY});
    _plate->SetAlpha(0);
}

} // namespace Game::Common
