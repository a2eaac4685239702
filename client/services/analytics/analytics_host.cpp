/*
 * Owns the analytics SDK and connects it to the engine: it builds the SDK on creation, drives it
 * by frame and pause calls, and serves its requests for preferences, logging, clock and network.
 * The first host publishes itself in the engine, which is how AnalyticsService finds the SDK.
 */
#include "client/services/analytics/analytics_host.h"

#include "client/net/settings/client_settings.h"
#include "client/services/analytics/platform_info.h"
#include "platform/core/clock.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/device/preference_store.h"
#include "platform/engine/engine.h"
#include "platform/net/reachability/reachability.h"

namespace Game::Analytics {
namespace {

using namespace VelkorGameAnalyticsSDK;

constexpr std::string_view ConfigFile = "data/VelkorAnalytics/Configs.json";

// A configured end point wins; otherwise the API address of the selected environment is used.
CollectorAddress CollectorOf(const ClientSettings& settings) {
    return {.AppId = settings.Analytics.AppId,
            .EndPoint = settings.Analytics.EndPoint.value_or(settings.AddressesOf(SelectedEnvironment).Api)};
}

// The config file is optional: without it the SDK gets a default-constructed configuration.
MobileAnalyticsManagerConfig ReadConfig(const AssetLibrary& assets) {
    if (!assets.Exists(ConfigFile)) return {};
    return FromJson<MobileAnalyticsManagerConfig>(assets.ReadBytes(ConfigFile), {.Source = std::string(ConfigFile)});
}

} // namespace

void AnalyticsHost::OnCreate() {
    Engine& engine = GetEngine();
    // The search comes before Provide, so a hit is another host. The early return leaves _sdk
    // empty, which is why the start, frame and pause handlers test it.
    if (engine.Find<AnalyticsHost>()) return Object().Destroy();

    // The interface is a private base, so the conversion has to happen inside this class; emplace
    // could not make it from the host itself.
    IAnalyticsHost& host = *this;
    _sdk.emplace(host, PlatformInfoOf(engine), CollectorOf(engine.Get<ClientSettings>()), ReadConfig(engine.Assets()));
    engine.Provide(*this);
}

void AnalyticsHost::OnStart() {
    if (_sdk && _autoInit) _sdk->Initialize();
}

void AnalyticsHost::OnFrame() {
    // Unscaled time keeps the SDK's clock independent of the game's time scale.
    if (_sdk) _sdk->Update(FrameClockTime(GetEngine().Time().Now(Timeline::Unscaled)));
}

void AnalyticsHost::OnPause(bool isPaused) {
    if (_sdk) _sdk->OnApplicationPause(isPaused);
}

std::string AnalyticsHost::ReadPreference(std::string_view key) {
    return GetEngine().Preferences().GetString(key);
}

// The engine stores changes within a second, all in one write.
void AnalyticsHost::WritePreference(std::string_view key, std::string value) {
    GetEngine().Preferences().SetString(key, std::move(value));
}

void AnalyticsHost::RemovePreference(std::string_view key) {
    GetEngine().Preferences().DeleteKey(key);
}

void AnalyticsHost::WriteLine(std::string_view text) {
    GetEngine().Log().Info(text);
}

void AnalyticsHost::WriteErrorLine(std::string_view text) {
    GetEngine().Log().Error(text);
}

const IClock& AnalyticsHost::GetClock() {
    return GetEngine().Get<IClock>();
}

Net::IHttpClient& AnalyticsHost::GetHttpClient() {
    return GetEngine().Get<Net::IHttpClient>();
}

Net::IReachability& AnalyticsHost::GetReachability() {
    return GetEngine().Get<Net::IReachability>();
}

} // namespace Game::Analytics
