/*
 * Turns entering and leaving an animation state into messages sent by name through the animator.
 * EffectState asks its virtual BeginMessage and EndMessage for the names, so the numbered variants
 * reuse both handlers and supply only other texts. The keyed behaviour sends the plain names with
 * its key as argument. RegisterEffectStateBehaviours ties each type to the name under which
 * controller data asks for it.
 */
#include "foundation/effects/EffectState.h"

#include <memory>

#include "foundation/effects/AnimatorInfoState.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

namespace {

// A message to the components of the animated object; objects without a receiver are fine.
void SendEffectStateMessage(platform::Animator* animator, const char* message, const platform::MessageArg& arg = {}) {
    // Callers without a key leave `arg` at its empty default.
    if (animator) animator->SendMessage(message, arg, false);
}

}  // namespace

void EffectState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    // The name comes from the virtual call: an EffectState2 sends "BeginSecond" from this same
    // line.
    SendEffectStateMessage(animator, BeginMessage());
}

void EffectState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    SendEffectStateMessage(animator, EndMessage());
}

void EffectStateEnter::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    // Sends no end on exit, so one effect can span several states, with EffectStateExit on the
    // last of them.
    SendEffectStateMessage(animator, "Begin");
}

void EffectStateExit::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    SendEffectStateMessage(animator, "End");
}

void StateMachineEffectState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    // The key travels with the message, so several sub-effects can share the name "Begin" and the
    // receiver tells them apart.
    SendEffectStateMessage(animator, "Begin", key);
}

void StateMachineEffectState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    SendEffectStateMessage(animator, "End", key);
}

void RegisterEffectStateBehaviours() {
    using Registry = platform::StateMachineBehaviourRegistry;
    // These strings are what controller assets refer to, so renaming one breaks the assets that
    // use it even if the class keeps its name.
    Registry::Register<EffectState>("EffectState");
    Registry::Register<EffectState2>("EffectState2");
    Registry::Register<EffectState3>("EffectState3");
    Registry::Register<EffectState4>("EffectState4");
    Registry::Register<EffectState5>("EffectState5");
    Registry::Register<EffectState6>("EffectState6");
    Registry::Register<EffectState7>("EffectState7");
    Registry::Register<EffectState8>("EffectState8");
    Registry::Register<EffectState9>("EffectState9");
    Registry::Register<EffectState10>("EffectState10");
    Registry::Register<EffectState11>("EffectState11");
    Registry::Register<EffectState12>("EffectState12");
    Registry::Register<EffectState13>("EffectState13");
    Registry::Register<EffectState14>("EffectState14");
    Registry::Register<EffectState15>("EffectState15");
    Registry::Register<EffectState16>("EffectState16");
    Registry::Register<EffectStateEnter>("EffectStateEnter");
    Registry::Register<EffectStateExit>("EffectStateExit");
    // Needs its own factory because the key has to be read from the asset's fields when the
    // behaviour is created.
    Registry::Register("StateMachineEffectState", [](const platform::Json& fields) {
        auto behaviour = std::make_unique<StateMachineEffectState>();
        // A key that is missing or not a text leaves the default "".
        if (fields.is_object()) {
            auto it = fields.find("key");
            // The type is tested before the value is read as a text, so a field such as "key": 5
            // is ignored instead of raising an error.
            if (it != fields.end() && it->is_string()) behaviour->key = it->get<std::string>();
        }
        return behaviour;
    });
    Registry::Register<AnimatorInfoState>("AnimatorInfoState");
}
