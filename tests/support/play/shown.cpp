#include "tests/support/play/shown.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/lists.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/text.h"

namespace Testing {

using Platform::Engine::CanvasGroup;
using Platform::Engine::Engine;
using Platform::Engine::SceneObject;
using Platform::Engine::Text;

namespace {

/// Whatever its parents do.
bool ShowsItself(const SceneObject& object) {
    const auto* group = object.Find<CanvasGroup>();
    const bool isFadedOut = group && group->IsEnabled() && group->Alpha() <= 0;
    return object.IsActive() && !isFadedOut && object.LocalScale().X != 0 && object.LocalScale().Y != 0;
}

void VisitShown(SceneObject& object, const auto& visit) {
    if (!ShowsItself(object)) return;

    visit(object);
    for (SceneObject* child : object.Children()) VisitShown(*child, visit);
}

bool PathEndsWith(const SceneObject* object, std::string_view path) {
    if (!object) return false;

    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object->Name() == path;
    return object->Name() == path.substr(slash + 1) && PathEndsWith(object->Parent(), path.substr(0, slash));
}

std::vector<std::string> WordsOf(const std::vector<Text*>& texts) {
    std::vector<std::string> words;
    for (const Text* text : texts) {
        if (text->IsEnabled() && text->Alpha() > 0 && !text->GetText().empty() && IsShown(text->Object()))
            words.push_back(text->GetText());
    }
    return words;
}

} // namespace

bool IsShown(const SceneObject& object) {
    return object.IsActiveInTree() && ShowsItself(object) && (!object.Parent() || IsShown(*object.Parent()));
}

std::vector<SceneObject*> FindAllShown(Engine& engine, std::string_view path) {
    std::vector<SceneObject*> found;
    engine.Scenes().ForEachRoot([&](SceneObject& root) {
        VisitShown(root, [&](SceneObject& object) {
            if (object.IsActiveInTree() && PathEndsWith(&object, path)) found.push_back(&object);
        });
    });
    return found;
}

SceneObject& GetShown(Engine& engine, std::string_view path) {
    const std::vector<SceneObject*> found = FindAllShown(engine, path);
    if (found.size() == 1) return *found.front();
    if (found.empty()) throw std::logic_error(fmt::format("Nothing named {} is shown.", path));

    const auto paths = Platform::Transformed(found, &SceneObject::Path);
    throw std::logic_error(fmt::format("{} could be any of {}.", path, fmt::join(paths, ", ")));
}

std::vector<std::string> ShownTexts(Engine& engine) {
    return WordsOf(engine.Scenes().FindAll<Text>());
}

std::vector<std::string> ShownTexts(const SceneObject& root) {
    return WordsOf(root.FindAllInChildren<Text>());
}

} // namespace Testing
