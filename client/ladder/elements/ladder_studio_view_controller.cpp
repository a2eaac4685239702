/*
 * Dresses a studio's banner in the style kept for its id, marks how far the player has come, and
 * plays the unlocking. SetStep switches on the checkmark and indicator that
 * PlayStudioUnlockAnimation then grows, so it comes first.
 */
#include "client/ladder/elements/ladder_studio_view_controller.h"

#include "client/app/data/ladder_style_variables.h"
#include "platform/engine/task/waits.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Ladder {
namespace {

constexpr auto InfoBubbleTime = 5000ms;
constexpr float UnlockDelaySeconds = 1;
constexpr float CheckmarkSeconds = 0.25f;
constexpr float IndicatorSeconds = 0.5f;
constexpr Vector2 IndicatorSize{315, 124};

} // namespace

void LadderStudioViewController::OnEnable() {
    _infoButton->Clicked.Connect(*this, [this] { OpenInfoBubble(); });
}

void LadderStudioViewController::OnDisable() {
    // Undoes OnEnable, or each enabling would add another handler.
    _infoButton->Clicked.DisconnectAll();
}

void LadderStudioViewController::SetStyle(int studioId) {
    const auto& style = Containers::LadderStyleVariables::Instance(GetEngine()).GetStyleVariablesByStudioId(studioId);
    _bannerColor->SetColor(style.BaseColor);
    _bannerBubble->SetColor(style.BubbleColor);
    _studioBg->SetColor(style.BgColor);
    _studioArt->SetColor(style.StudioArtColor);
    _studioDrawing->SetSprite(style.StudioSprite);
    _mixerGameMode->SetSprite(style.GameModeSprite);
    _infoText->SetKey(style.GameModeInfoText);
    // Studio 3 gets the key "studio_3_name".
    _headerText->SetKey(fmt::format("studio_{}_name", studioId));
}

void LadderStudioViewController::SetStep(int trophy, StudioState state) {
    const bool isCurrent = state == StudioState::Current;
    _bannerOverlay->SetActive(state == StudioState::Upcoming);
    // The current studio is already reached, so it has its checkmark as the past ones do.
    _stepCheckmark->SetActive(isCurrent || state == StudioState::Past);
    _stepTrophyText->SetText(std::to_string(trophy));
    _indicator->Object().SetActive(isCurrent);
    _mixerActive->SetActive(isCurrent);
    _mixerPassive->SetActive(!isCurrent);
}

Tween LadderStudioViewController::PlayStudioUnlockAnimation() {
    // Both parts shrink at once, before the delay, so the finished look does not show during it.
    // The whole takes 1 + 0.25 + 0.5 = 1.75 seconds, and the indicator grows in width only.
    _indicator->SetSize({0, IndicatorSize.Y});
    _stepCheckmark->SetLocalScale(0);
    return Sequence(*this)
        .Delay(UnlockDelaySeconds)
        .Append(TweenScale(_stepCheckmark, 1, CheckmarkSeconds))
        .Append(TweenSize(_indicator, IndicatorSize, IndicatorSeconds));
}

Task LadderStudioViewController::OpenInfoBubble() {
    // A tap on an open bubble is ignored; a second wait would overlap the first, which would close
    // the bubble early.
    if (_infoBubble->IsActive()) co_return;
    _infoBubble->SetActive(true);
    co_await Delay(InfoBubbleTime);
    _infoBubble->SetActive(false);
}

} // namespace Game::Ladder
