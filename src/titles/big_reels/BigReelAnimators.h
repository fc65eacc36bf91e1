// The short timed animations of the big-reel titles' scenes: a state machine of one named state whose
// animation event at its end reports it, so that a player that waits for the animation's end is released
// by it.
//
//   AddBigReelTimedState(*strike, {"Verure_Thunder", "Play", "Strike", 0.45f, "EndWait"},
//                        [thunder] { if (thunder) thunder->EndWait(); });
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Animator;
class AnimatorController;
class SceneObject;
}  // namespace platform

namespace big_reels {

// A trigger of "" makes the state the default one, played each time its object is shown.
struct BigReelTimedState {
    std::string controller;          // the state machine's name
    std::string trigger;             // from "Idle" it plays the state
    std::string state;               // the named state
    float seconds = 0.5f;            // its length
    std::string endFunction;         // the animation event at its end
    std::string beginFunction = {};  // an animation event at its start, when given
    bool holds = false;              // the state loops where it is (a lit look) instead of ending
};

// The state machine: "Idle" (unless the state is the default), the state, which ends with its event and
// goes on to "Done" (and from there back to "Idle" when a trigger starts it).
std::shared_ptr<platform::AnimatorController> BigReelTimedStateController(const BigReelTimedState& timed);

// An animator on `o` that plays the state machine; the end event runs `onEnd`.
platform::Animator* AddBigReelTimedState(platform::SceneObject& o, const BigReelTimedState& timed,
                                         std::function<void()> onEnd);

}  // namespace big_reels
