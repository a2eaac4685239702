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

/// Whatever its parents do, the part of showing itself that costs next to nothing, so that a search prunes on it alone.
bool IsOnAndSized(const SceneObject& object) {
    return object.IsActive() && object.LocalScale().X != 0 && object.LocalScale().Y != 0;
}

/// The rest, which looks through its components: a search asks it only of the objects whose path fits.
bool IsFadedOut(const SceneObject& object) {
    const auto* group = object.Find<CanvasGroup>();
    return group && group->IsEnabled() && group->Alpha() <= 0;
}

/// It or one of its parents.
bool IsFadedOutInTree(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (IsFadedOut(*each)) return true;
    }
    return false;
}

/// Every object below that is on and sized, and whose parents all are, in the order of the tree: a faded-out parent is
/// left to the caller. Walks without copying the lists of children, which nothing changes meanwhile.
void VisitOnAndSized(SceneObject& object, const auto& visit) {
    if (!IsOnAndSized(object)) return;

    visit(object);
    for (int index = 0; index < object.ChildCount(); ++index) VisitOnAndSized(object.Child(index), visit);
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
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (!each->IsActiveInTree() || !IsOnAndSized(*each)) return false;
    }
    return !IsFadedOutInTree(object);
}

std::vector<SceneObject*> FindAllShown(Engine& engine, std::string_view path) {
    // An object is shown when it and all its parents show themselves; those found are the same and in the same order as
    // if each object of the walk were asked all of that, but the components are looked through only for a fitting name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    std::vector<SceneObject*> found;
    engine.Scenes().ForEachRoot([&](SceneObject& root) {
        VisitOnAndSized(root, [&](SceneObject& object) {
            if (object.Name() == name && object.IsActiveInTree() && PathEndsWith(&object, path) &&
                !IsFadedOutInTree(object))
                found.push_back(&object);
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
