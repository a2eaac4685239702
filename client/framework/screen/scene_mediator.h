#pragma once

#include <optional>
#include <string>

#include "client/framework/screen/screen_data.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"

namespace Com::Orbelin::Framework {

/// What the mediators of both screen services have: a scene, its canvas, and content that keeps clear of the top edge.
class SceneMediator : public BaseMediator {
public:
    /// The top inset, in pixels.
    float SafeAreaOffset() const { return _safeAreaOffset; }
    /// What its service last told it about its scene.
    const std::optional<SceneData>& GetSceneData() const { return _sceneData; }

protected:
    /// The scene in which it was created, even if its object has moved since.
    const std::string& SceneName() const { return _sceneName; }
    Handle<Canvas> ScreenCanvas() const { return _screenCanvas; }
    Handle<RectTransform> SafeAreaContainer() const { return _safeAreaContainer; }

    void KeepSceneData(std::optional<SceneData> data) { _sceneData = std::move(data); }
    void ApplySafeArea(float smallestOffset);
    void LogWillAppear() const { LogTrace(_sceneName + " will appear."); }
    void LogWillDisappear() const { LogTrace(_sceneName + " will disappear."); }

private:
    /// Final, so that none can forget to register. `Initialize` is called from here.
    void OnCreate() final;
    virtual void Register() = 0;

    RECORD(SceneMediator, BaseMediator);
    FIELD(Handle<Canvas>, _screenCanvas);
    FIELD(Handle<RectTransform>, _safeAreaContainer);

    std::string _sceneName;
    std::optional<SceneData> _sceneData;
    float _safeAreaOffset = 0;
};

} // namespace Com::Orbelin::Framework
