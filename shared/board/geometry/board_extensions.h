#pragma once

#include <optional>
#include <string>

#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace BoardExtensions {

/// -1 while there is no game.
int GetBoardWidth(const ServerContext& context);
/// -1 while there is no game.
int GetBoardHeight(const ServerContext& context);

bool IsOnBoard(const ServerContext& context, PieceIndex cell);
/// Whether every cell holds a piece. One that is marked for disposal still counts.
bool IsBoardFull(const ServerContext& context);

PieceIndex GetBoardMiddlePieceIndex(const ServerContext& context);
/// An empty handle while the middle cell is empty.
ServerEntity GetBoardMiddlePieceEntity(const ServerContext& context);
std::optional<int> GetBoardMiddlePieceId(const ServerContext& context);

/// The board as snapshots carry it.
BoardStateModel GetBoardState(const ServerContext& context);
/// The colours for a log, from the top row down: "[R][][B]".
std::string GetBoardString(const ServerContext& context);

} // namespace BoardExtensions
} // namespace ZQ::Tessaro::SharedSimulation
