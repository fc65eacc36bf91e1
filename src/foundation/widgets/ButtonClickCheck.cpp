/*
 * Times a long press across frames: LongPress starts or cancels it, and Update fires it and
 * reports the camera during a selection.
 */
#include "foundation/widgets/ButtonClickCheck.h"

#include "foundation/core/Debug.h"
#include "platform/core/Time.h"

void ButtonClickCheck::LongPress(bool bStart) {
    if (bStart) {
        IsLongPressStart = true;
        LastTime = static_cast<float>(platform::Time::time());
        Debug::Log("==>長按開始");
        return;
    }
    IsLongPressStart = false;
    // LastTime is already 0 after a fired press, so its release logs no cancel.
    if (LastTime != 0) {
        LastTime = 0;
        Debug::Log("==>長按取消");
    }
}

void ButtonClickCheck::CheckTarget(bool bStart) {
    IsSelectStart = bStart;
}

void ButtonClickCheck::Update() {
    // With Ping 0.5 and a press at 10.0, the first frame later than 10.5 fires.
    if (IsLongPressStart && Ping > 0 && LastTime > 0 && static_cast<float>(platform::Time::time()) - LastTime > Ping) {
        Debug::Log("==>長按觸發");
        _OnLongPress.Invoke();
        IsLongPressStart = false;
        LastTime = 0;
    }
    if (IsSelectStart) _OnCameraEvent.Invoke(_mainCamera.get());
}
