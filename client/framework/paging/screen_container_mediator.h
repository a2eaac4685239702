#pragma once

#include "client/framework/paging/i_screen_container_mediator.h"
#include "client/framework/paging/paging_events.h"
#include "client/framework/screen/screen_mediator.h"

namespace Com::Orbelin::Framework {

/// The mediator of the scene "ScreenContainer". Its canvas needs a `CanvasScaler`.
class ScreenContainerMediator final : public ScreenMediator, public IScreenContainerMediator {
public:
    void Initialize(const std::optional<SceneData>& data) override;

    void AddScene(IScreenMediator& mediator) override;
    int ActiveIndex() const override { return _activeSceneIndex; }
    void Drag(float distance) override;
    void DragFinished() override { TweenContainerToIndex(NeededIndexToSnap(), true); }
    void NextIndex() override { TurnPages(1); }
    void PreviousIndex() override { TurnPages(-1); }
    float ScaleFactor() const override { return _canvas->ScaleFactor(); }
    float ScaleMatch() const override;

private:
    Task MeasureNextFrame();
    void ChangeIndex(const ChangeScreenIndexEvent& event) { TweenContainerToIndex(event.Index, event.Animate); }
    void TurnPages(int count);
    void TweenContainerToIndex(int index, bool animate);
    Task SlideTo(int index);
    int NeededIndexToSnap() const;

    int LastIndex() const;
    /// From the container's origin to the middle of a page, in whole pixels.
    float PageOffset(int index) const;
    /// Where the container is when it shows a page.
    Vector2 TargetOf(int index) const { return {-(static_cast<float>(index) + 0.5f) * _canvasSizeDelta.X, 0}; }

    RECORD(ScreenContainerMediator, ScreenMediator);
    FIELD(Handle<RectTransform>, _screenContainer);
    FIELD(Handle<Canvas>, _canvas);

    /// The size of one page.
    Vector2 _canvasSizeDelta;
    int _activeSceneIndex = 0;
    int _totalScreenCount = 0;
    Task _snapping;
};

} // namespace Com::Orbelin::Framework
