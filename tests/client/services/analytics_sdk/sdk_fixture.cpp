/*
 * Runs the SDK against a collector inside the process, with a clock that moves only when a test
 * steps it. Requests go through the simulated network to the handler set in the constructor, which
 * keeps the records it accepts for the Delivered methods. Create builds the SDK, Start also
 * initializes it, and either has to come before anything that steps or records.
 */
#include "tests/client/services/analytics_sdk/sdk_fixture.h"

#include "client/services/analytics_sdk/store/sqlite_event_store.h"
#include "platform/core/lists.h"

namespace VelkorGameAnalyticsSDK {
namespace {

constexpr auto FrameLength = 50ms;

} // namespace

using namespace Platform;

SdkFixture::SdkFixture() {
    Network.Serve("http://collector.test", Collector.Endpoint());
    Collector.OnRequest = [this](const Net::IncomingRequest& request) {
        // Only records answered with 200 count as delivered; for other answers the request is
        // still seen in Collector.Requests.
        if (CollectorStatus == Net::HttpStatus::Ok && !request.Body.empty()) {
            for (const auto& record : FromJson<std::vector<ModelEvent>>(request.Body)) _delivered.push_back(record);
        }
        return Net::HttpResponse{.Status = CollectorStatus};
    };
}

void SdkFixture::TearDown() {
    // The SDK goes first, so that errors logged while it shuts down are checked too.
    Sdk.reset();
    EXPECT_THAT(_errors, testing::IsEmpty());
}

void SdkFixture::Create() {
    // Called again, this destroys the earlier SDK first, so the listener has to be added to each
    // new one.
    Sdk.emplace(*this,
                HookedPlatformInfo{.Platform = "Android",
                                   .Model = "Phone",
                                   .DeviceIdentifier = "own-id",
                                   .Hardware = {.OperatingSystemFamily = "OS", .ProcessorCount = 4},
                                   .AppVersion = "2.1",
                                   .PersistentDataPath = Folder.Path()},
                Address, Config);
    Sdk->MobileAnalyticsErrorEvent().Add([this](const auto& notice) { Notices.push_back(notice); });
    Sdk->Update(Clock.Elapsed());
}

void SdkFixture::Start() {
    Create();
    Sdk->Initialize();
    Sdk->Update(Clock.Elapsed());
}

// Rounds up to whole frames: 1 ms is one frame, 4900 ms are 98. Waiting before each frame lets it
// see what the workers finished, and the last wait lets the test see the store at rest.
void SdkFixture::StepFor(std::chrono::milliseconds span) {
    for (; span > 0ms; span -= FrameLength) {
        Sdk->WaitForWorkers();
        Frame();
    }
    Sdk->WaitForWorkers();
}

void SdkFixture::Frame() {
    // The clock moves first, so that the network and the SDK both work at the new time.
    Clock.Advance(FrameLength);
    Network.Poll();
    Sdk->Update(Clock.Elapsed());
}

void SdkFixture::Record(const std::string& name, std::size_t padding) {
    SpecialEvent event(Sdk->GetLogger());
    event.EventName = name;
    // The padding sets a lower bound for the size of the stored row.
    event.AddAttribute("padding", std::string(padding, 'x'));
    Sdk->RecordEvent(event);
}

std::vector<ModelEvent> SdkFixture::Delivered(EventType kind) const {
    auto records = _delivered;
    std::erase_if(records, [kind](const ModelEvent& record) { return record.EventType != kind; });
    return records;
}

std::vector<std::string> SdkFixture::DeliveredNames() const {
    // Throws if a special event came without its name, which fails the test.
    return Transformed(Delivered(EventType::SPECIAL_EVENT),
                       [](const ModelEvent& record) { return record.SpecialEventName.value(); });
}

std::filesystem::path SdkFixture::DatabaseFile() const {
    return Folder.Path() / SQLiteEventStore::FileName;
}

std::optional<Net::NetworkReachability> SdkFixture::Check() {
    return IsOffline ? Net::NetworkReachability::NotReachable : Net::NetworkReachability::ReachableViaLocalAreaNetwork;
}

} // namespace VelkorGameAnalyticsSDK
