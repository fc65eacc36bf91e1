/*
 * Puts a state check between a button and its listeners, and switches rows of progress points.
 * Start moves the listeners into guarded_, a click starts Check, and Check either runs them or
 * raises the hint.
 */
#include "slot/present/hud/CheckStateMahcine.h"

#include <algorithm>

#include "content/MultilanguageManager.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/SceneCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

void CheckStateMahcine::Start() {
    if (!_checkButton) _checkButton = GetComponent<platform::Button>();
    if (!_checkButton) return;
    // The listeners must be kept before the next line replaces the event, or they would be lost.
    guarded_ = _checkButton->onClick();
    _checkButton->onClick() = platform::UIEvent<>{};
    // The reference is tested at click time, so a click after this component is gone does nothing.
    _checkButton->onClick().AddListener([self = platform::Ref<CheckStateMahcine>(this)] {
        if (self) self->Click();
    });
}

void CheckStateMahcine::Click() {
    StartCoroutine(Check());
}

bool CheckStateMahcine::Blocked() const {
    switch (FunctionType) {
        case FunctionType::IsSlotSpinningState:
            // a finished spin's result keeps its in-spin flag, so the running spin itself is asked
            return SceneCheck::IsSlotSpinRunning(true);
        case FunctionType::InSlotGame:
            return SceneCheck::CheckInSlotGame();
        case FunctionType::InFishGame:
            return SceneCheck::CheckInFishGame();
        case FunctionType::InFishFlyingCoin:
            return SceneCheck::CheckIsFishFlyingCoin();
    }
    return false;
}

platform::Routine CheckStateMahcine::Check() {
    // The state is read a frame after the click, so a change made during the click's own frame
    // counts.
    co_await platform::NextFrame{};
    if (Blocked()) {
        if (WindowManager::IsExist())
            WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData(_MultiLanguageHintAlert));
    } else {
        guarded_.Invoke();
    }
    co_await platform::NextFrame{};
}

void PointController::SetFirst(int32_t n, bool shown) {
    // A negative n becomes 0 before the cast; cast directly, -1 would turn into a huge count and
    // take the whole row.
    const size_t count = std::min(_pointList.size(), static_cast<size_t>(std::max(n, 0)));
    for (size_t k = 0; k < count; ++k)
        if (_pointList[k]) _pointList[k]->SetActive(shown);
}

void PointController::SetAll(bool shown) {
    for (auto& p : _pointList)
        if (p) p->SetActive(shown);
}
