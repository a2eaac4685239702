/*
 * Makes audio sources from one template, which the constructor looks up once. Pooled and
 * persistent sources differ only in how their object comes about, and share the same set-up.
 */
#include "client/app/audio/audio_load_service.h"

#include "platform/engine/assets/asset_library.h"
#include "platform/engine/engine.h"
#include "platform/engine/pool/object_pool.h"

namespace Game::Audio {
namespace {

constexpr std::string_view SourceTemplate = "App/AudioSource";

// Sets every property on each call, since an object from the pool may still carry those of its
// last sound.
AudioSource& SetUp(SceneObject& object, const Sound& clip, AudioGroup group, float volume, bool loop) {
    object.KeepAcrossScenes();
    auto& source = object.Get<AudioSource>();
    source.SetSound(clip);
    source.SetGroup(group);
    source.SetVolume(volume);
    source.SetLoops(loop);
    return source;
}

} // namespace

AudioLoadService::AudioLoadService(Engine& engine) : _sourceTemplate(engine.Assets().GetTemplate(SourceTemplate)) {}

AudioSource& AudioLoadService::CreateSource(const Sound& clip, AudioGroup group, float volume, bool loop) const {
    return SetUp(Spawn(_sourceTemplate), clip, group, volume, loop);
}

AudioSource& AudioLoadService::CreatePersistentSource(const Sound& clip, AudioGroup group, float volume,
                                                      bool loop) const {
    return SetUp(_sourceTemplate.Instantiate(), clip, group, volume, loop);
}

void AudioLoadService::ReleaseSource(Handle<AudioSource> source) {
    // The handle is tested before it is followed. An inactive object counts as already returned,
    // so a second release does not despawn it twice.
    if (source && source->Object().IsActive()) Despawn(source->Object());
}

} // namespace Game::Audio
