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

platform::Animator* VazoButtonAnimator(const platform::Ref<platform::SceneObject>& o) {
    return o ? o->GetComponent<platform::Animator>() : nullptr;
}

void VazoButtonTrigger(const platform::Ref<platform::SceneObject>& o, const char* trigger) {
    if (auto* a = VazoButtonAnimator(o)) a->SetTrigger(trigger);
}

void VazoButtonAnimatorOn(const platform::Ref<platform::SceneObject>& o, bool on) {
    if (auto* a = VazoButtonAnimator(o)) a->setEnabled(on);
}

platform::Ref<platform::SceneObject> VazoButtonChild(platform::Transform* t, int index) {
    if (!t || index >= t->childCount()) return nullptr;
    platform::Transform* c = t->GetChild(index);
    return c ? c->sceneObject() : nullptr;
}

void VazoButtonStoreKind(int32_t kind) {
    if (VazoZezoZezovi_WildChangeTexture::IsExist()) {
        VazoZezoZezovi_WildChangeTexture::Instance()->WildIndex(kind);
    } else {
        Debug::LogError("VazoZezoZezovi_ButtonController: no VazoZezoZezovi_WildChangeTexture to keep the chosen kind");
    }
}

}  // namespace

void VazoZezoZezovi_ButtonController::Awake() {
    platform::Transform* own = transform();
    const int count = own ? own->childCount() : 0;
    for (int c = 0; c < count; ++c) {
        platform::Transform* child = own->GetChild(c);
        auto* button = child ? child->sceneObject()->GetComponent<platform::Button>() : nullptr;
        if (!button) continue;
        _Button.emplace_back(child->sceneObject());
        _Background.push_back(VazoButtonChild(child, 0));
        _Image.push_back(VazoButtonChild(child, 1));
        _ButtonClick.emplace_back(button);
    }
    for (size_t i = 0; i < _ButtonClick.size(); ++i) ClickButton(_ButtonClick[i].get(), static_cast<int32_t>(i));
}

void VazoZezoZezovi_ButtonController::ClickButton(platform::Button* b, int32_t Number) {
    if (!b) return;
    platform::Ref<VazoZezoZezovi_ButtonController> self = this;
    b->onClick().AddListener([self, Number] {
        if (self) self->ClickButtonListener(Number);
    });
}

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
            VazoButtonTrigger(_Button[i], "Select");
            VazoButtonTrigger(_Background[n], "Select");
            VazoButtonTrigger(_Image[n], "Select");
        } else {
            VazoButtonTrigger(_Button[i], "Small");
            VazoButtonAnimatorOn(_Background[i], false);
            VazoButtonAnimatorOn(_Image[i], false);
        }
    }
    BackendType backend = BackendType::Server;
    if (SlotsMachine::IsExist()) {
        backend = SlotsMachine::Instance()->GetBackendType();
    } else if (auto main = ChoiceMainResponse()) {
        backend = main->_ResponseType;
    }
    switch (backend) {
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
        VazoButtonTrigger(_Button[i], "Idle");
        VazoButtonAnimatorOn(_Background[i], true);
        VazoButtonAnimatorOn(_Image[i], true);
        if (_ButtonClick[i]) _ButtonClick[i]->setInteractable(true);
    }
}

void VazoZezoZezovi_ButtonController::AutoSelect() {
    ClickButtonListener(platform::Random::Range(0, 5));
}

}  // namespace SlotModule
