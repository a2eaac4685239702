#include <ctime>
#include <fstream>
#include <list>
#include <thread>

#include <benchmark/benchmark.h>

#include "platform/net/transport/web_socket_client.h"
#include "shared/state/game/game_end_result_dto.h"
#include "tests/support/files/temporary_folder.h"
#include "tests/support/hub/hub_player.h"
#include "tests/support/server_process/server_process.h"

namespace {

using namespace std::chrono_literals;
using namespace GlimoraSim;
using Platform::Guid;
using Platform::TimeSpan;
using Tag = GameMessageTag;
using Testing::HubPlayer;

/// Longer than a game in which every turn runs out of time.
constexpr TimeSpan TimeLimit = 5min;
constexpr TimeSpan Frame = 30ms;

bool IsMove(Tag tag) {
    return tag == Tag::Input || tag == Tag::ToolUse || tag == Tag::BoosterUse;
}

/// Players who each play one game against the real program, in real time.
class Crowd {
public:
    Crowd(Testing::ServerProcess& server, std::size_t size) {
        const auto delays = LocalServer::Catalog::Load(Platform::AssetsFolder() / "server").Delays;
        std::vector<Testing::RestPlayer> accounts;
        while (accounts.size() < size)
            accounts.emplace_back(server.Connect(), fmt::format("device {}", accounts.size()));
        for (const Testing::RestPlayer& account : accounts) {
            Enter(_players.emplace_back(_sockets, _clock, HubPlayer::AddressOf(server.HubUrl, account.Token),
                                        account.Id, delays));
        }
    }

    /// Each pass moves a few of the games on and listens for everybody, so that a move waits little on this side.
    void Play() {
        auto next = _players.begin();
        while (Results.size() < _players.size() && _clock.Elapsed() < TimeLimit) {
            for (HubPlayer& player : _players) player.Hub.Poll();
            for (int count = 0; count < GamesPerPass && TickIfDue(*next); ++count) {
                if (++next == _players.end()) next = _players.begin();
            }
        }
    }

    /// From a player's sending a move to the rival's reading it.
    std::vector<TimeSpan> RelayTimes;
    std::vector<GameResultType> Results;
    std::size_t MostPlayingAtOnce = 0;

private:
    static constexpr int GamesPerPass = 100;

    void Enter(HubPlayer& player) {
        player.OnSent = [this, &player](const HubMessage& message) {
            if (IsMove(message.Tag)) _unheardMoves[player.Id].push_back(_clock.Elapsed());
        };
        player.OnHeard = [this, &player](const HubMessage& message) { Hear(player.Id, message); };
        const auto mode = static_cast<GameMode>(_players.size() % 3);
        // Only a search with a seed has its mode.
        player.Find(
            {.Booster = BoosterType::Thunder, .CustomSeed = static_cast<int>(_players.size()) + 1, .GameMode = mode});
    }

    void Hear(Guid playerId, const HubMessage& message) {
        if (message.Tag == Tag::MatchSuccess) {
            const auto players = message.Read<MatchMakingResponseDto>().Players.value();
            _rivals[playerId] = players.at(players.at(0).UserId == playerId ? 1 : 0).UserId;
            MostPlayingAtOnce = std::max(MostPlayingAtOnce, _rivals.size() - Results.size());
        } else if (message.Tag == Tag::GameEndResult) {
            Results.push_back(message.Read<GameEndResultDto>().GameResultType);
        } else if (auto& moves = _unheardMoves[_rivals[playerId]]; IsMove(message.Tag) && !moves.empty()) {
            RelayTimes.push_back(_clock.Elapsed() - moves.front());
            moves.pop_front();
        }
    }

    bool TickIfDue(HubPlayer& player) {
        TimeSpan& playedUntil = _playedUntil.try_emplace(player.Id, _clock.Elapsed()).first->second;
        if (playedUntil > _clock.Elapsed()) return false;
        playedUntil += Frame;
        player.Tick(std::chrono::duration<float>(Frame).count());
        return true;
    }

    Platform::SystemClock _clock;
    Platform::Net::WebSocketClient _sockets;
    std::list<HubPlayer> _players;
    std::unordered_map<Guid, TimeSpan> _playedUntil;
    std::unordered_map<Guid, Guid> _rivals;
    std::unordered_map<Guid, std::deque<TimeSpan>> _unheardMoves;
};

/// A device that starts the game again and again beside the matches, on a thread of its own: from its sixth login on,
/// each retires one of its tokens.
class RestartingDevice {
public:
    RestartingDevice(const std::string& apiUrl, int loginsPerSecond) {
        if (loginsPerSecond == 0) return;
        _thread = std::jthread([this, apiUrl, loginsPerSecond](const std::stop_token& stop) {
            Platform::Net::CurlHttpClient http;
            const Platform::Net::HttpRequest login{
                .Method = "POST",
                .Url = apiUrl + "/api/app/account/loginOrRegister-v3",
                .Headers = {{"Content-Type", "application/json"}},
                .Body = Platform::ToJson(AccountModel{.AccountId = "device that starts again and again"})};
            for (auto due = std::chrono::steady_clock::now(); !stop.stop_requested();) {
                bool isAnswered = false;
                const auto call = http.Send(login, [&](const Platform::Net::HttpResult&) { isAnswered = true; });
                for (; !isAnswered; std::this_thread::sleep_for(1ms)) http.Poll();
                ++Logins;
                std::this_thread::sleep_until(due += std::chrono::microseconds(1s) / loginsPerSecond);
            }
        });
    }

    std::atomic<int> Logins = 0;

private:
    std::jthread _thread;
};

double PercentileInMilliseconds(std::vector<TimeSpan> times, std::size_t percent) {
    std::ranges::sort(times);
    return std::chrono::duration<double, std::milli>(times.at((times.size() - 1) * percent / 100)).count();
}

double PeakMegabytesOf(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

double ProcessorSecondsOf(pid_t process) {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &time);
    return std::chrono::duration<double>(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec))
        .count();
}

/// The budget for 500 matches is 200 MB, and 40 ms for a move at the 99th percentile, with or without a device that
/// logs in so many times a second meanwhile.
void MatchesAtOnce(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    // Between two people only a server started for testing plays the mode that a search asks for, here each in turn.
    Testing::ServerProcess server(folder.Path(), {"--searches-choose-games"});
    const auto playerCount = static_cast<std::size_t>(2 * state.range(0));
    Crowd crowd(server, playerCount);
    RestartingDevice device(server.ApiUrl, static_cast<int>(state.range(1)));
    for (auto _ : state) crowd.Play();

    const auto playedOut = static_cast<std::size_t>(std::ranges::count(crowd.Results, GameResultType::Normal));
    if (playedOut != playerCount) {
        return state.SkipWithError(fmt::format("Only {} players reached a normal end.", playedOut).c_str());
    }
    state.counters = {{"MatchesAtOnce", crowd.MostPlayingAtOnce / 2},
                      {"Moves", crowd.RelayTimes.size()},
                      {"RelayMsMedian", PercentileInMilliseconds(crowd.RelayTimes, 50)},
                      {"RelayMs99", PercentileInMilliseconds(crowd.RelayTimes, 99)},
                      {"ServerPeakMB", PeakMegabytesOf(server.Id())},
                      {"ServerCpuSeconds", ProcessorSecondsOf(server.Id())},
                      {"RetiringLogins", device.Logins.load()}};
}

BENCHMARK(MatchesAtOnce)->Args({500, 0})->Args({500, 20})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
