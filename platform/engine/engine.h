#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/engine/device/log.h"
#include "platform/engine/frame_time.h"
#include "platform/engine/lifetime/signal.h"
#include "platform/engine/modules.h"

namespace Platform::Engine {

class AssetLibrary;
class Device;
class LifeCycle;
class PreferenceStore;
class SceneTree;
class Scheduler;
class VisualRandom;
struct EngineSettings;

/// The places in a frame where a module can work, in their order.
enum class Phase {
    Input,
    /// Replies and messages from outside. Then come `OnStart`, `OnFrame` and the waits.
    Network,
    Tweens,
    /// Clips, particles and sound. Then come `OnLateFrame` and the destruction of what was destroyed.
    Animation,
    Layout,
    /// Outside any frame: see `BetweenFrames`.
    BetweenFrames,
};

/// One running world. It needs no window: whoever owns it calls `Step`. Any number can exist side by side.
class Engine final : public Modules {
public:
    explicit Engine(EngineSettings settings);
    /// Destroys the loaded scenes, the kept objects, the tasks and the modules, in that order; stores the preferences.
    ~Engine();

    /// Runs one frame, `realSeconds` after the last.
    void Step(float realSeconds);

    /// For a loop that draws: after the drawing, so that what came in meanwhile is taken up in the next frame rather
    /// than in the one after it.
    void BetweenFrames();

    /// Calls back in every frame while the lifetime lasts. An exception is logged and the frame goes on.
    void EachFrame(Phase phase, Lifetime lifetime, std::function<void()> callback);

    /// The T of this engine, constructed from the engine on first use.
    template <std::constructible_from<Engine&> T>
    T& Use() {
        T* module = Find<T>();
        return module ? *module : Add<T>(*this);
    }

    FrameTime& Time() { return _time; }
    const FrameTime& Time() const { return _time; }
    EngineLog& Log() { return _log; }
    SceneTree& Scenes() { return *_scenes; }
    AssetLibrary& Assets() { return *_assets; }
    Scheduler& Tasks() { return *_tasks; }
    Device& GetDevice() { return *_device; }
    PreferenceStore& Preferences() { return *_preferences; }
    VisualRandom& Random() { return *_random; }
    bool IsDebug() const { return _isDebug; }

    /// Going to the background loses the focus and then pauses; coming back undoes both. A repeat is ignored.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return _isInBackground; }

    /// Asks whoever steps the engine to stop.
    void Quit() { _isQuitting = true; }
    bool IsQuitting() const { return _isQuitting; }

    /// For plain objects; components get `OnFocus` and `OnPause`.
    Signal<bool> FocusChanged;
    Signal<bool> PauseChanged;
    /// The engine is about to be destroyed, and everything in it still works.
    Signal<> ShuttingDown;

private:
    friend class LifeCycle;

    static constexpr std::size_t PhaseCount = static_cast<std::size_t>(Phase::BetweenFrames) + 1;

    Signal<>& CallbacksOf(Phase phase) { return _phases.at(static_cast<std::size_t>(phase)); }
    void AnnounceFocus();
    void AnnouncePause();

    EngineLog _log;
    FrameTime _time;
    std::unique_ptr<Device> _device;
    std::unique_ptr<PreferenceStore> _preferences;
    std::unique_ptr<VisualRandom> _random;
    std::unique_ptr<AssetLibrary> _assets;
    std::unique_ptr<Scheduler> _tasks;
    std::unique_ptr<LifeCycle> _lifeCycle;
    std::unique_ptr<SceneTree> _scenes;
    std::array<Signal<>, PhaseCount> _phases;
    bool _isDebug;
    bool _isStepping = false;
    bool _isInBackground = false;
    bool _isQuitting = false;
};

} // namespace Platform::Engine
