/*
 * Connects the choice buttons to the shared choice steps, which work on this object's button lists
 * and its chosen_ flag. Awake fills the lists; a click and AutoSelect both end in
 * ClickButtonListener, so one guard covers both. From there the backend decides who supplies the
 * free games.
 */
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

// Takes the kind counted from 1. Without a store the error is only logged, and the caller still
// finishes the choice.
void VazoButtonStoreKind(int32_t kind) {
    if (VazoZezoZezovi_WildChangeTexture::IsExist()) {
        VazoZezoZezovi_WildChangeTexture::Instance()->WildIndex(kind);
    } else {
        Debug::LogError("VazoZezoZezovi_ButtonController: no VazoZezoZezovi_WildChangeTexture to keep the chosen kind");
    }
}

}  // namespace

void VazoZezoZezovi_ButtonController::Awake() {
    ChoiceButtonWalk(*this, transform(), _Button, {&_Background, &_Image}, _ButtonClick);
}

void VazoZezoZezovi_ButtonController::ClickButton(platform::Button* b, int32_t Number) {
    ChoiceClickTo(*this, b, Number);
}

void VazoZezoZezovi_ButtonController::ClickButtonListener(int32_t Number) {
    // Must precede the switch: a refused pick then writes no result and raises no event.
    if (!ChoiceTakeButton("VazoZezoZezovi_ButtonController", Number, chosen_, _Button, _ButtonClick,
                          {&_Background, &_Image}))
        return;
    switch (ChoiceBackend()) {
        case BackendType::Server:
            WriteServerChoice(ChoiceMainResponse().get(), Number, ButtonIndexTimes);
            // Number 2 uses ButtonIndexTimes[2] but stores kind 3. Storing comes before the
            // events, so their listeners already find the new kind.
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
    // The engine's input is built from the main result before the answer is written into that same
    // result.
    ApplyEngineChoiceAnswer(CallChoiceEngine(EngineChoiceInput(main.get(), Number)), main.get());
    VazoButtonStoreKind(Number + 1);
    _OnFinish.Invoke();
}

void VazoZezoZezovi_ButtonController::Idle() {
    ChoiceButtonsIdle(chosen_, _Button, _ButtonClick, {&_Background, &_Image});
}

void VazoZezoZezovi_ButtonController::AutoSelect() {
    ClickButtonListener(platform::Random::Range(0, 5));
}

}  // namespace SlotModule
