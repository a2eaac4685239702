/*
 * Keeps a recording behind a shared, constant pointer, so that copies and comparisons never touch
 * the path, and fills a sound field by asking the engine's mixer for the name.
 */
#include "platform/engine/audio/sound.h"

#include <stdexcept>

#include "platform/core/json_reader.h"
#include "platform/engine/assets/references.h"
#include "platform/engine/audio/audio_mixer.h"
#include "platform/engine/engine.h"

namespace Platform::Engine {

Sound::Sound(std::filesystem::path file, float seconds)
    : _recording(std::make_shared<const Recording>(Recording{std::move(file), seconds})) {}

const Sound::Recording& Sound::Get() const {
    if (!_recording) throw std::logic_error("The sound is empty.");
    return *_recording;
}

void Sound::ReadJson(const JsonReader& json) {
    // Null empties the field, dropping any sound it held before.
    if (json.IsNull()) return _recording.reset();

    const std::string& name = json.Text();
    AudioMixer& mixer = EngineOf(json).Use<AudioMixer>();
    try {
        *this = mixer.Load(name);
    } catch (const std::runtime_error& failure) {
        // Other kinds of exception pass through untouched.
        json.Fail(failure.what());
    }
}

} // namespace Platform::Engine
