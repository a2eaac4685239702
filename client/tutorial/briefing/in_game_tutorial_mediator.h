#pragma once

#include "client/tutorial/briefing/in_game_tutorial_view_controller.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"

namespace Game::Tutorial {

/// Holds the board while a match is explained, locks what a newcomer has not met yet, and introduces the tools.
class InGameTutorialMediator final : public BaseMediator {
    using ShowTool = void (InGameTutorialViewController::*)(bool isInitial);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    Task OnRivalFirstMatch(TutorialMatchEvent match);
    Task OnBlueMatch(TutorialMatchEvent match);
    Task OnRedMatch(TutorialMatchEvent match);
    Task OnHardExtraMove(TutorialMatchEvent match);
    Task OnSoftExtraMove(TutorialMatchEvent match);
    Task OnSpecialPieceCreated(TutorialSpecialPieceCreatedEvent created);
    Task BriefTool(ShowTool showTool, StageStepKey step);

    /// Holds the board, and waits for a tool's briefing to end, so that the two never share the panel.
    Task OpenBriefing(bool lightFade = false);
    void CloseBriefing();
    float BriefingDelay() const;
    IGameTutorialService& Progress() const { return GetService<IGameTutorialService>(); }

    RECORD(InGameTutorialMediator, BaseMediator);
    FIELD(Handle<InGameTutorialViewController>, _view);

    bool _isToolBriefingOpen = false;
};

} // namespace Game::Tutorial
