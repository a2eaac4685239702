/*
 * Plays sounds through the backend's audio output and works out their loudness. Load caches each
 * sound by name, and Play records the channel of each voice, so that a new group level can be
 * applied to voices already playing. Levels are kept in decibels and turned into a linear gain by
 * GainOf.
 */
#include "platform/engine/audio/audio_mixer.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/file.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/audio/sound_file.h"
#include "platform/engine/backend/backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/math/scalar.h"

namespace Platform::Engine {
namespace {

constexpr float DecibelsPerTenfold = 20;

std::filesystem::path FindSoundFile(const std::filesystem::path& assets, std::string_view name) {
    // If both files exist, the wav is taken.
    for (const char* ending : {"wav", "ogg"}) {
        auto file = assets / fmt::format("audio/{}.{}", name, ending);
        if (std::filesystem::is_regular_file(file)) return file;
    }
    throw std::runtime_error(fmt::format("there is no sound audio/{}.wav or .ogg", name));
}

float LengthOf(const std::filesystem::path& file) {
    try {
        return MeasureSoundFile(ReadFile(file));
    } catch (const std::invalid_argument& fault) {
        // The fault alone does not say which file it concerns, so the path is put in front.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), fault.what()));
    }
}

} // namespace

AudioMixer::AudioMixer(Engine& engine) : Owner(engine), _output(engine.Get<IBackend>().Audio()) {
    // The signal reports changes only, so the current state is set first.
    _output.SetPaused(engine.IsInBackground());
    engine.PauseChanged.Connect(*this, [this](bool isPaused) { _output.SetPaused(isPaused); });
}

Sound AudioMixer::Load(std::string_view name) {
    if (const auto known = _sounds.find(name); known != _sounds.end()) return known->second;

    const auto file = FindSoundFile(GetEngine().Assets().Folder(), name);
    const Sound sound(file, LengthOf(file));
    _output.Load(file);
    // Cached last, so a sound that could not be found, measured or loaded is tried again next
    // time.
    return _sounds.emplace(name, sound).first->second;
}

float AudioMixer::Decibels(AudioGroup group) const {
    return _decibels.contains(group) ? _decibels.at(group) : 0;
}

void AudioMixer::SetDecibels(AudioGroup group, float decibels) {
    // NaN compares false with both bounds, so the clamp below would not catch it.
    if (std::isnan(decibels)) throw std::invalid_argument("A level must be a number.");
    _decibels.insert_or_assign(group, std::clamp(decibels, SilentDecibels, 0.0f));
    for (const auto& [voice, channel] : _voices) _output.SetGain(voice, GainOf(channel));
}

Voice AudioMixer::Play(const Sound& sound, Channel channel, bool loops) {
    // Counting up gives each voice an id of its own, even after others have stopped.
    const Voice voice{++_voicesBegun};
    _output.Play(voice, sound.File(), GainOf(channel), loops);
    _voices.emplace(voice, channel);
    return voice;
}

void AudioMixer::Change(Voice voice, Channel channel) {
    // Throws std::out_of_range if the voice was stopped or never begun.
    _voices.at(voice) = channel;
    _output.SetGain(voice, GainOf(channel));
}

void AudioMixer::Stop(Voice voice) {
    _voices.erase(voice);
    _output.Stop(voice);
}

float AudioMixer::GainOf(Channel channel) const {
    const float decibels = Decibels(channel.Group);
    // Written as a negation so that a NaN volume is silent too.
    if (decibels <= SilentDecibels || !(channel.Volume > 0)) return 0;
    // At -20 decibels the power is 10^-1 = 0.1, so a volume of 0.5 gives a gain of 0.05. A group
    // without a set level is at 0 decibels, a factor of 1.
    return Clamp01(channel.Volume) * std::pow(10.0f, decibels / DecibelsPerTenfold);
}

} // namespace Platform::Engine
