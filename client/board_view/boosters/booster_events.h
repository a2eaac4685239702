#pragma once

// What the board and the match screen tell each other about boosters.

#include <optional>
#include <string>

#include "client/app/game_namespace.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/piece/piece_color.h"
#include "shared/state/piece/piece_index.h"

namespace Game::Gameplay {

/// "BoosterButtonClicked": the local player has pressed their booster.
struct BoosterButtonClickedEvent {
    /// False when the press puts an armed booster back.
    bool IsClickedForActivate = false;
};

/// "BoosterInitialized"
struct BoosterInitializedEvent {
    int ActivatingChargeAmount = 0;
    ZQ::Tessaro::Shared::BoosterType BoosterType{};
    bool IsMyPlayerBooster = false;
};

/// "BoosterBarChanged" and "SyncBooster"
struct BoosterCountChangedEvent {
    std::string PlayerId;
    int NewAmount = 0;
};

/// "UpdateBoosterProgressBar": one charge has arrived at a bar.
struct UpdateBoosterProgressBarEventData {
    bool IsDestroyedByRival = false;
};

/// "BoosterEnteredInputState" and "BoosterExitedInputState": the local player's booster waits for a cell, or no longer.
struct BoosterChangedInputStateEvent {
    BoosterType Type{};
};

/// "BoosterUseResultReceived"
struct BoosterUseResultReceivedEvent {
    ZQ::Tessaro::Shared::BoosterType BoosterType{};
    std::string PlayerId;
    bool IsSuccess = false;
};

/// "BoosterActivated": a booster goes off on the board.
struct BoosterActivatedEvent {
    ZQ::Tessaro::Shared::BoosterType BoosterType{};
    /// The paint brush's colour, as the local player sees it.
    std::optional<ZQ::Tessaro::Shared::PieceColor> PieceColor;
    /// The cell at which the salvo was aimed.
    std::optional<PieceIndex> Target;
};

} // namespace Game::Gameplay
