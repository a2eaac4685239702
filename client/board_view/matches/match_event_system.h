#pragma once

#include <span>
#include <string>
#include <vector>

#include "client/app/data/vfx_variables.h"
#include "client/match/simulation/visual_system.h"
#include "shared/state/match/match_group_model.h"

namespace Game::Gameplay {

/// The base of a system that shows its share of a step of a chain, at the moment the board plays that step.
class MatchEventSystem : public BaseProcessBoardEventSystem {
public:
    explicit MatchEventSystem(const VisualServices& services)
        : BaseProcessBoardEventSystem(services, BoardEventType::Match) {}

protected:
    const Containers::VfxVariables& Timings() const;

    /// An id that the board lacks is logged, and gives an empty handle or is left out.
    GameEntity FindPiece(int id) const;
    std::vector<GameEntity> FindPieces(std::span<const int> ids) const;
    GameEntity FindFirstPiece(const MatchModel& match) const;
    /// Without the special pieces, each of which goes off by itself.
    std::vector<GameEntity> FindPlainPieces(std::span<const int> ids) const;

    Vector2 PositionOf(PieceIndex cell) const;

    /// Marks a piece as destroyed, and notes by whom and by what.
    void Doom(const GameEntity& piece, const MatchGroupModel& group, const std::string& playerId, float delay,
              int order = 0) const;

private:
    virtual bool Shows(const MatchGroupModel& /*group*/) const { return true; }
    virtual void Show(const MatchGroupModel& group) = 0;

    bool BoardEventFilter(GameEntity boardEvent) final { return Shows(*boardEvent.matchEventInfo().Value); }
    void ProcessBoardEvent(GameEntity boardEvent) final;
};

} // namespace Game::Gameplay
