#include "client/app/update_required/update_required_mediator.h"

#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/tween/object_tweens.h"

namespace Game::Screens {
namespace {

constexpr float PulseScale = 1.05f;
constexpr float PulseSeconds = 1.5f;

} // namespace

void UpdateRequiredMediator::Initialize(const std::optional<SceneData>& data) {
    ScreenMediator::Initialize(data);
    // A build without a store page of its own names none, and then the button would lead nowhere.
    if (StoreUrl().empty()) return _storeForwardButton->Object().SetActive(false);
    _storeForwardButton->Clicked.Connect(*this, [this] { GetEngine().GetDevice().OpenUrl(StoreUrl()); });
    TweenScale(_storeForwardButton, PulseScale, PulseSeconds).LoopForever(Loop::Restart);
}

const std::string& UpdateRequiredMediator::StoreUrl() {
    return GetEngine().GetDevice().RunsOn == DevicePlatform::Android ? _playStoreURL : _appleStoreURL;
}

} // namespace Game::Screens
