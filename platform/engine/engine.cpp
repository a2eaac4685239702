/*
 * Builds the engine's parts, runs them frame by frame and takes them down in a fixed order. Step
 * advances the time, then runs the modules' callbacks phase by phase, with the components' life
 * cycle, the waiting tasks and the destruction of doomed objects in between. Preferences are saved
 * at the end of a frame when due.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <stdexcept>

#include "platform/engine/assets/asset_library.h"
#include "platform/engine/device/device.h"
#include "platform/engine/device/preference_store.h"
#include "platform/engine/device/visual_random.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/scene/life_cycle.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/task/scheduler.h"

namespace Platform::Engine {

Engine::Engine(EngineSettings settings)
    : _log(std::move(settings.Log)),
      _device(std::make_unique<Device>(settings.ProfileFolder)),
      _preferences(std::make_unique<PreferenceStore>(settings.ProfileFolder, _log)),
      _random(std::make_unique<VisualRandom>(settings.VisualSeed.value_or(std::random_device()()))),
      _assets(std::make_unique<AssetLibrary>(*this, std::move(settings.AssetFolder), std::move(settings.Components))),
      _tasks(std::make_unique<Scheduler>(*this)),
      _lifeCycle(std::make_unique<LifeCycle>(*this)),
      _scenes(std::make_unique<SceneTree>(*this)),
      _isDebug(settings.IsDebug) {
    // The preference store sets files aside in a list of its own; copying them here gives the game
    // one list, on the device, for both.
    std::ranges::copy(_preferences->SetAside(), std::back_inserter(_device->SetAside));
}

Engine::~Engine() {
    _log.Guard([this] { ShuttingDown.Emit(); });
    _scenes->DestroyEverything();
    _tasks->StopAll();
    // Callbacks may refer to modules, so they are disconnected before the modules go.
    for (auto& callbacks : _phases) callbacks.DisconnectAll();
    DestroyModules();
    _preferences->Save();
}

void Engine::Step(float realSeconds) {
    // A callback that called Step would start a second frame in the middle of the first.
    if (_isStepping) throw std::logic_error("The engine cannot be stepped from within a frame.");
    _time.Advance(realSeconds);
    _isStepping = true;

    CallbacksOf(Phase::Input).Emit();
    CallbacksOf(Phase::Network).Emit();
    _lifeCycle->RunFrame();
    _tasks->ResumeDue();
    CallbacksOf(Phase::Tweens).Emit();
    CallbacksOf(Phase::Animation).Emit();
    _lifeCycle->RunLateFrame();
    _scenes->DestroyDoomed();
    CallbacksOf(Phase::Layout).Emit();
    _preferences->SaveNowAndThen(_time.Now(Timeline::Real));

    _isStepping = false;
}

void Engine::BetweenFrames() {
    if (_isStepping) throw std::logic_error("The engine is within a frame.");
    CallbacksOf(Phase::BetweenFrames).Emit();
}

void Engine::EachFrame(Phase phase, Lifetime lifetime, std::function<void()> callback) {
    // Each callback is guarded on its own, so one that throws does not keep the others of its
    // phase from running.
    CallbacksOf(phase).Connect(std::move(lifetime), [this, callback = std::move(callback)] { _log.Guard(callback); });
}

void Engine::SetInBackground(bool inBackground) {
    if (inBackground == _isInBackground) return;
    _isInBackground = inBackground;
    if (inBackground) {
        AnnounceFocus();
        AnnouncePause();
        // Saves at once instead of waiting for SaveNowAndThen, as no further frame may come while
        // in the background.
        _preferences->Save();
    } else {
        AnnouncePause();
        AnnounceFocus();
    }
}

// Components hear of it before the listeners of the signal. The flag is turned round here, since
// true means that the focus was gained; in AnnouncePause true means paused.
void Engine::AnnounceFocus() {
    _lifeCycle->AnnounceFocus(!_isInBackground);
    _log.Guard([this] { FocusChanged.Emit(!_isInBackground); });
}

void Engine::AnnouncePause() {
    _lifeCycle->AnnouncePause(_isInBackground);
    _log.Guard([this] { PauseChanged.Emit(_isInBackground); });
}

} // namespace Platform::Engine
