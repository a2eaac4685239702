#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/template.h"
#include "platform/engine/audio/audio_source.h"

namespace Game::Audio {

/// Makes the sources that sounds play on. They outlast the scenes, and wait to be told to play.
class AudioLoadService {
public:
    explicit AudioLoadService(Engine& engine);

    /// From the pool.
    AudioSource& CreateSource(const Sound& clip, AudioGroup group, float volume, bool loop) const;
    /// Outside the pool, so that the end of a match does not take it back.
    AudioSource& CreatePersistentSource(const Sound& clip, AudioGroup group, float volume, bool loop) const;
    /// Does nothing for one that has already gone back.
    static void ReleaseSource(Handle<AudioSource> source);

private:
    Template _sourceTemplate;
};

} // namespace Game::Audio
