#include "client/board_view/matches/special_piece_systems.h"

#include "client/app/data/sfx_variables.h"
#include "client/board_view/effects/vfx_extensions.h"
#include "client/board_view/matches/match_counters.h"
#include "client/board_view/matches/match_event_system.h"
#include "client/board_view/matches/match_extensions.h"
#include "client/board_view/pieces/dispose_delays.h"

namespace Game::Gameplay {
namespace {

using MatchExtensions::GetCell;
using PieceExtensions::ReplacePieceViewDisposeDelayIfLonger;

class ProcessSpecialPieceDestroyInfosSystem final : public MatchEventSystem {
public:
    using MatchEventSystem::MatchEventSystem;

private:
    /// One special piece going off.
    struct Blast {
        const MatchGroupModel& Group;
        const SpecialPieceDestroyInfo& Info;
        GameEntity Origin;
        Containers::SpecialPieceVfxProperties Look;

        SpecialPieceType Type() const { return Origin.specialPiece().Type; }
        float Delay() const { return PieceExtensions::GetDelay(Origin); }
    };

    bool Shows(const MatchGroupModel& group) const override { return group.SpecialPiecesDestroyInfos.has_value(); }

    void Show(const MatchGroupModel& group) override {
        for (const SpecialPieceDestroyInfo& info : group.SpecialPiecesDestroyInfos.value()) {
            const GameEntity origin = FindPiece(info.OriginPieceId);
            if (!origin.hasSpecialPiece()) continue;

            const Blast blast{group, info, origin, Timings().GetSpecialPieceProperty(origin.specialPiece().Type)};
            SetOff(blast);
            PlaySpecialPieceVfxPerPiece(blast);
            PlayAdditionalSpecialPieceVfx(blast);
            CountDestroyedSpecialPiece(Context(), blast.Type());
        }
    }

    void SetOff(const Blast& blast) {
        const auto& sounds = Containers::SfxVariables::Instance(GetEngine());
        Fire(EventNames::PlayAudio, Audio::AudioEvent{sounds.GetSpecialPieceDisposeSfxKey(blast.Type())});

        const float baseDelay = MatchExtensions::GetBaseDelayForMatchGroup(GetEngine(), blast.Group);
        Doom(blast.Origin, blast.Group, blast.Info.PlayerId, baseDelay, blast.Info.Order);
        blast.Origin.ReplaceViewDisposeDelay(blast.Look.DisposeVfxDelay);
    }

    /// The pieces in its own pattern go as its rocket or ray reaches them.
    void PlaySpecialPieceVfxPerPiece(const Blast& blast) const {
        const PieceIndex origin = GetCell(blast.Origin);
        for (const GameEntity& piece : FindPlainPieces(blast.Info.DestroyedSimplePieceIds)) {
            if (blast.Type() == SpecialPieceType::Lightning)
                VfxExtensions::CreateLightningRay(GetEngine(), Context(), origin, GetCell(piece));

            const float hit =
                SpecialPieceExtensions::GetAdditionalDelayForDestroy(GetEngine(), piece, blast.Origin, origin);
            Doom(piece, blast.Group, blast.Info.PlayerId, blast.Delay());
            ReplacePieceViewDisposeDelayIfLonger(piece, blast.Look.DisposeVfxDelay + hit);
        }
    }

    /// The pieces that a propeller flies to. Their view waits for the flight once their own delay, which is the
    /// propeller's, has passed: counted twice, it would keep a target standing for a booster's whole delay after the
    /// propeller has burst on it, while the pieces above fall into it.
    void PlayAdditionalSpecialPieceVfx(const Blast& blast) const {
        const float hit = blast.Look.AffectedAdditionalPieceDisposeDelay + blast.Look.DisposeVfxDelay;
        for (const GameEntity& piece : FindPlainPieces(blast.Info.AdditionalDestroyedPieceIds)) {
            Doom(piece, blast.Group, blast.Info.PlayerId, blast.Delay());
            ReplacePieceViewDisposeDelayIfLonger(piece, hit);
            if (blast.Type() == SpecialPieceType::Propeller)
                VfxExtensions::CreateFlyablePropeller(GetEngine(), Context(), blast.Origin, GetCell(piece));
        }
    }
};

} // namespace

SpecialPieceSystems::SpecialPieceSystems(const VisualServices& services) {
    Add<ProcessSpecialPieceDestroyInfosSystem>(services);
}

} // namespace Game::Gameplay
