#pragma once

#include <string_view>

#include "client/board_view/views/base_view_controller.h"
#include "client/board_view/views/i_event_listener.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/tween/sequence.h"

namespace Game::Containers {
struct PieceVariablesContainer;
}

namespace Game::Gameplay {

/// The view of a piece. It makes one move at a time: a new one first takes the running one to its end.
/// Moves and the end are tweens on its object; squashes and hops are clips on the objects below.
class PieceController : public BaseViewController, public IEventListener, public IPieceAnimationListener {
public:
    /// Null while the piece has no view.
    static PieceController* Of(const GameEntity& piece);

    SpriteRenderer& GetSpriteRenderer() const { return *_spriteRenderer; }

    void InitializeView(Contexts& contexts, GameEntity entity) override;
    /// Shrinks and fades, whatever move it is making.
    void Dispose(float delay) override;

    /// Falls. Each piece below it in its column, `verticalOrder` of them, starts a little earlier.
    void UpdatePosition(Vector2 to, int verticalOrder);
    void Switch(Vector2 to, bool isRollbackNeeded, bool isMyPlayer);
    void MergeTo(Vector2 to);
    void MergeForComboTo(Vector2 to) { MergeTo(to); }
    /// A piece that keeps its cell goes by way of the middle of the board, so that it is seen to take part.
    void ShuffleMove(Vector2 to, bool moveFromMiddle);
    void CancelPreviousSequence() { _currentSequence.Complete(); }

    void Bounce(float delay);
    /// Swells for a moment, as when it takes another colour.
    void Pop();

    void RegisterListeners(GameEntity entity, Contexts& contexts) override;
    void OnPieceAnimation(GameEntity entity, PieceAnim playedAnimation, float startDelay) override;

protected:
    void OnSpawn() override;
    void OnDespawn() override;

    /// The clip with which it appears.
    virtual std::string_view InitialAnimName() const { return "idle"; }

    const Containers::PieceVariablesContainer& Variables() const;
    void Trigger(std::string_view clip) const;
    void NoteAction();
    double SecondsSinceAction() const;

private:
    Sequence BeginMove();
    Tween FallTo(Vector2 to);
    void ResetLook();

    RECORD(PieceController, BaseViewController);
    FIELD(Handle<SpriteRenderer>, _spriteRenderer);
    /// May be left out.
    FIELD(Handle<Animator>, _animator);

    Sequence _currentSequence;
    double _latestActionTime = 0;
};

} // namespace Game::Gameplay
