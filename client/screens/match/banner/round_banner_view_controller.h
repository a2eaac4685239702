#pragma once

#include <deque>

#include "client/framework/view/base_mediator.h"
#include "client/match/turns/turn_events.h"
#include "platform/engine/lifetime/signal.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// The strip across the board that announces rounds and turns.
class RoundBannerViewController final : public BaseMediator {
public:
    void Initialize(bool isSinglePlayerGame);
    /// Says that the match is waiting for the rival, until the first turn is announced.
    void PlayStartAnimation();
    /// Announcements wait for one another. In a single-player game each closes by itself.
    void OpenBanner(const Gameplay::TurnChangedEvent& turn);
    /// The turn has started. If its announcement is still to come, or still opening, it closes once it is open.
    void CloseBanner();
    /// The turn is about to start, but may never be announced: the next `CloseBanner` is not kept for a later one.
    void ExpectTurnStart();
    /// Both of these drop the announcements that wait, and are not followed by `AlmostClosed`.
    void CloseBannerFastly();
    void CloseBannerInstantly();

    /// The board can be seen again.
    Signal<> AlmostClosed;

private:
    void OnLoaded() override;

    Task AnnounceInTurn();
    Tween Open(const Gameplay::TurnChangedEvent& turn);
    void AppendRound(const Sequence& opening, bool isFinalRound);
    void PrepareTexts(const Gameplay::TurnChangedEvent& turn);
    void ShowTurnText(Vector2 position);
    Task Close();
    void Reset();

    /// The banner's one animation at a time.
    Sequence Animate();
    Sequence Unroll();
    Tween ResizeTo(float height, float seconds) const;
    void HideTexts();
    void Hide() { _roundBanner->Object().SetActive(false); }

    RECORD(RoundBannerViewController, BaseMediator);
    FIELD(Handle<RectTransform>, _roundBanner);
    FIELD(Handle<Image>, _bannerSeparator);
    FIELD(Handle<Text>, _mainText);
    FIELD(Handle<Text>, _finalTurnText);
    FIELD(Handle<Image>, _finalTurLight);
    FIELD(Handle<Text>, _secondaryText);
    FIELD(TextGradient, _playerColorGradient);
    FIELD(TextGradient, _rivalColorGradient);

    Vector2 _lineOnePosition;
    Vector2 _lineTwoPosition;
    bool _isSinglePlayer = false;

    std::deque<Gameplay::TurnChangedEvent> _announcements;
    /// Turns that started before their announcement was open.
    int _earlyTurnStarts = 0;
    bool _awaitsTurnStart = false;
    Task _announcing;
    Task _closing;
    Tween _animation;
};

} // namespace Game::Screens
