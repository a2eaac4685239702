/*
 * Plays a whole showing as one sequence, and uses the object's active state as the mark that one
 * is under way.
 */
#include "client/screens/meta/widgets/tool_tip.h"

#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

constexpr float ToolTipOpeningDuration = 0.5f;
/// Counted from when it begins to open.
constexpr float ToolTipWaitDuration = 3.5f;
constexpr float ToolTipClosingDuration = 0.25f;

} // namespace

void ToolTip::Show() {
    if (Object().IsActive()) return;

    // Shrunk before it is switched on, so that it never flashes at full size.
    Object().SetLocalScale(0);
    Object().SetActive(true);
    // Open at 0.5 s, closing from 3.5 s, and hidden at 3.75 s, when Show works again.
    Sequence(*this)
        .Append(TweenScale(*this, 1, ToolTipOpeningDuration).Ease(Ease::OutBack))
        .Insert(ToolTipWaitDuration, TweenScale(*this, 0, ToolTipClosingDuration))
        .OnComplete([this] { Object().SetActive(false); });
}

} // namespace Game::Screens
