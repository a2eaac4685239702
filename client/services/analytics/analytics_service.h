/*
 * Declares the service that stands between the game's reports and the analytics SDK. The send
 * methods differ in the stages and attributes they choose and share one private path into the SDK.
 * Version and install id are kept as members so that reports need not fetch them each time.
 */
#pragma once

#include <initializer_list>
#include <string>

#include "client/framework/locator/mono_base_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/sdk/i_initializable_sdk.h"

namespace Game::Analytics {

/// The game's front to the analytics SDK. The locator's instance turns reports into events; the one that the SDK
/// start-up builds starts the SDK. A report made while the SDK is not running is logged and dropped.
class AnalyticsService final : public MonoBaseService, public IAnalyticsService, public Sdk::IInitializableSdk {
public:
    void RegisterEnvironment(EnvironmentWrapper environmentWrapper) override;
    void SetEnvironment(Environments environment) override;

    void SendScreenEvent(std::string_view openedScreenName, std::optional<std::string_view> lastScreenName) override;
    void SendUIClickEvent(std::string_view buttonName, std::string_view clickSource) override;
    void SendGameLogEvent(std::string_view eventName, int gameResult, const CustomAttributes& attributes) override;
    void SendEconomyEvent(std::string_view source, int balance, int transaction,
                          std::string_view transactionType) override;
    void SendSpecialEvent(std::string_view eventName, const CustomAttributes& attributes, std::string_view stageFirst,
                          std::string_view stageSecond, std::string_view stageThird, ParentTable table) override;

    void InitializeSdk() override;

private:
    // Holds views, so the texts have to live until Record returns. Temporaries such as
    // std::to_string(gameResult) do, as they last to the end of the calling expression.
    struct Stages {
        std::optional<std::string_view> First;
        std::optional<std::string_view> Second;
        // The default lets reports with two stages leave it out.
        std::optional<std::string_view> Third = {};
    };

    // The common attributes are picked by the send method, the custom ones come from its caller.
    void Record(std::string_view name, ParentTable table, Stages stages,
                std::initializer_list<CustomAnalyticsAttribute> common, const CustomAttributes& custom = {});

    CustomAnalyticsAttribute AppVersion() const;
    // Not const, because it fills _installId on first success.
    CustomAnalyticsAttribute InstallId();
    CustomAnalyticsAttribute Environment() const;
    CustomAnalyticsAttribute BuildNumber() const;
    CustomAnalyticsAttribute Language() const;

    void Initialized() override;
    void OnSessionChanged(const std::string& sessionId);

    EnvironmentTable _environments;
    std::string _appVersion;
    // Empty means not found yet, not that there is none.
    std::string _installId;
};

} // namespace Game::Analytics
