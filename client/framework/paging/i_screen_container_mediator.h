#pragma once

#include "client/framework/framework_namespace.h"

namespace Com::Orbelin::Framework {

class IScreenMediator;

/// The strip that holds the pages of a screen group.
class IScreenContainerMediator {
public:
    /// Moves a page's canvas into the strip.
    virtual void AddScene(IScreenMediator& mediator) = 0;
    /// The page that it rests on or is snapping to.
    virtual int ActiveIndex() const = 0;
    /// Moves the strip sideways, no further than its first and last page.
    virtual void Drag(float distance) = 0;
    virtual void DragFinished() = 0;
    virtual void NextIndex() = 0;
    virtual void PreviousIndex() = 0;
    virtual float ScaleFactor() const = 0;
    virtual float ScaleMatch() const = 0;

protected:
    virtual ~IScreenContainerMediator() = default;
};

} // namespace Com::Orbelin::Framework
