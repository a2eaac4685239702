#pragma once

#include "client/app/game_namespace.h"

namespace Game::Network {

/// The refusals of the session's tokens since whatever the server refused last worked again: the calls, the hub or
/// both. However its refusals are timed, a run starts at most `MostLogins` logins; only a call or a connection that
/// works ends it, and with it the count.
class RefusalRun {
public:
    static constexpr int MostLogins = 3;

    void Refused(bool byHub) { (byHub ? _isHubRefused : _areCallsRefused) = true; }
    /// What was refused on that side works again; the run is over once nothing refused is left.
    void Worked(bool byHub) {
        (byHub ? _isHubRefused : _areCallsRefused) = false;
        if (!_isHubRefused && !_areCallsRefused) *this = {};
    }

    bool MayLogIn() const { return !_isGivenUp && _logins < MostLogins; }
    /// The logins started so far in the run.
    int Logins() const { return _logins; }
    void CountLogin() { ++_logins; }

    /// No login follows a refusal until the run is over, or a login of another kind has given a token.
    void GiveUp() { _isGivenUp = true; }
    bool IsGivenUp() const { return _isGivenUp; }
    /// A login that the player asked for has given a token: it may be tried, but its refusal ends the run's logins.
    void TokenIssued() { _isGivenUp = false; }

private:
    int _logins = 0;
    bool _isGivenUp = false;
    bool _areCallsRefused = false;
    bool _isHubRefused = false;
};

} // namespace Game::Network
