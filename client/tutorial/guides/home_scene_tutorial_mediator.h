/*
 * Declares the mediator that keeps one finger pointed at the next step on the home scene; page and
 * settings events drive it, and its pointing goes through PointAt.
 */
#pragma once

#include <string_view>

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/task/task.h"
#include "platform/engine/ui/controls/snap_list.h"

namespace Game::Tutorial {

/// Points a newcomer at the play button, at the ladder, or back to the home page.
class HomeSceneTutorialMediator final : public BaseMediator {
    void OnEnable() override;
    void OnDisable() override;

    void OnSettingsClosed();
    void OnArrivedHomeTab(float delay);
    void OnLeftHomeTab(float delay);
    void PointAt(Handle<SceneObject> target, Vector2 offset, std::string_view eventName, float delay);
    Task ShowFingerAfter(Handle<SceneObject> target, Vector2 offset, std::string_view eventName, float delay);

    RECORD(HomeSceneTutorialMediator, BaseMediator);
    FIELD(Handle<SnapList>, _pages);
    FIELD(Handle<SceneObject>, _playButton);
    FIELD(Handle<SceneObject>, _ladderButton);
    FIELD(Handle<SceneObject>, _navBarHomeButton);

    // Set once the finger was sent to the home button; stops repeats while the player pages about
    // elsewhere.
    bool _isFingerTargetHomeButton = false;
    // The delayed show, kept so that PointAt can replace it and OnDisable can stop it.
    Task _pointing;
};

} // namespace Game::Tutorial
