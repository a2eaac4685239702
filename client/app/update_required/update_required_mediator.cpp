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
    _storeForwardButton->Clicked.Connect(*this, &UpdateRequiredMediator::OpenStore);
    TweenScale(_storeForwardButton, PulseScale, PulseSeconds).LoopForever(Loop::Restart);
}

void UpdateRequiredMediator::OpenStore() {
    Device& device = GetEngine().GetDevice();
    device.OpenUrl(device.RunsOn == DevicePlatform::Android ? _playStoreURL : _appleStoreURL);
}

} // namespace Game::Screens
