#include "client/app/debug/grid_index_helper.h"

#include <algorithm>

#include "client/board_view/grid/grid_tile_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/pick_area.h"
#include "platform/engine/tween/ui_tweens.h"

namespace Game::Common {
namespace {

constexpr std::string_view GridTag = "Grid";
constexpr float MoveSeconds = 0.15f;

} // namespace

void GridIndexHelper::OnCreate() {
    Object().KeepAcrossScenes();
    _gridIndexShower->Object().SetActive(false);
    GetEngine().Use<Input>().FingerDown.Connect(*this, [this](const SharedFinger& finger) {
        std::erase_if(_fingers, [](const SharedFinger& known) { return !known->IsDown; });
        _fingers.push_back(finger);
    });
}

bool GridIndexHelper::IsPressed() const {
    return std::ranges::any_of(_fingers, [](const SharedFinger& finger) { return finger->IsDown; });
}

void GridIndexHelper::OnFrame() {
    const Camera* camera = Camera::FindMain(GetEngine());
    if (!camera || _fingers.empty()) return;
    if (IsPressed()) return _gridIndexShower->Object().SetActive(false);

    const Vector2 pointer = _fingers.back()->Position;
    SceneObject* hit = Pick(GetEngine(), camera->ScreenToWorld(pointer));
    if (!hit || hit->Tag() != GridTag || (_currentHitTransform && &*_currentHitTransform == hit)) return;

    _currentHitTransform = *hit;
    const auto* tile = hit->Find<Gameplay::GridTileController>();
    if (!tile || !tile->GetEntity().hasGridTileIndex()) return;
    const PieceIndex cell = tile->GetEntity().gridTileIndex().Value;
    _currentGridIndex = cell;
    _gridIndexText->SetText(fmt::format("({}, {})", cell.X, cell.Y));
    _gridIndexShower->Object().SetActive(true);
    TweenAnchoredPosition(*_gridIndexShower, pointer + _showerOffSet, MoveSeconds);
}

} // namespace Game::Common
