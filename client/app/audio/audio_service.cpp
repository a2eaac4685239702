/*
 * Turns audio events into sound and keeps the two volume levels. Start-up makes the source loader,
 * applies the stored levels to the mixer, fills one clip table for effects and one for music, and
 * only then subscribes, so an event finds the tables ready. A play event picks a clip by key and
 * index. An effect gets a source that is released after the clip's length, while music reuses one
 * persistent source until it is stopped. A level is stored under the same name that picks its
 * mixer group.
 */
#include "client/app/audio/audio_service.h"

#include <algorithm>
#include <cmath>

#include "client/app/audio/audio_config.h"
#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"

namespace Game::Audio {
namespace {

using ClipTable = std::map<AudioKey, std::vector<Sound>>;

// Each names both a stored level and the part of the mixer that it sets.
constexpr std::string_view MusicVolumeKey = "MusicVolume";
constexpr std::string_view SfxVolumeKey = "SFXVolume";

constexpr float FullVolume = 1;
constexpr float DefaultMusicVolume = 0.1f;
constexpr float DecibelsPerDecade = 20;

ClipTable TableOf(const std::vector<ClipData>& rows) {
    ClipTable table;
    for (const ClipData& row : rows) {
        // emplace keeps the first row when a key repeats and reports false, so a duplicate in the
        // config throws here instead of silently losing the second row's clips.
        if (!table.emplace(row.key, row.clip).second)
            throw std::invalid_argument(fmt::format("AudioConfig lists the key {} twice.", row.key));
    }
    return table;
}

/// Empty when the key has no clips.
Sound ClipFor(const ClipTable& table, const AudioEvent& event) {
    const auto entry = table.find(event.Key);
    if (entry == table.end() || entry->second.empty()) return {};
    // With three clips, 0 to 2 are valid and 3 throws. A negative index would become a huge one in
    // the cast, so at() throws for it too.
    return entry->second.at(static_cast<std::size_t>(event.Index));
}

AudioGroup GroupNamed(std::string_view mixerName, const AudioConfig& config) {
    if (mixerName == MusicVolumeKey) return config.Music();
    if (mixerName == SfxVolumeKey) return config.Sfx();
    throw std::invalid_argument(fmt::format("The mixer has no level named {}.", mixerName));
}

} // namespace

void AudioService::Initialized() {
    _audioLoadService.emplace(GetEngine());
    PrepareVolumesOnInitialize();
    PrepareAudioClips();

    Subscribe(EventNames::PlayAudio, &AudioService::OnPlayAudio);
    Subscribe(EventNames::StopMusic, &AudioService::OnStopMusic);
    Subscribe(EventNames::MuteMusic, &AudioService::OnMuteMusic);
}

void AudioService::PrepareAudioClips() {
    const auto& config = AudioConfig::Instance(GetEngine());
    _sfxClips = TableOf(config.SfxData());
    _musicClips = TableOf(config.MusicData());
}

void AudioService::PrepareVolumesOnInitialize() {
    SetMixerVolume(SfxVolumeKey, GetSfxVolume());
    SetMixerVolume(MusicVolumeKey, GetMusicVolume());
}

void AudioService::OnPlayAudio(const AudioEvent& event) {
    if (event.Mixer == AudioMixerType::MUSIC) PlayMusic(event);
    if (event.Mixer == AudioMixerType::SFX) PlaySfxAudio(event);
}

void AudioService::PlaySfxAudio(const AudioEvent& event) {
    const Sound clip = ClipFor(_sfxClips, event);
    if (!clip) return;

    const AudioGroup group = AudioConfig::Instance(GetEngine()).Sfx();
    // The source plays at full volume because the player's level is set on the mixer group, not on
    // each source.
    AudioSource& source = _audioLoadService.value().CreateSource(clip, group, FullVolume, false);
    source.Play();
    // The wait is the source's own: if that goes back early, the wait must not cut off the next sound on it.
    After(source, Seconds(clip.Length()), [&source] { AudioLoadService::ReleaseSource(source); });
}

void AudioService::PlayMusic(const AudioEvent& event) {
    const Sound clip = ClipFor(_musicClips, event);
    if (!clip) return;

    // The source is made for the first track and reused for later ones, so a volume of 0 set by
    // OnMuteMusic carries over to them.
    if (!_musicSource) {
        const AudioGroup group = AudioConfig::Instance(GetEngine()).Music();
        _musicSource = _audioLoadService.value().CreatePersistentSource(clip, group, FullVolume, true);
    }
    _musicSource->Stop();
    _musicSource->SetSound(clip);
    _musicSource->Play();
}

void AudioService::OnStopMusic() {
    if (!_musicSource) return;
    _musicSource->Stop();
    _musicSource->Object().Destroy();
    // PlayMusic tests this handle, so clearing it makes the next track build a new source at full
    // volume, which also ends a mute.
    _musicSource = nullptr;
}

void AudioService::OnMuteMusic() {
    // Acts on the source alone: the mixer and the stored level stay as they were. Without a source
    // it does nothing, and the next track is heard.
    if (_musicSource) _musicSource->SetVolume(0);
}

void AudioService::SetMusicVolume(float volume) {
    ChangeVolume(MusicVolumeKey, volume);
}

float AudioService::GetMusicVolume() const {
    return GetService<IPersistenceService>().GetFloat(MusicVolumeKey, DefaultMusicVolume);
}

void AudioService::SetSfxVolume(float volume) {
    ChangeVolume(SfxVolumeKey, volume);
}

float AudioService::GetSfxVolume() const {
    return GetService<IPersistenceService>().GetFloat(SfxVolumeKey, FullVolume);
}

void AudioService::ChangeVolume(std::string_view key, float volume) {
    // Goes before the save, since an unknown key throws here and nothing is then stored under it.
    SetMixerVolume(key, volume);
    GetService<IPersistenceService>().SaveData(key, volume);
}

void AudioService::SetMixerVolume(std::string_view mixerName, float volume) {
    const AudioGroup group = GroupNamed(mixerName, AudioConfig::Instance(GetEngine()));
    GetEngine().Use<AudioMixer>().SetDecibels(group, GetDecibelFromSoundLevel(volume));
}

float AudioService::GetDecibelFromSoundLevel(float level) const {
    // A level of 1 gives 0 decibels and 0.1 gives -20; anything above 1 is capped to 0 decibels.
    // Zero has no finite logarithm, so it takes the silent value, as do negative levels.
    return level > 0 ? DecibelsPerDecade * std::log10(std::min(level, FullVolume)) : AudioMixer::SilentDecibels;
}

} // namespace Game::Audio
