#pragma once

#include <memory>
#include <vector>

#include "client/app/debug/debug_options.h"
#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/assets/template.h"
#include "platform/engine/backend/events.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/controls/text_input.h"
#include "platform/engine/ui/controls/toggle.h"

namespace Game::Common {

/// Shows the testers' options as controls, by category. It exists only in a debug run, where it stays for the whole
/// run; its button or F1 opens and closes it.
class DebugPanelMediator final : public BaseMediator {
public:
    bool IsOpen() const { return _panel->IsActive(); }
    void Show();
    void Hide();

    /// Throws in a run without it.
    static DebugOptions& Current(Engine& engine);

private:
    struct Row {
        DebugOption Option;
        Handle<Toggle> Switch;
        Handle<TextInput> Field;
    };

    void OnStart() override;
    void AddRows();
    void AddRow(const DebugOption& option);
    void OnKey(const KeyEvent& key);
    void Commit(const Row& row);
    void Refresh();

    RECORD(DebugPanelMediator, BaseMediator);
    FIELD(Handle<Button>, _openButton);
    FIELD(Handle<SceneObject>, _panel);
    FIELD(Handle<Button>, _closeButton);
    FIELD(Handle<SceneObject>, _content);
    FIELD(Template, _headingTemplate);
    FIELD(Template, _actionTemplate);
    FIELD(Template, _switchTemplate);
    FIELD(Template, _fieldTemplate);

    std::unique_ptr<DebugOptions> _options;
    std::vector<Row> _rows;
};

} // namespace Game::Common
