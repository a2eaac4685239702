#pragma once

#include <string>
#include <vector>

#include "client/framework/view/base_mediator.h"
#include "client/screens/match/boosters/booster_view_controller.h"
#include "client/screens/match/tools/tool_mediator.h"
#include "client/tutorial/briefing/booster_bar_unlock_view_controller.h"
#include "client/tutorial/briefing/briefing_events.h"
#include "client/tutorial/raised_object.h"
#include "platform/engine/ui/controls/button.h"

namespace Game::Tutorial {

/// The dark panel of a briefing, with its words and whatever is raised over it.
class InGameTutorialViewController final : public BaseMediator {
public:
    Task LockBoosters();
    Task UnlockBoostersWithAnimation();
    void HideTools();

    /// The game runs slower while the panel shows.
    void BriefPanelFadeIn(bool lightFade);
    void BriefPanelFadeOut();
    /// Active from the fade-in until the fade-out is over.
    SceneObject& GetFadeBackgroundObject() const { return _tutorialLayerBackground->Object(); }

    void ShowBlueMatchText(const TutorialMatchEvent& match) { ShowMatchText(match, "BlueMatchText"); }
    void ShowRedMatchText(const TutorialMatchEvent& match) { ShowMatchText(match, "RedMatchText"); }
    void ShowOnePointText(const TutorialMatchEvent& match) { ShowMatchText(match, "OnePointText"); }
    void ShowSpecialPieceContentByType(const TutorialSpecialPieceCreatedEvent& created);
    void ShowExtraMoveMatchText(const TutorialMatchEvent& match);
    void HideExtraMoveMatchText() { _extraMoveRect->Object().SetActive(false); }

    void ShowPlayBoosterBarOnTutorialLayer() { Raise(_raisedPlayerBooster, _boosterViewControllers.at(0)->Object()); }
    void ReturnPlayerBoosterBarToDefaultLayer() { _raisedPlayerBooster.Restore(); }
    void ShowRivalBoosterBarOnTutorialLayer() { Raise(_raisedRivalBooster, _boosterViewControllers.at(1)->Object()); }
    void ReturnRivalBoosterBarToDefaultLayer() { _raisedRivalBooster.Restore(); }
    void ShowMoveCountsOnTutorialLayer() { Raise(_raisedMoveCount, *_moveCount); }
    void HideMoveCountsOnTutorialLayer() { _raisedMoveCount.Restore(); }

    /// Initial: raises the tool bars, and keeps them from being used. Otherwise: explains the tool, until a tap on it
    /// or on the panel, or for five seconds.
    void ShowHammerTool(bool isInitial);
    void ShowShuffleTool(bool isInitial);

private:
    struct ToolLesson {
        /// The tool's place in its bar. Those before it are hidden meanwhile.
        int ButtonIndex;
        std::string_view TextKey;
        Vector2 TextOffset;
        Vector2 ArrowOffset;
    };

    void OnDestroy() override;

    void Raise(RaisedObject& raised, SceneObject& object) { raised.Raise(object, _tutorialLayerCanvas->Object()); }
    void OnFadedOut();
    void ShowMatchText(const TutorialMatchEvent& match, std::string_view key);
    void ShowMatchTutorialText(Vector2 worldPosition, MatchBoardAlignment alignment, const std::string& text,
                               bool isSpecialPieceText);
    Task ShowTool(ToolLesson lesson, bool isInitial);
    Task ExplainTool(ToolLesson lesson);
    Vector2 ToCanvas(Vector2 worldPosition) const;
    void ShowWithinCanvas(RectTransform& rect, Vector2 position) const;
    std::string GetWord(std::string_view key) const;

    RECORD(InGameTutorialViewController, BaseMediator);
    /// The player's, then the rival's.
    FIELD(std::vector<Handle<Screens::BoosterViewController>>, _boosterViewControllers);
    FIELD(std::vector<Handle<SceneObject>>, _boosterLockObjects);
    FIELD(std::vector<Handle<BoosterBarUnlockViewController>>, _unlockAnimationObjects);
    FIELD(Handle<SceneObject>, _playerTools);
    FIELD(Handle<SceneObject>, _rivalTools);
    FIELD(Handle<Screens::ToolMediator>, _toolMediator);
    FIELD(Handle<RectTransform>, _toolIndicatorArrow);
    FIELD(Handle<Text>, _briefText);
    FIELD(Handle<Text>, _toolText);
    FIELD(Handle<RectTransform>, _extraMoveRect);
    FIELD(Handle<SceneObject>, _moveCount);
    FIELD(Handle<RectTransform>, _tutorialLayerCanvas);
    FIELD(Handle<Image>, _tutorialLayerBackground);
    FIELD(Handle<Button>, _fadeInPanelButton);

    RaisedObject _raisedPlayerBooster;
    RaisedObject _raisedRivalBooster;
    RaisedObject _raisedMoveCount;
    RaisedObject _raisedPlayerTools;
    RaisedObject _raisedRivalTools;
    Tween _fadeIn;
    Tween _fadeOut;
    bool _isToolBriefClosed = false;
};

} // namespace Game::Tutorial
