#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "client/services/analytics_sdk/event/client_events.h"
#include "client/services/analytics_sdk/velkor_game_analytics.h"
#include "platform/core/clock.h"
#include "platform/net/memory/memory_network.h"
#include "platform/net/reachability/reachability.h"
#include "tests/support/files/temporary_folder.h"
#include "tests/support/net/scripted_server.h"

namespace VelkorGameAnalyticsSDK {

using namespace std::chrono_literals;

/// The SDK's host and its collector, on a manual clock. An error line that is not taken fails the test.
class SdkFixture : public testing::Test, public IAnalyticsHost, private Platform::Net::IReachability {
protected:
    SdkFixture();
    void TearDown() override;

    /// Makes a new SDK on the same folder and preferences, ending the last one first.
    void Create();
    /// Also initialises it.
    void Start();
    /// Runs frames, and lets the workers catch up before each.
    void StepFor(std::chrono::milliseconds span);
    /// One frame, whatever the workers are doing.
    void Frame();

    void Record(const std::string& name, std::size_t padding = 0);
    /// What the collector answered with 200, in order.
    std::vector<ModelEvent> Delivered(EventType kind) const;
    std::vector<std::string> DeliveredNames() const;
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::filesystem::path DatabaseFile() const;

    Testing::TemporaryFolder Folder;
    Platform::ManualClock Clock{Platform::DateTime::Parse("2026-03-01T12:00:00.25Z")};
    Testing::ScriptedServer Collector;
    int CollectorStatus = Platform::Net::HttpStatus::Ok;
    Platform::Net::MemoryNetwork Network{Clock};
    bool IsOffline = false;
    std::map<std::string, std::string, std::less<>> Preferences;
    std::vector<std::string> Lines;
    std::vector<MobileAnalyticsErrorEventArgs> Notices;
    CollectorAddress Address{.AppId = "the-app", .EndPoint = "http://collector.test"};
    MobileAnalyticsManagerConfig Config;
    std::optional<VelkorGameAnalytics> Sdk;

private:
    std::string ReadPreference(std::string_view key) override { return Preferences[std::string(key)]; }
    void WritePreference(std::string_view key, std::string value) override { Preferences[std::string(key)] = value; }
    void RemovePreference(std::string_view key) override { Preferences.erase(std::string(key)); }
    void WriteLine(std::string_view text) override { Lines.emplace_back(text); }
    void WriteErrorLine(std::string_view text) override { _errors.emplace_back(text); }
    const Platform::IClock& GetClock() override { return Clock; }
    Platform::Net::IHttpClient& GetHttpClient() override { return Network; }
    Platform::Net::IReachability& GetReachability() override { return *this; }
    std::optional<Platform::Net::NetworkReachability> Check() override;

    std::vector<std::string> _errors;
    std::vector<ModelEvent> _delivered;
};

} // namespace VelkorGameAnalyticsSDK
