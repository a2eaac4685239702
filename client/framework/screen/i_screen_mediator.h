#pragma once

#include <optional>

#include "client/framework/screen/screen_data.h"
#include "platform/engine/lifetime/handle.h"

namespace Platform::Engine {
class Canvas;
}

namespace Com::Orbelin::Framework {

/// What the multi-screen service tells the mediator of a scene.
class IScreenMediator {
public:
    /// The index of what is no page.
    static constexpr int NoPage = -1;

    /// Once, when its object is created. There is no data outside a screen group or an overlay.
    virtual void Initialize(const std::optional<SceneData>& data) = 0;
    virtual void SetSafeArea() = 0;
    virtual void WillAppear() = 0;
    virtual void DidAppear() = 0;
    virtual void WillDisappear() = 0;
    virtual void DidDisappear() = 0;
    virtual void Dispose() = 0;
    virtual void SetInteractible(bool isInteractible) = 0;
    virtual Handle<Canvas> GetCanvas() const = 0;
    virtual int GetIndex() const = 0;

protected:
    virtual ~IScreenMediator() = default;
};

} // namespace Com::Orbelin::Framework
