/*
 * Keeps a row of slots in step with a move count. GenerateSlots must run first, as the other
 * methods work on the slots it spawns. A row is then filled slot by slot by a task, or set as a
 * whole by ShowCount, which stops that task so the two do not compete. The last count received is
 * kept apart from the picture, for GetAvailableMoveSlot.
 */
#include "client/screens/match/moves/move_count_view_controller.h"

#include <algorithm>

#include "client/app/data/vfx_variables.h"
#include "platform/engine/engine.h"
#include "platform/engine/pool/object_pool.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {
namespace {

constexpr auto FillInterval = 400ms;

} // namespace

void MoveCountViewController::GenerateSlots(int amount) {
    // FillInTurn may be suspended inside a loop over _moveSlots, and replacing the vector would
    // leave that loop with dead iterators.
    _filling.Stop();
    for (const Handle<MoveSlotView>& slot : std::exchange(_moveSlots, {})) Despawn(slot->Object());

    for (int index = 0; index < amount; ++index) {
        auto& slot = Spawn(_moveToggleTemplate, &*_moveToggleContainer).Get<MoveSlotView>();
        slot.Initialize(_isPlayer);
        _moveSlots.emplace_back(slot);
    }
    // Index 0 is the first slot to fill on either side. In a rival's row of 5, a count of 2 fills
    // the two slots that were spawned last.
    if (!_isPlayer) std::ranges::reverse(_moveSlots);
}

void MoveCountViewController::FillSlots() {
    _filling.Stop();
    _filling = FillInTurn();
}

Task MoveCountViewController::FillInTurn() {
    for (const Handle<MoveSlotView>& slot : _moveSlots) {
        slot->FillSlot();
        co_await Delay(FillInterval);
    }
}

void MoveCountViewController::UpdateMoveCount(int moveCount) {
    // The checks on IsEmpty keep slots that are already right from starting their animation again.
    ShowCount(
        moveCount,
        [](MoveSlotView& slot) {
            if (slot.IsEmpty()) slot.FillSlot();
        },
        [](MoveSlotView& slot) {
            if (!slot.IsEmpty()) slot.EmptySlot();
        });
}

void MoveCountViewController::UpdateMoveCountInstantly(int moveCount) {
    ShowCount(
        moveCount, [](MoveSlotView& slot) { slot.InstantFillSlot(); },
        [](MoveSlotView& slot) { slot.InstantEmptySlot(); });
}

void MoveCountViewController::ShowCount(int moveCount, SlotChange fill, SlotChange empty) {
    // Stored even when the count is then refused; GetAvailableMoveSlot limits it to the row.
    _lastObtainedMoveCount = moveCount;
    if (moveCount > SlotCount()) {
        GetEngine().Log().Write(Severity::Error, fmt::format("moveCount, {}, Move count cannot be greater than {}",
                                                             moveCount, SlotCount()));
        return;
    }

    // Comes after the check, so a refused count leaves a running fill alone.
    _filling.Stop();
    // With 5 slots and a count of 3, indexes 0 to 2 are filled and 3 and 4 emptied.
    for (int index = 0; index < SlotCount(); ++index) (index < moveCount ? fill : empty)(*_moveSlots.at(index));
}

void MoveCountViewController::UpdateMoveCountWithExtraMove(int moveCount) {
    _lastObtainedMoveCount = moveCount;
    if (moveCount < 1 || moveCount > SlotCount()) return;

    const auto& effects = Containers::VfxVariables::Instance(GetEngine());
    // The count includes the new move, so a count of 4 fills index 3. The other slots are left as
    // they are.
    _moveSlots.at(moveCount - 1)->FillSlot(effects.ExtraMoveBallWaitDuration + effects.ExtraMoveBallFlyDuration);
}

void MoveCountViewController::UpdateSlotsAsEmpty() {
    _filling.Stop();
    for (const Handle<MoveSlotView>& slot : _moveSlots) slot->InstantEmptySlot();
}

void MoveCountViewController::UpdateMoveToggleFade(bool isPlayerTurn) {
    for (const Handle<MoveSlotView>& slot : _moveSlots) {
        if (isPlayerTurn) {
            slot->FadeIn();
        } else {
            slot->FadeOut();
        }
    }
}

// Gives the last slot that the count covers: 3 gives index 2, and 7 in a row of 5 gives index 4.
// With no moves left it logs a warning and gives the first slot. The row must not be empty, since
// at() throws then.
SceneObject& MoveCountViewController::GetAvailableMoveSlot() const {
    if (_lastObtainedMoveCount <= 0) {
        GetEngine().Log().Write(
            Severity::Warning,
            fmt::format("Invalid request for move count available slot transform{}", _lastObtainedMoveCount));
        return _moveSlots.at(0)->Object();
    }
    return _moveSlots.at(std::min(_lastObtainedMoveCount, SlotCount()) - 1)->Object();
}

} // namespace Game::Screens
