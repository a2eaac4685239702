#include "client/framework/screen/screen_mediator.h"

#include "client/framework/paging/i_screen_container_mediator.h"
#include "client/framework/paging/i_screen_service.h"

namespace Com::Orbelin::Framework {

void ScreenMediator::Register() {
    GetService<IScreenService>().SetMediator(SceneName(), *this);
}

void ScreenMediator::Initialize(const std::optional<SceneData>& data) {
    KeepSceneData(data);
    if (!data || data->IsOverlay) return;
    if (IScreenContainerMediator* container = GetService<IScreenService>().GetContainer()) container->AddScene(*this);
}

void ScreenMediator::SetSafeArea() {
    constexpr float SmallestOffset = 30;
    ApplySafeArea(SmallestOffset);
}

void ScreenMediator::WillAppear() {
    LogWillAppear();
    DidAppear();
}

void ScreenMediator::WillDisappear() {
    LogWillDisappear();
    DidDisappear();
}

} // namespace Com::Orbelin::Framework
