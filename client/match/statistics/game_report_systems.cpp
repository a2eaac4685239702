/*
 * Sends the analytics report of a finished match. When the finish event appears, the system works
 * out the outcome from the result's scores, the local user and the match definition, then joins it
 * with the counters gathered during play. A surrender gets a report of its own in addition to the
 * win or fail event. If the outcome cannot be worked out, nothing is sent and a later finish event
 * may still be reported.
 */
#include "client/match/statistics/game_report_systems.h"

#include <algorithm>

#include "client/match/definition/i_game_definition_service.h"
#include "client/match/simulation/visual_system.h"
#include "client/net/user/i_user_data_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/core/lists.h"
#include "shared/state/game/game_result_model.h"

namespace Game::Gameplay {
namespace {

using Analytics::CustomAttributes;

/// How the game ended, seen from the local player's side.
struct Outcome {
    GameResultType ResultType;
    int PlayerScore;
    int RivalScore;
    // The booster that the local player chose for the match, whether or not it was ever used.
    BoosterType Booster;
    // A copy of the local user's data, whose progress and economy may be absent.
    UserInfoModel User;
};

/// The whole of a surrender's report, and the beginning of the result's.
CustomAttributes BoardAttributes(const GameEntity& counts) {
    // ResultAttributes puts these entries in front of its own, so a key added here shows up in
    // both reports.
    return {
        {"specialPieceCount", counts.totalSpecialPieceCreated().Count},
        {"propellerCount", counts.totalPropellerDestroyed().Count},
        {"arrowCount", counts.totalRocketDestroyed().Count},
        {"bombCount", counts.totalBombDestroyed().Count},
        {"lightningCount", counts.totalLightningDestroyed().Count},
        {"basicMatchCount", counts.totalBasicMatch().Count},
    };
}

class SendPlayerActionsToAnalyticsSystem final : public ReactiveSystem {
public:
    explicit SendPlayerActionsToAnalyticsSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::GameFinishEventInfo())) {}

private:
    // A resynchronisation brings the result a second time.
    bool Filter(GameEntity boardEvent) override { return boardEvent.hasGameFinishEventInfo() && !_hasReported; }

    void Execute(Entities boardEvents) override {
        // One finish event is enough, so any others collected in the same run are ignored.
        const SharedModel<GameResultModel> result = boardEvents.front().gameFinishEventInfo().GameResult;
        const std::optional<Outcome> outcome = FindOutcome(*result);
        if (!outcome) return;

        // Set only once an outcome is known. If a first result lacks the scores, the flag stays
        // false and a complete result that follows is still reported; after that, repeats are
        // stopped by the filter.
        _hasReported = true;
        auto& analytics = GetService<Analytics::IAnalyticsService>();
        // There is no return here on purpose of the flow: a surrender continues to the win or fail
        // event below, so it produces two events.
        if (result->ResultType == GameResultType::Surrender) ReportSurrender(analytics, *outcome);

        // Whatever is not a win for the local player counts as a fail, including a result whose
        // winner is neither of the two.
        if (result->WinnerId == outcome->User.UserId) {
            analytics.SendGameWinEvent(ResultAttributes(*outcome));
        } else {
            analytics.SendGameFailEvent(ResultAttributes(*outcome));
        }
    }

    /// None for a result that lacks a player's score, as after an error of the rules.
    std::optional<Outcome> FindOutcome(const GameResultModel& result) const {
        const std::optional<UserInfoModel> user = GetService<Network::IUserDataService>().UserInfo();
        if (!user || !result.Scores) return std::nullopt;

        // The scores hold player ids as text, so the user's id is converted once and kept in the
        // lambda for both searches.
        const auto isMine = [id = user->UserId.ToString()](const auto& score) { return score.PlayerId == id; };
        const auto mine = std::ranges::find_if(*result.Scores, isMine);
        // The rival is simply the first score that is not the local player's. With scores for A
        // and B and A as the user, `mine` points to A and `rivals` to B.
        const auto rivals = std::ranges::find_if_not(*result.Scores, isMine);
        // With only one of the two scores there is no difference to report, so the result is
        // treated as having no outcome.
        if (mine == result.Scores->end() || rivals == result.Scores->end()) return std::nullopt;

        // The definition is searched by the id itself, not by its text form. A player who is not
        // listed, or who has no selected booster, also means no report.
        const auto player =
            FindFirst(GetService<IGameDefinitionService>().Players(), &PlayerModel::UserId, user->UserId);
        if (!player || !player->SelectedBoosterModel) return std::nullopt;

        return Outcome{result.ResultType, mine->Score, rivals->Score, player->SelectedBoosterModel->BoosterType, *user};
    }

    void ReportSurrender(Analytics::IAnalyticsService& analytics, const Outcome& outcome) const {
        // A match without rounds is reported as round 0.
        const int round = Context().hasRound() ? Context().round().CurrentRound : 0;
        analytics.SendSpecialEvent(Analytics::AnalyticsConstants::Surrender,
                                   BoardAttributes(Context().countContainerEntity()),
                                   std::to_string(outcome.PlayerScore), std::to_string(outcome.RivalScore),
                                   std::to_string(round), Analytics::ParentTable::GAMEEVENT);
    }

    // Some keys do not say what they hold ("noMove" is true after a move), but the reports have always had them so.
    CustomAttributes ResultAttributes(const Outcome& outcome) const {
        // The counters are read when the report is sent, so anything that should appear in it must
        // have been counted by then.
        const GameEntity counts = Context().countContainerEntity();
        const std::size_t usedTools = counts.totalUsedTools().UsedTools.size();
        // The tool entries tell how many tools were used, not which: one use gives true and false,
        // two or more give true and true. Missing progress or economy data is sent as 0. The score
        // difference is signed, so 1200 against 1500 gives -300.
        const CustomAttributes rest{
            {"boosterActivatedCount", counts.totalBoosterUse().Count},
            {"activatedBoosterType", outcome.Booster},
            {"totalMatchTime", Context().gameTime().Value},
            {"extraMoveCount", counts.totalExtraMoveReceivedCount().Count},
            {"ignoredSwipeCount", counts.totalIgnoredSwipeCount().Count},
            {"ignoredTouchCount", counts.totalFailedTurnTouchCount().Count},
            {"wrongSwipe", counts.totalWrongSwipeCount().Count},
            {"noMove", counts.totalBasicMatch().Count > 0},
            {"trophyStatus", outcome.User.Progress ? outcome.User.Progress->Trophy : 0},
            {"goldStatus", outcome.User.Economy ? outcome.User.Economy->Gold : 0},
            {"gameResultType", outcome.ResultType},
            {"selectedTool1", usedTools >= 1},
            {"selectedTool2", usedTools >= 2},
            {"isTutorialGame", GetService<IGameDefinitionService>().IsSinglePlayerGame()},
            {"createdPropellerCount", counts.totalPropellerCreated().Count},
            {"createdHorizontalRocketCount", counts.totalHorizontalRocketCreated().Count},
            {"createdVerticalRocketCount", counts.totalVerticalRocketCreated().Count},
            {"createdLightningCount", counts.totalLightningCreated().Count},
            {"createdBombCount", counts.totalBombCreated().Count},
            {"clickedPropellerCount", counts.totalPropellerClicked().Count},
            {"clickedHorizontalRocketCount", counts.totalHorizontalRocketClicked().Count},
            {"clickedVerticalRocketCount", counts.totalVerticalRocketClicked().Count},
            {"clickedLightningCount", counts.totalLightningClicked().Count},
            {"clickedBombCount", counts.totalBombClicked().Count},
            {"totalSpecialPieceClickedCount", counts.totalSpecialPieceClicked().Count},
            {"hasSuspended", Services().HasSuspended()},
            {"notEnoughTimeForPlay", counts.totalNotEnoughTimeForMove().Count},
            {"playerScore", outcome.PlayerScore},
            {"rivalScore", outcome.RivalScore},
            {"scoreDifference", outcome.PlayerScore - outcome.RivalScore},
            {"boosterFilledCount", counts.totalBoosterFilled().Count},
        };

        // The board's counters come first and the rest is appended, which keeps the order of the
        // keys fixed.
        CustomAttributes attributes = BoardAttributes(counts);
        attributes.insert(attributes.end(), rest.begin(), rest.end());
        return attributes;
    }

    // Belongs to this system, and so to one match: the next match builds its systems anew and
    // starts with false.
    bool _hasReported = false;
};

} // namespace

GameReportSystems::GameReportSystems(const VisualServices& services) {
    Add<SendPlayerActionsToAnalyticsSystem>(services);
}

} // namespace Game::Gameplay
