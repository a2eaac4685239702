/*
 * Turns the game's reports into SDK events and starts the SDK for the logged-in user. The public
 * send methods choose an event name, a table, up to three stages and the common attributes, then
 * pass them to Record, which builds the event and hands it to the SDK owned by AnalyticsHost.
 * Starting needs a user, and sets the identity before it initialises the SDK. From then on,
 * session changes are passed to the game server.
 */
#include "client/services/analytics/analytics_service.h"

#include "client/app/device/i_device_identifier_service.h"
#include "client/app/localization/i_localization_service.h"
#include "client/app/names/constant_keys.h"
#include "client/app/version/app_version_helper.h"
#include "client/framework/logger/i_log.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/account/account_calls.h"
#include "client/net/user/i_user_data_service.h"
#include "client/services/analytics/analytics_host.h"
#include "client/services/analytics_sdk/event/client_events.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/engine.h"
#include "shared/state/culture/country.h"

namespace Game::Analytics {
namespace {

using VelkorGameAnalyticsSDK::VelkorGameAnalytics;

constexpr std::string_view EnvironmentKey = "selectedApiEnvironment";

struct BuildVersionModel {
    RECORD(BuildVersionModel);
    FIELD(int, BuildNumber);
};

// Serves both the SDK's identity and the BuildNumber attribute, so the two come from the same
// asset.
int BuildNumberOf(Engine& engine) {
    return engine.Assets().Data<BuildVersionModel>("Analytics/BuildVersionModel").BuildNumber;
}

CustomAnalyticsAttribute GameName() {
    return {"GameName", AnalyticsConstants::GameName};
}

// Separates a stage that is left out from one that is an empty text: "" becomes nullopt, "Shop"
// stays as it is. The result is a view, so the caller's text has to outlive it.
std::optional<std::string_view> UnlessEmpty(std::string_view stage) {
    return stage.empty() ? std::nullopt : std::optional(stage);
}

} // namespace

// The version text is taken once and reused by the reports that carry AppVersion.
void AnalyticsService::Initialized() {
    _appVersion = Common::AppVersionHelper::GetVersionText(GetEngine());
}

void AnalyticsService::RegisterEnvironment(EnvironmentWrapper environmentWrapper) {
    _environments.Register(std::move(environmentWrapper));
}

void AnalyticsService::SetEnvironment(Environments environment) {
    _environments.Select(environment);
}

// The opened screen is the first stage and the previous one the second. With no previous screen
// the second stage stays absent in the event, while the trace line shows an empty text.
void AnalyticsService::SendScreenEvent(std::string_view openedScreenName,
                                       std::optional<std::string_view> lastScreenName) {
    Record("ScreenVisit", ParentTable::SCREEN, {openedScreenName, lastScreenName},
           {GameName(), AppVersion(), InstallId(), Environment(), BuildNumber()});
    LogTrace(fmt::format("ANALYTICS : Opened screenName {} , and last screen is {}", openedScreenName,
                         lastScreenName.value_or("")));
}

// Clicks carry the language in place of the build number that the other reports have.
void AnalyticsService::SendUIClickEvent(std::string_view buttonName, std::string_view clickSource) {
    Record("UIClick", ParentTable::GAMEEVENT, {buttonName, clickSource},
           {GameName(), AppVersion(), InstallId(), Environment(), Language()});
    LogTrace(fmt::format("ANALYTICS : UI Click {}", buttonName));
}

// The stages are the current room's id and the result as text, so a win gives the room id and "1".
// Both it and the start report therefore depend on the game definition service having the room.
void AnalyticsService::SendGameLogEvent(std::string_view eventName, int gameResult,
                                        const CustomAttributes& attributes) {
    const std::string roomId = GetService<Gameplay::IGameDefinitionService>().RoomId().ToString();
    Record(eventName, ParentTable::GAMELOG, {roomId, std::to_string(gameResult)},
           {GameName(), AppVersion(), InstallId(), Environment(), BuildNumber()}, attributes);
    auto& log = GetService<ILog>();
    log.LogTrace(fmt::format("ANALYTICS : Game result {}", gameResult));
    for (const auto& [key, value] : attributes)
        log.LogTrace(fmt::format("ANALYTICS : Game result attribute key {} , attribute value {}", key, value));
}

// The stage order differs from the parameter order. A balance of 120, a transaction of 20 and the
// type "Spend" give the stages "Spend", "20" and "120"; the source travels as an attribute.
void AnalyticsService::SendEconomyEvent(std::string_view source, int balance, int transaction,
                                        std::string_view transactionType) {
    Record("Transaction", ParentTable::GAMEECONOMY,
           {transactionType, std::to_string(transaction), std::to_string(balance)},
           {GameName(), {"Source", source}, InstallId(), Environment(), BuildNumber()});
    LogTrace(fmt::format("ANALYTICS : Source {} , balance {} ,transaction {} , transaction type {}", source, balance,
                         transaction, transactionType));
}

// Stages keep their positions when one is empty: "A", "" and "C" leave the second absent and do
// not move "C" up. The trace lines are written even if Record drops the event.
void AnalyticsService::SendSpecialEvent(std::string_view eventName, const CustomAttributes& attributes,
                                        std::string_view stageFirst, std::string_view stageSecond,
                                        std::string_view stageThird, ParentTable table) {
    Record(eventName, table, {UnlessEmpty(stageFirst), UnlessEmpty(stageSecond), UnlessEmpty(stageThird)},
           {GameName(), InstallId(), Environment(), BuildNumber()}, attributes);
    LogTrace(fmt::format("ANALYTICS : Event Name {} , First Stage {} , Stage Second {} , Stage Third {}", eventName,
                         stageFirst, stageSecond, stageThird));
    for (const auto& [key, value] : attributes)
        LogTrace(fmt::format("ANALYTICS : {} attribute key {} , attribute value {}", eventName, key, value));
}

void AnalyticsService::Record(std::string_view name, ParentTable table, Stages stages,
                              std::initializer_list<CustomAnalyticsAttribute> common, const CustomAttributes& custom) {
    // Find allows for a missing host, and the initialised check runs only when there is one.
    // Reports made too early end here and are not queued for later.
    auto* host = GetEngine().Find<AnalyticsHost>();
    if (!host || !host->GetSdk().IsInitialized())
        return LogError(fmt::format("The report {} is dropped. {}", name, VelkorGameAnalytics::NotInitialized));

    VelkorGameAnalytics& sdk = host->GetSdk();
    VelkorGameAnalyticsSDK::SpecialEvent event(sdk.GetLogger());
    event.EventName = name;
    // The game's table number is carried over unchanged, so the values of ParentTable have to
    // agree with the SDK's own.
    event.ParentTable = VelkorGameAnalyticsSDK::ParentTable{ToNumber(table)};
    event.StageFirst = stages.First;
    event.StageSecond = stages.Second;
    event.StageThird = stages.Third;
    // Attribute values are already JSON text, hence the Json variant of the call. A key present in
    // both lists is added twice, the caller's value last.
    for (const auto& [key, json] : common) event.AddJsonAttribute(key, json);
    for (const auto& [key, json] : custom) event.AddJsonAttribute(key, json);
    sdk.RecordEvent(event);
}

CustomAnalyticsAttribute AnalyticsService::AppVersion() const {
    return {"AppVersion", _appVersion};
}

// An empty id is not kept as final: the lookup is repeated at each report until persistence
// returns one, and from then on the cached text is used. Reports before that carry an empty id.
CustomAnalyticsAttribute AnalyticsService::InstallId() {
    // It does not exist until the first login.
    if (_installId.empty()) _installId = GetService<IPersistenceService>().GetString(ConstantKeys::INSTALL_ID);
    return {"InstallId", _installId};
}

// Read from persistence for each report, not from the selection made in _environments.
CustomAnalyticsAttribute AnalyticsService::Environment() const {
    return {"Environment", Environments{GetService<IPersistenceService>().GetInt(EnvironmentKey)}};
}

CustomAnalyticsAttribute AnalyticsService::BuildNumber() const {
    return {"BuildNumber", BuildNumberOf(GetEngine())};
}

// The attribute is a country code derived from the game's chosen language, not the language's
// name.
CustomAnalyticsAttribute AnalyticsService::Language() const {
    return {"Language", Country::GetCountryCode(GetService<Localization::ILocalizationService>().GetLanguage())};
}

// Needs a logged-in user and throws without one, so this step has to come after the login. Unlike
// Record, it also expects the host to be there already.
void AnalyticsService::InitializeSdk() {
    const auto userId = GetService<Network::IUserDataService>().UserId();
    if (!userId) throw std::runtime_error("Nobody is logged in.");

    VelkorGameAnalytics& sdk = GetEngine().Get<AnalyticsHost>().GetSdk();
    // The identity is completed before Initialize, so that the SDK does not start without its
    // device, build, game and user.
    sdk.Identity().SetDeviceId(GetService<Common::IDeviceIdentifierService>().GetDeviceId());
    sdk.Identity().SetBuildNumber(BuildNumberOf(GetEngine()));
    sdk.Identity().SetGameName(std::string(AnalyticsConstants::GameName));
    sdk.Identity().SetUserId(userId->ToString());
    sdk.Initialize();
    Report(true);

    // The SDK belongs to the host and can outlive this service. The lifetime is captured beside
    // this and checked first, so a late session change does not reach a destroyed object.
    sdk.SessionChangedEvent.Add([this, lifetime = Lifetime(*this)](const auto& change) {
        if (lifetime.IsAlive()) OnSessionChanged(change.NewSessionId);
    });
}

// Tells the game server which analytics session this device is in. The UserName of the call is the
// device id, the same value that the SDK's identity gets, and not the user id.
void AnalyticsService::OnSessionChanged(const std::string& sessionId) {
    GetService<INetworkService>().ApiCall(Network::UserSessionUpdateCall(
        {.UserName = GetService<Common::IDeviceIdentifierService>().GetDeviceId(), .SessionId = sessionId}));
}

} // namespace Game::Analytics
