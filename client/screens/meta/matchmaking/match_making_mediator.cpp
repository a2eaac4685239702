/*
 * Leads the player from the search screen to a game, logging in first if the session is not ready.
 * A single-player game only acts out a search on a timer; an online one connects, asks for a match
 * when the socket reports its connection, and follows the server's answers. The search state
 * decides what Cancel does and, checked each frame, whether it can be pressed. Both kinds check
 * the match's set-up before the closing sequence that opens the game screen. Leaving stops the
 * running tasks before it asks for the home screen.
 */
#include "client/screens/meta/matchmaking/match_making_mediator.h"

#include <utility>

#include "client/app/boot/late_login_command.h"
#include "client/app/data/social_login_variables_container.h"
#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "client/app/overlays/floating_text_event.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/connectivity/i_application_resume_service.h"
#include "client/net/economy/i_economy_service.h"
#include "client/net/pictures/picture_download.h"
#include "client/net/socket/i_socket_service.h"
#include "client/net/socket/socket_events.h"
#include "client/net/user/i_user_data_service.h"
#include "client/screens/meta/booster_selection/booster_chose_event.h"
#include "client/screens/meta/home/play_choice.h"
#include "client/screens/meta/matchmaking/opponent.h"
#include "client/screens/meta/matchmaking/single_player_choice.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/analytics/screen_visit.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"
#include "platform/engine/tween/object_tweens.h"
#include "shared/board/simulation/match_simulation.h"
#include "shared/board/simulation/playable_game.h"

namespace Game::Screens {
namespace {

using namespace Network;
using namespace Analytics;
using Containers::SocialLoginVariablesContainer;
using Gameplay::IGameDefinitionService;
using ZQ::Tessaro::SharedSimulation::FindSetUpFault;
using ZQ::Tessaro::SharedSimulation::MatchSide;

constexpr Seconds SinglePlayerSearchTime = 4s;
constexpr Seconds FoundTime = 1s;
constexpr Seconds VersusLead = 1s;
// Counted from the last AwaitServer, so each new wait for the server gets the full 5 s.
constexpr Seconds LongestSilence = 5s;
constexpr float VanishSeconds = 0.125f;
constexpr std::string_view OutOfReachKey = "ServerOutOfReach";

} // namespace

void MatchMakingMediator::Initialize() {
    ShowTrophies();
    _isSinglePlayerGame = IsNextGameSinglePlayer(*this);
    // A single-player game needs none of the socket events below, and its search state stays Over
    // unless a login comes first.
    if (_isSinglePlayerGame) return;

    Subscribe(EventNames::SocketConnected, &MatchMakingMediator::FindMatch);
    Subscribe(EventNames::SocketMatchMakingResponse, &MatchMakingMediator::OnResponse);
    Subscribe(EventNames::SocketMatchMakingSuccess, &MatchMakingMediator::OnSuccess);
    // Stops a found match on its way to the game screen, so it does not open after the resume has
    // timed out.
    Subscribe(EventNames::ApplicationResumeTimeOut, [this] { _sequence.Stop(); });
    // A new search forfeits a game that was left running.
    Subscribe(EventNames::UserInfoUpdated, &MatchMakingMediator::ShowTrophies);
}

void MatchMakingMediator::WillAppear(const SceneData& data, const Payload& param) {
    SingleSceneMediator::WillAppear(data, param);
    _cancelButton->Clicked.Connect(*this, &MatchMakingMediator::Cancel);
    SetCancelButton(false);
    _searchingText->SetKey("SearchingForOpponent");
    _matchMakingEnemySearchViewController->StartSearchingAnimations();

    // Comes after the resets above, because it may at once change the button or the text, or leave
    // the screen.
    BeginSearch(param);
    SendScreenVisit(*this, AnalyticsConstants::MatchmakingScreen);
}

void MatchMakingMediator::WillDisappear(bool willDestroy) {
    _cancelButton->Clicked.DisconnectAll();
    UnsubscribeAll();
    SingleSceneMediator::WillDisappear(willDestroy);
}

void MatchMakingMediator::OnFrame() {
    // Past this point the button and the status belong to the sequences, which set them
    // themselves.
    if (_search == Search::Over) return;
    const auto& socket = GetService<ISocketService>();
    // While the login runs, the socket's reach says nothing useful, so only a failed login counts
    // as out of reach then.
    ShowOutOfReach(_search == Search::LoginFailed || (_search != Search::LoggingIn && socket.IsOutOfReach()));
    // Cancel is off only while a ready socket owes an answer. If the connection drops during that
    // wait, no answer can come, and the player may leave.
    SetCancelButton(_search != Search::AwaitingServer || !socket.IsReady());
}

void MatchMakingMediator::OnPause(bool isPaused) {
    GetService<IApplicationResumeService>().ReportPause(isPaused);
}

// Runs a second time after a late login, with the same payload, so that the booster chosen earlier
// is not lost.
void MatchMakingMediator::BeginSearch(const Payload& param) {
    if (!IsReadyToPlay(*this)) {
        _login = LogInFirst(param);
        return;
    }

    if (_isSinglePlayerGame) {
        SetUpSinglePlayerGame(*this);
        const auto& setUp = GetService<IGameDefinitionService>();
        // A refusal has already led back home, so no sequence may start after it.
        if (RefuseUnplayable(setUp.GameDefinition(), setUp.Players(), setUp.StarterUserId())) return;
        _sequence = PlaySinglePlayerSequence();
    } else {
        if (const auto* choice = param.Find<BoosterChoseEvent>()) _selectedBooster = choice->selectedBoosterType;
        // The wait begins before the connection is asked for, so the 5 s of patience cover
        // connecting as well. FindMatch follows when SocketConnected arrives.
        AwaitServer();
        Fire(EventNames::SocketConnect);
    }
}

// A boot that did not reach the server, or a session whose tokens the server kept refusing, has no game to play yet.
Task MatchMakingMediator::LogInFirst(Payload param) {
    SetSearch(Search::LoggingIn);
    co_await RunAndWait<LateLoginCommand>(*this);
    if (!IsReadyToPlay(*this)) {
        SetSearch(Search::LoginFailed);
        co_return;
    }

    ShowTrophies();
    // Ends the login state before the ways part: the booster screen needs no search, and
    // BeginSearch sets its own state.
    SetSearch(Search::Over);
    // Play leads here before it can know the session; the step that it takes waits for the login.
    if (!param.Find<BoosterChoseEvent>() && TakePlayStep(*this) == PlayLeadsTo::BoosterChoice)
        co_return Fire(EventNames::OpenBoosterSelectionScreen);
    // The session is ready now, so this call passes the login test and does not start LogInFirst
    // again.
    BeginSearch(param);
}

// Acts out a search of 4 s, in which Cancel works, then a versus lead of 1 s, in which it does
// not. The game screen is asked for after about 5 s.
Task MatchMakingMediator::PlaySinglePlayerSequence() {
    _cancelButton->SetInteractable(true);
    co_await Delay(SinglePlayerSearchTime);

    _searchingText->SetKey("OpponentFound");
    _cancelButton->SetInteractable(false);
    StartVersus();
    co_await Delay(VersusLead);

    auto& tutorial = GetService<Tutorial::IGameTutorialService>();
    // The step is completed only when it is due, since later single-player games come through here
    // too.
    if (tutorial.AreRequirementsMet(Tutorial::Steps::FindFirstGame))
        tutorial.CompleteStep(Tutorial::Steps::FindFirstGame);
    Fire(EventNames::OpenGameScreen);
}

// Called on SocketConnected, so a new connection sends the request again with the booster kept in
// the field. Without user info the country code is sent as absent.
void MatchMakingMediator::FindMatch() {
    auto& socket = GetService<ISocketService>();
    const auto& user = GetService<IUserDataService>();
    const GameMode mode = user.GetActiveGameMode();
    GetEngine().Log().Info(fmt::format("GAME MODE: {}", mode));
    const auto userInfo = user.UserInfo();
    socket.FindMatch({.GameType = GameType::Normal,
                      .Booster = _selectedBooster,
                      .PerkIds = std::vector<std::uint32_t>{},
                      .BotType = BotType::Easy,
                      .CustomSeed = socket.CustomGameSeed(),
                      .GameMode = mode,
                      .CountryCode = userInfo ? std::optional(userInfo->CountryCode) : std::nullopt});
}

void MatchMakingMediator::OnResponse(const MatchMakingResponseEvent& event) {
    using enum MatchMakingResultType;
    switch (event.GetInnerMessage<MatchMakingResponseDto>().value().MatchMakingResultType) {
        case Waiting:
            // A late Waiting must not switch Cancel back on once a found match is running towards
            // its game.
            if (!_sequence.IsRunning()) SetSearch(Search::Waiting);
            return;
        case Matched:
            _searchingText->SetKey("OpponentFound");
            // The match's data comes in a separate success message, so this is one more wait for
            // the server, with Cancel off and the patience started anew.
            if (!_sequence.IsRunning()) AwaitServer();
            return;
        // The server's answer to CancelMatch; until it comes, Cancel keeps the player on this
        // screen.
        case Canceled: return Leave();
        case CannotAdded: return LeaveWith("CannotAddedErrorText");
        case Error:
            LogError("MatchMakingResultType is Error, Returning to home screen");
            return LeaveWith("SomethingWentWrong");
    }
}

void MatchMakingMediator::OnSuccess(const MatchMakingSuccessEvent& event) {
    // Unpacked first: a message that lacks something throws while the player can still cancel.
    const auto match = event.GetInnerMessage<MatchMakingResponseDto>().value();
    const GameDefinitionModel& definition = match.GameDefinition.value();
    const std::vector<PlayerModel>& players = match.Players.value();
    if (RefuseUnplayable(definition, players, match.StarterUserId)) return;

    // A second success message replaces the first, so two sequences never both open the game
    // screen.
    _sequence.Stop();
    _sequence = PlaySuccessSequence(definition, players, match.RoomId, match.StarterUserId);
}

// The definition and the players are taken by value: OnSuccess returns at the first wait, and its
// local message goes with it.
Task MatchMakingMediator::PlaySuccessSequence(GameDefinitionModel definition, std::vector<PlayerModel> players,
                                              Guid roomId, Guid starterId) {
    _searchingText->SetKey("OpponentFound");
    // Stops the patience timer and the per-frame updates, so nothing turns Cancel back on from
    // here.
    SetSearch(Search::Over);
    co_await Delay(FoundTime);

    // Points into this task's own list of players, so it stays valid across the waits. It may be
    // null, and then the download gets an empty address.
    const PlayerModel* opponent = FindOpponent(*this, players);
    PictureDownload download(*this, opponent ? opponent->Picture.value_or("") : "", "opponentFacebookProfilePic");
    const Sprite picture = co_await download;
    // A rival without a picture of its own looks as each player sees itself.
    const Sprite& face =
        picture ? picture : SocialLoginVariablesContainer::Instance(GetEngine()).GetDefaultProfilePicture();
    // Stored before the game screen is asked for, with the picture already settled.
    GetService<IGameDefinitionService>().SetMultiplayerGameData(definition, players, roomId, starterId, face);

    _matchMakingEnemySearchViewController->PlayMatchFoundAnimation();
    StartVersus();
    co_await Delay(VersusLead);
    Fire(EventNames::OpenGameScreen);
}

// Shared by both kinds of game. The button and the text vanish in 0.125 s, well within the 1 s
// that the callers wait afterwards.
void MatchMakingMediator::StartVersus() {
    TweenScale(_cancelButton, 0, VanishSeconds);
    TweenScale(_searchingText, 0, VanishSeconds);
    Fire(EventNames::StartMatchMakingSeparatorSequence);
}

void MatchMakingMediator::AwaitServer() {
    SetSearch(Search::AwaitingServer);
    // SetSearch has just stopped the previous timer, so only the latest wait can run out. The
    // callback writes the field directly, leaving alone the timer it runs in; the next frame then
    // switches Cancel on.
    _patience = After(*this, LongestSilence, [this] { _search = Search::Unanswered; });
}

void MatchMakingMediator::SetSearch(Search search) {
    _search = search;
    _patience.Stop();
    // Only Waiting switches the button on at once. States such as LoggingIn or LoginFailed get it
    // from OnFrame, on the next frame.
    SetCancelButton(search == Search::Waiting);
}

void MatchMakingMediator::Cancel() {
    _searchingText->SetKey("OpponentSearchCanceled");
    // In Waiting, the server holds the request and has to withdraw it, so the player stays until
    // it answers Canceled. If it is silent for 5 s, the state becomes Unanswered, and a second
    // press leaves directly. A single-player search is never Waiting, so it leaves at once.
    if (_search == Search::Waiting && GetService<ISocketService>().IsReady()) {
        GetService<ISocketService>().CancelMatch();
        AwaitServer();
    } else {
        Leave();
    }
    GetService<IAnalyticsService>().SendUIClickEvent(AnalyticsConstants::CancelButton,
                                                     AnalyticsConstants::MatchmakingScreen);
}

void MatchMakingMediator::Leave() {
    // Both tasks end by opening another screen or beginning a search, which must not happen after
    // the player has left.
    _login.Stop();
    _sequence.Stop();
    SetSearch(Search::Over);
    Fire(EventNames::OpenHomeScreen);
    // A single-player game has opened no socket here, so there is none to close.
    if (!_isSinglePlayerGame) Fire(EventNames::SocketDisconnect);
}

void MatchMakingMediator::LeaveWith(std::string_view messageKey) {
    Leave();
    Fire(EventNames::ShowFloatingText,
         Common::FloatingTextEvent{GetService<Localization::ILocalizationService>().GetWord(messageKey)});
}

// True means that the match was refused and the player is already being led home with a message,
// so a caller has to return at once.
bool MatchMakingMediator::RefuseUnplayable(const GameDefinitionModel& definition,
                                           const std::vector<PlayerModel>& players, Guid starterId) {
    // The client plays its own games as their authority, and follows the server in the others.
    const MatchSide side = _isSinglePlayerGame ? MatchSide::Authority : MatchSide::Follower;
    // The user's id has to be known by now, since value() throws on an empty one; BeginSearch lets
    // no search start before the session is ready.
    const auto fault =
        FindSetUpFault(definition, players, starterId, GetService<IUserDataService>().UserId().value(), side);
    if (!fault) return false;

    LogError(fmt::format("The match's set-up is refused: {}", *fault));
    LeaveWith("SomethingWentWrong");
    return true;
}

void MatchMakingMediator::ShowTrophies() {
    _trophyBarViewController->UpdateTrophyAmount(GetService<Gameplay::IEconomyService>().GetTrophyAmount());
}

// Nothing will reach the server before the player tries again, so the search would go on for nothing.
void MatchMakingMediator::ShowOutOfReach(bool isOutOfReach) {
    // Under that status nothing may seem to be searching, also once the search view has started again.
    _matchMakingEnemySearchViewController->SetSearching(!isOutOfReach);
    // OnFrame calls this every frame, so the text is set only when the reach changes. Otherwise it
    // would overwrite texts such as "OpponentSearchCanceled" on the next frame.
    if (std::exchange(_isOutOfReach, isOutOfReach) == isOutOfReach) return;
    _searchingText->SetKey(isOutOfReach ? std::string(OutOfReachKey) : "SearchingForOpponent");
}

// Exactly one of the two gradients is active, so the look of the button follows whether it can be
// pressed.
void MatchMakingMediator::SetCancelButton(bool isOn) {
    _cancelButton->SetInteractable(isOn);
    _activeGradient->SetActive(isOn);
    _passiveGradient->SetActive(!isOn);
}

} // namespace Game::Screens
