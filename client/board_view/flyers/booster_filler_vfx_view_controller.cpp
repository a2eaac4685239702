/*
 * Plays a charge's flight as two tween sequences, the second started when the first completes: it
 * grows and hops below its piece, then flies to the bar and fades. The destination and the
 * destroyer's side are read from the entity at the start and carried along in the callbacks. On
 * arrival the charge lands, retires its entity and has the mediator report which side's bar to
 * fill.
 */
#include "client/board_view/flyers/booster_filler_vfx_view_controller.h"

#include "client/board_view/pieces/dispose_delays.h"
#include "client/game_state/contexts.h"
#include "platform/engine/device/visual_random.h"
#include "platform/engine/engine.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Gameplay {
namespace {

constexpr float GrowSeconds = 0.25f;
constexpr float HopSeconds = 0.5f;
/// The corners of the area, below its piece, to which it hops.
constexpr Vector2 LowestHop{-1.25f, -2};
constexpr Vector2 HighestHop{1.25f, -1.25f};
/// The share of the flight after which it begins to fade.
constexpr float FadeStart = 0.9f;
constexpr float FadeSeconds = 0.5f;

} // namespace

void BoosterFillerVfxViewController::InitializeView(Contexts& contexts, GameEntity entity) {
    FlyerViewController::InitializeView(contexts, entity);
    const BoosterFilerPieceVfxComponent charge = entity.boosterFilerPieceVfx();
    const Vector2 destination = entity.destinationPosition().Value.Flat();
    const bool isDestroyedByRival = IsDestroyedByRival(contexts.game);

    Object().SetWorldPosition(charge.StartPosition);
    // The sprite may still be as the last flight left it, faded to 0, so its alpha is restored.
    // The scale starts at 0 because `WakeUp` grows it to 1.
    GetSpriteRenderer()->SetAlpha(1);
    GetSpriteRenderer()->Object().SetLocalScale(0);
    Dress(charge.PieceColor == PieceColor::Blue);

    WakeUp(PieceExtensions::GetDelay(entity)).OnComplete([this, destination, isDestroyedByRival] {
        Fly(destination, isDestroyedByRival);
    });
}

Tween BoosterFillerVfxViewController::WakeUp(float delay) {
    VisualRandom& random = GetEngine().Random();
    // A charge at (3, 5) hops to an x between 1.75 and 4.25 and a y between 3 and 3.75. The hop is
    // added to the position at the time of this call, so the start position must be set before it.
    const Vector2 hop{random.Range(LowestHop.X, HighestHop.X), random.Range(LowestHop.Y, HighestHop.Y)};
    return Sequence(*this)
        .Delay(delay)
        .OnStart([this] { TakeOff(); })
        .Append(TweenScale(GetSpriteRenderer(), 1, GrowSeconds))
        .Append(TweenPosition(*this, Object().WorldPosition() + hop, HopSeconds));
}

void BoosterFillerVfxViewController::Fly(Vector2 destination, bool isDestroyedByRival) {
    const float duration = Timings().BoosterFillerPieceFlyDuration;
    // The fade is inserted at a time of its own and overlaps the movement: in a flight of 2
    // seconds it begins at 1.8 and lasts until 2.3.
    Sequence(*this)
        .Append(TweenPosition(*this, destination, duration).Ease(Ease::InBack))
        .Insert(FadeStart * duration, TweenAlpha(GetSpriteRenderer(), 0, FadeSeconds))
        .OnComplete([this, isDestroyedByRival] {
            Land();
            Retire(AfterglowSeconds);
            _boosterFillerVfxMediator->OnArrivedToDestinationPosition(isDestroyedByRival);
        });
}

} // namespace Game::Gameplay
