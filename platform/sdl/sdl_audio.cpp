#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/silent_audio.h"

namespace Platform::Sdl {
namespace {

using Engine::Voice;
using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;
using Stream = Owned<Mix_Music, Mix_FreeMusic>;

constexpr int SampleRate = 44100;
constexpr int Speakers = 2;
/// Short enough for a sound to land with its picture.
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 64;
constexpr int AllChannels = -1;
constexpr int Forever = -1;

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

int VolumeOf(float gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

/// SDL_mixer converts a sound to the device's format in a buffer with room for every step between the two, and keeps
/// all of it: a mono sound takes twice what it plays.
Chunk LoadSound(const std::filesystem::path& file) {
    Chunk chunk(Required(Mix_LoadWAV(file.c_str()), file.string()));
    if (chunk->allocated != 0) {
        if (auto* fitted = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen))) chunk->abuf = fitted;
    }
    return chunk;
}

/// Takes over the device that `OpenAudio` has opened.
class SdlAudio final : public Engine::IAudioOutput {
public:
    SdlAudio() { Mix_AllocateChannels(ChannelCount); }
    SdlAudio(const SdlAudio&) = delete;

    ~SdlAudio() override {
        _chunks.clear();
        _streams.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Load(const std::filesystem::path& file) override {
        if (IsStreamed(file)) {
            if (!_streams.contains(file)) _streams.emplace(file, Required(Mix_LoadMUS(file.c_str()), file.string()));
            return;
        }
        if (!_chunks.contains(file)) _chunks.emplace(file, LoadSound(file));
    }

    void Play(Voice voice, const std::filesystem::path& file, float gain, bool loops) override {
        Load(file);
        if (IsStreamed(file)) return PlayStream(voice, *_streams.at(file), gain, loops);

        // With every channel busy, one more sound would not be heard anyway.
        const int channel = Mix_GroupAvailable(AllChannels);
        if (channel < 0) return;

        _voices.at(channel) = voice;
        Mix_Volume(channel, VolumeOf(gain));
        Mix_PlayChannel(channel, _chunks.at(file).get(), loops ? Forever : 0);
        if (_isPaused) Mix_Pause(channel);
    }

    void SetGain(Voice voice, float gain) override {
        if (voice == _streamVoice) Mix_VolumeMusic(VolumeOf(gain));
        if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, VolumeOf(gain));
    }

    void Stop(Voice voice) override {
        if (voice == _streamVoice) {
            _streamVoice.reset();
            Mix_HaltMusic();
        }
        if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

    void SetPaused(bool isPaused) override {
        _isPaused = isPaused;
        isPaused ? Mix_Pause(AllChannels) : Mix_Resume(AllChannels);
        isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    /// A packed file is music, too long to keep unpacked: a minute and a half of it would take 16 MB. It is unpacked
    /// as it plays, on the one stream that SDL2_mixer has, so a second one takes the place of the first.
    static bool IsStreamed(const std::filesystem::path& file) { return file.extension() == ".ogg"; }

    void PlayStream(Voice voice, Mix_Music& music, float gain, bool loops) {
        _streamVoice = voice;
        Mix_VolumeMusic(VolumeOf(gain));
        if (Mix_PlayMusic(&music, loops ? Forever : 1) != 0) throw SdlError("Cannot play the music");
        if (_isPaused) Mix_PauseMusic();
    }

    /// None once its channel has gone to a newer voice.
    std::optional<int> ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(_voices, voice);
        return found == _voices.end() ? std::nullopt : std::optional(static_cast<int>(found - _voices.begin()));
    }

    std::map<std::filesystem::path, Chunk> _chunks;
    std::map<std::filesystem::path, Stream> _streams;
    std::optional<Voice> _streamVoice;
    std::array<std::optional<Voice>, ChannelCount> _voices;
    bool _isPaused = false;
};

} // namespace

std::unique_ptr<Engine::IAudioOutput> OpenAudio() {
    // On a machine without a sound card, ALSA would fill the log with its search for one.
    snd_lib_error_set_handler(IgnoreComplaint);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<SilentAudio>(SilentAudio::Memory::Nothing);
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Speakers, BufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>(SilentAudio::Memory::Nothing);
    }
    return std::make_unique<SdlAudio>();
}

} // namespace Platform::Sdl
