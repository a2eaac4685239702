#pragma once

#include <string_view>

#include "client/app/game_namespace.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/text.h"

namespace Game::Common {

/// The three texts of the in-match data debugger. "<br>" in a text breaks the line.
class DataDebuggerViewController final : public Component {
public:
    void Show() { _debugPanel->SetActive(true); }
    void Hide() { _debugPanel->SetActive(false); }
    bool IsPanelOpen() const { return _debugPanel->IsActiveInTree(); }

    void UpdateGamePlayDataText(std::string_view text) { _gamePlayDebuggerText->SetText(WithLineBreaks(text)); }
    void UpdateLastSnapshotDebugText(std::string_view text) {
        _lastSnapshotDebuggerText->SetText(WithLineBreaks(text));
    }
    void UpdateLastSnapshotGotTimeDebugText(std::string_view text) {
        _timeAfterReceivedSnapshotDebugText->SetText(WithLineBreaks(text));
    }

private:
    static std::string WithLineBreaks(std::string_view text);

    RECORD(DataDebuggerViewController, Component);
    FIELD(Handle<Text>, _gamePlayDebuggerText);
    FIELD(Handle<Text>, _lastSnapshotDebuggerText);
    FIELD(Handle<Text>, _timeAfterReceivedSnapshotDebugText);
    FIELD(Handle<SceneObject>, _debugPanel);
};

} // namespace Game::Common
