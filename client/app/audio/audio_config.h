#pragma once

#include "client/app/audio/audio_events.h"
#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "platform/engine/audio/audio_mixer.h"

namespace Game::Audio {

/// The clips of one key.
struct ClipData {
    RECORD(ClipData);
    FIELD(AudioKey, key);
    FIELD(std::vector<Sound>, clip);
};

/// Which clips the keys stand for, and in which groups of the mixer they play.
class AudioConfig : public Containers::SingletonDataAsset<AudioConfig> {
public:
    AudioGroup Music() const { return _music; }
    AudioGroup Sfx() const { return _sfx; }
    const std::vector<ClipData>& SfxData() const { return _sfxData; }
    const std::vector<ClipData>& MusicData() const { return _musicData; }

private:
    RECORD(AudioConfig);
    FIELD(AudioGroup, _music, AudioGroup::Music);
    FIELD(AudioGroup, _sfx, AudioGroup::Effects);
    FIELD(std::vector<ClipData>, _sfxData);
    FIELD(std::vector<ClipData>, _musicData);
};

} // namespace Game::Audio
