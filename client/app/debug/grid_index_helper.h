#pragma once

#include <optional>
#include <vector>

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/input/finger.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "shared/state/piece/piece_index.h"

namespace Game::Common {

/// Shows the board cell under the pointer, once the finger has lifted. It stays across scenes until the debug panel
/// switches it off.
class GridIndexHelper final : public BaseMediator {
public:
    /// The cell shown last; none before the first.
    const std::optional<PieceIndex>& ShownCell() const { return _currentGridIndex; }

private:
    void OnCreate() override;
    void OnFrame() override;
    bool IsPressed() const;

    RECORD(GridIndexHelper, BaseMediator);
    FIELD(Handle<Text>, _gridIndexText);
    FIELD(Handle<RectTransform>, _gridIndexShower);
    /// From the pointer to the overlay, in pixels; the overlay is anchored at the bottom left of its canvas.
    FIELD(Vector2, _showerOffSet);

    Handle<SceneObject> _currentHitTransform;
    std::optional<PieceIndex> _currentGridIndex;
    std::vector<SharedFinger> _fingers;
};

} // namespace Game::Common
