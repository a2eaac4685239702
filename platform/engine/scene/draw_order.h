#pragma once

#include <span>
#include <vector>

namespace Platform::Engine {

class Drawable;
class SceneObject;

/// Every drawable of the shown objects, in the order in which a walk down the tree from the scenes' tops meets them:
/// the kept scene, then the others in the order they were made, each object before its children, and an object's own
/// drawables in the order of its components. A frame draws straight from it, and visits no object that draws nothing.
///
/// An object is shown when it and all above it are active in the tree. Whatever changes that, or where an object lies,
/// or which drawables it has, tells the list at once, while the tree still agrees with the list everywhere else.
class DrawOrder {
public:
    struct Entry {
        SceneObject* Object;
        Drawable* Member;
    };

    std::span<const Entry> Entries() const { return _entries; }

    /// Takes out the drawables below and on `tree`, as it lies now. Before a change that may hide or move it.
    void Withdraw(const SceneObject& tree);
    /// Puts in those of the shown objects of `tree`. After a change that may show or move it.
    void Enter(SceneObject& tree);
    /// A drawable joins or leaves a shown object, after or among the others that it has.
    void Add(SceneObject& object, Drawable& drawable);
    void Remove(const SceneObject& object, const Drawable& drawable);

    static bool IsShown(const SceneObject& object);

private:
    /// Whether the walk meets `first` before `second`. An object comes before those below it, and the top objects of
    /// two scenes come in the order the scenes were made.
    static bool Precedes(const SceneObject& first, const SceneObject& second);
    /// The first entry that the walk meets at `object` or after it.
    std::vector<Entry>::iterator FirstFrom(const SceneObject& object);
    void Collect(SceneObject& tree);

    std::vector<Entry> _entries;
    /// Kept, so that entering allocates nothing once it has seen as many.
    std::vector<Entry> _entering;
};

} // namespace Platform::Engine
