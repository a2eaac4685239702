#pragma once

#include "client/app/audio/audio_events.h"
#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "shared/state/piece/special_piece_type.h"

namespace Game::Containers {

/// The sound of one kind of special piece going off.
struct SpecialPieceSfxProperties {
    RECORD(SpecialPieceSfxProperties);
    FIELD(ZQ::Tessaro::Shared::SpecialPieceType, SpecialPieceType);
    FIELD(Audio::AudioKey, DisposeSfxKey);
};

/// How the special pieces sound.
struct SfxVariables : SingletonDataAsset<SfxVariables> {
    /// A kind without a row is logged, and gives zeros.
    Containers::SpecialPieceSfxProperties GetSfxPropertyBySpecialPieceType(SpecialPieceType type) const;

    Audio::AudioKey GetSpecialPieceDisposeSfxKey(SpecialPieceType type) const {
        return GetSfxPropertyBySpecialPieceType(type).DisposeSfxKey;
    }

    RECORD(SfxVariables);
    FIELD(std::vector<Containers::SpecialPieceSfxProperties>, SpecialPieceSfxProperties);
};

} // namespace Game::Containers
