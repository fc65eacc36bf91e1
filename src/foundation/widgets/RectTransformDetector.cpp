/*
 * Remembers the size of the nearest canvas rectangle at Awake and raises an event when a dimension
 * message finds a different size. Messages are ignored while no rectangle was found or
 * `_isRotation` is false, as it is after Awake.
 */
#include "foundation/widgets/RectTransformDetector.h"

#include "foundation/core/Debug.h"
#include "foundation/widgets/CanvasRect.h"

RectTransformDetector::RectTransformDetector() {
    RegisterMessage("OnRectTransformDimensionsChange", [this] { OnRectTransformDimensionsChange(); });
}

void RectTransformDetector::Awake() {
    MonoSingleton::Awake();
    _isRotation = false;
    _CanvasRect = canvas_rect::NearestRect(sceneObject());
    if (_CanvasRect) {
        platform::Rect r = _CanvasRect->rect();
        _AwakeResolution = {r.width, r.height};
    }
}

void RectTransformDetector::OnDestroy() {
    MonoSingleton::OnDestroy();
    _isDimensionsChange = false;
}

void RectTransformDetector::OnRectTransformDimensionsChange() {
    if (!_CanvasRect || !_isRotation) return;
    platform::Rect r = _CanvasRect->rect();
    if (r.width != _AwakeResolution.x || r.height != _AwakeResolution.y) {
        Debug::LogFormat("[RectTransformDetector] NEW--- Width:{0} , Height:{1}", r.width, r.height);
        OnRecttransformChange.Invoke();
        // The new size becomes the reference: after 1080 by 1920 turns into 1920 by 1080, a second
        // message with that size raises no event.
        _AwakeResolution = {r.width, r.height};
    }
    _isDimensionsChange = true;
}
