/*
 * Takes matches from their arrival to the end of their pieces. An incoming group is queued as a
 * board event, logged and counted at once; when the event is played, ProcessInitialMatchesSystem
 * dooms the plain pieces, creates the special piece and announces an extra move. Pieces used up in
 * a special piece are tagged with its cell, and that tag is what sets off the merging system.
 * Special pieces, combos and booster fillers are left to systems of their own.
 */
#include "client/board_view/matches/match_systems.h"

#include <fmt/ranges.h>

#include "client/app/audio/audio_events.h"
#include "client/app/data/piece_variables_container.h"
#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/matches/combo_systems.h"
#include "client/board_view/matches/match_counters.h"
#include "client/board_view/matches/match_event_system.h"
#include "client/board_view/matches/match_extensions.h"
#include "client/board_view/matches/special_piece_systems.h"
#include "client/board_view/pieces/piece_controller.h"
#include "client/board_view/pieces/piece_extensions.h"
#include "client/board_view/players/booster_filler_systems.h"
#include "client/match/turns/turn_events.h"

namespace Game::Gameplay {
namespace {

class QueueMatchOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::MatchAdded> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<MatchGroupModel>& group) override {
        BoardEvents().QueueMatchEvent(group);
        for (const MatchModel& match : group->Matches) Trace(match);
        // Counts on arrival, not when the event is played, so the totals can run ahead of what the
        // board shows.
        CountMatches(Context(), *group);
    }

    void Trace(const MatchModel& match) const {
        LogTrace(fmt::format("Match received : {} -- piece ids: {}", match.MatchType, fmt::join(match.PieceIds, ",")));
        if (const auto& piece = match.CreatedSpecialPiece) {
            LogTrace(fmt::format("Special piece received : {} -- id: {} -- piece index: {}", piece->Type, piece->Id,
                                 piece->PieceIndex.ToString()));
        }
    }
};

/// Destroys the matched pieces, and makes the special pieces that they leave.
class ProcessInitialMatchesSystem final : public MatchEventSystem {
public:
    using MatchEventSystem::MatchEventSystem;

private:
    void Show(const MatchGroupModel& group) override {
        for (const MatchModel& match : group.Matches) {
            Fire(EventNames::PlayAudio, Audio::AudioEvent{Audio::AudioKey::Match});
            // The plain pieces give up their cells here, before the new special piece is made.
            DoomPieces(match, group);
            if (match.CreatedSpecialPiece)
                PieceExtensions::GetNewPiece(Context(), *match.CreatedSpecialPiece, *Services().Scene.PieceContainer);
            if (match.DidGrantExtraMove) AnnounceExtraMove(match);
        }
    }

    void DoomPieces(const MatchModel& match, const MatchGroupModel& group) const {
        const auto& created = match.CreatedSpecialPiece;
        float delay = MatchExtensions::GetBaseDelayForMatchGroup(GetEngine(), group);
        // The slide in PieceController::MergeTo takes this same time, so the pieces are given long
        // enough to come together. With a base delay of 0 and a creation time of 0.25, each plain
        // piece gets 0.25 seconds more.
        if (created) delay += Containers::PieceVariablesContainer::Instance(GetEngine()).SpecialPieceCreationTime;

        for (const GameEntity& piece : FindPieces(match.PieceIds)) {
            MatchExtensions::NoteCause(piece, group);
            // A special piece in the match has its cause noted but is not doomed here, since
            // SpecialPieceSystems stages its blast with timing of its own.
            if (piece.hasSpecialPiece()) continue;

            if (created) piece.ReplaceUsedInSpecialPieceCreation(created->PieceIndex);
            Doom(piece, group, match.PlayerId, delay);
        }
    }

    void AnnounceExtraMove(const MatchModel& match) {
        // A plain first piece is doomed by now, so GetCell gives the cell it left. If the piece is
        // not found, nothing is announced.
        if (const GameEntity first = FindFirstPiece(match))
            Fire(EventNames::ExtraMoveReceived, ExtraMoveEvent{MatchExtensions::GetCell(first), IsMyTurn(Context())});
    }
};

class MergePiecesWhenSpecialPieceCreatedSystem final : public ReactiveSystem {
public:
    explicit MergePiecesWhenSpecialPieceCreatedSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::UsedInSpecialPieceCreation())) {}

private:
    // Checks the tag again, since it may be gone by the time the collected pieces are handled.
    bool Filter(GameEntity piece) override { return piece.hasUsedInSpecialPieceCreation() && !piece.hasSpecialPiece(); }

    void Execute(Entities pieces) override {
        for (const GameEntity& piece : pieces) {
            const PieceIndex cell = piece.usedInSpecialPieceCreation().SpecialPieceIndex;
            if (auto* view = PieceController::Of(piece))
                view->MergeTo(PositionHelper::GetPositionForPieceIndex(GetEngine(), cell));
        }
    }
};

} // namespace

MatchSystems::MatchSystems(const VisualServices& services) {
    Add<QueueMatchOnIncomingMessageSystem>(services);
    Add<SpecialPieceSystems>(services);
    Add<ProcessInitialMatchesSystem>(services);
    Add<ComboSystems>(services);
    Add<MergePiecesWhenSpecialPieceCreatedSystem>(services);
    Add<BoosterFillerSystems>(services);
}

} // namespace Game::Gameplay
