/*
 * Pops the chat button in when it starts, and on a click asks for the emote panel by event,
 * reports the click and hides the button.
 */
#include "client/screens/match/chat/chat_button_mediator.h"

#include "client/app/names/event_names.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/engine/tween/object_tweens.h"

namespace Game::Screens {
namespace {

using namespace Analytics;

constexpr float AppearDuration = 0.2f;

} // namespace

void ChatButtonMediator::OnStart() {
    // Starting from nothing gives the tween the whole way from 0 to 1, which OutBack overshoots
    // briefly before it settles.
    Object().SetLocalScale(0);
    TweenScale(*this, 1, AppearDuration).Ease(Ease::OutBack);
}

void ChatButtonMediator::OnButtonClicked() {
    Fire(EventNames::OpenChatPanel);

    const auto source = IsEndGameChatButton ? AnalyticsConstants::EndGameScreen : AnalyticsConstants::GameScreen;
    auto& analytics = GetService<IAnalyticsService>();
    analytics.SendUIClickEvent(AnalyticsConstants::EmojiButton, source);
    analytics.SendScreenEvent(IsEndGameChatButton ? "GameEnd" : "InGameEmojiScreen", source);
    Object().SetActive(false);
}

} // namespace Game::Screens
