#pragma once

#include "client/screens/match/screen/game_elements_extension.h"
#include "shared/state/piece/piece_info_model.h"

namespace Game::Tutorial {

using Screens::MatchBoardAlignment;

/// "TutorialBlueMatch", "TutorialRedMatch", "OnRivalFirstMatch", "HardExtraMoveOccured" and "SoftExtraMoveOccured"
struct TutorialMatchEvent {
    /// Of the match's first piece, in the board's units.
    Vector2 MatchPosition;
    MatchBoardAlignment MatchAlignment = MatchBoardAlignment::None;
    /// Which light briefing of an extra move this is, from 1.
    int ShowedCount = 0;
};

/// "TutorialSpecialPieceCreated"
struct TutorialSpecialPieceCreatedEvent {
    Vector2 MatchPosition;
    MatchBoardAlignment MatchAlignment = MatchBoardAlignment::None;
    ZQ::Tessaro::Shared::PieceInfoModel SpecialPiece;
    /// As the player sees it.
    ZQ::Tessaro::Shared::PieceColor PieceColor{};
};

/// How many light briefings of an extra move a player gets.
inline constexpr int SoftExtraMoveBriefings = 2;

} // namespace Game::Tutorial
