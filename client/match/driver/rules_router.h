#pragma once

#include <functional>
#include <optional>

#include "client/framework/event/event_layer.h"
#include "client/match/driver/match_queues.h"

namespace Game::Gameplay {

/// Tells all but the board what the rules have done: the screen, the game's record and, online, the server.
class RulesRouter final : private EventLayer {
public:
    /// When the rules find that they need a snapshot, `reconnect` is called in place of all else: the driver asks.
    RulesRouter(Engine& engine, MatchQueues& queues, std::function<void()> reconnect);

    void Route(const GameplayMessage& message);

private:
    void TellScreen(const GameplayMessage& message);
    void AnnounceTool(const ToolUseDto& use);
    void AnnounceTechnicalWin(std::string_view line, std::string_view eventName);

    void Record(const GameplayMessage& message);
    void TellServer(const GameplayMessage& message);

    /// A single-player game has no server, so the driver answers in its place.
    void AnswerAsServer(const GameplayMessage& message);
    void StartNextTurn(int finishedTurn);
    void EndGame(const GameResultModel& result);

    MatchQueues& _queues;
    std::function<void()> _reconnect;
    std::optional<int> _lastFinishedTurn;
    bool _hasEnded = false;
};

} // namespace Game::Gameplay
