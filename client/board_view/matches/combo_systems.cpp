/*
 * Shows what happens when two special pieces are combined. The system takes the match groups that
 * carry a combo, moves the pair to the combo's cell, dooms the plain pieces, creates the effects
 * and dooms the pair last. These steps work on each other's results through the delays stored on
 * the pieces, so their order matters.
 */
#include "client/board_view/matches/combo_systems.h"

#include "client/app/data/piece_variables_container.h"
#include "client/board_view/effects/vfx_extensions.h"
#include "client/board_view/matches/match_counters.h"
#include "client/board_view/matches/match_event_system.h"
#include "client/board_view/matches/match_extensions.h"
#include "client/board_view/pieces/dispose_delays.h"

namespace Game::Gameplay {
namespace {

using MatchExtensions::GetCell;
using PieceExtensions::ReplacePieceViewDisposeDelayIfLonger;

// Expects a piece that has a special type, which is why `Show` drops the others from the pair
// first.
SpecialPieceType KindOf(const GameEntity& piece) {
    return piece.specialPiece().Type;
}

bool IsRocket(const GameEntity& piece) {
    return KindOf(piece) == SpecialPieceType::HorizontalRocket || KindOf(piece) == SpecialPieceType::VerticalRocket;
}

bool AreSpecialPiecesSameKind(const GameEntity& first, const GameEntity& second) {
    // A horizontal and a vertical rocket differ in type but still count as one kind.
    return KindOf(first) == KindOf(second) || (IsRocket(first) && IsRocket(second));
}

/// Two rockets cross, and two bombs or lightnings make one great explosion. Two propellers keep their own effects.
void JoinExplosions(const GameEntity& first, const GameEntity& second) {
    // Testing the first piece is enough, since the caller has found both to be of one kind. The
    // directions go by place in the pair, so two horizontal rockets cross as well.
    if (IsRocket(first)) {
        first.ReplaceDisposeVfx(PoolTypes::HorizontalRocketExplosionVFX);
        second.ReplaceDisposeVfx(PoolTypes::VerticalRocketExplosionVFX);
    } else if (KindOf(first) != SpecialPieceType::Propeller) {
        const bool isBomb = KindOf(first) == SpecialPieceType::Bomb;
        first.ReplaceDisposeVfx(isBomb ? PoolTypes::BigBombExplosionVFX : PoolTypes::BigLightningExplosionVFX);
        // Without this, the second piece would add its own effect to the shared explosion.
        if (second.hasDisposeVfx()) second.RemoveDisposeVfx();
    }
}

class ProcessSpecialPieceComboSystem final : public MatchEventSystem {
public:
    using MatchEventSystem::MatchEventSystem;

private:
    using Combo = SpecialPieceComboDestroyInfo;

    bool Shows(const MatchGroupModel& group) const override {
        // The info must be present too, because `Show` reads it with `value()`, which throws on an
        // empty optional.
        return TypeOf(group.CreationInfo) == MatchCreationType::SpecialPieceCombo && group.SpecialPieceComboDestroyInfo;
    }

    void Show(const MatchGroupModel& group) override {
        const Combo& combo = group.SpecialPieceComboDestroyInfo.value();
        std::vector<GameEntity> pair = FindPieces(combo.OriginPieceIds);
        std::erase_if(pair, [](const GameEntity& piece) { return !piece.hasSpecialPiece(); });

        for (const GameEntity& piece : pair) MoveToComboCell(piece, combo);
        // Before the effects, which lengthen the view delays that this sets.
        for (const auto* ids : {&combo.DestroyedSimplePieceIds, &combo.AdditionalDestroyedPieceIds}) {
            for (const GameEntity& piece : FindPlainPieces(*ids)) Doom(piece, group, combo.PlayerId, 0);
        }
        // If fewer than two special pieces are left, there is no pair to compare and the effects
        // are skipped. Whatever is left is still moved and doomed.
        if (pair.size() == 2) CreateComboVfx(combo, pair);

        // After the effects, so that the propellers take off at once.
        const float mergeTime = Containers::PieceVariablesContainer::Instance(GetEngine()).SpecialPieceCreationTime;
        for (const GameEntity& piece : pair) {
            // The merge is added to the delay that the piece already has: 0.2 seconds and a merge
            // of 0.3 make 0.5.
            Doom(piece, group, combo.PlayerId, PieceExtensions::GetDelay(piece) + mergeTime);
            CountDestroyedSpecialPiece(Context(), KindOf(piece));
        }
    }

    /// Both pieces go off where they met, whichever cell each of them holds.
    void MoveToComboCell(const GameEntity& piece, const Combo& combo) const {
        // The old cell is noted as the dispose index before the piece gives up its hold on it.
        piece.ReplaceDisposeIndex(GetCell(piece));
        if (piece.hasPieceIndex()) piece.RemovePieceIndex();
        piece.ReplaceDisposePosition(PositionOf(combo.ComboIndex));
    }

    void CreateComboVfx(const Combo& combo, const std::vector<GameEntity>& pair) const {
        VfxExtensions::CreateInstantVfxEntity(Context(), PositionOf(combo.ComboIndex), PoolTypes::ComboFusionVFX,
                                              Timings().ComboFusionVfxDuration);
        if (AreSpecialPiecesSameKind(pair.front(), pair.back())) JoinExplosions(pair.front(), pair.back());

        // These tests don't exclude each other: a rocket with a lightning sets the delays by
        // distance and sends the rays too.
        if (std::ranges::any_of(pair, IsRocket)) AdjustDelaysForDestroyedPiecesByRocket(combo);
        if (std::ranges::find(pair, SpecialPieceType::Lightning, KindOf) != pair.end()) CreateLightningRays(combo);
        // Only the first propeller is passed on, so a pair of them still sends one flight to each
        // target.
        const auto propeller = std::ranges::find(pair, SpecialPieceType::Propeller, KindOf);
        if (propeller != pair.end()) SendPropellers(combo, *propeller);
    }

    void AdjustDelaysForDestroyedPiecesByRocket(const Combo& combo) const {
        for (const GameEntity& piece : FindPieces(combo.DestroyedSimplePieceIds)) {
            const PieceIndex cell = GetCell(piece);
            // Counts steps along rows and columns: from (3, 3) to (5, 2) it is 2 + 1 = 3, and at
            // 0.05 seconds a step the piece waits 0.15.
            const int steps = std::abs(cell.X - combo.ComboIndex.X) + std::abs(cell.Y - combo.ComboIndex.Y);
            piece.ReplaceDelay(Timings().DelayPerDistanceForRockets * static_cast<float>(steps));
        }
    }

    void CreateLightningRays(const Combo& combo) const {
        const float afterStart = Timings().LightningRayFlyDuration + Timings().PieceDestroyDelayAfterLightningRayHit;
        for (const GameEntity& piece : FindPieces(combo.DestroyedSimplePieceIds)) {
            const GameEntity ray =
                VfxExtensions::CreateLightningRay(GetEngine(), Context(), combo.ComboIndex, GetCell(piece));
            // The piece must outlast its own ray. A ray that starts after 0.1 seconds, flies for
            // 0.3 and is followed by a pause of 0.1 asks for 0.5.
            ReplacePieceViewDisposeDelayIfLonger(piece, ray.delay().Value + afterStart);
        }
    }

    void SendPropellers(const Combo& combo, const GameEntity& propeller) const {
        const float hit = Timings().PropellerFlyDuration + Timings().PieceDestroyDelayAfterPropellerHit;
        for (const GameEntity& piece : FindPieces(combo.AdditionalDestroyedPieceIds)) {
            VfxExtensions::CreateFlyablePropeller(GetEngine(), Context(), propeller, GetCell(piece));
            // The targets are marked here too, because `Show` dooms only those that
            // `FindPlainPieces` gives for the same ids.
            piece.ReplaceDestroyedByPlayer(combo.PlayerId);
            piece.isMarkedForDispose(true);
            ReplacePieceViewDisposeDelayIfLonger(piece, hit);
        }
    }
};

} // namespace

ComboSystems::ComboSystems(const VisualServices& services) {
    Add<ProcessSpecialPieceComboSystem>(services);
}

} // namespace Game::Gameplay
