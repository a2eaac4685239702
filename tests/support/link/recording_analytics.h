#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/services/analytics/i_analytics_service.h"

namespace Testing {

/// Keeps what the client reports, in place of the analytics service.
class RecordingAnalytics final : public Game::Analytics::IAnalyticsService {
public:
    using CustomAttributes = Game::Analytics::CustomAttributes;
    using ParentTable = Game::Analytics::ParentTable;

    struct Event {
        /// The attribute's value as JSON text. Throws when there is none.
        const std::string& Attribute(std::string_view key) const;

        std::string Name;
        /// The texts and numbers of the call, in the order of its parameters.
        std::vector<std::string> Stages;
        ParentTable Table;
        CustomAttributes Attributes = {};
    };

    /// Each event's name and the stages that are not empty: "UIClick PlayButton HomeScreen".
    std::vector<std::string> Lines() const;

    std::vector<Event> Events;
    std::optional<Game::Environments> Environment;

private:
    void RegisterEnvironment(Game::EnvironmentWrapper) override {}
    void SetEnvironment(Game::Environments environment) override { Environment = environment; }

    void SendScreenEvent(std::string_view opened, std::optional<std::string_view> last) override;
    void SendUIClickEvent(std::string_view button, std::string_view source) override;
    void SendGameLogEvent(std::string_view name, int result, const CustomAttributes& attributes) override;
    void SendEconomyEvent(std::string_view source, int balance, int transaction, std::string_view type) override;
    void SendSpecialEvent(std::string_view name, const CustomAttributes& attributes, std::string_view first,
                          std::string_view second, std::string_view third, ParentTable table) override;
};

} // namespace Testing
