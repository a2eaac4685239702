#pragma once

#include "client/app/game_namespace.h"
#include "platform/core/enumeration.h"

namespace Game::Audio {

/// The sounds that code can ask for. assets/data/AudioConfig.yaml gives each its clips.
ENUMERATION(AudioKey, MainMenuMusic = 0, Match = 1, Gravity = 2, ExtraMove = 3, Win = 4, Lose = 5, BoosterReady = 6,
            Rocket = 7, Bomb = 8, Propeller = 9, Lightning = 10, GenericClick = 11);

ENUMERATION(AudioMixerType, SFX = 0, MUSIC = 1);

/// The payload of "PlayAudio".
struct AudioEvent {
    AudioKey Key = AudioKey::MainMenuMusic;
    AudioMixerType Mixer = AudioMixerType::SFX;
    /// Which of the key's clips.
    int Index = 0;
};

/// The payload of "MuteMusic". The music stays silent until it is stopped, whatever the duration.
struct MuteEvent {
    int Duration = 0;
};

} // namespace Game::Audio
