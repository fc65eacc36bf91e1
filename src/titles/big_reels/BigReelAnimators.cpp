/*
 * Describes a small state machine as JSON, has the platform parse it into a controller, and puts
 * that on an object's animator. With a trigger the machine rests in "Idle" until fired; without
 * one the timed state is the default. The animation event named for the end links the two
 * functions: the controller raises it and the animator runs the callback registered under the same
 * name.
 */
#include "titles/big_reels/BigReelAnimators.h"

#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Json.h"

namespace big_reels {

// With trigger "Play", state "Strike" and 0.45 seconds, "Idle" loops until "Play", "Strike" raises
// its end event at 0.45 and passes to "Done", where another "Play" starts "Strike" again. Returns
// null, with the parser's error logged, when the JSON is refused.
std::shared_ptr<platform::AnimatorController> BigReelTimedStateController(const BigReelTimedState& timed) {
    using Json = platform::Json;
    const bool triggered = !timed.trigger.empty();
    Json states = Json::array();
    Json parameters = Json::array();
    if (triggered) {
        parameters.push_back({{"name", timed.trigger}, {"type", "Trigger"}});
        states.push_back({{"name", "Idle"},
                          {"length", 1},
                          {"loop", true},
                          {"transitions", {{{"to", timed.state}, {"conditions", {{{"parameter", timed.trigger}}}}}}}});
    }
    Json events = Json::array();
    if (!timed.beginFunction.empty()) events.push_back({{"time", 0}, {"function", timed.beginFunction}});
    if (!timed.endFunction.empty()) events.push_back({{"time", timed.seconds}, {"function", timed.endFunction}});
    Json state = {{"name", timed.state}, {"length", timed.seconds}, {"events", events}};
    // A holding state loops and gets no way to "Done"; otherwise exit time 1 leaves after the
    // state's full length.
    if (timed.holds)
        state["loop"] = true;
    else
        state["transitions"] = Json::array({{{"to", "Done"}, {"hasExitTime", true}, {"exitTime", 1}}});
    states.push_back(state);
    Json done = {{"name", "Done"}, {"length", 1}, {"loop", true}};
    // a triggered state can play again: the next trigger starts it from its end state too
    if (triggered)
        done["transitions"] = Json::array({{{"to", timed.state}, {"conditions", {{{"parameter", timed.trigger}}}}}});
    states.push_back(done);
    const Json controller = {
        {"name", timed.controller},
        {"parameters", parameters},
        {"layers", {{{"name", "Base Layer"}, {"defaultState", triggered ? "Idle" : timed.state}, {"states", states}}}}};
    std::string error;
    auto made = platform::AnimatorController::FromJsonText(controller.dump(), &error);
    if (!made) Debug::LogError(timed.controller + ": " + error);
    return made;
}

platform::Animator* AddBigReelTimedState(platform::SceneObject& o, const BigReelTimedState& timed,
                                         std::function<void()> onEnd) {
    auto* animator = o.GetComponent<platform::Animator>();
    // An animator already on the object is reused. If the controller can't be made, the animator
    // keeps the one it had and is still returned.
    if (!animator) animator = o.AddComponent<platform::Animator>();
    if (auto controller = BigReelTimedStateController(timed)) animator->setRuntimeAnimatorController(controller);
    // The callback needs an event name to be registered under; without one it is dropped.
    if (!timed.endFunction.empty() && onEnd) animator->RegisterMessage(timed.endFunction, std::move(onEnd));
    return animator;
}

}  // namespace big_reels
