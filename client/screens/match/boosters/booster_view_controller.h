#pragma once

#include <vector>

#include "client/app/tween/tween_chain.h"
#include "client/match/simulation/effect_targets.h"
#include "client/screens/match/boosters/booster_state.h"
#include "platform/engine/ui/controls/slider.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/boosters/rarity_type.h"

namespace Game::Screens {

/// One player's booster: a card over a bar that fills piece by piece, until the card can be pressed.
class BoosterViewController final : public Component, public Gameplay::IBoosterBarView {
public:
    void Initialize(BoosterType boosterType, RarityType rarityType, int currentAmount, int activateCount);
    void ResetBooster();

    /// The bar empties at once, but rises only with `UpdateBoosterProgressBar`.
    void UpdateBoosterAmount(int count);
    /// Queues one step of the bar, towards the charge that is known now.
    void UpdateBoosterProgressBar();
    float GetBoosterFillingDuration(int changeAmount) const;

    /// The state that the charge calls for.
    BoosterState GetBoosterState() const;
    /// Ignored while the widget is locked.
    void UpdateBoosterState(BoosterState state);
    void UpdateFade(bool isFadeIn);

    /// Shows the card off, and puts it back.
    void PlayGameStartAnimation();

    void LockForTutorialMode();
    void UnlockForTutorialMode();

    SceneObject& PlayerBoosterPieceIcon() const override { return *_notReadyStateCollectedPieceIcon; }
    SceneObject& RivalBoosterPieceIcon() const override { return *_notReadyStateCollectedPieceIcon; }

private:
    void OnCreate() override;
    void PlayReadyLoops(bool isReady);
    void UpdateCardSprites();
    void UpdateProgressText();
    void ShowCardFace(bool isShown);
    float BarPosition() const;

    RECORD(BoosterViewController, Component);
    FIELD(bool, _isPlayerBoosterButton);

    FIELD(Handle<SceneObject>, _notReadyState);
    FIELD(Handle<Slider>, _notReadyStateSlider);
    FIELD(Handle<SceneObject>, _notReadyStateBoosterCardRect);
    FIELD(Handle<Image>, _notReadyStateBoosterCardRarityImage);
    FIELD(Handle<Image>, _notReadyStateBoosterCardIcon);
    FIELD(Handle<SceneObject>, _notReadyStateCollectedPieceIcon);
    FIELD(Handle<Text>, _notReadyStateBoosterProgressText);

    FIELD(Handle<SceneObject>, _readyAndActiveState);
    FIELD(Handle<SceneObject>, _readyAndActiveStateBoosterButton);
    FIELD(Handle<Image>, _readyAndActiveStateGradientLight);
    FIELD(Handle<Image>, _readyAndActiveStateBoosterCardRarityImage);
    FIELD(Handle<Image>, _readyAndActiveStateBoosterCardIcon);

    FIELD(Handle<SceneObject>, _readyAndInactiveState);
    FIELD(Handle<Image>, _readyAndInactiveStateBoosterCardRarityImage);
    FIELD(Handle<Image>, _readyAndInactiveStateBoosterCardIcon);

    /// What is dimmed in the other player's turn.
    FIELD(std::vector<Handle<Image>>, _dynamicColorImages);
    FIELD(std::vector<Handle<Text>>, _dynamicColorTexts);
    FIELD(float, _boosterCardEnlargeScale, 2);

    BoosterState _currentState = BoosterState::None;
    /// None until the match has told it.
    std::optional<BoosterType> _boosterType;
    int _collectedPieceCount = 0;
    int _activatingCount = 1;
    bool _isFaded = false;
    Common::TweenChain _tweenChain{*this};
    std::vector<Tween> _readyLoops;
};

} // namespace Game::Screens
