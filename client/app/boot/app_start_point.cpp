#include "client/app/boot/app_start_point.h"

#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "client/app/audio/i_audio_service.h"
#include "client/app/boot/boot_commands.h"
#include "client/app/boot/late_login_command.h"
#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "client/app/overlays/floating_text_event.h"
#include "client/app/screens/register_screens_command.h"
#include "client/framework/async/i_async_service.h"
#include "client/framework/command/command_chain.h"
#include "client/framework/logger/i_log.h"
#include "client/net/account/account_commands.h"
#include "client/net/connectivity/initialize_connection_checker_service_command.h"
#include "client/net/settings/client_settings.h"
#include "client/net/settings/environment_commands.h"
#include "client/screens/meta/home/home_commands.h"
#include "client/services/analytics/analytics_environment_commands.h"
#include "client/services/facebook/facebook_commands.h"
#include "client/services/notifications/notification_commands.h"
#include "client/services/sdk/initialize_sdks_command.h"
#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"

namespace Game {
namespace {

constexpr std::string_view SetAsideDataKey = "DamagedDataSetAside";

/// Until the device's rank sets its own.
constexpr int StartingFrameRate = 60;
/// The startup screen is drawn from the pause before the home screen on, or after this whatever the boot waits for.
constexpr auto LongestUndrawnStart = 500ms;

/// Whatever the server answers, every step completes; only a demand for an update stops the chain.
void AddBootSteps(CommandChain& chain) {
    const SetEnvironmentEvent environment{SelectedEnvironment};

    // Wait for a connection
    chain.Add<Network::InitializeConnectionCheckerServiceCommand>();

    // The device
    chain.Add<InitializeDeviceRankServiceCommand>();
    chain.Add<CreateEventSystemCommand>();
    chain.Add<CreateAudioListenerCommand>();

    // Environments of the REST service and the hub
    chain.Add<Network::RegisterEnvironmentsCommand>();
    chain.Add<Network::SetEnvironmentsCommand>(environment);
    chain.Add<Network::RegisterSocketEnvironmentCommand>();
    chain.Add<Network::SetSocketEnvironmentCommand>(environment);

    // Environment of the analytics, then the social login
    chain.Add<Analytics::RegisterAnalyticsEnvironmentCommand>();
    chain.Add<Analytics::SetAnalyticsEnvironmentCommand>(environment);
    chain.Add<Facebook::InitializeFacebookServiceCommand>();

    // Screens
    chain.Add<Common::RegisterScreensCommand>();

    // Login
    chain.Add<Network::HandshakeUserCommand>();

    // The version gate, boosters and delays, the ladder and the progressive events
    AddLoadsAfterLogin(chain);

    // Audio
    chain.Add<InitializeAudioServiceCommand>();

    // A moment for the startup screen
    chain.Add<Screens::DelayInitialHomeScreenCommand>();

    // SDKs
    chain.Add<Sdk::InitializeSdksCommand>();

    // Home
    chain.Add<Screens::OpenHomeScreenCommand>();

    // Reminders
    chain.Add<LocalNotification::CheckAndScheduleReminderNotificationCommand>();
}

} // namespace

void AppStartPoint::Execute(const Payload&) {
    Device& device = GetEngine().GetDevice();
    device.TargetFrameRate = StartingFrameRate;
    GetService<ILog>().SetLogLevel(LogLevel::Info);
    LogInfo("Boot started.");

    // The calls to the server follow one another a frame apart, and drawing would make each frame last longer.
    device.DrawsFrames = false;
    GetService<IAsyncService>().StartRoutine([](const Owner& owner) -> Task {
        co_await Delay(LongestUndrawnStart, Timeline::Real);
        owner.GetEngine().GetDevice().DrawsFrames = true;
    });

    const auto chain = MakeCommand<CommandChain>(*this);
    AddBootSteps(*chain);
    chain->OnComplete.Connect(*this, [this](BaseCommand&) { OnBootFinished(); });
    chain->Execute();
}

void AppStartPoint::OnBootFinished() {
    Fire(EventNames::PlayAudio, Audio::AudioEvent{Audio::AudioKey::MainMenuMusic, Audio::AudioMixerType::MUSIC});

    KeepLanguage(*this);
    TellOfSetAsideData();
    LogInfo("Boot finished.");
    Completed();
}

void AppStartPoint::TellOfSetAsideData() {
    const auto& setAside = GetEngine().GetDevice().SetAside;
    if (setAside.empty()) return;
    std::vector<std::string> paths;
    for (const auto& file : setAside) {
        LogError(fmt::format("The game's data could not be read ({}), and is set aside in {}.", file.Reason,
                             file.Path.string()));
        paths.push_back(file.Path.string());
    }
    // One line for all, which a second would cover up.
    const std::string message = GetService<Localization::ILocalizationService>().Format(
        SetAsideDataKey, fmt::format("{}", fmt::join(paths, ", ")));
    Fire(EventNames::ShowFloatingText, Common::FloatingTextEvent{.Message = message});
}

} // namespace Game
