#pragma once

#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Numbers the pieces of one match from 1, and never gives an id twice.
class PieceCreationService {
public:
    /// The last id given out.
    int HighestId() const { return _highestId; }
    /// For a board that was taken over from a snapshot.
    void SetHighestId(int id) { _highestId = id; }

    int GetNewId() { return ++_highestId; }

    /// An entity with a new PieceId and nothing else.
    ServerEntity GetNewPieceEntity(ServerContext& context);
    /// A new, ordinary piece on an empty cell.
    ServerEntity CreatePiece(ServerContext& context, PieceColor color, PieceIndex cell);

private:
    int _highestId = 0;
};

} // namespace ZQ::Tessaro::SharedSimulation
