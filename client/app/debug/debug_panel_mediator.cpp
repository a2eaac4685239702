#include "client/app/debug/debug_panel_mediator.h"

#include <stdexcept>

#include "client/app/names/event_names.h"
#include "client/app/overlays/floating_text_event.h"
#include "platform/core/text.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/ui/text.h"

namespace Game::Common {
namespace {

constexpr Key OpenKey = Key::F1;

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Clang 14 deduces no aggregate's arguments by itself.
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

} // namespace

DebugOptions& DebugPanelMediator::Current(Engine& engine) {
    auto* panel = engine.Scenes().Kept().Find<DebugPanelMediator>(Search::IncludeInactive);
    if (!panel || !panel->_options) throw std::logic_error("There is no debug panel in this run.");
    return *panel->_options;
}

void DebugPanelMediator::OnStart() {
    // The scene that brings the panel can be opened again; one panel serves the whole run.
    const auto* kept = GetEngine().Scenes().Kept().Find<DebugPanelMediator>(Search::IncludeInactive);
    if (!GetEngine().IsDebug() || (kept && kept != this)) return Object().Destroy();
    Object().KeepAcrossScenes();

    _options = std::make_unique<DebugOptions>(GetEngine());
    _options->PropertyChanged.Connect(*this, [this](std::string_view) { Refresh(); });
    _options->HideRequested.Connect(*this, [this] { Hide(); });
    _openButton->Clicked.Connect(*this, [this] { IsOpen() ? Hide() : Show(); });
    _closeButton->Clicked.Connect(*this, [this] { Hide(); });
    // Before any field listens, so that Enter is seen while the field is still being edited.
    GetEngine().Use<Input>().KeyPressed.Connect(*this, &DebugPanelMediator::OnKey);
    AddRows();
    _panel->SetActive(false);
}

void DebugPanelMediator::Show() {
    Refresh();
    _panel->SetActive(true);
}

void DebugPanelMediator::Hide() {
    _panel->SetActive(false);
}

void DebugPanelMediator::AddRows() {
    std::string category;
    for (DebugOption& option : _options->Options()) {
        if (option.Category != std::exchange(category, option.Category)) {
            _headingTemplate.Instantiate(*_content).Get<Text>().SetText(option.Category);
        }
        AddRow(option);
    }
}

void DebugPanelMediator::AddRow(const DebugOption& option) {
    Row row{.Option = option};
    // Named after its label, which is also what testers call it.
    const auto labelled = [&option](SceneObject& object) -> SceneObject& {
        object.SetName(option.Label);
        object.Child("Label").Get<Text>().SetText(option.Label);
        return object;
    };
    std::visit(
        Overloaded{
            [&](const DebugAction& action) {
                labelled(_actionTemplate.Instantiate(*_content)).Get<Button>().Clicked.Connect(*this, action.Run);
            },
            [&](const DebugSwitch& value) {
                auto& toggle = labelled(_switchTemplate.Instantiate(*_content)).Child("Switch").Get<Toggle>();
                row.Switch = toggle;
                toggle.SetInteractable(static_cast<bool>(value.Set));
                if (value.Set) {
                    toggle.Changed.Connect(*this, [this, set = value.Set](bool isOn) {
                        set(isOn);
                        Refresh();
                    });
                }
            },
            [&](const auto&) {
                row.Field = labelled(_fieldTemplate.Instantiate(*_content)).Child("Field").Get<TextInput>();
                // Enter has committed by now; any other end of editing shows the value as it stands.
                row.Field->EditEnded.Connect(*this, [this](const std::string&) { Refresh(); });
            },
        },
        option.Control);
    _rows.push_back(std::move(row));
}

void DebugPanelMediator::OnKey(const KeyEvent& key) {
    if (key.Pressed == OpenKey && !key.IsRepeat) return IsOpen() ? Hide() : Show();
    if (key.Pressed != Key::Enter || !IsOpen()) return;
    for (const Row& row : _rows) {
        if (row.Field && row.Field->IsEditing()) return Commit(row);
    }
}

void DebugPanelMediator::Commit(const Row& row) {
    const std::string typed = row.Field->GetText();
    if (const auto* text = std::get_if<DebugText>(&row.Option.Control)) return text->Set(typed);

    const auto& number = std::get<DebugNumber>(row.Option.Control);
    if (const std::optional<int> value = ParseNumber<int>(Trim(typed))) return number.Set(*value);
    Fire(EventNames::ShowFloatingText,
         FloatingTextEvent{.Message = fmt::format("{}: \"{}\" is not a whole number.", row.Option.Label, typed)});
}

void DebugPanelMediator::Refresh() {
    for (const Row& row : _rows) {
        std::visit(Overloaded{
                       [](const DebugAction&) {},
                       [&row](const DebugSwitch& value) { row.Switch->SetOn(value.Get()); },
                       [&row](const DebugNumber& value) {
                           if (!row.Field->IsEditing()) row.Field->SetText(std::to_string(value.Get()));
                       },
                       [&row](const DebugText& value) {
                           if (!row.Field->IsEditing()) row.Field->SetText(value.Get());
                       },
                   },
                   row.Option.Control);
    }
}

} // namespace Game::Common
