/*
 * Turns a pick on the row of choice buttons into a stored wild and, by backend, into free spins.
 * Awake fills the parallel lists and hooks the clicks; a click or AutoSelect ends in
 * ClickButtonListener, which lets one pick through until Idle reopens the row. On the server and
 * local-engine paths the wild goes to WildChangeTexture before _OnFinish is raised, so listeners
 * of that event already find the new number.
 */
#include "titles/choice_rows/dedidazu/DEDIDAZUButtonController.h"

#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "slot/core/SlotsMachine.h"
#include "titles/choice_rows/dedidazu/ChoiceSteps.h"
#include "titles/choice_rows/dedidazu/WildChangeTexture.h"

namespace SlotModule {

namespace {

void DEDIDAZUButtonShow(const platform::Ref<platform::SceneObject>& o,
                        const std::shared_ptr<platform::Sprite>& sprite) {
    if (!o) return;
    if (auto* image = o->GetComponent<platform::Image>()) image->setSprite(sprite);
}

template <class List>
std::shared_ptr<platform::Sprite> DEDIDAZUButtonAt(const List& list, size_t i) {
    // A list shorter than the row yields null, and DEDIDAZUButtonShow then clears the picture
    // instead of keeping the old one.
    return i < list.size() ? list[i] : nullptr;
}

}  // namespace

void DEDIDAZUButtonController::Awake() {
    ChoiceButtonWalk(*this, transform(), _Button, {&_Background, &_Image, &_Number}, _ButtonClick);
}

void DEDIDAZUButtonController::ClickButton(platform::Button* b, int32_t Number) {
    ChoiceClickTo(*this, b, Number);
}

void DEDIDAZUButtonController::ClickButtonListener(int32_t Number) {
    // the buttons not chosen show their dark pictures
    if (!ChoiceTakeButton("DEDIDAZUButtonController", Number, chosen_, _Button, _ButtonClick, {&_Background, &_Image},
                          [this](size_t i) {
                              DEDIDAZUButtonShow(_Background[i], _BlackBackGround);
                              DEDIDAZUButtonShow(_Image[i], DEDIDAZUButtonAt(_BlackImage, i));
                              DEDIDAZUButtonShow(_Number[i], DEDIDAZUButtonAt(_BlackNumber, i));
                          }))
        return;
    switch (ChoiceBackend()) {
        case BackendType::Server: {
            // Number counts from 0 while wild 0 is the main game's, hence the + 1 below: button 2
            // takes ButtonIndexTimes[2] spins and wild 3.
            WriteServerChoice(ChoiceMainResponse().get(), Number, ButtonIndexTimes);
            if (WildChangeTexture::IsExist()) {
                WildChangeTexture::Instance()->WildIndex(Number + 1);
            } else {
                Debug::LogError("DEDIDAZUButtonController: no WildChangeTexture to keep the chosen wild");
            }
            _CallAPI.Invoke(Number + 1);
            _OnFinish.Invoke();
            break;
        }
        case BackendType::Dll:
            CallDll(Number);
            break;
        // Nothing is stored and no event is raised here, so _OnFinish listeners get no call on
        // this backend.
        case BackendType::Clinet:
            break;
    }
}

void DEDIDAZUButtonController::CallDll(int32_t Number) {
    auto main = ChoiceMainResponse();
    auto answer = CallChoiceEngine(EngineChoiceInput(main.get(), Number));
    // An answer without usable spins leaves the feature result as it was; the wild is still stored
    // and the choice still finishes.
    ApplyEngineChoiceAnswer(answer, main.get());
    if (WildChangeTexture::IsExist()) {
        WildChangeTexture::Instance()->WildIndex(Number + 1);
        WildChangeTexture::Instance()->Wild = Number + 1;
    } else {
        Debug::LogError("DEDIDAZUButtonController: no WildChangeTexture to keep the chosen wild");
    }
    _OnFinish.Invoke();
}

void DEDIDAZUButtonController::AutoSelect() {
    // The upper bound is left out of the draw, so the result is a button index 0 .. 4.
    ClickButtonListener(platform::Random::Range(0, 5));
}

void DEDIDAZUButtonController::Idle() {
    ChoiceButtonsIdle(chosen_, _Button, _ButtonClick, {&_Background, &_Image}, [this](size_t i) {
        DEDIDAZUButtonShow(_Background[i], _NormalBackGround);
        DEDIDAZUButtonShow(_Image[i], DEDIDAZUButtonAt(_NormalImage, i));
        DEDIDAZUButtonShow(_Number[i], DEDIDAZUButtonAt(_NormalkNumber, i));
    });
}

}  // namespace SlotModule
