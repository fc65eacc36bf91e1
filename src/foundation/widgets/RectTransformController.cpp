/*
 * Puts a UI rectangle into one of two stored poses, or changes single parts of its transform. The
 * setters work on `_rectTransform` and do nothing while it is empty; Awake fills it with the
 * object's own rectangle unless the scene assigned one.
 */
#include "foundation/widgets/RectTransformController.h"

#include "platform/core/SceneObject.h"

using platform::Vector3;

void RectTransformController::Awake() {
    TakeOwnRect();
}

void RectTransformController::TakeOwnRect() {
    if (!_rectTransform) _rectTransform = platform::RectTransform::Of(sceneObject());
}

void RectTransformController::NeedSetNewRectTransformValue(bool need) {
    // Lets a pose be set even before Awake has run.
    TakeOwnRect();
    if (need) {
        SetRectTransform(_newPosition.x, _newPosition.y, _newPosition.z, _newSize.x, _newSize.y);
    } else {
        SetRectTransform(_originPosition.x, _originPosition.y, _originPosition.z, _originSize.x, _originSize.y);
    }
}

void RectTransformController::SetRectTransform(float positionX, float positionY, float positionZ, float sizeX,
                                               float sizeY) {
    if (!_rectTransform) return;
    // This position is relative to the anchors, while the single-axis setters below work in world
    // space.
    _rectTransform->setAnchoredPosition3D({positionX, positionY, positionZ});
    _rectTransform->setSizeDelta({sizeX, sizeY});
}

void RectTransformController::SetRecTransformVectorX(float x) {
    if (!_rectTransform) return;
    // The current position is read first so that the other two axes keep their values.
    Vector3 p = _rectTransform->position();
    _rectTransform->setPosition({x, p.y, p.z});
}

void RectTransformController::SetRecTransformVectorY(float y) {
    if (!_rectTransform) return;
    Vector3 p = _rectTransform->position();
    _rectTransform->setPosition({p.x, y, p.z});
}

void RectTransformController::SetRecTransformVectorZ(float z) {
    if (!_rectTransform) return;
    Vector3 p = _rectTransform->position();
    _rectTransform->setPosition({p.x, p.y, z});
}

void RectTransformController::ResetRotation() {
    if (_rectTransform) _rectTransform->setLocalRotation(platform::Quaternion{});
}
