/*
 * Turns the result of a successful booster use into its effect on the board. All four effect
 * systems react to the same result component, and the booster's type decides which of them fires.
 * Three strike pieces by creating a match entity for the user; the paintbrush recolours pieces
 * instead and creates an affect entity, from which two later systems take a delay of the round
 * timer and a message. The order of registration matters, since some of these systems react to
 * what others here have added.
 */
#include "shared/board/boosters/booster_effect_systems.h"

#include "platform/core/lists.h"
#include "shared/board/boosters/booster_extensions.h"
#include "shared/board/geometry/board_extensions.h"
#include "shared/board/matches/match_checker_service.h"
#include "shared/board/matches/match_entity.h"
#include "shared/board/patterns/piece_queries.h"
#include "shared/board/pieces/piece_colors.h"
#include "shared/board/pieces/random_pieces.h"
#include "shared/flow/rounds/round_helpers.h"
#include "shared/state/game/delay_definitions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// The effect of one type of booster.
class BoosterEffectSystem : public ReactiveRule {
protected:
    // The trigger is the same for every type, so `_type` is all that tells the derived systems
    // apart.
    BoosterEffectSystem(const SimulationServices& services, BoosterType type)
        : ReactiveRule(services, Added(ServerMatcher::BoosterUseResult())), _type(type) {}

    /// Destroys pieces as one match of the booster's user.
    void Strike(const PieceList& pieces, PieceColor matchColor, const ServerEntity& result) const {
        // An empty list makes no match, and `front()` below would be undefined on it.
        if (pieces.empty()) return;

        const BoosterUseResultComponent& use = result.boosterUseResult();
        // The first piece of the list gives the match its origin, so the order in which a caller
        // gathers the pieces matters.
        const PieceIndex origin = pieces.front().pieceIndex().Value;
        CreateMatchEntity(Context(), BoosterMatchCreationInfo{use.Type, use.UsedIndex, use.UsedPieceId},
                          {Services().MatchChecker.GetDummyMatchInfo(GetPieceIds(pieces), matchColor, origin)},
                          result.playerOwned().PlayerId);
    }

private:
    virtual void Fire(const ServerEntity& result) = 0;

    // Final, like `Execute`, so that a derived system supplies only `Fire` and can count on a
    // successful use of its own type.
    bool Filter(ServerEntity result) final {
        return IsSuccessfulBoosterUse(result) && result.boosterUseResult().Type == _type;
    }

    void Execute(Entities results) final {
        for (const ServerEntity& result : results) Fire(result);
    }

    BoosterType _type;
};

/// Strikes random pieces. The middle piece is drawn anew if it is among them, and may then be drawn again.
class ExecuteThunderBoosterSystem final : public BoosterEffectSystem {
public:
    explicit ExecuteThunderBoosterSystem(const SimulationServices& services)
        : BoosterEffectSystem(services, BoosterType::Thunder) {}

private:
    static constexpr std::size_t PieceCount = 5;

    void Fire(const ServerEntity& result) override {
        PieceList pieces = GetRandomPiecesOnBoard(Context(), Random(), PieceCount);
        // Taken before the erase, this is the size to restore: if the middle was among five
        // pieces, four remain, and single pieces are drawn until there are five again. A piece
        // already in the list adds nothing, so that may take several draws. Counting from what was
        // drawn, not from `PieceCount`, asks for no more than the first draw found.
        const std::size_t count = pieces.size();
        std::erase(pieces, GetBoardMiddlePieceEntity(Context()));
        while (pieces.size() < count) Platform::AppendMissing(pieces, GetRandomPiecesOnBoard(Context(), Random(), 1));

        // The colour belongs to the match as a whole; the pieces were drawn without regard to
        // theirs.
        Strike(pieces, PieceColor::Red, result);
        Log().Info("Thunder booster used. Found {} pieces to destroy.", pieces.size());
    }
};

/// Strikes an X on the middle of the board, wherever it was aimed.
class ExecuteMrXBoosterSystem final : public BoosterEffectSystem {
public:
    explicit ExecuteMrXBoosterSystem(const SimulationServices& services)
        : BoosterEffectSystem(services, BoosterType::MrX) {}

private:
    void Fire(const ServerEntity& result) override {
        // Offsets of the four diagonal neighbours: around a middle of (4, 4) they give (3, 3), (3,
        // 5), (5, 5) and (5, 3). The offset of the middle itself is not among them.
        const PiecePattern diagonals{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
        const PieceList pieces = GetPiecesInArea(Context(), diagonals, GetBoardMiddlePieceIndex(Context()));

        Strike(pieces, PieceColor::Red, result);
        Log().Info("MrX booster used. {} pieces gonna be destroyed.", pieces.size());
    }
};

/// Paints random pieces in one random colour, and leaves it to the match check whether anything comes of it.
class ExecutePaintbrushBoosterSystem final : public BoosterEffectSystem {
public:
    explicit ExecutePaintbrushBoosterSystem(const SimulationServices& services)
        : BoosterEffectSystem(services, BoosterType::PaintBrush) {}

private:
    static constexpr std::size_t PieceCount = 5;

    void Fire(const ServerEntity&) override {
        // The colour is drawn before the pieces, because pieces that already have it are left out
        // of the draw: painting them would change nothing.
        const PieceColor color = GetRandomPieceColor(Random(), Services().ExcludedColors);
        const PieceList pieces = GetRandomPiecesExcludeSpecificColorFromBoard(Context(), Random(), PieceCount, color);
        for (const ServerEntity& piece : pieces) {
            piece.ReplacePiece(color);
            // The match check looks only at pieces that have moved.
            piece.ReplacePieceIndex(piece.pieceIndex().Value);
        }

        // This entity only carries the news of the painting to the delay and message systems, so
        // it is marked for disposal as soon as it is filled.
        const ServerEntity affect = Context().CreateEntity();
        affect.AddBoosterAffect(
            BoosterAffectModel(PaintbrushAffectModel{.AffectedPieceIds = GetPieceIds(pieces), .ChangedColor = color}));
        affect.isMarkedForDispose(true);
        // No match is created here, unlike in `Strike`, so this flag is what ties the matches that
        // the paint brings about to the booster.
        Context().ReplaceBoosterInProgress(BoosterType::PaintBrush);
        Log().Info("Paintbrush booster used. Picked color {} and Found {} pieces to paint.", color, pieces.size());
    }
};

/// Strikes the row at which it was aimed.
class ExecuteSalvoBoosterSystem final : public BoosterEffectSystem {
public:
    explicit ExecuteSalvoBoosterSystem(const SimulationServices& services)
        : BoosterEffectSystem(services, BoosterType::Salvo) {}

private:
    void Fire(const ServerEntity& result) override {
        // Only the row of the aim counts: a use at X 2, Y 5 strikes the same pieces as one at X 6,
        // Y 5.
        const PieceList pieces = GetAllHorizontalPiecesOnRow(Context(), result.boosterUseResult().UsedIndex.Y);

        Strike(pieces, PieceColor::Orange, result);
        Log().Info("Salvo booster used. {} pieces gonna be destroyed.", pieces.size());
    }
};

/// Matches count as the booster's only in the tick of its use.
class ResetBoosterInProgressSystem final : public ReactiveRule {
public:
    explicit ResetBoosterInProgressSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::BoosterInProgress())) {}

private:
    // The rule reacts to the flag being added, so removing it does not trigger the rule again.
    void Execute(Entities) override { Context().RemoveBoosterInProgress(); }
};

class AddDelayOnBoosterAffectSystem final : public ReactiveRule {
public:
    explicit AddDelayOnBoosterAffectSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::BoosterAffect())) {}

private:
    // The delay depends on the booster's type and is added once for each affect. Strikes create no
    // affect, so they get no delay from here.
    void Execute(Entities affects) override {
        for (const ServerEntity& affect : affects) {
            AddDelayToRoundTimer(Context(),
                                 Services().Delays.GetDelayForBooster(TypeOf(*affect.boosterAffect().Value)));
        }
    }
};

class SendBoosterAffectSystem final : public ReactiveRule {
public:
    explicit SendBoosterAffectSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::BoosterAffect())) {}

private:
    void Execute(Entities affects) override {
        for (const ServerEntity& affect : affects) {
            Raise<GameplayMessageType::BoosterAffect>(affect.boosterAffect().Value);
        }
    }
};

} // namespace

BoosterEffectSystems::BoosterEffectSystems(const SimulationServices& services) {
    // Must stay ahead of the paintbrush: the flag set further down then lasts for the rest of the
    // tick and is removed when these systems next run. Placed after it, this would clear the flag
    // before a later match check could see it.
    Add<ResetBoosterInProgressSystem>(services);
    Add<ExecuteThunderBoosterSystem>(services);
    Add<ExecuteMrXBoosterSystem>(services);
    Add<ExecutePaintbrushBoosterSystem>(services);
    Add<ExecuteSalvoBoosterSystem>(services);
    // This and the next system follow the effects, so that they meet a new affect in the same run
    // in which the paintbrush creates it.
    Add<AddDelayOnBoosterAffectSystem>(services);
    Add<SendBoosterAffectSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
