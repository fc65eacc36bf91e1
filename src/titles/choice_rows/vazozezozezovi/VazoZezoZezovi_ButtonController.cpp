#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_ButtonController.h"

#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotsMachine.h"
#include "titles/choice_rows/dedidazu/ChoiceSteps.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_WildChangeTexture.h"

namespace SlotModule {

namespace {

void VazoButtonStoreKind(int32_t kind) {
    if (VazoZezoZezovi_WildChangeTexture::IsExist()) {
        VazoZezoZezovi_WildChangeTexture::Instance()->WildIndex(kind);
    } else {
        Debug::LogError("VazoZezoZezovi_ButtonController: no VazoZezoZezovi_WildChangeTexture to keep the chosen kind");
    }
}

}  // namespace

void VazoZezoZezovi_ButtonController::Awake() { ChoiceButtonWalk(*this, transform(), _Button, {&_Background, &_Image}, _ButtonClick); }

void VazoZezoZezovi_ButtonController::ClickButton(platform::Button* b, int32_t Number) { ChoiceClickTo(*this, b, Number); }

void VazoZezoZezovi_ButtonController::ClickButtonListener(int32_t Number) {
    if (Number < 0 || static_cast<size_t>(Number) >= _Button.size()) {
        Debug::LogError("VazoZezoZezovi_ButtonController: no button " + std::to_string(Number));
        return;
    }
    if (chosen_) return;
    chosen_ = true;
    const size_t n = static_cast<size_t>(Number);
    for (size_t i = 0; i < _Button.size(); ++i) {
        if (_ButtonClick[i]) _ButtonClick[i]->setInteractable(false);
        if (i == n) {
            ChoiceButtonTrigger(_Button[i], "Select");
            ChoiceButtonTrigger(_Background[n], "Select");
            ChoiceButtonTrigger(_Image[n], "Select");
        } else {
            ChoiceButtonTrigger(_Button[i], "Small");
            ChoiceButtonAnimatorOn(_Background[i], false);
            ChoiceButtonAnimatorOn(_Image[i], false);
        }
    }
    switch (ChoiceBackend()) {
        case BackendType::Server:
            WriteServerChoice(ChoiceMainResponse().get(), Number, ButtonIndexTimes);
            VazoButtonStoreKind(Number + 1);
            _CallAPI.Invoke(Number + 1);
            _OnFinish.Invoke();
            break;
        case BackendType::Dll:
            CallDll(Number);
            break;
        case BackendType::Clinet:
            break;
    }
}

void VazoZezoZezovi_ButtonController::CallDll(int32_t Number) {
    auto main = ChoiceMainResponse();
    ApplyEngineChoiceAnswer(CallChoiceEngine(EngineChoiceInput(main.get(), Number)), main.get());
    VazoButtonStoreKind(Number + 1);
    _OnFinish.Invoke();
}

void VazoZezoZezovi_ButtonController::Idle() {
    chosen_ = false;
    for (size_t i = 0; i < _Button.size(); ++i) {
        ChoiceButtonTrigger(_Button[i], "Idle");
        ChoiceButtonAnimatorOn(_Background[i], true);
        ChoiceButtonAnimatorOn(_Image[i], true);
        if (_ButtonClick[i]) _ButtonClick[i]->setInteractable(true);
    }
}

void VazoZezoZezovi_ButtonController::AutoSelect() {
    ClickButtonListener(platform::Random::Range(0, 5));
}

}  // namespace SlotModule
