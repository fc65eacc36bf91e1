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

platform::Animator* DEDIDAZUButtonAnimator(const platform::Ref<platform::SceneObject>& o) {
    return o ? o->GetComponent<platform::Animator>() : nullptr;
}

void DEDIDAZUButtonTrigger(const platform::Ref<platform::SceneObject>& o, const char* trigger) {
    if (auto* a = DEDIDAZUButtonAnimator(o)) a->SetTrigger(trigger);
}

void DEDIDAZUButtonAnimatorOn(const platform::Ref<platform::SceneObject>& o, bool on) {
    if (auto* a = DEDIDAZUButtonAnimator(o)) a->setEnabled(on);
}

void DEDIDAZUButtonShow(const platform::Ref<platform::SceneObject>& o,
                        const std::shared_ptr<platform::Sprite>& sprite) {
    if (!o) return;
    if (auto* image = o->GetComponent<platform::Image>()) image->setSprite(sprite);
}

template <class List>
std::shared_ptr<platform::Sprite> DEDIDAZUButtonAt(const List& list, size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

platform::Ref<platform::SceneObject> DEDIDAZUButtonChild(platform::Transform* t, int index) {
    if (!t || index >= t->childCount()) return nullptr;
    platform::Transform* c = t->GetChild(index);
    return c ? c->sceneObject() : nullptr;
}

}  // namespace

void DEDIDAZUButtonController::Awake() {
    platform::Transform* own = transform();
    const int count = own ? own->childCount() : 0;
    for (int c = 0; c < count; ++c) {
        platform::Transform* child = own->GetChild(c);
        auto* button = child ? child->sceneObject()->GetComponent<platform::Button>() : nullptr;
        if (!button) continue;
        _Button.emplace_back(child->sceneObject());
        _Background.push_back(DEDIDAZUButtonChild(child, 0));
        _Image.push_back(DEDIDAZUButtonChild(child, 1));
        _Number.push_back(DEDIDAZUButtonChild(child, 2));
        _ButtonClick.emplace_back(button);
    }
    for (size_t i = 0; i < _ButtonClick.size(); ++i) ClickButton(_ButtonClick[i].get(), static_cast<int32_t>(i));
}

void DEDIDAZUButtonController::ClickButton(platform::Button* b, int32_t Number) {
    if (!b) return;
    platform::Ref<DEDIDAZUButtonController> self = this;
    b->onClick().AddListener([self, Number] {
        if (self) self->ClickButtonListener(Number);
    });
}

BackendType DEDIDAZUButtonController::ChoiceBackend() const {
    if (SlotsMachine::IsExist()) return SlotsMachine::Instance()->GetBackendType();
    auto main = ChoiceMainResponse();
    return main ? main->_ResponseType : BackendType::Server;
}

void DEDIDAZUButtonController::ClickButtonListener(int32_t Number) {
    if (Number < 0 || static_cast<size_t>(Number) >= _Button.size()) {
        Debug::LogError("DEDIDAZUButtonController: no button " + std::to_string(Number));
        return;
    }
    // the buttons are disabled by the first choice; an automatic pick may still come after it
    if (chosen_) return;
    chosen_ = true;
    const size_t n = static_cast<size_t>(Number);
    for (size_t i = 0; i < _Button.size(); ++i) {
        if (_ButtonClick[i]) _ButtonClick[i]->setInteractable(false);
        if (i == n) {
            DEDIDAZUButtonTrigger(_Button[i], "Select");
            DEDIDAZUButtonTrigger(_Background[n], "Select");
            DEDIDAZUButtonTrigger(_Image[n], "Select");
        } else {
            DEDIDAZUButtonTrigger(_Button[i], "Small");
            DEDIDAZUButtonAnimatorOn(_Background[i], false);
            DEDIDAZUButtonAnimatorOn(_Image[i], false);
            DEDIDAZUButtonShow(_Background[i], _BlackBackGround);
            DEDIDAZUButtonShow(_Image[i], DEDIDAZUButtonAt(_BlackImage, i));
            DEDIDAZUButtonShow(_Number[i], DEDIDAZUButtonAt(_BlackNumber, i));
        }
    }
    switch (ChoiceBackend()) {
        case BackendType::Server: {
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
        case BackendType::Clinet:
            break;
    }
}

void DEDIDAZUButtonController::CallDll(int32_t Number) {
    auto main = ChoiceMainResponse();
    auto answer = CallChoiceEngine(EngineChoiceInput(main.get(), Number));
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
    ClickButtonListener(platform::Random::Range(0, 5));
}

void DEDIDAZUButtonController::Idle() {
    chosen_ = false;
    for (size_t i = 0; i < _Button.size(); ++i) {
        DEDIDAZUButtonTrigger(_Button[i], "Idle");
        DEDIDAZUButtonAnimatorOn(_Background[i], true);
        DEDIDAZUButtonAnimatorOn(_Image[i], true);
        DEDIDAZUButtonShow(_Background[i], _NormalBackGround);
        DEDIDAZUButtonShow(_Image[i], DEDIDAZUButtonAt(_NormalImage, i));
        DEDIDAZUButtonShow(_Number[i], DEDIDAZUButtonAt(_NormalkNumber, i));
        if (_ButtonClick[i]) _ButtonClick[i]->setInteractable(true);
    }
}

}  // namespace SlotModule
