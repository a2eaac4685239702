/*
 * Short boot steps that each bring a service or a scene object into being and report completion
 * within the same call. The services are requested without using the result, since the request
 * itself is what starts them.
 */
#include "client/app/boot/boot_commands.h"

#include "client/app/audio/i_audio_service.h"
#include "client/app/device/i_device_rank_service.h"
#include "client/app/names/event_names.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/audio/audio_mixer.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/ui/user_interface.h"

namespace Game {
namespace {

class EventSystem final : public BaseMediator {
    void OnCreate() override {
        // One connection to the interface's own signal covers the buttons, so a button needs no
        // sound code. The event gives only a key and leaves its other members at their defaults.
        GetEngine().Use<UserInterface>().ButtonClicked.Connect(
            *this, [this](Button&) { Fire(EventNames::PlayAudio, Audio::AudioEvent{Audio::AudioKey::GenericClick}); });
    }
};

class AudioListener final : public Component {
    void OnCreate() override { GetEngine().Use<AudioMixer>(); }
};

/// Makes a kept object with the component, unless there is one.
template <class T>
void CreateOnce(SceneTree& scenes, std::string name) {
    // The search goes by component type, not by name, so running the command again adds no second
    // object.
    if (!scenes.Find<T>()) scenes.Kept().CreateObject(std::move(name)).Add<T>();
}

} // namespace

void InitializeDeviceRankServiceCommand::Execute(const Payload&) {
    GetService<Common::IDeviceRankService>();
    Completed();
}

void CreateEventSystemCommand::Execute(const Payload&) {
    CreateOnce<EventSystem>(GetEngine().Scenes(), "Event System");
    Completed();
}

void CreateAudioListenerCommand::Execute(const Payload&) {
    CreateOnce<AudioListener>(GetEngine().Scenes(), "Audio Listener");
    Completed();
}

void InitializeAudioServiceCommand::Execute(const Payload&) {
    GetService<Audio::IAudioService>();
    Completed();
}

} // namespace Game
