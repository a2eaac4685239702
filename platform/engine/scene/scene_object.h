#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/lifetime/handle.h"
#include "platform/engine/math/affine.h"
#include "platform/engine/scene/component.h"

namespace Platform::Engine {

class Drawable;
class Scene;

/// Whether a search looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object gets a new parent: position, rotation and scale in the world, or the local ones.
enum class Keep { World, Local };

/// Where the part that `cast` finds lies in a component, as an offset from the component; `NoComponentPart` when
/// there is none. A cast that fails walks all the bases of the component's class, so the place is remembered for each
/// class and each `wanted`: in an object of one class the part always lies at the same place.
inline constexpr std::ptrdiff_t NoComponentPart = PTRDIFF_MIN;
std::ptrdiff_t ComponentPart(const std::type_info& wanted, const Component& component,
                             const void* (*cast)(const Component& component));

/// `dynamic_cast<T*>` of a component, which the searches below make for every component of whole trees.
template <class T>
T* CastComponent(Component* component) {
    if (!component) return nullptr;
    const std::ptrdiff_t place = ComponentPart(
        typeid(T), *component, [](const Component& each) -> const void* { return dynamic_cast<const T*>(&each); });
    if (place == NoComponentPart) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + place);
}

/// A node of the scene tree: a name, a placement, components and children.
/// A reference or pointer to one is good until the end of the frame; across frames, keep a `Handle`.
class SceneObject final : public Owner {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// The names from the scene down to this object: "Home/Canvas/PlayButton".
    std::string Path() const;

    /// Its own switch.
    bool IsActive() const { return _isActive; }
    /// Its own switch and those of all its parents.
    bool IsActiveInTree() const { return _isActiveInTree; }
    void SetActive(bool active);

    /// Destroys it with its children at the end of the frame. Harmless when repeated.
    void Destroy();
    /// It, or a parent, goes at the end of the frame.
    bool IsBeingDestroyed() const;

    Vector2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector2 position) { _localPosition = position; }
    /// In degrees, counter-clockwise; never wrapped.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vector2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector2 scale) { _localScale = scale; }
    void SetLocalScale(float scale) { _localScale = Vector2::All(scale); }

    Vector2 WorldPosition() const;
    /// Has no effect under a parent of scale 0.
    void SetWorldPosition(Vector2 position);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    Vector2 WorldScale() const;

    Affine LocalToParent() const { return Affine::From(_localPosition, _localRotation, _localScale); }
    Affine LocalToWorld() const;

    Scene& GetScene() const;
    /// Null at the top of a scene.
    SceneObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Makes it the last child, also in another scene; null means the top of its scene. Throws for a loop.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    void SetParent(SceneObject& parent, Keep keep = Keep::World) { SetParent(&parent, keep); }
    /// Moves it to the top of a scene.
    void MoveToScene(Scene& scene);
    /// Moves it to the scene that is never unloaded.
    void KeepAcrossScenes();
    /// It is `ancestor`, or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;

    int SiblingIndex() const;
    /// Clamped. Later siblings are drawn over earlier ones.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    SceneObject& CreateChild(std::string name);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// A copy, so the tree may change during the loop. `ChildCount` and `Child` walk without allocating.
    std::vector<SceneObject*> Children() const { return _children; }
    /// By names from here: "Panel/Title". Throws when there is none.
    SceneObject& Child(std::string_view path) const;
    SceneObject* FindChild(std::string_view path) const;

    /// Adds a component, which is created and enabled at once if the object is active.
    template <std::derived_from<Component> T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    Component& Add(std::unique_ptr<Component> component);

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(index); }
    /// Its components that are a `Drawable`, in their order, so that drawing asks none of the others.
    std::span<Drawable* const> Drawables() const { return _drawables; }
    /// The same for `UiComponent` and `Canvas`, which a canvas asks of every object that it shows.
    int UiComponentCount() const { return _uiComponentCount; }
    int CanvasCount() const { return _canvasCount; }

    /// Its first component of a class or interface; null when there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* found = CastComponent<T>(component.get())) return found;
        }
        return nullptr;
    }

    /// As `Find`, but throws.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissingComponent(typeid(T));
    }

    /// On this object, then upwards.
    template <class T>
    T* FindInParents() const {
        if (T* found = Find<T>()) return found;
        return _parent ? _parent->FindInParents<T>() : nullptr;
    }

    /// On this object, then depth first below it.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const {
        T* found = nullptr;
        AnyInTree(search, [&found](const SceneObject& object) { return (found = object.Find<T>()) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        AppendAll(found);
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        AnyInTree(search, [&found](const SceneObject& object) {
            object.AppendAll(found);
            return false;
        });
        return found;
    }

    /// Tests this object, then depth first those below it, until one passes. The test must not change the tree.
    template <class Test>
    bool AnyInTree(Search search, const Test& test) const {
        if (test(*this)) return true;
        for (const SceneObject* child : _children) {
            if ((child->_isActive || search == Search::IncludeInactive) && child->AnyInTree(search, test)) return true;
        }
        return false;
    }

private:
    friend class AssetContext;
    friend class DrawOrder;
    friend class LifeCycle;
    friend class Scene;

    SceneObject(Engine& engine, std::string name) : Owner(engine), _name(std::move(name)) {}

    template <class T>
    void AppendAll(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (auto* match = CastComponent<T>(component.get())) found.push_back(match);
        }
    }

    void MoveUnder(SceneObject& parent, Keep keep);
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    Vector2 _localPosition;
    Vector2 _localScale = Vector2::One();
    float _localRotation = 0;
    bool _isActive = true;
    bool _isActiveInTree = false;
    bool _isDoomed = false;
    bool _isDying = false;
    int _uiComponentCount = 0;
    int _canvasCount = 0;
    /// The top objects of a scene hang under a hidden trunk, which has no parent and knows the scene.
    SceneObject* _parent = nullptr;
    Scene* _sceneOfTrunk = nullptr;
    /// A trunk's place among the scenes, which are drawn in the order they were made.
    std::uint64_t _trunkSerial = 0;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Drawable*> _drawables;
    std::size_t _storageIndex = 0;
    std::string _name;
    std::string _tag;
};

} // namespace Platform::Engine
