/*
 * Picks out matches worth a tutorial briefing before they play. A MatchAdded message is queued as
 * a tutorial board event; a listener whose IsDue holds receives the group, drops matches whose
 * first piece is off the board, and hands the rest to Look. There it highlights pieces and fires
 * an event with a position and an alignment for the briefing. The listeners decide independently,
 * so one group may satisfy several of them. Tutorial progress, and in some listeners a flag or a
 * count, limits how often a briefing appears.
 */
#include "client/tutorial/match/tutorial_pre_match_systems.h"

#include "client/board_view/effects/vfx_extensions.h"
#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/pieces/piece_extensions.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/match/simulation/visual_system.h"
#include "client/tutorial/briefing/briefing_events.h"
#include "client/tutorial/briefing/special_piece_lessons.h"
#include "client/tutorial/finger/tutorial_variables.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/render/sort_order.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/match/match_group_model.h"

namespace Game::Gameplay {
namespace {

namespace Steps = Tutorial::Steps;
using Screens::MatchBoardAlignment;
using Tutorial::TutorialMatchEvent;

constexpr int HighlightOrder = 3;

// Tells the briefing which half of the board the match lies in, measured across its direction. On
// a board 8 high, a horizontal match at Y 5 is Upper (5 > 4) and one at Y 4 is Lower. An
// orientation that is neither gives None.
MatchBoardAlignment GetMatchBoardAlignment(MatchOrientation orientation, PieceIndex cell,
                                           const GameDefinitionModel& game) {
    if (orientation == MatchOrientation::Horizontal)
        return cell.Y > game.BoardHeight / 2 ? MatchBoardAlignment::Upper : MatchBoardAlignment::Lower;
    if (orientation == MatchOrientation::Vertical)
        return cell.X > game.BoardWidth / 2 ? MatchBoardAlignment::Right : MatchBoardAlignment::Left;
    return MatchBoardAlignment::None;
}

class QueueTutorialMatchOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::MatchAdded> {
public:
    using VisualSystem::VisualSystem;

private:
    // Only queues the group; the listeners below see it when the event is processed.
    void ProcessIncomingMessage(const SharedModel<MatchGroupModel>& group) override {
        BoardEvents().QueueTutorialMatchEvent(group);
    }
};

/// Sees a group of matches while its pieces still stand on the board.
class TutorialMatchListener : public BaseProcessBoardEventSystem {
public:
    explicit TutorialMatchListener(const VisualServices& services)
        : BaseProcessBoardEventSystem(services, BoardEventType::TutorialMatch) {}

protected:
    using Matches = std::vector<MatchModel>;

    Tutorial::IGameTutorialService& Progress() const { return GetService<Tutorial::IGameTutorialService>(); }
    float BriefingDelay() const { return Tutorial::TutorialVariables::Instance(GetEngine()).BriefingDelay; }

    bool IsMine(const MatchModel& match) const { return match.PlayerId == MyPlayerId(Context()); }
    bool IsMyExtraMove(const MatchModel& match) const { return IsMine(match) && match.CreatedSpecialPiece; }
    bool HasColor(const MatchModel& match, PieceColor color) const { return FirstPiece(match).piece().Color == color; }

    /// Null unless the match makes a special piece that was never explained.
    const Tutorial::SpecialPieceLesson* FindNewLesson(const MatchModel& match) const {
        // A piece type without a lesson also ends in null, as does a lesson whose step is
        // complete.
        const auto* lesson =
            match.CreatedSpecialPiece ? Tutorial::FindLesson(match.CreatedSpecialPiece->Type) : nullptr;
        return lesson && !Progress().IsStepComplete(lesson->Step) ? lesson : nullptr;
    }

    // Needs a first piece with a cell, which ProcessBoardEvent has checked for the matches given
    // to Look.
    TutorialMatchEvent Describe(const MatchModel& match, int showedCount = 0) const {
        const PieceIndex cell = FirstPiece(match).pieceIndex().Value;
        return {PositionHelper::GetPositionForPieceIndex(GetEngine(), cell),
                GetMatchBoardAlignment(match.MatchOrientation, cell, Services().GameDefinition), showedCount};
    }

    /// Lifts the pieces over the dark panel, and lets them glow.
    void Highlight(const MatchModel& match, float seconds) const {
        const PoolTypes glow = IsMine(match) ? PoolTypes::TutorialPlayerPieceGlowVFX : PoolTypes::TutorialPieceGlowVFX;
        for (const int id : match.PieceIds) {
            const GameEntity piece = Context().GetEntityWithPieceId(id);
            // Only the first piece was checked, so a later one may have no cell; it is skipped and
            // the rest still glow.
            if (!piece.hasPieceIndex()) continue;
            piece.ReplaceSortingLayer(ToString(SortingLayer::Tutorial), HighlightOrder);
            VfxExtensions::CreateInstantVfxEntity(
                Context(), PositionHelper::GetPositionForPieceIndex(GetEngine(), piece.pieceIndex().Value), glow,
                seconds);
        }
    }

private:
    virtual bool IsDue() const = 0;
    /// There is at least one match, and the first piece of each is on the board.
    virtual void Look(const Matches& matches) = 0;

    // Final, so a listener decides through IsDue alone whether an event reaches ProcessBoardEvent.
    bool BoardEventFilter(GameEntity /*boardEvent*/) final { return IsDue(); }

    void ProcessBoardEvent(GameEntity boardEvent) final {
        // A copy, since the filter below erases from it and the other listeners must still see the
        // whole group.
        Matches matches = boardEvent.matchEventInfo().Value->Matches;
        // The test for an empty list comes first because FirstPiece needs at least one id.
        std::erase_if(matches, [this](const MatchModel& match) {
            return match.PieceIds.empty() || !FirstPiece(match).hasPieceIndex();
        });
        if (!matches.empty()) Look(matches);
    }

    GameEntity FirstPiece(const MatchModel& match) const {
        return Context().GetEntityWithPieceId(match.PieceIds.at(0));
    }
};

class ListenForBlueMatchesForTutorialSystem final : public TutorialMatchListener {
public:
    using TutorialMatchListener::TutorialMatchListener;

private:
    bool IsDue() const override {
        return !_isFirstBlueMatchCompleted && Progress().AreRequirementsMet(Steps::BlueMatch);
    }

    void Look(const Matches& matches) override {
        // The first match stands for the whole group when it comes to the owner.
        if (!IsMine(matches.front())) return;
        for (const MatchModel& match : matches) {
            // Until SoftExtraMove is complete, a match that makes an unexplained special piece is
            // passed over, and a later one in the group can still qualify.
            if (FindNewLesson(match) && !Progress().IsStepComplete(Steps::SoftExtraMove)) continue;
            if (!HasColor(match, PieceColor::Blue)) continue;

            // Set here because this listener does not complete the step itself; later blue matches
            // are then ignored even while BlueMatch is still due.
            _isFirstBlueMatchCompleted = true;
            Highlight(match, BriefingDelay());
            Fire(EventNames::TutorialBlueMatch, Describe(match));
            Fire(EventNames::HideTutorialFinger);
            return;
        }
    }

    bool _isFirstBlueMatchCompleted = false;
};

class ListenForRedMatchesForTutorialSystem final : public TutorialMatchListener {
public:
    using TutorialMatchListener::TutorialMatchListener;

private:
    bool IsDue() const override {
        return !IsMyTurn(Context()) && !_isFirstMatchCompleted && Progress().AreRequirementsMet(Steps::RedMatch);
    }

    void Look(const Matches& matches) override {
        for (const MatchModel& match : matches) {
            // Ends the search at the first match of the player's own, even if a red one of the
            // rival follows.
            if (IsMine(match)) return;
            if (!HasColor(match, PieceColor::Red)) continue;

            _isFirstMatchCompleted = true;
            Highlight(match, BriefingDelay());
            Fire(EventNames::TutorialRedMatch, Describe(match));
            return;
        }
    }

    bool _isFirstMatchCompleted = false;
};

// Lights up every match in the group but places the briefing at the first. It keeps no flag, so it
// stays active until progress makes RivalFirstMatch no longer due.
class ListenForRivalFirstMatchForTutorialSystem final : public TutorialMatchListener {
public:
    using TutorialMatchListener::TutorialMatchListener;

private:
    bool IsDue() const override {
        return !IsMyTurn(Context()) && Progress().AreRequirementsMet(Steps::RivalFirstMatch);
    }

    void Look(const Matches& matches) override {
        for (const MatchModel& match : matches) Highlight(match, BriefingDelay());
        Fire(EventNames::OnRivalFirstMatch, Describe(matches.front()));
    }
};

class ListenForExtraMoveForTutorialSystem final : public TutorialMatchListener {
public:
    using TutorialMatchListener::TutorialMatchListener;

private:
    bool IsDue() const override { return IsMyTurn(Context()) && Progress().AreRequirementsMet(Steps::HardExtraMove); }

    void Look(const Matches& matches) override {
        for (const MatchModel& match : matches) {
            // There is no return after firing: two extra moves in one group give two events.
            if (!IsMyExtraMove(match)) continue;
            Highlight(match, BriefingDelay());
            Fire(EventNames::HardExtraMoveOccured, Describe(match));
        }
    }
};

class ListenForSoftExtraMoveForTutorialSystem final : public TutorialMatchListener {
public:
    using TutorialMatchListener::TutorialMatchListener;

private:
    bool IsDue() const override {
        return IsMyTurn(Context()) && Progress().AreRequirementsMet(Steps::SoftExtraMove) &&
               _showedCount < Tutorial::SoftExtraMoveBriefings;
    }

    void Look(const Matches& matches) override {
        for (const MatchModel& match : matches) {
            if (!IsMyExtraMove(match)) continue;
            // The raised count is both saved and sent: after a stored 1, this writes 2 and the
            // event carries 2.
            GetService<IPersistenceService>().SaveData(Tutorial::SoftExtraMoveShowedCountKey, ++_showedCount);
            Highlight(match, BriefingDelay() / 2);
            Fire(EventNames::SoftExtraMoveOccured, Describe(match, _showedCount));
        }
    }

    // Read when the system is built, so briefings shown in earlier games count towards the limit.
    int _showedCount = GetService<IPersistenceService>().GetInt(Tutorial::SoftExtraMoveShowedCountKey, 0);
};

class ListenForSpecialPieceCreationSystem final : public TutorialMatchListener {
public:
    using TutorialMatchListener::TutorialMatchListener;

private:
    bool IsDue() const override { return IsMyTurn(Context()) && Progress().IsStepComplete(Steps::SoftExtraMove); }

    // Gives one lesson per group: the loop returns after the first, and another new kind of piece
    // waits until it is created again, since its step is still open.
    void Look(const Matches& matches) override {
        for (const MatchModel& match : matches) {
            const auto* lesson = FindNewLesson(match);
            if (!IsMine(match) || !lesson) continue;

            Highlight(match, BriefingDelay());
            const TutorialMatchEvent place = Describe(match);
            // A found lesson implies that CreatedSpecialPiece is set, so value() cannot throw.
            const PieceInfoModel& piece = match.CreatedSpecialPiece.value();
            Fire(EventNames::TutorialSpecialPieceCreated,
                 Tutorial::TutorialSpecialPieceCreatedEvent{
                     place.MatchPosition, place.MatchAlignment, piece,
                     PieceExtensions::GetVisualPieceColor(Context(), piece.Color)});
            // Completed here, without waiting for the briefing to end, so FindNewLesson stops
            // returning this lesson at once.
            Progress().CompleteStep(lesson->Step);
            return;
        }
    }
};

} // namespace

// The queueing system is added ahead of the listeners that react to its events.
TutorialPreMatchSystems::TutorialPreMatchSystems(const VisualServices& services) {
    Add<QueueTutorialMatchOnIncomingMessageSystem>(services);
    Add<ListenForBlueMatchesForTutorialSystem>(services);
    Add<ListenForRedMatchesForTutorialSystem>(services);
    Add<ListenForRivalFirstMatchForTutorialSystem>(services);
    Add<ListenForExtraMoveForTutorialSystem>(services);
    Add<ListenForSoftExtraMoveForTutorialSystem>(services);
    Add<ListenForSpecialPieceCreationSystem>(services);
}

} // namespace Game::Gameplay
