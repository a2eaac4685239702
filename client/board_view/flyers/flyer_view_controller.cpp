/*
 * Holds the stages that flyers share. The body is hidden on spawn, shown by `TakeOff` and
 * exchanged for the landing object by `Land`; `Retire` then gives up the entity while its view
 * stays for a given time. Each flyer decides when to call these.
 */
#include "client/board_view/flyers/flyer_view_controller.h"

#include "client/board_view/pieces/dispose_delays.h"
#include "platform/engine/device/visual_random.h"
#include "platform/engine/engine.h"
#include "platform/engine/tween/object_tweens.h"

namespace Game::Gameplay {
namespace {

constexpr float SwingDegrees = 30;
/// How far out the curve's control point lies, as a share of the whole way.
constexpr float SwingReach = 1.25f;

} // namespace

const Containers::VfxVariables& FlyerViewController::Timings() const {
    return Containers::VfxVariables::Instance(GetEngine());
}

bool FlyerViewController::IsDestroyedByRival(GameContext& context) const {
    return !context.GetEntityWithPlayer(GetEntity().destroyedByPlayer().Value).isMyPlayer();
}

void FlyerViewController::Tint(Color color) const {
    for (const auto& particles : _particleSystems) particles->SetStartColor(color);
    _trail->SetColor(color);
}

void FlyerViewController::TakeOff() const {
    _body->SetActive(true);
}

void FlyerViewController::Land() const {
    _body->SetActive(false);
    if (_landing) _landing->SetActive(true);
}

Tween FlyerViewController::FlyAlongCurve(float seconds) {
    // The curve starts where the object stands now, so a flyer must set its position before this
    // call, even if a delay holds the flight back.
    const Vector2 start = Object().WorldPosition();
    const Vector2 target = GetEntity().destinationPosition().Value.Flat();
    const Vector2 way = target - start;

    // The angle has no sign, so a flight to a place below first swings up.
    const float swing = GetEngine().Random().Range(0, 2) == 0 ? -SwingDegrees : SwingDegrees;
    // From (0, 0) to (4, 0) the control point lies 5 units out, at about (4.33, 2.5) or (4.33,
    // -2.5).
    const Vector2 control = start + Vector2::FromAngle(std::abs(way.Angle()) + swing) * (SwingReach * way.Length());

    return TweenAlongCurve(*this, control, target, target, seconds)
        .Ease(Ease::InOutSine)
        .Delay(PieceExtensions::GetDelay(GetEntity()))
        .OnStart([this] { TakeOff(); });
}

void FlyerViewController::Retire(float viewDelay) const {
    const GameEntity flyer = GetEntity();
    // The callback of a tween may come when the entity is already gone, and then there is nothing
    // to retire.
    if (!flyer) return;

    flyer.isMarkedForDispose(true);
    // Replaced rather than added, because a propeller already has this component from its
    // creation.
    flyer.ReplaceViewDisposeDelay(viewDelay);
}

void FlyerViewController::OnSpawn() {
    // A reused copy may come back as `Land` left it, with the landing object still showing.
    _body->SetActive(false);
    if (_landing) _landing->SetActive(false);
}

} // namespace Game::Gameplay
