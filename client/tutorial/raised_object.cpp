/*
 * Moves a scene object under a panel and later puts it back where it was.
 */
#include "client/tutorial/raised_object.h"

namespace Game::Tutorial {

void RaisedObject::Raise(SceneObject& object, SceneObject& panel) {
    if (_object.Find() == &object) return;
    Restore();

    _object = object;
    // Parent and index are read before SetParent, which replaces them.
    _parent = object.Parent();
    _siblingIndex = object.SiblingIndex();
    _isRaised = true;
    object.SetParent(panel);
}

void RaisedObject::Restore() {
    if (_object && _parent) {
        _object->SetParent(*_parent);
        _object->SetSiblingIndex(_siblingIndex);
    } else if (_object) {
        _object->Destroy();
    }
    *this = {};
}

bool RaisedObject::IsOrphaned() const {
    // The flag tells a destroyed object from none raised, since both leave the handle empty.
    return _isRaised && (!_object || !_parent || !_parent->IsActiveInTree() || _parent->IsBeingDestroyed());
}

} // namespace Game::Tutorial
