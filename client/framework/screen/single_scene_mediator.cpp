#include "client/framework/screen/single_scene_mediator.h"

#include "client/framework/screen/i_single_screen_service.h"
#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_object.h"

namespace Com::Orbelin::Framework {

void SingleSceneMediator::Register() {
    GetEngine().GetDevice().KeepsScreenAwake = true;
    GetService<ISingleScreenService>().SetMediator(SceneName(), *this);
}

void SingleSceneMediator::WillAppear(const SceneData& data, const Payload&) {
    LogWillAppear();
    KeepSceneData(data);
    DidAppear();
}

void SingleSceneMediator::DidAppear() {
    if (const auto canvas = GetCanvas()) canvas->Object().SetActive(true);
}

void SingleSceneMediator::WillDisappear(bool) {
    LogWillDisappear();
    DidDisappear();
}

} // namespace Com::Orbelin::Framework
