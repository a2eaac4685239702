/*
 * Shows one booster's charge as a bar, a text and one of three state objects, and plays the card's
 * flight at the start of a match. Counts come in through UpdateBoosterAmount and are shown by
 * UpdateBoosterProgressBar, whose tween derives the new state when the bar has arrived.
 * GetBoosterState works out that state from the count, the current state and the fade;
 * UpdateBoosterState applies it. UpdateFade follows the turn and switches a ready booster of the
 * player between usable and held back.
 */
#include "client/screens/match/boosters/booster_view_controller.h"

#include <cstdlib>

#include "client/app/data/booster_variables.h"
#include "client/app/data/color_swatch_container.h"
#include "platform/engine/engine.h"
#include "platform/engine/tween/property_tween.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

using Containers::BoosterVariables;
using Containers::ColorSwatchContainer;

/// The piece's icon covers the bar up to here.
constexpr float EmptyBarPosition = 0.23f;
constexpr float FillingDurationByPiece = 0.2f;

/// The rival's card flies the other way.
constexpr Vector2 BoosterCardFlight{280, 163};
constexpr float BoosterCardGoingStartTime = 0;
constexpr float BoosterCardGoingDuration = 1;
constexpr float BoosterCardReturningStartTime = 1.25f;
constexpr float BoosterCardReturningDuration = 0.7f;
constexpr float CollectedPieceIconGoingStartTime = 1.75f;
constexpr float CollectedPieceIconGoingDuration = 0.5f;

constexpr Punch OneSwing{.Vibrato = 1, .Elasticity = 1};
constexpr float ButtonPunch = 0.1f;
constexpr float ButtonPunchDuration = 1;
constexpr float CardPunch = 0.2f;
constexpr float CardPunchDuration = 0.8f;
constexpr float LightDuration = 0.5f;

} // namespace

void BoosterViewController::OnCreate() {
    _readyLoops = {
        PunchScale(_readyAndActiveStateBoosterButton, ButtonPunch, ButtonPunchDuration, OneSwing),
        PunchScale(_readyAndActiveStateBoosterCardRarityImage, CardPunch, CardPunchDuration, OneSwing),
        TweenAlpha(_readyAndActiveStateGradientLight, 1, LightDuration),
    };
    // Created once and left paused; PlayReadyLoops starts and rewinds them as the state changes.
    for (const Tween& loop : _readyLoops) loop.LoopForever().Pause();
    ResetBooster();
}

void BoosterViewController::Initialize(BoosterType boosterType, RarityType rarityType, int currentAmount,
                                       int activateCount) {
    _boosterType = boosterType;
    _collectedPieceCount = currentAmount;
    _activatingCount = activateCount;

    // A rarity without an entry leaves the three card images as they are.
    if (const auto* rarity = BoosterVariables::Instance(GetEngine()).GetRaritySpriteForBooster(rarityType)) {
        _notReadyStateBoosterCardRarityImage->SetSprite(rarity->RaritySprite);
        _readyAndActiveStateBoosterCardRarityImage->SetSprite(rarity->RaritySprite);
        _readyAndInactiveStateBoosterCardRarityImage->SetSprite(rarity->RaritySprite);
    }
    UpdateCardSprites();
    // An online match may begin after the cards have been shown off.
    UpdateProgressText();
}

void BoosterViewController::ResetBooster() {
    UpdateBoosterState(BoosterState::None);
    _collectedPieceCount = 0;
    // One and not zero: 0 of 1 is not ready and puts the bar at its empty position, whereas 0 of 0
    // would count as ready and full.
    _activatingCount = 1;
    _notReadyStateSlider->SetValue(EmptyBarPosition);
}

void BoosterViewController::UpdateBoosterAmount(int count) {
    _collectedPieceCount = count;
    // Emptying is shown without waiting for a progress event; other counts stay hidden until one
    // comes.
    if (count == 0) UpdateBoosterProgressBar();
}

void BoosterViewController::UpdateBoosterProgressBar() {
    // The bar's target is fixed now, but the text and the state are read when the tween starts and
    // ends, so they may already reflect a newer count.
    _tweenChain.AddAndPlay(PropertyOf<&Slider::Value, &Slider::SetValue>(*_notReadyStateSlider)
                               .To(BarPosition(), GetBoosterFillingDuration(1))
                               .OwnedBy(*this)
                               .OnStart([this] { UpdateProgressText(); })
                               .OnComplete([this] { UpdateBoosterState(GetBoosterState()); }));
}

float BoosterViewController::GetBoosterFillingDuration(int changeAmount) const {
    const int pieces = std::abs(changeAmount);
    // The sign does not matter: with 5 needed, a change of 3 or -3 takes 0.6 s. A change larger
    // than the whole charge, such as 6, takes no time.
    return pieces > _activatingCount ? 0 : static_cast<float>(pieces) * FillingDurationByPiece;
}

BoosterState BoosterViewController::GetBoosterState() const {
    if (_collectedPieceCount < _activatingCount) return BoosterState::NotReady;
    // Being held back lasts: a charged booster that is ReadyAndInactive stays so even when it is
    // no longer faded, until another state is set, as UpdateFade(true) does for the player's. With
    // 5 needed, 4 gives NotReady, and 5 gives ReadyAndActive if neither condition holds.
    const bool isHeldBack = _currentState == BoosterState::ReadyAndInactive || _isFaded;
    return isHeldBack ? BoosterState::ReadyAndInactive : BoosterState::ReadyAndActive;
}

void BoosterViewController::UpdateBoosterState(BoosterState state) {
    // A widget locked for the tutorial ignores state changes until it is enabled again.
    if (!IsEnabled()) return;
    if (state == BoosterState::ReadyAndActive && _isFaded) {
        GetEngine().Log().Warning("Booster is faded out but you are trying to set it ready and active state");
        return;
    }

    _currentState = state;
    // None matches none of the three, so it hides them all.
    _notReadyState->SetActive(state == BoosterState::NotReady);
    _readyAndActiveState->SetActive(state == BoosterState::ReadyAndActive);
    _readyAndInactiveState->SetActive(state == BoosterState::ReadyAndInactive);
    if (_isPlayerBoosterButton) PlayReadyLoops(state == BoosterState::ReadyAndActive);
    UpdateCardSprites();
}

void BoosterViewController::UpdateFade(bool isFadeIn) {
    // Set before the state changes below, since UpdateBoosterState refuses ReadyAndActive while
    // the widget is faded.
    _isFaded = !isFadeIn;
    const bool isReady =
        _currentState == BoosterState::ReadyAndActive || _currentState == BoosterState::ReadyAndInactive;
    // The rival's widget and a booster that is still charging change colour only.
    if (_isPlayerBoosterButton && isReady)
        UpdateBoosterState(isFadeIn ? BoosterState::ReadyAndActive : BoosterState::ReadyAndInactive);

    const auto& swatch = ColorSwatchContainer::Instance(GetEngine());
    const Color color = isFadeIn ? swatch.fadeinImageColor : swatch.fadeoutImageColor;
    for (const auto& image : _dynamicColorImages) image->SetColor(color);
    for (const auto& text : _dynamicColorTexts) text->SetColor(color);
}

void BoosterViewController::PlayGameStartAnimation() {
    SceneObject& card = *_notReadyStateBoosterCardRect;
    // The card returns to the position it has now, so it must be at rest when this is called.
    const Vector2 rest = card.LocalPosition();
    // The player's card flies by (280, 163), the rival's by (-280, 163).
    const Vector2 flight{_isPlayerBoosterButton ? BoosterCardFlight.X : -BoosterCardFlight.X, BoosterCardFlight.Y};

    ShowCardFace(false);
    Sequence(*this)
        .OnStart([this] {
            UpdateBoosterState(BoosterState::NotReady);
            UpdateProgressText();
            _notReadyStateSlider->SetValue(BarPosition());
            // Only now do the icon and the text appear, with state, text and bar already set to
            // the current count. The card then flies out until 1 s, stays for 0.25 s and is back
            // at 1.95 s; the piece's icon grows from 1.75 s to 2.25 s.
            ShowCardFace(true);
        })
        .Insert(BoosterCardGoingStartTime, TweenLocalPosition(card, rest + flight, BoosterCardGoingDuration))
        .Insert(BoosterCardGoingStartTime, TweenScale(card, _boosterCardEnlargeScale, BoosterCardGoingDuration))
        .Insert(BoosterCardReturningStartTime, TweenLocalPosition(card, rest, BoosterCardReturningDuration))
        .Insert(BoosterCardReturningStartTime, TweenScale(card, 1, BoosterCardReturningDuration))
        .Insert(CollectedPieceIconGoingStartTime,
                TweenScale(_notReadyStateCollectedPieceIcon, 1, CollectedPieceIconGoingDuration));
}

void BoosterViewController::LockForTutorialMode() {
    // The state has to go first, because a disabled widget would ignore it.
    UpdateBoosterState(BoosterState::None);
    SetEnabled(false);
}

void BoosterViewController::UnlockForTutorialMode() {
    // Enabled first for the same reason. NotReady also ends an earlier ReadyAndInactive, which
    // GetBoosterState would otherwise keep once the booster is charged.
    SetEnabled(true);
    UpdateBoosterState(BoosterState::NotReady);
    UpdateBoosterAmount(0);
}

void BoosterViewController::PlayReadyLoops(bool isReady) {
    // Rewinding takes the button, card and light back to where the loops began, so they do not
    // stay stopped in mid-swing.
    for (const Tween& loop : _readyLoops) isReady ? loop.Play() : loop.Rewind();
}

void BoosterViewController::UpdateCardSprites() {
    // No type is known before Initialize, yet OnCreate already comes through here by way of
    // ResetBooster.
    if (!_boosterType) return;
    const auto* sprites = BoosterVariables::Instance(GetEngine()).GetSpriteModelForBooster(*_boosterType);
    if (!sprites) return;

    _notReadyStateBoosterCardIcon->SetSprite(sprites->SelecitonInactive);
    _readyAndInactiveStateBoosterCardIcon->SetSprite(sprites->SelecitonInactive);
    _readyAndActiveStateBoosterCardIcon->SetSprite(sprites->SelectionActive);
}

void BoosterViewController::UpdateProgressText() {
    _notReadyStateBoosterProgressText->SetText(fmt::format("{}/{}", _collectedPieceCount, _activatingCount));
}

void BoosterViewController::ShowCardFace(bool isShown) {
    _notReadyStateBoosterCardIcon->Object().SetActive(isShown);
    _notReadyStateBoosterProgressText->Object().SetActive(isShown);
}

float BoosterViewController::BarPosition() const {
    // A booster that needs no charge is shown full, which also avoids dividing by zero.
    if (_activatingCount <= 0) return 1;
    // Maps the charge to the visible part of the bar: 0 of 5 gives 0.23, 2 of 5 gives 0.23 + 0.77
    // * 0.4 = 0.538, and 5 of 5 gives 1.
    return Lerp(EmptyBarPosition, 1.0f,
                static_cast<float>(_collectedPieceCount) / static_cast<float>(_activatingCount));
}

} // namespace Game::Screens
