/*
 * Defines what the game can report, and how those reports map to tables and result codes.
 * Implementations supply the general calls, while the start, fail, win and short special-event
 * forms are thin wrappers that end in them. Callers therefore get the same event whichever form
 * they use.
 */
#pragma once

#include <optional>
#include <string_view>

#include "client/framework/locator/i_service.h"
#include "client/framework/network/environments.h"
#include "client/services/analytics/analytics_constants.h"
#include "client/services/analytics/custom_analytics_attribute.h"

namespace Game::Analytics {

/// The table that an event goes to.
ENUMERATION(ParentTable, UNDEFINED = 0, SCREEN = 1, GAMELOG = 2, GAMEECONOMY = 3, GAMEEVENT = 4);

/// Where the client reports how it is used. Each call makes one event and returns at once.
class IAnalyticsService : public IService {
public:
    virtual void RegisterEnvironment(EnvironmentWrapper environmentWrapper) = 0;
    virtual void SetEnvironment(Environments environment) = 0;

    virtual void SendScreenEvent(std::string_view openedScreenName, std::optional<std::string_view> lastScreenName) = 0;
    virtual void SendUIClickEvent(std::string_view buttonName, std::string_view clickSource) = 0;

    virtual void SendGameLogEvent(std::string_view eventName, int gameResult, const CustomAttributes& attributes) = 0;
    // Start, fail and win are not virtual: they fix the event name and the result, then go through
    // the virtual call. Fail and win share the name GameResult and differ only in the number, 0 or
    // 1.
    void SendGameStartEvent(const CustomAttributes& attributes) { SendGameLogEvent("GameStart", NoResult, attributes); }
    void SendGameFailEvent(const CustomAttributes& attributes) { SendGameLogEvent("GameResult", NotWon, attributes); }
    void SendGameWinEvent(const CustomAttributes& attributes) { SendGameLogEvent("GameResult", Won, attributes); }

    virtual void SendEconomyEvent(std::string_view source, int balance, int transaction,
                                  std::string_view transactionType) = 0;

    /// A stage that is empty is left out.
    virtual void SendSpecialEvent(std::string_view eventName, const CustomAttributes& attributes,
                                  std::string_view stageFirst, std::string_view stageSecond,
                                  std::string_view stageThird, ParentTable table) = 0;
    // Same event without extra attributes. An override of the longer form hides this one in the
    // implementing class, so call it through the interface.
    void SendSpecialEvent(std::string_view eventName, std::string_view stageFirst, std::string_view stageSecond,
                          std::string_view stageThird, ParentTable table) {
        SendSpecialEvent(eventName, {}, stageFirst, stageSecond, stageThird, table);
    }

private:
    // Lies outside the 0 and 1 of finished games, so a start is not mistaken for a loss.
    static constexpr int NoResult = -1;
    static constexpr int NotWon = 0;
    static constexpr int Won = 1;
};

} // namespace Game::Analytics
