#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/screens/meta/game_end/game_end_reward_badge_string_model.h"
#include "client/screens/meta/game_end/game_outcome.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "shared/state/boosters/rarity_type.h"

namespace Game::Screens {

/// The panel of what a game brought: trophies, gold or a lost booster, and the badges of bonuses.
class GameEndViewController final : public Component {
public:
    void UpdateBottomPanelTitle(std::string_view title) { _bottomPanelTitle->SetText(title); }
    void ShowTrophy(int trophy, bool isWin);
    void ShowGold(int amount);
    /// In place of the amounts: the words of the key, for a game that brought nothing and took nothing.
    void ShowNotice(std::string_view key);
    /// In the gold's place.
    Task ShowBoosterLost(BoosterType boosterType, RarityType boosterRarity);

    /// The numbers that the two labels show.
    int ResultTrophy() const { return _resultTrophy; }
    void SetResultTrophy(int trophy);
    int ResultCoin() const { return _resultCoin; }
    void SetResultCoin(int amount);

    /// Each gives a paused sequence, which shows the bonus's badges and then counts the labels up to the totals.
    Sequence PlayFacebookBadgeAnimation(Earnings totals, const GameEndRewardBadgeStringModel& texts);
    Sequence PlayOnFireBadgeAnimation(Earnings totals, const GameEndRewardBadgeStringModel& texts);

private:
    /// One badge, and where it lies when it is open and when it has closed again.
    struct Badge {
        /// The name of its sequence.
        std::string Id;
        Handle<RectTransform> Container;
        Handle<Text> Label;
        std::string Words;
        float OpenX;
        float ClosedX;
    };

    /// Waits `delay` before it shows the badge, and only waits when the badge has no text.
    Sequence PlayBadge(const Badge& badge, float delay, const std::function<Tween()>& count,
                       const Tween::Callback& onEnd);
    Sequence PlayBadges(float delay, const Badge& trophy, const Badge& coin, Earnings totals,
                        const Tween::Callback& onEnd);

    RECORD(GameEndViewController, Component);
    FIELD(Handle<Text>, _bottomPanelTitle);
    /// Stands in the panel unless rewards are shown.
    FIELD(Handle<SceneObject>, _noRewardsNotice);

    FIELD(Handle<SceneObject>, _trophyContainer);
    FIELD(Handle<SceneObject>, _trophyLoseBg);
    FIELD(Handle<SceneObject>, _trophyWinBg);
    FIELD(Handle<Text>, _trophyText);
    FIELD(Handle<SceneObject>, _goldContainer);
    FIELD(Handle<Text>, _goldText);

    FIELD(Handle<SceneObject>, _boosterLostContainer);
    FIELD(Handle<Text>, _boosterLostAmount);
    FIELD(std::vector<Handle<Image>>, _boosterBackgrounds);
    FIELD(std::vector<Handle<Image>>, _boosterImages);
    FIELD(Handle<Animator>, _boosterLostAnimation);

    FIELD(Handle<RectTransform>, _trophyFacebookBadgeContainer);
    FIELD(Handle<Text>, _trophyFacebookBadgeText);
    FIELD(Handle<RectTransform>, _coinFacebookBadgeContainer);
    FIELD(Handle<Text>, _coinFacebookBadgeText);
    FIELD(Handle<RectTransform>, _trophyOnFireBadgeContainer);
    FIELD(Handle<Text>, _trophyOnFireBadgeText);
    FIELD(Handle<RectTransform>, _coinOnFireBadgeContainer);
    FIELD(Handle<Text>, _coinOnFireBadgeText);
    FIELD(Handle<SceneObject>, _trophyOnFireEffect);
    FIELD(Handle<SceneObject>, _coinOnFireEffect);

    int _resultTrophy = 0;
    int _resultCoin = 0;
};

} // namespace Game::Screens
