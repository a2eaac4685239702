#pragma once

#include <string_view>

#include "client/framework/screen/single_scene_mediator.h"
#include "client/screens/meta/matchmaking/match_making_enemy_search_view_controller.h"
#include "client/screens/meta/top_bar/top_bar_trophy_view_controller.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/text.h"
#include "shared/state/hub/match_making_dtos.h"

namespace Game::Network {
struct MatchMakingResponseEvent;
struct MatchMakingSuccessEvent;
} // namespace Game::Network

namespace Game::Screens {

/// Finds the next game's rival, on the hub or in the client itself, and leads on to the game.
class MatchMakingMediator final : public SingleSceneMediator {
private:
    /// Where an online search stands.
    enum class Search {
        /// The session is being logged in, since it had no token, user or definitions: Cancel is on.
        LoggingIn,
        /// That login has failed: Cancel is on, and the next Play tries again.
        LoginFailed,
        /// It is the server's turn to speak, and Cancel is off.
        AwaitingServer,
        /// The server has been silent for so long that Cancel leaves without asking it.
        Unanswered,
        Waiting,
        /// No search is under way: none has begun, it has found its rival, or the player has left.
        Over,
    };

    void Initialize() override;
    void WillAppear(const SceneData& data, const Payload& param) override;
    void WillDisappear(bool willDestroy) override;
    void OnFrame() override;
    void OnPause(bool isPaused) override;

    void BeginSearch(const Payload& param);
    Task LogInFirst(Payload param);
    Task PlaySinglePlayerSequence();

    void FindMatch();
    void OnResponse(const Network::MatchMakingResponseEvent& event);
    void OnSuccess(const Network::MatchMakingSuccessEvent& event);
    Task PlaySuccessSequence(GameDefinitionModel definition, std::vector<PlayerModel> players, Guid roomId,
                             Guid starterId);
    void StartVersus();

    void AwaitServer();
    void SetSearch(Search search);
    void Cancel();
    void Leave();
    void LeaveWith(std::string_view messageKey);
    /// A match that the rules cannot play, or the board cannot show, is refused before anything is built.
    bool RefuseUnplayable(const GameDefinitionModel& definition, const std::vector<PlayerModel>& players,
                          Guid starterId);

    void ShowTrophies();
    void ShowOutOfReach(bool isOutOfReach);
    void SetCancelButton(bool isOn);

    RECORD(MatchMakingMediator, SingleSceneMediator);
    FIELD(Handle<Button>, _cancelButton);
    FIELD(Handle<SceneObject>, _activeGradient);
    FIELD(Handle<SceneObject>, _passiveGradient);
    FIELD(Handle<Text>, _searchingText);
    FIELD(Handle<MatchMakingEnemySearchViewController>, _matchMakingEnemySearchViewController);
    FIELD(Handle<TopBarTrophyViewController>, _trophyBarViewController);

    bool _isSinglePlayerGame = false;
    BoosterType _selectedBooster{};
    Search _search = Search::Over;
    /// The status says that the server cannot be reached.
    bool _isOutOfReach = false;
    Task _patience;
    Task _login;
    /// From the rival's finding to the game's opening.
    Task _sequence;
};

} // namespace Game::Screens
