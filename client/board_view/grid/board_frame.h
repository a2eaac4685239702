#pragma once

#include "client/framework/view/base_mediator.h"
#include "client/game_state/gameplay_namespace.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/render/layer_clip.h"
#include "platform/engine/render/sprite_renderer.h"

namespace Game::Gameplay {

struct BoardInitializedEvent;

/// Fits the frame round the board, and hides the pieces that are still above it.
class BoardFrame final : public BaseMediator {
private:
    void OnCreate() override;
    void Fit(const BoardInitializedEvent& event);

    RECORD(BoardFrame, BaseMediator);
    FIELD(Handle<SpriteRenderer>, _frame);
    /// How much larger than the grid the frame is.
    FIELD(Vector2, _margin);
    FIELD(Handle<LayerClip>, _clip);
    /// How far above the grid a piece still shows.
    FIELD(float, _headroom);
};

} // namespace Game::Gameplay
