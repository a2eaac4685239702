#pragma once

#include <optional>
#include <vector>

#include "shared/state/switch/potential_move_model.h"

namespace ZQ::Tessaro::SharedSimulation {

class ServerContext;

/// Finds swaps that are worth making: two special pieces that touch, then pieces that complete a line of three.
/// A swap that would only make a square is not found. The same board always gives the same answer.
///
/// The colours narrow the search for lines by the piece at which each look starts, so they are a preference: a line of
/// another colour than `color` can be found, and a line of another colour than `excludeColor` can be missed.
class IMoveFinderService {
public:
    virtual ~IMoveFinderService() = default;

    /// The first move, looking row by row from the bottom left.
    virtual std::optional<PotentialMoveModel> GetPotentialMove(ServerContext& context,
                                                               std::optional<PieceColor> color = {},
                                                               std::optional<PieceColor> excludeColor = {}) const = 0;
    /// Every move in the order found, repeats included. Pairs of special pieces have no colour here.
    virtual std::vector<PotentialMoveModel> GetAllPotentialMoves(ServerContext& context,
                                                                 std::optional<PieceColor> color = {},
                                                                 std::optional<PieceColor> excludeColor = {}) const = 0;
};

class MoveFinderService final : public IMoveFinderService {
public:
    std::optional<PotentialMoveModel> GetPotentialMove(ServerContext& context, std::optional<PieceColor> color = {},
                                                       std::optional<PieceColor> excludeColor = {}) const override;
    std::vector<PotentialMoveModel> GetAllPotentialMoves(ServerContext& context, std::optional<PieceColor> color = {},
                                                         std::optional<PieceColor> excludeColor = {}) const override;
};

} // namespace ZQ::Tessaro::SharedSimulation
