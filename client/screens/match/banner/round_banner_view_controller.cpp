/*
 * Queues turn announcements and plays them one at a time on a strip that unrolls, shows its texts
 * and shrinks away. OpenBanner adds to the queue and starts AnnounceInTurn unless it is running;
 * that loop awaits each opening, then settles how the strip closes. A single-player game closes it
 * after a pause, an online one on CloseBanner, which may come before or after the strip is open.
 * The counter _earlyTurnStarts and the flag _awaitsTurnStart keep these two cases apart.
 */
#include "client/screens/match/banner/round_banner_view_controller.h"

#include "client/app/localization/i_localization_service.h"
#include "client/screens/match/screen/turn_text.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/task/waits.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

constexpr float TurnHeight = 268;
constexpr float RoundHeight = 532;

constexpr float BannerFadeDuration = 0.5f;
constexpr float FastFadeDuration = 0.25f;
constexpr float BannerEnlargeDuration = 0.5f;
constexpr float FinalRoundFadeOutDuration = 1.1f;
constexpr float RoundSequenceWaitInterval = 1;
constexpr float AlmostClosedTime = 0.15f;
constexpr auto SinglePlayerCloseBannerWaitDuration = 1000ms;

constexpr Color FinalRoundDefaultColor{1, 1, 1, 0};

} // namespace

// Remembers where the scene puts the two lines. This has to happen before the first ShowTurnText,
// which moves the secondary text between them.
void RoundBannerViewController::OnLoaded() {
    _lineOnePosition = RectTransform::Of(_mainText->Object()).AnchoredPosition();
    _lineTwoPosition = RectTransform::Of(_secondaryText->Object()).AnchoredPosition();
}

void RoundBannerViewController::Initialize(bool isSinglePlayerGame) {
    _isSinglePlayer = isSinglePlayerGame;
    CloseBannerInstantly();
}

void RoundBannerViewController::PlayStartAnimation() {
    // A real announcement outranks the waiting text, which may come late because the mediator
    // delays it.
    if (_announcing.IsRunning()) return;

    _mainText->SetKey("WaitingForOpponent");
    Unroll().AppendCallback([this] { _mainText->Object().SetActive(true); });
}

void RoundBannerViewController::OpenBanner(const Gameplay::TurnChangedEvent& turn) {
    // From here on a turn start belongs to the new announcement. It has to be counted as early,
    // not spent on closing the banner that is still open from before.
    _awaitsTurnStart = false;
    _announcements.push_back(turn);
    if (!_announcing.IsRunning()) _announcing = AnnounceInTurn();
}

void RoundBannerViewController::CloseBanner() {
    // Taking the flag down as it is read lets one opened banner be closed once. A start that finds
    // it down is counted, and AnnounceInTurn uses it up after the next opening.
    if (std::exchange(_awaitsTurnStart, false)) {
        _closing = Close();
    } else {
        ++_earlyTurnStarts;
    }
}

void RoundBannerViewController::ExpectTurnStart() {
    _earlyTurnStarts = 0;
    // While an announcement runs, AnnounceInTurn raises the flag itself once the banner is open;
    // raising it here would let CloseBanner cut the opening short.
    _awaitsTurnStart = !_announcing.IsRunning();
}

void RoundBannerViewController::CloseBannerFastly() {
    Reset();
    Animate().Append(ResizeTo(0, FastFadeDuration)).OnComplete([this] { Hide(); });
}

void RoundBannerViewController::CloseBannerInstantly() {
    Reset();
    Hide();
    _roundBanner->SetSizeDelta({0, 0});
}

Task RoundBannerViewController::AnnounceInTurn() {
    while (!_announcements.empty()) {
        // Both conditions are needed: Close() first may wait, with no animation active, and then
        // ends as soon as it has started the shrinking. In a single-player game the next
        // announcement thus waits 1 s for the pause and 0.5 s for the shrinking.
        co_await Until([this] { return !_animation.IsActive() && !_closing.IsRunning(); });
        const Gameplay::TurnChangedEvent turn = _announcements.front();
        _announcements.pop_front();
        co_await Open(turn);

        if (_isSinglePlayer) {
            _closing = Close();
        } else if (_earlyTurnStarts > 0) {
            // The start came during the opening or before it: the count goes from 1 to 0 and the
            // banner closes without waiting.
            --_earlyTurnStarts;
            _closing = Close();
        } else {
            // With another announcement queued, this banner is not closed: the loop unrolls the
            // next one in its place, and a start that arrives meanwhile is counted for that one.
            _awaitsTurnStart = _announcements.empty();
        }
    }
}

Tween RoundBannerViewController::Open(const Gameplay::TurnChangedEvent& turn) {
    const Sequence opening = Unroll();
    PrepareTexts(turn);
    if (turn.IsNewRound) {
        AppendRound(opening, turn.IsFinalRound);
    } else {
        // With no round to announce, the turn text takes the first line and the strip keeps its
        // lower height.
        opening.AppendCallback([this] { ShowTurnText(_lineOnePosition); });
    }
    return opening;
}

void RoundBannerViewController::PrepareTexts(const Gameplay::TurnChangedEvent& turn) {
    const std::string round = GetService<Localization::ILocalizationService>().GetWord("Round");
    _mainText->SetText(fmt::format("{} {}", round, turn.CurrentRound));
    _secondaryText->SetKey(TurnTextKey(turn.IsPlayerTurn));
    _secondaryText->SetGradient(turn.IsPlayerTurn ? _playerColorGradient : _rivalColorGradient);
}

void RoundBannerViewController::AppendRound(const Sequence& opening, bool isFinalRound) {
    _finalTurLight->Object().SetActive(isFinalRound);
    _finalTurLight->SetColor(FinalRoundDefaultColor);

    // These steps follow the 0.5 s unrolling: the round text appears at 0.5 s, the strip grows
    // from 1.5 s to 2 s, and then the turn text appears. The inserted light tweens count from the
    // start of the sequence instead: up until 0.5 s, down until 1.6 s, so the light is dark before
    // ShowTurnText turns it off.
    opening
        .AppendCallback([this, isFinalRound] { (isFinalRound ? _finalTurnText : _mainText)->Object().SetActive(true); })
        .AppendInterval(RoundSequenceWaitInterval)
        .Append(ResizeTo(RoundHeight, BannerEnlargeDuration))
        .AppendCallback([this] {
            _bannerSeparator->Object().SetActive(true);
            ShowTurnText(_lineTwoPosition);
        })
        .Insert(0, TweenAlpha(_finalTurLight, 1, BannerFadeDuration).Ease(Ease::InExpo))
        .Insert(BannerFadeDuration, TweenAlpha(_finalTurLight, 0, FinalRoundFadeOutDuration).Ease(Ease::InBack));
}

void RoundBannerViewController::ShowTurnText(Vector2 position) {
    _finalTurLight->Object().SetActive(false);
    RectTransform::Of(_secondaryText->Object()).SetAnchoredPosition(position);
    _secondaryText->Object().SetActive(true);
}

Task RoundBannerViewController::Close() {
    // Online the turn has started, and its time runs: even the final round's banner must not hide the board any longer.
    if (_isSinglePlayer) co_await Delay(SinglePlayerCloseBannerWaitDuration);

    HideTexts();
    // The signal is sent 0.15 s into the 0.5 s shrinking, so listeners can go on before the strip
    // is gone.
    Animate()
        .Append(ResizeTo(0, BannerFadeDuration))
        .InsertCallback(AlmostClosedTime, [this] { AlmostClosed.Emit(); })
        .OnComplete([this] { Hide(); });
}

// Brings the queue, the counters, both tasks and the animation back to idle, and leaves the strip
// itself to the caller, which shrinks or hides it. With _announcing stopped, the next OpenBanner
// starts a new loop.
void RoundBannerViewController::Reset() {
    _announcements.clear();
    _earlyTurnStarts = 0;
    _awaitsTurnStart = false;
    _announcing.Stop();
    _closing.Stop();
    _animation.Kill();
    HideTexts();
}

Sequence RoundBannerViewController::Animate() {
    // Two animations would fight over the strip's height. The new one is stored before callers
    // append to it, so that AnnounceInTurn can wait for it and Reset can kill it.
    _animation.Kill();
    const Sequence animation(*this);
    _animation = animation;
    return animation;
}

Sequence RoundBannerViewController::Unroll() {
    HideTexts();
    _roundBanner->SetSizeDelta({_roundBanner->SizeDelta().X, 0});
    _roundBanner->Object().SetActive(true);
    return Animate().Append(ResizeTo(TurnHeight, BannerFadeDuration));
}

Tween RoundBannerViewController::ResizeTo(float height, float seconds) const {
    return TweenHeight(_roundBanner, height, seconds).Ease(Ease::OutCirc);
}

void RoundBannerViewController::HideTexts() {
    _bannerSeparator->Object().SetActive(false);
    _finalTurLight->Object().SetActive(false);
    for (const Handle<Text>& text : {_mainText, _secondaryText, _finalTurnText}) text->Object().SetActive(false);
}

} // namespace Game::Screens
