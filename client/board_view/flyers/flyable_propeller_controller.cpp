#include "client/board_view/flyers/flyable_propeller_controller.h"

#include "client/app/data/piece_variables_container.h"
#include "client/board_view/pieces/dispose_delays.h"
#include "platform/engine/pool/object_pool.h"
#include "platform/engine/tween/object_tweens.h"

namespace Game::Gameplay {
namespace {

constexpr float FlyingScale = 1.15f;
constexpr float PropellerGrowSeconds = 0.15f;
constexpr float ShrinkDelay = 0.125f;
constexpr float ShrinkSeconds = 0.05f;
/// As many as the largest combinations set off at once.
constexpr int ExplosionsAhead = 5;

} // namespace

void FlyablePropellerController::InitializeView(Contexts& contexts, GameEntity entity) {
    FlyerViewController::InitializeView(contexts, entity);
    const auto& pieces = Containers::PieceVariablesContainer::Instance(GetEngine());
    const PieceColor color = entity.propeller().Color;
    _spriteRenderer->SetSprite(pieces.GetSpecialPieceSprite(SpecialPieceType::Propeller, color));
    Tint(pieces.PieceColors.at(ToNumber(color) - 1));
    Object().SetWorldPosition(entity.position().Value);

    TweenScale(*this, FlyingScale, PropellerGrowSeconds).Delay(PieceExtensions::GetDelay(entity));
    FlyAlongCurve(Timings().PropellerFlyDuration).OnComplete([this] { Explode(); });
}

/// Its explosion has a pool of its own, which would otherwise build the first copy as the first propeller lands.
void FlyablePropellerController::OnLoaded() {
    ObjectPool::Shared(_explosion).Fill(ExplosionsAhead);
}

void FlyablePropellerController::Explode() {
    Spawn(_explosion, Object().Parent(), Object().WorldPosition());
    TweenScale(*this, 0, ShrinkSeconds).Delay(ShrinkDelay);
    Retire(Timings().PropellerFlyDuration);
}

} // namespace Game::Gameplay
