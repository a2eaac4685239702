/*
 * Fills a booster card with its images and amount, then plays its entry. The card waits at its
 * first size, position and rotation, moves to the target ones, and lastly shows the amount. The
 * text and the holder of the amount are each optional.
 */
#include "client/screens/meta/booster_info/booster_info_popup_card_view_controller.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game::Screens {
namespace {

constexpr float EntryDelay = 0.5f;
constexpr float FanDuration = 1;
constexpr float AmountDuration = 0.25f;

} // namespace

void BoosterInfoPopupCardViewController::Show(const Sprite& card, const Sprite& icon, int amount) {
    _cardImage->SetSprite(card);
    _iconImage->SetSprite(icon);
    if (_amountText) _amountText->SetText(fmt::format("x{}", amount));
    PlayEntry();
}

void BoosterInfoPopupCardViewController::PlayEntry() {
    // Stops an earlier entry first, so that showing the card again doesn't leave two sequences
    // moving it.
    _entry.Kill();
    auto& frame = Object().Get<RectTransform>();
    frame.SetSizeDelta(_firstSize);
    frame.SetAnchoredPosition(_firstPosition);
    Object().SetLocalRotation(_firstRotation);

    const Sequence entry = Sequence(*this)
                               .AppendInterval(EntryDelay)
                               .Append(TweenSize(frame, _targetSize, FanDuration))
                               .Join(TweenAnchoredPosition(frame, _targetPosition, FanDuration))
                               .Join(TweenRotation(frame, _targetRotation, FanDuration));
    if (_amountHolder) {
        // Hidden at once, but grown only after the fan: from 0.5 + 1 = 1.5 seconds to 1.75.
        _amountHolder->SetLocalScale(0);
        entry.Append(TweenScale(_amountHolder, 1, AmountDuration));
    }
    _entry = entry;
}

} // namespace Game::Screens
