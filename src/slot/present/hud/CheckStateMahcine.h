// CheckStateMahcine: guards a button while a state of the game runs (a slot spin, a fish table's coins
// in flight). When it starts it takes over the button's click listeners; a click then waits one frame
// and runs them only when the state it checks is not in force, else shows a hint alert.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/UIEvent.h"

namespace platform {
class Button;
}

enum class FunctionType { IsSlotSpinningState = 0, InSlotGame = 1, InFishGame = 2, InFishFlyingCoin = 3 };

class CheckStateMahcine : public platform::Component {
  public:
    FunctionType FunctionType = FunctionType::IsSlotSpinningState;
    platform::Ref<platform::Button> _checkButton;  // the own button when unset
    std::string _MultiLanguageHintAlert;           // text key of the hint

    void Click();
    // Whether the checked state is in force now.
    bool Blocked() const;

  protected:
    void Start() override;

  private:
    platform::Routine Check();
    platform::UIEvent<> guarded_;
};

// PointController: a row of progress points; the first n are shown or hidden.
class PointController : public platform::Component {
  public:
    std::vector<platform::Ref<platform::SceneObject>> _pointList;

    void Lock(int32_t n) { SetFirst(n, false); }
    void UnLock(int32_t n) { SetFirst(n, true); }
    void Open(int32_t n) {
        SetAll(false);
        SetFirst(n, true);
    }
    void Close(int32_t n) {
        SetAll(true);
        SetFirst(n, false);
    }
    void zero() { Open(0); }

  private:
    void SetFirst(int32_t n, bool shown);
    void SetAll(bool shown);
};
