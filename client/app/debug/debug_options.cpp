#include "client/app/debug/debug_options.h"

#include "client/app/debug/grid_index_helper.h"
#include "client/app/device/i_device_identifier_service.h"
#include "client/app/names/event_names.h"
#include "client/framework/network/i_network_service.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/match/debug/copy_game_record_to_clipboard_command.h"
#include "client/match/debug/state_comparison.h"
#include "client/net/account/account_commands.h"
#include "client/net/economy/crediting_calls.h"
#include "client/net/settings/client_settings.h"
#include "client/net/socket/i_socket_service.h"
#include "client/screens/meta/home/home_commands.h"
#include "client/screens/meta/matchmaking/single_player_choice.h"
#include "client/services/notifications/i_notification_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/task/waits.h"

namespace Game::Common {
namespace {

/// Long enough for the server to hear of the reset before the game ends.
constexpr auto WaitBeforeQuitting = 2000ms;
/// Where the tutorial begins.
constexpr std::string_view FirstSceneAfterStartup = "Home";
constexpr std::string_view IndexHelperTemplate = "App/IndexHelper";
constexpr int TestNotificationMinutes = 5;

} // namespace

void DebugPanelSocketService::SendSnapShotRequest() const {
    _serviceLayer.GetService<Network::ISocketService>().SendGameMessage(GameMessageTag::SnapshotRequest, {});
}

DebugOptions::DebugOptions(Engine& engine)
    : _engine(engine),
      _connectedEnvironment(ToString(SelectedEnvironment)),
      _debugPanelServiceLayer(engine),
      _debugPanelEventLayer(engine),
      _debugPanelSocketService(engine) {
    const auto& store = _debugPanelServiceLayer.GetService<IPersistenceService>();
    _singlePlayerMode = store.GetInt(Screens::SinglePlayerModeKey, 0) != 0;
    _enableTutorialMode = store.GetInt(Tutorial::TutorialModeKey, 1) != 0;
    for (const auto name : {EventNames::NotificationPermissionGranted, EventNames::NotificationPermissionDenied})
        _debugPanelEventLayer.Subscribe(name, [this] { OnPropertyChanged("HasAuthorization"); });
}

std::vector<DebugOption> DebugOptions::Options() {
    const auto action = [](auto method, DebugOptions* self) {
        return DebugAction{[self, method] { (self->*method)(); }};
    };
    const auto toggle = [](auto get, auto set, DebugOptions* self) {
        return DebugSwitch{[self, get] { return (self->*get)(); }, [self, set](bool isOn) { (self->*set)(isOn); }};
    };
    const auto number = [](auto get, auto set, DebugOptions* self) {
        return DebugNumber{[self, get] { return (self->*get)(); }, [self, set](int value) { (self->*set)(value); }};
    };
    using Self = DebugOptions;

    return {
        {"GameState", "LogContexts", action(&Self::LogContexts, this)},
        {"GamePlay", "RequestSnapShot", action(&Self::RequestSnapShot, this)},
        {"GamePlay", "SetCustomGameSeed", number(&Self::GameSeed, &Self::SetGameSeed, this)},
        {"GamePlay", "SinglePlayerMode", toggle(&Self::SinglePlayerMode, &Self::SetSinglePlayerMode, this)},
        {"GamePlay", "EnableTutorial", toggle(&Self::EnableTutorial, &Self::SetEnableTutorial, this)},
        {"Game", "CopyGameRecord", action(&Self::CopyGameRecord, this)},
        {"Game", "Env:",
         DebugText{[this] { return ConnectedEnvironment(); },
                   [this](std::string environment) { SetConnectedEnvironment(std::move(environment)); }}},
        {"Economy", "AddTrophy", number(&Self::TrophyAmount, &Self::SetTrophyAmount, this)},
        {"Economy", "AddGold", number(&Self::GoldAmount, &Self::SetGoldAmount, this)},
        {"Tools", "DataDebugger", action(&Self::EnableDataDebugger, this)},
        {"Tools", "EnableGridIndexHelper", toggle(&Self::IsGridHelperOn, &Self::SetIsGridHelperOn, this)},
        {"Home", "SwitchToMainMenu", action(&Self::SwitchToMainMenu, this)},
        {"Home", "CopyUserID", action(&Self::CopyUserID, this)},
        {"Home", "JustResetLocalData", action(&Self::JustResetLocalData, this)},
        {"Home", "ResetMyUser", action(&Self::ResetMyUser, this)},
        {"Notification", "HasAuthorization", DebugSwitch{[this] { return HasAuthorization(); }, {}}},
        {"Notification", "RequestAuth", action(&Self::RequestAuth, this)},
        {"Notification", "SetTestNotification", action(&Self::SetTestNotification, this)},
    };
}

void DebugOptions::LogContexts() {
    Gameplay::LogStateComparison(_engine.Log());
}

void DebugOptions::RequestSnapShot() {
    _debugPanelSocketService.SendSnapShotRequest();
    _debugPanelServiceLayer.LogInfo("The debug panel requested a snapshot.");
}

void DebugOptions::SetGameSeed(int seed) {
    _seedNumber = seed;
    HideRequested.Emit();
    _debugPanelServiceLayer.GetService<Network::ISocketService>().SetCustomGameSeed(seed);
    OnPropertyChanged("GameSeed");
}

void DebugOptions::SetSinglePlayerMode(bool isOn) {
    _singlePlayerMode = isOn;
    _debugPanelServiceLayer.GetService<IPersistenceService>().SaveData(Screens::SinglePlayerModeKey, isOn);
}

void DebugOptions::SetEnableTutorial(bool isOn) {
    _enableTutorialMode = isOn;
    auto& tutorial = _debugPanelServiceLayer.GetService<Tutorial::IGameTutorialService>();
    auto& store = _debugPanelServiceLayer.GetService<IPersistenceService>();
    if (isOn) {
        tutorial.ResetTutorial();
        store.SaveData(Tutorial::TutorialModeKey, true);
        HideRequested.Emit();
        _engine.Scenes().Load(FirstSceneAfterStartup, LoadMode::Single);
    } else {
        tutorial.CompleteTutorial();
        _debugPanelEventLayer.Fire(EventNames::HideTutorialFinger);
        store.SaveData(Tutorial::TutorialModeKey, false);
    }
}

void DebugOptions::CopyGameRecord() {
    RunCommand<Gameplay::CopyGameRecordToClipboardCommand>(_debugPanelEventLayer);
}

std::optional<std::string> DebugOptions::CreditingSecret() const {
    return _engine.Get<ClientSettings>().CreditingSecret;
}

// Our HTTP client keeps no cookies, so there is no cache to clear before a crediting call.
void DebugOptions::SetTrophyAmount(int amount) {
    _trophyAmount = amount;
    _debugPanelServiceLayer.GetService<INetworkService>().ApiCall(
        Gameplay::TrophyUpdateCall({.Quantity = amount, .Secret = CreditingSecret()}));
    OnPropertyChanged("TrophyAmount");
}

void DebugOptions::SetGoldAmount(int amount) {
    _goldAmount = amount;
    _debugPanelServiceLayer.GetService<INetworkService>().ApiCall(
        Gameplay::GoldUpdateCall({.Quantity = amount, .Secret = CreditingSecret()}));
    OnPropertyChanged("GoldAmount");
}

void DebugOptions::EnableDataDebugger() {
    _debugPanelEventLayer.Fire(EventNames::ShowDataDebuggerClicked);
}

void DebugOptions::SetIsGridHelperOn(bool isOn) {
    _isGridHelperOn = isOn;
    OnPropertyChanged("IsGridHelperOn");
    if (isOn) {
        _engine.Assets().GetTemplate(IndexHelperTemplate).Instantiate();
    } else if (auto* helper = _engine.Scenes().Find<GridIndexHelper>(Search::IncludeInactive)) {
        helper->Object().Destroy();
    }
}

void DebugOptions::SwitchToMainMenu() {
    RunCommand<Screens::OpenHomeScreenCommand>(_debugPanelEventLayer);
}

void DebugOptions::CopyUserID() {
    const std::string id = _debugPanelServiceLayer.GetService<IDeviceIdentifierService>().GetDeviceId();
    _engine.GetDevice().CopyToClipboard(id);
    _debugPanelServiceLayer.LogInfo(id + " Copied");
}

void DebugOptions::JustResetLocalData() {
    _debugPanelServiceLayer.GetService<IPersistenceService>().DeleteAll();
}

void DebugOptions::ResetMyUser() {
    RunCommand<Network::ResetMyUserCommand>(_debugPanelEventLayer);
    After(_debugPanelServiceLayer, WaitBeforeQuitting, [this] { _engine.Quit(); });
}

bool DebugOptions::HasAuthorization() const {
    return _debugPanelServiceLayer.GetService<Notification::INotificationService>().HasAuthorizedPermission();
}

void DebugOptions::RequestAuth() {
    _debugPanelServiceLayer.GetService<Notification::INotificationService>().RequestPermission();
}

void DebugOptions::SetTestNotification() {
    _debugPanelServiceLayer.GetService<Notification::INotificationService>().SendNotificationAfterMinutes(
        "Test Title", "This is test text", TestNotificationMinutes, "");
}

} // namespace Game::Common
