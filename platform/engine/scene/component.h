#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/core/record.h"
#include "platform/engine/lifetime/handle.h"
#include "platform/engine/lifetime/owner.h"

namespace Platform::Engine {

class Canvas;
class Drawable;
class SceneObject;
class UiComponent;

/// A piece of behaviour on a scene object. Override the calls it needs; an exception in one is logged.
/// Assets fill the fields that it lists after `RECORD(ItsName, ItsBase)`.
class Component : public Owner {
public:
    // Out of line, so that the class's table of virtual calls is made once, not in every file.
    ~Component() override;

    /// Throws in the constructor, where the component has no object yet.
    SceneObject& Object() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);

    /// Between `OnEnable` and `OnDisable`: enabled, and on an object that is active in the tree.
    bool IsRunning() const { return _runningIndex.has_value(); }

    /// Destroys only this component, at the end of the frame.
    void RemoveFromObject();

    // Asked of every component of every shown object in each frame, where a cast would cost too much.
    virtual Drawable* AsDrawable() { return nullptr; }
    virtual UiComponent* AsUiComponent() { return nullptr; }
    virtual const Canvas* AsCanvas() const { return nullptr; }

protected:
    /// Its fields and references are filled and its object is in place. Also on an inactive object; parents first.
    virtual void OnLoaded() {}
    /// Once, when its object is first active, even if the component is not enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first `OnFrame` or `OnLateFrame`.
    virtual void OnStart() {}
    /// These two are not called again once they have found no override: an override must not call them.
    virtual void OnFrame() { _idleCalls |= IdleFrame; }
    /// After the frame's waits, tweens and animations.
    virtual void OnLateFrame() { _idleCalls |= IdleLateFrame; }
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. Whatever is destroyed along with it can still be used.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}

    /// Its object, or one above, was taken from a pool and is active. Only after `OnCreate`, as is `OnDespawn`: a copy
    /// that goes out under a hidden parent is told once it shows.
    virtual void OnSpawn() {}
    /// Its object, or one above, is about to go back to its pool.
    virtual void OnDespawn() {}

    /// Its own object has a new parent. Also on an inactive object.
    virtual void OnParentChanged(bool /*keptWorldPlacement*/) {}

private:
    friend class LifeCycle;

    /// The calls that the component's class leaves as they are here.
    enum IdleCall : std::uint8_t {
        IdleFrame = 1,
        IdleLateFrame = 2,
    };

    RECORD(Component);
    FIELD_AS("enabled", bool, _isEnabled, true);

    SceneObject* _object = nullptr;
    std::optional<std::size_t> _runningIndex;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isDying = false;
    /// Taken from a pool before its `OnCreate`: it gets `OnSpawn` once it is created.
    bool _awaitsSpawn = false;
    std::uint8_t _idleCalls = 0;
};

} // namespace Platform::Engine
