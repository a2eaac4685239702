#pragma once

#include <vector>

#include "client/match/simulation/effect_targets.h"
#include "client/screens/match/moves/move_slot_view.h"
#include "platform/engine/assets/template.h"
#include "platform/engine/task/task.h"

namespace Game::Screens {

/// One player's row of moves. The rival's is the mirror image of the local player's.
class MoveCountViewController final : public Component, public Gameplay::IMoveCountView {
public:
    /// Empty ones, in place of those it has.
    void GenerateSlots(int amount);
    /// One after another, unless a count comes in between.
    void FillSlots();

    /// A count above the number of slots is logged, and changes none.
    void UpdateMoveCount(int moveCount);
    void UpdateMoveCountInstantly(int moveCount);
    /// The slot fills when the flying ball arrives.
    void UpdateMoveCountWithExtraMove(int moveCount);
    void UpdateSlotsAsEmpty();
    void UpdateMoveToggleFade(bool isPlayerTurn);

    SceneObject& GetAvailableMoveSlot() const override;

private:
    using SlotChange = void (*)(MoveSlotView&);

    Task FillInTurn();
    void ShowCount(int moveCount, SlotChange fill, SlotChange empty);
    int SlotCount() const { return static_cast<int>(_moveSlots.size()); }

    RECORD(MoveCountViewController, Component);
    FIELD(bool, _isPlayer);
    FIELD(Template, _moveToggleTemplate);
    FIELD(Handle<SceneObject>, _moveToggleContainer);

    std::vector<Handle<MoveSlotView>> _moveSlots;
    int _lastObtainedMoveCount = 0;
    Task _filling;
};

} // namespace Game::Screens
