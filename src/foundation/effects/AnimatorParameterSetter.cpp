/*
 * Values go either to the single machine in _animator or, through ForEachGroupMachine, to those in
 * _animators. The text versions first convert their input and then call the numeric version, so
 * both follow the same path. Triggers take their name from the argument and leave _parameterName
 * unused.
 */
#include "foundation/effects/AnimatorParameterSetter.h"

#include "foundation/effects/AnimatorTextValues.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

namespace {

constexpr const char* kParameterSetterName = "AnimatorParameterSetter";

// A machine listed twice in the group gets the call twice.
template <class F>
void ForEachGroupMachine(const std::vector<platform::Ref<platform::Animator>>& group, F&& f) {
    // A copy: a machine's callbacks may change the group.
    std::vector<platform::Ref<platform::Animator>> machines = group;
    for (const platform::Ref<platform::Animator>& m : machines) {
        if (m) f(*m);
    }
}

}  // namespace

void AnimatorParameterSetter::Start() {
    // A machine assigned beforehand is kept.
    if (!_animator) _animator = GetComponent<platform::Animator>();
}

void AnimatorParameterSetter::SetParameterName(const std::string& parameterName) {
    // Affects later calls only; the parameter under the old name keeps its value.
    _parameterName = parameterName;
}

// ---- one machine ----

void AnimatorParameterSetter::SetInt(int32_t value) {
    if (_animator) _animator->SetInteger(_parameterName, value);
}

void AnimatorParameterSetter::SetStringToInt(const std::string& text) {
    int32_t value = 0;
    // The initial 0 is not sent when the text fails to read.
    if (ReadAnimatorWholeNumber(text, kParameterSetterName, value)) SetInt(value);
}

void AnimatorParameterSetter::SetFloat(float value) {
    if (_animator) _animator->SetFloat(_parameterName, value);
}

void AnimatorParameterSetter::SetStringToFloat(const std::string& text) {
    float value = 0;
    if (ReadAnimatorDecimal(text, kParameterSetterName, value)) SetFloat(value);
}

void AnimatorParameterSetter::SetBool(bool flag) {
    if (_animator) _animator->SetBool(_parameterName, flag);
}

// ---- the group ----

void AnimatorParameterSetter::SetIntGroup(int32_t value) {
    // The name is read anew for each machine, so a callback that changes _parameterName affects
    // the machines still to come.
    ForEachGroupMachine(_animators, [&](platform::Animator& m) { m.SetInteger(_parameterName, value); });
}

void AnimatorParameterSetter::SetStringToIntGroup(const std::string& text) {
    int32_t value = 0;
    // The text is read once, before the loop, so the whole group gets the same number or none.
    if (ReadAnimatorWholeNumber(text, kParameterSetterName, value)) SetIntGroup(value);
}

void AnimatorParameterSetter::SetFloatGroup(float value) {
    ForEachGroupMachine(_animators, [&](platform::Animator& m) { m.SetFloat(_parameterName, value); });
}

void AnimatorParameterSetter::SetStringToFloatGroup(const std::string& text) {
    float value = 0;
    if (ReadAnimatorDecimal(text, kParameterSetterName, value)) SetFloatGroup(value);
}

void AnimatorParameterSetter::SetBoolGroup(bool flag) {
    ForEachGroupMachine(_animators, [&](platform::Animator& m) { m.SetBool(_parameterName, flag); });
}

void AnimatorParameterSetter::SetTriggerGroup(const std::string& triggerName) {
    ForEachGroupMachine(_animators, [&](platform::Animator& m) { m.SetTrigger(triggerName); });
}

void AnimatorParameterSetter::SetChildrenTrigger(const std::string& triggerName) {
    // The search runs at each call, so machines added since the last one are included.
    for (platform::Animator* m : GetComponentsInChildren<platform::Animator>()) m->SetTrigger(triggerName);
}
