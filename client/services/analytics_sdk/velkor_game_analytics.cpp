/*
 * Drives the analytics session from the host's frames. Initialize makes the manager, or continues
 * the session of the one it already has; Update then announces a changed session id, records the
 * periodic session update and starts deliveries. Due times are compared with the time of the last
 * Update, so nothing falls due between frames. The initialized flag gates recording and the timed
 * work, while the manager itself stays alive through a shutdown.
 */
#include "client/services/analytics_sdk/velkor_game_analytics.h"

#include <stdexcept>
#include <utility>

#include "client/services/analytics_sdk/event/client_events.h"
#include "client/services/analytics_sdk/velkor_game_analytics_manager.h"

namespace VelkorGameAnalyticsSDK {
namespace {

constexpr std::chrono::seconds FirstDeliveryDelay{5};
constexpr std::chrono::seconds DeliveryInterval{3};
constexpr auto UpdateInterval = MobileAnalyticsManagerConfig::SessionUpdateInterval;

} // namespace

VelkorGameAnalytics::VelkorGameAnalytics(IAnalyticsHost& host, HookedPlatformInfo platformInfo,
                                         CollectorAddress collector, MobileAnalyticsManagerConfig config)
    : _collector(std::move(collector)), _config(config), _runtime(host), _client(_runtime, std::move(platformInfo)) {}

VelkorGameAnalytics::~VelkorGameAnalytics() {
    // From here on Manager() throws instead of handing out the manager that the next line
    // destroys.
    _isInitialized = false;
    _manager.reset();
    // What the workers logged last.
    _dispatcher.RunActions();
}

void VelkorGameAnalytics::Initialize() {
    if (_isInitialized) return;

    if (_manager) {
        // After GracefulShutdown the manager is still there, so its session goes on and no second
        // set of workers is made.
        _manager->GetSession().Continue();
    } else {
        _manager = std::make_unique<VelkorGameAnalyticsManager>(_runtime, _client, _collector, _config);
    }
    ReportDevice();
    // A pause that came before initialization was only noted in the flag, so it takes effect here.
    if (_isApplicationPaused) _manager->PauseSession();
    // With the last frame at 10 s the first delivery is due at 15 s; each later one is due 3 s
    // after the frame that started the one before.
    _nextDelivery = _now + FirstDeliveryDelay;
    _isInitialized = true;
}

void VelkorGameAnalytics::RecordEvent(CustomEvent& customEvent) {
    Manager().RecordEvent(customEvent);
}

std::string VelkorGameAnalytics::GetSessionId() const {
    return Manager().GetSession().State().SessionId;
}

void VelkorGameAnalytics::GracefulShutdown() {
    // This must come before the flag is cleared, or Manager() would throw.
    Manager().PauseSession();
    _isInitialized = false;
}

void VelkorGameAnalytics::Update(FrameClockTime now) {
    _now = now;
    // The dispatcher comes before the check, so it is updated without an initialized SDK too.
    _dispatcher.Update(now);
    if (!_isInitialized) return;

    // This goes first because a new session id also sets the time of the next session update,
    // which otherwise still has its initial value in the first frame.
    AnnounceNewSession();
    UpdateSessionWhenDue();
    DeliverWhenDue();
}

void VelkorGameAnalytics::OnApplicationPause(bool isPaused) {
    _runtime.Log.DebugFormat("Application paused: {}, initialized: {}", isPaused, IsInitialized());
    _isApplicationPaused = isPaused;
    if (_isInitialized) isPaused ? _manager->PauseSession() : _manager->ResumeSession();
}

void VelkorGameAnalytics::WaitForWorkers() {
    if (_manager) _manager->WaitForWorkers();
}

VelkorGameAnalyticsManager& VelkorGameAnalytics::Manager() const {
    if (!_isInitialized) throw std::logic_error(NotInitialized);
    return *_manager;
}

void VelkorGameAnalytics::ReportDevice() {
    try {
        DeviceEvent event(_runtime.Log, DeviceProgress::APP_INIT_EVENT);
        // The manager is used directly, since the flag is not set yet and Manager() would throw. A
        // failure is logged and does not stop the initialization.
        _manager->RecordEvent(event, /*fireAndForget=*/true);
    } catch (const std::exception& error) {
        _runtime.Log.Error(error, "An exception is occured while initializing device");
    }
}

void VelkorGameAnalytics::AnnounceNewSession() {
    const std::string sessionId = GetSessionId();
    if (sessionId == _announcedSessionId) return;

    _nextSessionUpdate = _now + UpdateInterval;
    // The exchange yields the former id, empty at the first announcement, and stores the new one
    // before the event is raised.
    SessionChangedEvent.Raise({std::exchange(_announcedSessionId, sessionId), sessionId});
}

void VelkorGameAnalytics::UpdateSessionWhenDue() {
    // The due time moves in whole intervals: with an interval of 60 s, due at 100 s and called at
    // 230 s, it goes to 280 s and one update is recorded.
    if (_now < _nextSessionUpdate) return;

    // Those that fell due in a pause are not made up for.
    while (_nextSessionUpdate <= _now) _nextSessionUpdate += UpdateInterval;
    if (_manager->GetSession().IsPaused()) return;

    _manager->UpdateSession();
    _runtime.Log.Write(fmt::format("Session update event is recorded with {} interval.", UpdateInterval.count()));
}

void VelkorGameAnalytics::DeliverWhenDue() {
    if (_now < _nextDelivery) return;

    // Counted from this frame and not from the old due time, so a long gap leads to one attempt
    // and not to a burst.
    _nextDelivery = _now + DeliveryInterval;
    _manager->StartWork();
}

} // namespace VelkorGameAnalyticsSDK
