/*
 * Animates the view of one piece: falls, swaps, merges, shuffles, bounces and its end. Moves start
 * through BeginMove, which cancels the previous sequence, so a new move takes over from an
 * unfinished one. Dispose runs outside that sequence, and clips go to the animator through
 * Trigger. _latestActionTime records when the piece last did something, for SecondsSinceAction.
 * OnSpawn and OnDespawn both restore scale and colour, so a reused view starts with a plain look.
 */
#include "client/board_view/pieces/piece_controller.h"

#include "client/app/data/piece_variables_container.h"
#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/gravity/fall_timing.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/task/waits.h"
#include "platform/engine/tween/color_tweens.h"
#include "platform/engine/tween/object_tweens.h"
#include "platform/engine/tween/value_tween.h"

namespace Game::Gameplay {
namespace {

constexpr std::string_view BounceTrigger = "Bounce";
constexpr std::string_view LandTrigger = "Land";
constexpr std::string_view PopTrigger = "Pop";

/// The rival's finger is seen to move before the pieces do.
constexpr float RivalSwitchDelay = 0.2f;

} // namespace

PieceController* PieceController::Of(const GameEntity& piece) {
    // Null when the piece has no view, or a view of another class, so callers must check.
    return piece.hasView() ? dynamic_cast<PieceController*>(piece.view().Instance.Find()) : nullptr;
}

void PieceController::InitializeView(Contexts& contexts, GameEntity entity) {
    BaseViewController::InitializeView(contexts, entity);
    // Tweens left on this object would otherwise go on changing it for the new entity.
    KillTweens(*this);
}

void PieceController::Dispose(float delay) {
    NoteAction();
    // Not stored in _currentSequence, so a move begun later does not replace it.
    Sequence(*this)
        .Delay(delay)
        .Append(TweenScale(*this, Variables().PieceScaleDownMultiplier, Variables().PieceScaleDownTime))
        .Append(TweenAlpha(_spriteRenderer, 0, Variables().PieceFadeTime))
        .OnComplete([this] { Disappear(); });
}

void PieceController::UpdatePosition(Vector2 to, int verticalOrder) {
    const Sequence move = BeginMove();
    move.Delay(GetPieceDelay(GetEngine(), verticalOrder)).Append(FallTo(to));
    NoteAction();
}

void PieceController::Switch(Vector2 to, bool isRollbackNeeded, bool isMyPlayer) {
    const Sequence move = BeginMove();
    const auto slideTo = [this](Vector2 place) {
        return TweenPosition(*this, place, Variables().PieceSwitchDuration).Ease(Variables().PieceSwitchEase);
    };
    move.Delay(isMyPlayer ? 0 : RivalSwitchDelay).Append(slideTo(to));
    // The argument is worked out now, before the first slide has run, so it is the place the piece
    // starts from. A rival's swap that is rolled back, with slides of 0.3 seconds, lasts 0.2 + 0.3
    // + 0.3 = 0.8.
    if (isRollbackNeeded) move.Append(slideTo(Object().WorldPosition()));
    move.OnComplete([this] {
        // The entity's position catches up once the slides end, and is left alone if it has none
        // by then.
        if (GetEntity().hasPosition()) GetEntity().ReplacePosition(Object().LocalPosition());
    });
    NoteAction();
}

void PieceController::MergeTo(Vector2 to) {
    BeginMove().Append(TweenPosition(*this, to, Variables().SpecialPieceCreationTime));
    NoteAction();
}

void PieceController::ShuffleMove(Vector2 to, bool moveFromMiddle) {
    const Sequence move = BeginMove().Delay(Variables().ShuffleDelay);
    // The two legs share the duration: 0.6 seconds become 0.3 to the middle and 0.3 onwards.
    const float seconds = Variables().ShuffleMoveDuration / (moveFromMiddle ? 2.0f : 1.0f);
    if (moveFromMiddle) {
        const Vector2 middle = PositionHelper::GetPositionForPieceIndex(GetEngine(), PositionHelper::MiddleCell);
        move.Append(TweenPosition(*this, middle, seconds).Ease(Ease::Linear));
    }
    move.Append(TweenPosition(*this, to, seconds).Ease(Variables().ShuffleEase));
}

void PieceController::Bounce(float delay) {
    After(*this, Seconds(delay), [this] {
        Trigger(BounceTrigger);
        // Noted when the clip plays, not when the bounce is asked for.
        NoteAction();
    });
}

void PieceController::Pop() {
    Trigger(PopTrigger);
    NoteAction();
}

void PieceController::RegisterListeners(GameEntity entity, Contexts&) {
    entity.ReplacePieceAnimationListener({*this});
    // An animation that was set before this listener was registered is replayed here, as it would
    // otherwise be missed.
    if (!entity.hasPieceAnimation()) return;
    OnPieceAnimation(entity, entity.pieceAnimation().PlayedAnimation, entity.pieceAnimation().StartDelay);
}

void PieceController::OnPieceAnimation(GameEntity, PieceAnim playedAnimation, float startDelay) {
    if (playedAnimation == PieceAnim::Bounce) Bounce(startDelay);
}

void PieceController::OnSpawn() {
    NoteAction();
    ResetLook();
    if (_animator) _animator->Play(InitialAnimName());
}

void PieceController::OnDespawn() {
    CancelPreviousSequence();
    IPieceAnimationListener::StopListening();
    ResetLook();
}

const Containers::PieceVariablesContainer& PieceController::Variables() const {
    return Containers::PieceVariablesContainer::Instance(GetEngine());
}

void PieceController::Trigger(std::string_view clip) const {
    if (_animator) _animator->SetTrigger(clip);
}

void PieceController::NoteAction() {
    _latestActionTime = GetEngine().Time().Now();
}

double PieceController::SecondsSinceAction() const {
    return GetEngine().Time().Now() - _latestActionTime;
}

Sequence PieceController::BeginMove() {
    CancelPreviousSequence();
    return _currentSequence = Sequence(*this);
}

/// The fall's curve may arrive before its time is up. The piece is squashed the moment it does.
Tween PieceController::FallTo(Vector2 to) {
    const auto place = [this] { return Object().WorldPosition(); };
    const auto fall = [this, to, hasLanded = false](Vector2 from, float progress) mutable {
        Object().SetWorldPosition(Lerp(from, to, progress));
        // The curve may reach 1 more than once or pass it. The exchange returns the old flag, so
        // progress 1.0 triggers the landing and a later 1.05 does not.
        if (progress >= 1 && !std::exchange(hasLanded, true)) Trigger(LandTrigger);
    };
    // The duration is worked out from where the piece stands at this call, before the delay in
    // UpdatePosition has run.
    return TweenProgress(*this, GetPieceFallDuration(GetEngine(), place(), to), place, fall)
        .Ease(Variables().PieceFallCurve)
        .Target(*this);
}

/// What the clips changed, the animator puts back by itself.
void PieceController::ResetLook() {
    Object().SetLocalScale(1);
    _spriteRenderer->SetColor(Color::White());
}

} // namespace Game::Gameplay
