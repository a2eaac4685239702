#pragma once

#include "client/framework/screen/screen_data.h"
#include "platform/engine/lifetime/handle.h"

namespace Platform::Engine {
class Canvas;
}

namespace Com::Orbelin::Framework {

/// What the single-screen service tells the mediator of a scene.
class ISingleScreenMediator {
public:
    /// Once, when its object is created.
    virtual void Initialize() = 0;
    virtual void SetSafeArea() = 0;
    /// At each opening, when all the new scenes are there and the old ones have gone.
    virtual void WillAppear(const SceneData& data, const Payload& param) = 0;
    virtual void DidAppear() = 0;
    /// `willDestroy` is false when the next screen keeps the scene.
    virtual void WillDisappear(bool willDestroy) = 0;
    virtual void DidDisappear() = 0;
    virtual void Dispose() = 0;
    virtual Handle<Canvas> GetCanvas() const = 0;

protected:
    virtual ~ISingleScreenMediator() = default;
};

} // namespace Com::Orbelin::Framework
