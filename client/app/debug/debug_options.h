#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "client/app/game_namespace.h"
#include "client/framework/event/event_layer.h"
#include "platform/engine/lifetime/signal.h"

namespace Game::Common {

/// Gives the options the services.
class DebugPanelServiceLayer final : public ServiceLayer {
public:
    using ServiceLayer::ServiceLayer;
};

/// Lets the options fire named events.
class DebugPanelEventLayer final : public EventLayer {
public:
    using EventLayer::EventLayer;
};

/// What the options say to the hub.
class DebugPanelSocketService final {
public:
    explicit DebugPanelSocketService(Engine& engine) : _serviceLayer(engine) {}

    /// The server answers with a snapshot of the running match.
    void SendSnapShotRequest() const;

private:
    DebugPanelServiceLayer _serviceLayer;
};

/// A button.
struct DebugAction {
    std::function<void()> Run;
};

/// A switch; one without `Set` only shows.
struct DebugSwitch {
    std::function<bool()> Get;
    std::function<void(bool)> Set;
};

/// A whole number, set when the tester presses Enter, since each one may send a request.
struct DebugNumber {
    std::function<int()> Get;
    std::function<void(int)> Set;
};

struct DebugText {
    std::function<std::string()> Get;
    std::function<void(std::string)> Set;
};

/// One control of the debug panel.
struct DebugOption {
    std::string Category;
    std::string Label;
    std::variant<DebugAction, DebugSwitch, DebugNumber, DebugText> Control;
};

/// What the debug panel offers testers. It lives for the whole run, and keeps nothing but through the preferences
/// that matchmaking and the tutorial read.
class DebugOptions final {
public:
    explicit DebugOptions(Engine& engine);

    /// The panel's controls, grouped by category, in the order in which they are shown.
    std::vector<DebugOption> Options();

    void LogContexts();
    void RequestSnapShot();

    int GameSeed() const { return _seedNumber; }
    /// The seed that the next matchmaking asks for.
    void SetGameSeed(int seed);
    bool SinglePlayerMode() const { return _singlePlayerMode; }
    void SetSinglePlayerMode(bool isOn);
    bool EnableTutorial() const { return _enableTutorialMode; }
    /// On starts the tutorial again from the home screen; off finishes it.
    void SetEnableTutorial(bool isOn);

    void CopyGameRecord();
    const std::string& ConnectedEnvironment() const { return _connectedEnvironment; }
    void SetConnectedEnvironment(std::string environment) { _connectedEnvironment = std::move(environment); }

    /// Each amount entered is credited at once, 0 too.
    int TrophyAmount() const { return _trophyAmount; }
    void SetTrophyAmount(int amount);
    int GoldAmount() const { return _goldAmount; }
    void SetGoldAmount(int amount);

    void EnableDataDebugger();
    bool IsGridHelperOn() const { return _isGridHelperOn; }
    void SetIsGridHelperOn(bool isOn);

    void SwitchToMainMenu();
    void CopyUserID();
    void JustResetLocalData();
    /// A newcomer again, here and on the server; the game then ends.
    void ResetMyUser();

    bool HasAuthorization() const;
    void RequestAuth();
    /// A notification in five minutes, if the device allows them.
    void SetTestNotification();

    /// With the name of the value that a setter changed.
    Signal<std::string_view> PropertyChanged;
    /// An option wants the panel out of the way.
    Signal<> HideRequested;

private:
    void OnPropertyChanged(std::string_view name) { PropertyChanged.Emit(name); }
    std::optional<std::string> CreditingSecret() const;

    Engine& _engine;
    int _goldAmount = 0;
    int _trophyAmount = 0;
    std::string _connectedEnvironment;
    DebugPanelServiceLayer _debugPanelServiceLayer;
    DebugPanelEventLayer _debugPanelEventLayer;
    DebugPanelSocketService _debugPanelSocketService;
    int _seedNumber = 0;
    bool _singlePlayerMode = false;
    bool _enableTutorialMode = true;
    bool _isGridHelperOn = false;
};

} // namespace Game::Common
