/*
 * Moves the component's own transform onto the screen centre or a given transform, and does
 * nothing until Awake has stored it.
 */
#include "fish/table/FishSceneMarkers.h"

#include "platform/core/Transform.h"

void UITransScript::Awake() {
    _trans = transform();
}

// The screen centre wins over newTrans; with neither, the object ends at its parent's origin.
void UITransScript::SetTransform(platform::Transform* newTrans) {
    if (!_trans) return;
    _trans->setLocalPosition({0, 0, 0});
    if (_screenCenterTrans)
        _trans->setPosition(_screenCenterTrans->position());
    else if (newTrans)
        _trans->setPosition(newTrans->position());
}

void UITransScript::SetToScreenCenterTransform() {
    if (!_trans || !_screenCenterTrans) return;
    _trans->setLocalRotation(platform::Quaternion::identity());
    _trans->setLocalPosition({0, 0, 0});
    // World values come last, so the parent's offset and turn do not count.
    _trans->setRotation(_screenCenterTrans->rotation());
    _trans->setPosition(_screenCenterTrans->position());
}

void UITransScript::SetToScreenCenterTransformRotationOnly() {
    if (!_trans || !_screenCenterTrans) return;
    _trans->setRotation(_screenCenterTrans->rotation());
}
