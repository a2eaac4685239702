/*
 * Keeps a list of searches and turns them into rooms. Find adds a search at the back, Cancel
 * removes it, and Suspend and Resume only mark it and restart its wait. Tick does the matching: it
 * drops searches whose connection has been lost too long, pairs those that have settled, and gives
 * a bot to one left over that has waited long enough. Both ways end in Start, which fixes the
 * terms, opens the room and tells the players.
 */
#include "server/matchmaking/matchmaker.h"

#include "server/accounts/accounts.h"
#include "server/accounts/user_info.h"
#include "server/catalog/catalog.h"
#include "server/chance.h"
#include "server/hub/switchboard.h"
#include "server/refusal.h"
#include "server/rooms/rooms.h"
#include "shared/board/simulation/match_terms.h"

namespace LocalServer {
namespace {

using namespace Shared;
using Platform::Guid;
using Result = MatchMakingResultType;
using Tag = GameMessageTag;

// The tag goes both into the response and on the message around it. Setting both here keeps them
// the same.
Simulation::HubMessage Answer(Tag tag, Result result, MatchMakingResponseDto response = {}) {
    response.MessageTag = tag;
    response.MatchMakingResultType = result;
    return {tag, std::move(response)};
}

Simulation::HubMessage RefusalAnswer(const Refusal& refusal) {
    MatchMakingResponseDto response;
    response.InnerMessage = refusal.what();
    return Answer(Tag::MatchError, Result::Error, std::move(response));
}

Simulation::HubMessage SuccessAnswer(Guid roomId, const Simulation::MatchTerms& terms) {
    MatchMakingResponseDto response;
    response.RoomId = roomId;
    response.GameDefinition = terms.GameDefinition;
    response.Players = terms.Players.Players;
    response.StarterUserId = terms.Players.StarterPlayerId;
    return Answer(Tag::MatchSuccess, Result::Matched, std::move(response));
}

/// A player's country is only what the player says; the one that it cannot be drawn for stands for none.
Country::CountryCode CountryOf(const MatchMakingRequestDto& request) {
    const auto country = request.CountryCode;
    return country && Platform::IsDefined(*country) ? *country : Country::CountryCode::Antarctica;
}

} // namespace

void Matchmaker::Find(Guid userId, const MatchMakingRequestDto& request) {
    // Keeps it to one search per user, so that nobody can be paired with themselves. If the new
    // request is refused below, the user is left with no search at all.
    Forget(userId);
    // First, since the forfeit may cost the very booster that is asked for.
    _rooms.Leave(userId);
    try {
        PlayerModel player = PlayerOf(_accounts.Load(userId), request.Booster, _catalog);
        player.CountryCode = CountryOf(request);
        _searches.push_back({{player, request}, true, _clock.Elapsed()});
        _switchboard.Send(userId, Answer(Tag::MatchWaiting, Result::Waiting));
    } catch (const Refusal& refusal) {
        _switchboard.Send(userId, RefusalAnswer(refusal));
    }
}

void Matchmaker::Cancel(Guid userId) {
    Forget(userId);
    // A cancel that crossed the match on its way comes too late: to send the player home would lose the game.
    _switchboard.Send(userId, _rooms.HasAnnouncedTo(userId) ? Answer(Tag::Match, Result::Matched)
                                                            : Answer(Tag::MatchCanceled, Result::Canceled));
}

void Matchmaker::Suspend(Guid userId) {
    SetConnected(userId, false);
}

void Matchmaker::Resume(Guid userId) {
    SetConnected(userId, true);
}

void Matchmaker::Tick() {
    const MatchmakingRules& rules = _catalog.Matchmaking;
    // For a lost connection, Since is the moment of the loss, so this measures the absence and not
    // the whole search.
    std::erase_if(_searches, [&](const Search& search) {
        return !search.IsConnected && HasWaited(search, rules.SecondsToReconnect);
    });

    const auto isSettled = [&](const Search& search) {
        return search.IsConnected && HasWaited(search, rules.SecondsToSettle);
    };
    // Each round takes at least one search out of the list or returns, so the loop ends. With A, B
    // and C settled in this order, A plays B in the first round. C is then alone: it gets a bot if
    // it has waited for SecondsUntilBot, and otherwise stays for a later tick.
    while (true) {
        const auto first = std::ranges::find_if(_searches, isSettled);
        if (first == _searches.end()) return;
        // Nothing before `first` is settled, so looking behind it is enough.
        const auto second = std::find_if(std::next(first), _searches.end(), isSettled);
        if (second != _searches.end()) {
            // Both iterators are taken in one call. That works because erasing from a std::list
            // leaves iterators to its other elements valid; a vector would not do.
            Start(Take(first), Take(second).Player);
        } else if (HasWaited(*first, rules.SecondsUntilBot)) {
            StartWithBot(Take(first));
        } else {
            return;
        }
    }
}

bool Matchmaker::HasWaited(const Search& search, float seconds) const {
    return _clock.Elapsed() - search.Since >= std::chrono::duration<float>(seconds);
}

void Matchmaker::SetConnected(Guid userId, bool isConnected) {
    for (Search& search : _searches) {
        if (search.Player.UserId != userId) continue;
        search.IsConnected = isConnected;
        // Coming back restarts the waits for a rival and for a bot, but the search keeps its place
        // in the list. If settling took 2 seconds, a search begun at 10 and resumed at 15 would be
        // settled at 17.
        search.Since = _clock.Elapsed();
    }
}

void Matchmaker::Forget(Guid userId) {
    std::erase_if(_searches, [&](const Search& search) { return search.Player.UserId == userId; });
}

Candidate Matchmaker::Take(Searches::iterator search) {
    // Only the Candidate part is moved out; the connection state and the time go with the erased
    // element. The result is a value of its own, so it outlives the element.
    Candidate candidate = std::move(*search);
    _searches.erase(search);
    return candidate;
}

void Matchmaker::StartWithBot(const Candidate& human) {
    Start(human, _catalog.Bots.Draw(human.Player, _switchboard.OriginOf(human.Player.UserId), _catalog, _chance));
}

void Matchmaker::Start(const Candidate& first, const PlayerModel& second) {
    const std::vector players{first.Player, second};
    // The rules are exact for a seed, so whoever chose it would know every refill ahead: between two people nobody
    // chooses.
    const auto choice = second.BotPlayer || _searchesChooseGames ? std::optional(first.Request) : std::nullopt;
    // A chosen seed is for playing the same game again, so it also fixes who starts.
    const Guid starterId = choice && choice->CustomSeed != 0 ? first.Player.UserId : _chance.Pick(players).UserId;
    const Simulation::MatchTerms terms{
        _catalog.Matchmaking.GameFor(players, choice, _chance), {players, starterId}, _catalog.Delays};

    // The room is opened before anyone is told, since the message carries its id. Both players get
    // the same message, and so the same game, order of players and starter.
    const Simulation::HubMessage success = SuccessAnswer(_rooms.Open(terms), terms);
    for (const PlayerModel& player : players) _switchboard.Send(player.UserId, success);
}

} // namespace LocalServer
