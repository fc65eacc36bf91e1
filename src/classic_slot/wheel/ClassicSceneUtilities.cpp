/*
 * Small scene helpers, and state readouts for tester builds. A SceneAttachObject passes its
 * trigger to the one SceneAttachController, which raises _OnInit and then sets the trigger on its
 * animators. The DebugState methods turn the state bits of GameProxy's responses into names, log
 * the line and return it.
 */
#include "classic_slot/wheel/ClassicSceneUtilities.h"

#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"

void SceneAttachController::StartControl(const std::string& trigger) {
    // Listeners run before any animator gets its trigger, so what they set up is in place when the
    // animations react.
    _OnInit.Invoke();
    for (const auto& animator : _animator)
        if (animator) animator->SetTrigger(trigger);
}

void SceneAttachObject::DoScenePlay(const std::string& trigger) {
    // Without a controller in the scene the call does nothing.
    if (SceneAttachController::IsExist()) SceneAttachController::Instance()->StartControl(trigger);
}

void AnimationController::GameObjectDisable() {
    // A looping animation keeps its object active.
    if (!_loop) sceneObject()->SetActive(false);
}

#ifdef GLIX_TESTER_TOOLS
namespace {

// The names of the set's flags, in bit order, separated by commas.
std::string ClassicSceneFlagNames(int32_t bits, std::initializer_list<const char*> names) {
    std::string out;
    // The bit moves up one place per name, so with the slot names below 5 gives "Spin,
    // LinePayResults". Zero gives an empty text, and bits beyond the last name are left out.
    int32_t bit = 1;
    for (const char* name : names) {
        if (bits & bit) out += (out.empty() ? "" : ", ") + std::string(name);
        bit <<= 1;
    }
    return out;
}

// A name's place is its bit: Spin is 1, PayTable 2, Score 256 and MixedKindResult 1024. A name
// inserted in the middle would shift the ones after it.
const std::initializer_list<const char*> kClassicSceneProcessNames = {"Spin",
                                                                      "PayTable",
                                                                      "LinePayResults",
                                                                      "ScatterPayResults",
                                                                      "AllOfAKindResult",
                                                                      "Win",
                                                                      "LineFeatureGameResults",
                                                                      "ScatterFeatureGameResults",
                                                                      "Score",
                                                                      "JackpotPayResult",
                                                                      "MixedKindResult"};

std::string ClassicSceneLog(std::string line) {
    Debug::Log(line);
    return line;
}

}  // namespace

std::string DebugState::SlotsState() {
    // Without a GameProxy the result is empty and nothing is logged, whereas a state of zero logs
    // an empty line.
    if (!GameProxy::IsExist()) return {};
    return ClassicSceneLog(ClassicSceneFlagNames(static_cast<int32_t>(GameProxy::Instance()->Response().State()),
                                                 kClassicSceneProcessNames));
}
std::string DebugState::SlotsSecendState() {
    if (!GameProxy::IsExist()) return {};
    return ClassicSceneLog(ClassicSceneFlagNames(static_cast<int32_t>(GameProxy::Instance()->Response().SecondState()),
                                                 kClassicSceneProcessNames));
}
std::string DebugState::WheelState() {
    if (!GameProxy::IsExist()) return {};
    // The wheel has its own flag order, in which PayTable is 4 instead of 2 and Score is 8.
    return ClassicSceneLog(
        ClassicSceneFlagNames(static_cast<int32_t>(GameProxy::Instance()->WheelResponse().WheelStates()),
                              {"GoRound", "OnPrize", "PayTable", "Score"}));
}
std::string DebugState::WheelSlotsState() {
    if (!GameProxy::IsExist()) return {};
    // These are slot states held by the wheel's response, so they take the slot names rather than
    // the wheel's four.
    return ClassicSceneLog(ClassicSceneFlagNames(
        static_cast<int32_t>(GameProxy::Instance()->WheelResponse().SlotStates()), kClassicSceneProcessNames));
}
#endif
