#pragma once

#include "client/framework/screen/i_screen_mediator.h"
#include "client/framework/screen/scene_mediator.h"

namespace Com::Orbelin::Framework {

/// The mediator of a scene that can be a page of a screen group. When the single-screen service opens its scene, it
/// gets only `Initialize` and `SetSafeArea`. It must lie on an object that is active when the scene loads.
class ScreenMediator : public SceneMediator, public IScreenMediator {
public:
    /// Moves a page into the container.
    void Initialize(const std::optional<SceneData>& data) override;
    void SetSafeArea() override;
    void WillAppear() override;
    void DidAppear() override {}
    void WillDisappear() override;
    void DidDisappear() override {}
    void Dispose() override {}
    void SetInteractible(bool) override {}
    Handle<Canvas> GetCanvas() const final { return ScreenCanvas(); }
    int GetIndex() const final { return GetSceneData() ? GetSceneData()->Index : NoPage; }

private:
    void Register() final;

    RECORD(ScreenMediator, SceneMediator);
};

} // namespace Com::Orbelin::Framework
