/*
 * Builds the fronts once, starts them in order and gathers one report from each. A report, an
 * exception at the start and the time-out all lead to OnReport, which fires the finishing event
 * when the number of reports reaches the number of fronts. A front that hangs or fails therefore
 * delays the boot but does not block it.
 */
#include "client/services/sdk/sdk_service.h"

#include <array>

#include "client/app/names/event_names.h"
#include "client/services/sdk/i_initializable_sdk.h"
#include "platform/core/lists.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"

namespace Game::Sdk {
namespace {

constexpr std::string_view SdkTemplateRoot = "Sdk/";
// At least one name is needed: the finishing event is fired from a report, so with an empty list
// it would never come.
constexpr std::array SdkTemplatePaths{"AnalyticsService", "FirebaseService", "AdjustService"};
constexpr auto SdkTimeoutDuration = 3s;

} // namespace

void SdkService::Initialized() {
    for (const char* name : SdkTemplatePaths) {
        const Template front = GetEngine().Assets().GetTemplate(fmt::format("{}{}", SdkTemplateRoot, name));
        _fronts.push_back(&front.Instantiate(Object()).Get<IInitializableSdk>());
    }
}

void SdkService::InitializeSdks() {
    // Ends what an earlier run left waiting, such as its time-out, which could otherwise cut the
    // new run short.
    EndOwnedWork();
    _reports = {};
    _isInitialized = false;

    for (IInitializableSdk* front : _fronts) Start(*front);
    After(*this, SdkTimeoutDuration, [this] { GiveUp(); });
}

void SdkService::Start(IInitializableSdk& front) {
    front.OnInitializeFinished = [this](IInitializableSdk& sdk, bool success) { OnReport(sdk, success); };
    // A front that throws counts as failed, and the loop goes on to the next. If it had already
    // reported before throwing, that first report stands.
    try {
        front.InitializeSdk();
    } catch (const std::exception& error) {
        LogError(fmt::format("{} failed to start: {}", ShortTypeName(typeid(front)), error.what()));
        OnReport(front, false);
    }
}

void SdkService::GiveUp() {
    for (IInitializableSdk* front : _fronts) {
        if (HasReported(*front)) continue;
        // The front is stopped before it is marked as failed, so a report it makes while stopping
        // still counts and the one below is then ignored.
        GetEngine().Log().Guard([front] { front->StopInitialization(); });
        OnReport(*front, false);
    }
}

void SdkService::OnReport(IInitializableSdk& front, bool success) {
    if (HasReported(front)) return;

    (success ? _reports.SuccessfulSdks : _reports.FailedSdks).push_back(&front);
    // With three fronts, two successes and one failure add up to 3 and go on; any two reports
    // return here.
    if (_reports.SuccessfulSdks.size() + _reports.FailedSdks.size() < _fronts.size()) return;

    // Set before the event, so that a handler which asks IsInitialized gets true. It means that
    // the reports are in, not that they were successes.
    _isInitialized = true;
    Fire(EventNames::SdkServiceInitialized, _reports);
    LogInfo("Sdk initialization completed.");
}

bool SdkService::HasReported(const IInitializableSdk& front) const {
    return Contains(_reports.SuccessfulSdks, &front) || Contains(_reports.FailedSdks, &front);
}

} // namespace Game::Sdk
