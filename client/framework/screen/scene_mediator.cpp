#include "client/framework/screen/scene_mediator.h"

#include <algorithm>

#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene.h"

namespace Com::Orbelin::Framework {

void SceneMediator::OnCreate() {
    _sceneName = Object().GetScene().Name();
    Register();
}

void SceneMediator::ApplySafeArea(float smallestOffset) {
    constexpr float AndroidMargin = 40;
    constexpr float LargestOffset = 150;

    // Android hides only the top; elsewhere half of what is hidden lies at the bottom.
    const Device& device = GetEngine().GetDevice();
    const bool isAndroid = device.RunsOn == DevicePlatform::Android;
    const float offset = isAndroid ? device.UnsafeHeight + AndroidMargin : device.UnsafeHeight / 2;

    _safeAreaOffset = std::clamp(offset, smallestOffset, LargestOffset);
    if (_safeAreaContainer) _safeAreaContainer->SetOffsetMax({_safeAreaContainer->OffsetMax().X, -_safeAreaOffset});
}

} // namespace Com::Orbelin::Framework
