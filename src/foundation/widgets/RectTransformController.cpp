#include "foundation/widgets/RectTransformController.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using platform::Vector3;

// ---- RectTransformController ----

void RectTransformController::Awake() {
    TakeOwnRect();
}

void RectTransformController::TakeOwnRect() {
    if (!_rectTransform) _rectTransform = platform::RectTransform::Of(sceneObject());
}

void RectTransformController::NeedSetNewRectTransformValue(bool need) {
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
    _rectTransform->setAnchoredPosition3D({positionX, positionY, positionZ});
    _rectTransform->setSizeDelta({sizeX, sizeY});
}

void RectTransformController::SetRecTransformVectorX(float x) {
    if (!_rectTransform) return;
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

// ---- LayoutGroupResize ----

void LayoutGroupResize::Start() {
    if (ResizeOnStart) Resize();
}

void LayoutGroupResize::Resize() {
    if (!ChildRoot) return;
    int32_t n = ChildRoot->transform()->childCount();
    _ChildObjectCount = n;
    int32_t columns = std::max<int32_t>(GridColumnCount, 1);
    int32_t lines = n / columns + (n % columns != 0 ? 1 : 0);
    int32_t length = platform::Mathf::RoundToInt(SpacingSize * 0.5f + CellSize * static_cast<float>(lines) +
                                                 SpacingSize * static_cast<float>(lines - 1));
    platform::RectTransform* rect = platform::RectTransform::Of(ChildRoot.get());
    if (!rect) return;
    platform::Vector2 size = rect->sizeDelta();
    if (Axis == StartAxis::Horizontal) {
        size.x = static_cast<float>(length + BottomLine);
    } else {
        size.y = static_cast<float>(length + BottomLine);
    }
    rect->setSizeDelta(size);
}

// ---- Rotate ----

void Rotate::Awake() {
    tr = transform();
}

void Rotate::Update() {
    if (tr) tr->Rotate(Vector3{speedX, speedY, speedZ} * platform::Time::deltaTime());
}
