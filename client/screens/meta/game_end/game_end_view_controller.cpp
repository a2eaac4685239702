/*
 * Shows what a game brought and animates the bonuses on top. The Show methods switch between
 * amounts, lost booster and notice by activating some containers and hiding others, so the order
 * of their calls matters. The two Play methods only build paused sequences, which the caller has
 * to start. Both kinds meet in the two result numbers: the setters keep them equal to the labels,
 * and the badge sequences count on from them.
 */
#include "client/screens/meta/game_end/game_end_view_controller.h"

#include "client/app/data/booster_variables.h"
#include "platform/engine/task/waits.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

constexpr float SpringSeconds = 2;
constexpr EaseTuning QuickSpring{.Amplitude = 0.75f, .Period = 1};
constexpr EaseTuning SlowSpring{.Amplitude = 0.75f, .Period = 2};
constexpr Seconds BoosterLostAnimationDelay = 500ms;

constexpr float FacebookBadgeDelay = 1;
constexpr float OnFireBadgeDelay = 0.125f;

// Both badges open towards OpenX and move 30 to the left as they close: -210 to -240 and 265 to
// 235.
constexpr float TrophyOpenX = -210;
constexpr float TrophyClosedX = -240;
constexpr float CoinOpenX = 265;
constexpr float CoinClosedX = 235;
constexpr float BadgeWidth = 200;

constexpr float PopSeconds = 0.125f;
constexpr float OpenSeconds = 0.5f;
// CloseAt and CountAt are measured from the end of the badge's delay. A Facebook badge, with a
// delay of 1, closes at 3.125 s and counts from 3.5 s to 4 s.
constexpr float CloseAt = 2.125f;
constexpr float CloseSeconds = 0.25f;
constexpr float CountAt = 2.5f;
constexpr float CountSeconds = 0.5f;

void SpringIn(SceneObject& container, const EaseTuning& spring) {
    container.SetActive(true);
    // Without this reset, a container already at full size would have nothing to animate.
    container.SetLocalScale(0);
    TweenScale(container, 1, SpringSeconds).Ease(Ease::OutElastic, spring);
}

} // namespace

void GameEndViewController::ShowTrophy(int trophy, bool isWin) {
    _noRewardsNotice->SetActive(false);
    SpringIn(*_trophyContainer, QuickSpring);
    _trophyLoseBg->SetActive(!isWin);
    _trophyWinBg->SetActive(isWin);
    SetResultTrophy(trophy);
}

// Hides what the other Show methods may have shown, but leaves the two result numbers alone, so
// badges played afterwards count from the values held.
void GameEndViewController::ShowNotice(std::string_view key) {
    _noRewardsNotice->Get<Text>().SetKey(std::string(key));
    _noRewardsNotice->SetActive(true);
    _trophyContainer->SetActive(false);
    _goldContainer->SetActive(false);
    _boosterLostContainer->SetActive(false);
}

void GameEndViewController::ShowGold(int amount) {
    SpringIn(*_goldContainer, SlowSpring);
    // Gold and the lost booster share one place, so whichever of the two methods is called last
    // decides what is seen.
    _boosterLostContainer->SetActive(false);
    SetResultCoin(amount);
}

Task GameEndViewController::ShowBoosterLost(BoosterType boosterType, RarityType boosterRarity) {
    // Only the container is hidden. The gold number stays as set, and a later badge still counts
    // from it.
    _goldContainer->SetActive(false);
    _boosterLostAmount->SetText("-1");

    const auto& looks = Containers::BoosterVariables::Instance(GetEngine());
    // If no card or emblem is found, the images keep their present sprites and the rest still
    // plays.
    if (const auto* card = looks.GetRaritySpriteForBooster(boosterRarity)) {
        for (const Handle<Image>& background : _boosterBackgrounds) background->SetSprite(card->RaritySprite);
    }
    if (const auto* emblem = looks.GetSpriteModelForBooster(boosterType)) {
        for (const Handle<Image>& image : _boosterImages) image->SetSprite(emblem->SelectionActive);
    }
    SpringIn(*_boosterLostContainer, SlowSpring);

    // The animation starts half a second into the spring, which itself lasts two seconds.
    co_await Delay(BoosterLostAnimationDelay);
    _boosterLostAnimation->Play("Lose");
}

// Changes to the number should go through here, because the count reads the field and not the
// label.
void GameEndViewController::SetResultTrophy(int trophy) {
    _resultTrophy = trophy;
    _trophyText->SetText(std::to_string(trophy));
}

void GameEndViewController::SetResultCoin(int amount) {
    _resultCoin = amount;
    _goldText->SetText(std::to_string(amount));
}

Sequence GameEndViewController::PlayFacebookBadgeAnimation(Earnings totals,
                                                           const GameEndRewardBadgeStringModel& texts) {
    return PlayBadges(FacebookBadgeDelay,
                      {"trophyFacebookBadgeSequence", _trophyFacebookBadgeContainer, _trophyFacebookBadgeText,
                       texts.TrophyBadgeString, TrophyOpenX, TrophyClosedX},
                      {"coinFacebookBadgeSequence", _coinFacebookBadgeContainer, _coinFacebookBadgeText,
                       texts.GoldBadgeString, CoinOpenX, CoinClosedX},
                      totals, [] {});
}

Sequence GameEndViewController::PlayOnFireBadgeAnimation(Earnings totals, const GameEndRewardBadgeStringModel& texts) {
    // Handed to both badges and run as each one ends, so it may run twice, which does no harm as
    // it only switches the effects on. A badge without text does not run it.
    const auto ignite = [this] {
        _trophyOnFireEffect->SetActive(true);
        _coinOnFireEffect->SetActive(true);
    };
    return PlayBadges(OnFireBadgeDelay,
                      {"trophyOnFireBadgeSequence", _trophyOnFireBadgeContainer, _trophyOnFireBadgeText,
                       texts.TrophyBadgeString, TrophyOpenX, TrophyClosedX},
                      {"coinOnFireBadgeSequence", _coinOnFireBadgeContainer, _coinOnFireBadgeText,
                       texts.GoldBadgeString, CoinOpenX, CoinClosedX},
                      totals, ignite);
}

Sequence GameEndViewController::PlayBadges(float delay, const Badge& trophy, const Badge& coin, Earnings totals,
                                           const Tween::Callback& onEnd) {
    // Each counts from what its label shows by then, which an earlier badge may have raised.
    const auto countTrophies = [&] {
        // The outer lambdas capture by reference, which holds because PlayBadge calls them while
        // it builds the sequence. The inner ones run during play and capture only `this`.
        return TweenValue(
            *this, [this] { return _resultTrophy; }, totals.Trophies, CountSeconds,
            [this](int shown) { SetResultTrophy(shown); });
    };
    const auto countGold = [&] {
        return TweenValue(
            *this, [this] { return _resultCoin; }, totals.Gold, CountSeconds,
            [this](int shown) { SetResultCoin(shown); });
    };
    // Joined, the trophy and coin badges run side by side after the same delay.
    return Sequence(*this)
        .Append(PlayBadge(trophy, delay, countTrophies, onEnd))
        .Join(PlayBadge(coin, delay, countGold, onEnd))
        .Pause();
}

Sequence GameEndViewController::PlayBadge(const Badge& badge, float delay, const std::function<Tween()>& count,
                                          const Tween::Callback& onEnd) {
    // Copied out of the badge, because the callbacks run later, when the caller's temporary Badge
    // is gone.
    const Handle<RectTransform> container = badge.Container;
    const Sequence sequence = Sequence(container->Object()).Id(badge.Id).AppendInterval(delay);
    // Without text the count is left out too, so that label keeps its number.
    if (badge.Words.empty()) return sequence;

    // Scaled to 0 while the sequence is built, so the badge is not seen at full size when the
    // callback activates it.
    container->Object().SetLocalScale(0);
    badge.Label->SetText(badge.Words);
    return sequence.AppendCallback([container] { container->Object().SetActive(true); })
        .Append(TweenScale(container, 1, PopSeconds))
        .Append(TweenWidth(container, BadgeWidth, OpenSeconds))
        .Join(TweenAnchoredX(container, badge.OpenX, OpenSeconds))
        .Insert(delay + CloseAt, TweenWidth(container, 0, CloseSeconds))
        .Insert(delay + CloseAt, TweenAnchoredX(container, badge.ClosedX, CloseSeconds))
        .Insert(delay + CountAt, TweenScale(container, 0, PopSeconds))
        .Insert(delay + CountAt, count())
        .AppendCallback([container] { container->Object().SetActive(false); })
        .AppendCallback(onEnd);
}

} // namespace Game::Screens
