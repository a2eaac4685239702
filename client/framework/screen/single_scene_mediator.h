#pragma once

#include "client/framework/screen/i_single_screen_mediator.h"
#include "client/framework/screen/scene_mediator.h"

namespace Com::Orbelin::Framework {

/// The mediator of one scene of a screen or popup. It must lie on an object that is active when the scene loads.
class SingleSceneMediator : public SceneMediator, public ISingleScreenMediator {
public:
    void Initialize() override {}
    void SetSafeArea() override { ApplySafeArea(0); }
    /// An override reads its parameter and calls this.
    void WillAppear(const SceneData& data, const Payload& param) override;
    /// Switches the canvas on.
    void DidAppear() override;
    void WillDisappear(bool willDestroy) override;
    void DidDisappear() override {}
    void Dispose() override {}
    Handle<Canvas> GetCanvas() const final { return ScreenCanvas(); }

private:
    void Register() final;

    RECORD(SingleSceneMediator, SceneMediator);
};

} // namespace Com::Orbelin::Framework
