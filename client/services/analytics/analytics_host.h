#pragma once

#include <optional>

#include "client/app/game_namespace.h"
#include "client/services/analytics_sdk/velkor_game_analytics.h"
#include "platform/engine/scene/component.h"

namespace Game::Analytics {

/// Runs the analytics SDK in the engine, where it is a module. A second one destroys its own object.
class AnalyticsHost final : public Component, private VelkorGameAnalyticsSDK::IAnalyticsHost {
public:
    VelkorGameAnalyticsSDK::VelkorGameAnalytics& GetSdk() { return _sdk.value(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool isPaused) override;
    void OnDestroy() override { _sdk.reset(); }

    std::string ReadPreference(std::string_view key) override;
    void WritePreference(std::string_view key, std::string value) override;
    void RemovePreference(std::string_view key) override;
    void WriteLine(std::string_view text) override;
    void WriteErrorLine(std::string_view text) override;
    const IClock& GetClock() override;
    Net::IHttpClient& GetHttpClient() override;
    Net::IReachability& GetReachability() override;

    RECORD(AnalyticsHost, Component);
    /// Initialises the SDK in the first frame, without waiting for the game to name its user.
    FIELD(bool, _autoInit);

    std::optional<VelkorGameAnalyticsSDK::VelkorGameAnalytics> _sdk;
};

} // namespace Game::Analytics
