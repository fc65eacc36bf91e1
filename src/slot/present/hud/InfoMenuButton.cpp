/*
 * Opens help addresses from a table and slides the information menu. SwitchActive just raises the
 * open or close event; the movement starts with PlayShift, and its end flips the state that the
 * next switch looks at.
 */
#include "slot/present/hud/InfoMenuButton.h"

#include "foundation/state/SystemProxy.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {

// Gives null for a missing table as well as a missing key, so callers need a single check.
const ::Address* InfoMenuButtonRow(const std::shared_ptr<const WebAddressPathParameter>& table, const char* key) {
    return table ? table->Find(key) : nullptr;
}

}  // namespace

void InfoMenuButton::OpenFaceBookMessager() {
    const ::Address* row = InfoMenuButtonRow(WebAddressPathParameter, "FacebookMessager");
    if (row && !row->ProductionAndroid.empty()) platform::Application::OpenURL(row->ProductionAndroid);
}

void InfoMenuButton::OpenFAQ() {
    const ::Address* row = InfoMenuButtonRow(WebAddressPathParameter, "FAQ");
    if (!row) return;
    const std::string language = SystemProxy::IsExist() ? SystemProxy::Instance()->LanguageCode() : "";
    OpenFAQEvent.Invoke(row->ProductionAndroid + "&lang=" + language);
}

void InfoMenuButton::SwitchActive() {
    if (_OnMoving) return;
    if (_OnSelect)
        _CloseInfoMenu.Invoke();
    else
        _OpenInfoMenu.Invoke();
}

void InfoMenuButton::PlayShift(float shift) {
    if (!InfoMenuObject) return;
    StartCoroutine(Shift(shift));
}

platform::Routine InfoMenuButton::Shift(float shift) {
    _OnMoving = true;
    platform::Transform* menu = InfoMenuObject ? InfoMenuObject->transform() : nullptr;
    const platform::Vector3 start = menu ? menu->localPosition() : platform::Vector3{};
    float elapsed = 0;
    while (elapsed < ShiftDuration && menu) {
        // Each position is worked out from the start, so frame times do not add up errors. With a
        // shift of 100 over 0.2 seconds, 0.05 seconds gives 25.
        menu->setLocalPosition({start.x, start.y + elapsed / ShiftDuration * shift, start.z});
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
        // The menu may have gone during the wait, so it is fetched again each frame.
        menu = InfoMenuObject ? InfoMenuObject->transform() : nullptr;
    }
    // Sets the exact end position, which the loop stops short of. A duration of 0 skips the loop,
    // and with it the division, and lands here at once.
    if (menu) menu->setLocalPosition({start.x, start.y + shift, start.z});
    _OnMoving = false;
    _OnSelect = !_OnSelect;
}
