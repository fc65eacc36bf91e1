/*
 * Keeps three animator state machines as JSON text and parses the text into a controller when one
 * is asked for. Code outside drives the graphs by parameter name: a trigger or a finished state
 * moves them on, and Boost sets the speed of the states that name it. States, triggers and
 * behaviours are plain strings, so a rename here must be matched wherever code uses the name.
 */
#include "classic_slot/core/ClassicAnimations.h"

#include "platform/anim/AnimatorController.h"

namespace {

// A classic reel: a start, a loop that moves the column one slot per loop, the stop animations.
constexpr const char* kClassicAnimationsReel = R"({
  "name": "ClassicReel",
  "parameters": [{"name": "Boost", "type": "Float", "default": 1}, {"name": "StartSpin", "type": "Trigger"},
                 {"name": "StopSpin", "type": "Trigger"}, {"name": "StopReelTopDown", "type": "Trigger"},
                 {"name": "StopReelDownTop", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "ReelIdle", "states": [
    {"name": "ReelIdle", "length": 1, "loop": true,
     "transitions": [{"to": "ReelStartSpin", "conditions": [{"parameter": "StartSpin"}]}]},
    {"name": "ReelStartSpin", "length": 0.1, "behaviours": [{"type": "ClassicReelState"}],
     "transitions": [{"to": "ReelKeepSpin", "hasExitTime": true, "exitTime": 1}]},
    {"name": "ReelKeepSpin", "length": 0.06, "loop": true, "speedParameter": "Boost",
     "behaviours": [{"type": "ClassicReelState"}],
     "transitions": [{"to": "ReelStopSpin", "conditions": [{"parameter": "StopSpin"}]},
                     {"to": "StopReelTopDown", "conditions": [{"parameter": "StopReelTopDown"}]},
                     {"to": "StopReelDownTop", "conditions": [{"parameter": "StopReelDownTop"}]}]},
    {"name": "ReelStopSpin", "length": 0.15, "behaviours": [{"type": "ClassicReelState"}],
     "transitions": [{"to": "ReelIdle", "hasExitTime": true, "exitTime": 1}]},
    {"name": "StopReelTopDown", "length": 0.15, "behaviours": [{"type": "ClassicReelState"}],
     "transitions": [{"to": "ReelIdle", "hasExitTime": true, "exitTime": 1}]},
    {"name": "StopReelDownTop", "length": 0.15, "behaviours": [{"type": "ClassicReelState"}],
     "transitions": [{"to": "ReelIdle", "hasExitTime": true, "exitTime": 1}]}
  ]}]
})";

// A cell's effect: plays once (begun and ended by its state), then rests until taken again.
constexpr const char* kClassicAnimationsCellEffect = R"({
  "name": "ClassicCellEffect",
  "parameters": [{"name": "Boost", "type": "Float", "default": 1}, {"name": "WinCount", "type": "Int"},
                 {"name": "Show", "type": "Trigger"}, {"name": "Exit", "type": "Trigger"}],
  "layers": [{"defaultState": "Play", "states": [
    {"name": "Play", "length": 0.4, "speedParameter": "Boost", "behaviours": [{"type": "EffectState"}],
     "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 1},
                     {"to": "Rest", "conditions": [{"parameter": "Exit"}]}]},
    {"name": "Rest", "length": 0.1, "loop": true}
  ]}]
})";

// A pay line's light: it flashes once on "Flash".
constexpr const char* kClassicAnimationsLineLight = R"({
  "name": "ClassicLineLight",
  "parameters": [{"name": "Flash", "type": "Trigger"}],
  "layers": [{"defaultState": "Lit", "states": [
    {"name": "Lit", "length": 1, "loop": true, "transitions": [{"to": "Flash", "conditions": [{"parameter": "Flash"}]}]},
    {"name": "Flash", "length": 0.3, "transitions": [{"to": "Lit", "hasExitTime": true, "exitTime": 1}]}
  ]}]
})";

}  // namespace

std::shared_ptr<platform::AnimatorController> ClassicReelController() {
    return platform::AnimatorController::FromJsonText(kClassicAnimationsReel);
}

// Play is the default state, so the effect starts without a trigger; it ends after its length, or
// early on Exit. Rest has no transition out, so a further run needs the animator put back to Play
// from outside the graph.
std::shared_ptr<platform::AnimatorController> ClassicCellEffectController() {
    return platform::AnimatorController::FromJsonText(kClassicAnimationsCellEffect);
}

// "Flash" names both a trigger and a state. The flash lasts 0.3 s and returns to Lit by exit time,
// without a second trigger.
std::shared_ptr<platform::AnimatorController> ClassicLineLightController() {
    return platform::AnimatorController::FromJsonText(kClassicAnimationsLineLight);
}
