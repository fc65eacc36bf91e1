// A state machine for the tests of DezUdur and Vadavirav that only holds its parameters: the triggers set
// stay set for the test to read.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Json.h"

namespace wolf_bean_test {

inline platform::Animator* HoldingAnimator(platform::SceneObject& o, const std::vector<std::string>& triggers,
                                           const std::vector<std::string>& ints = {}) {
    platform::Json parameters = platform::Json::array();
    for (const auto& t : triggers) parameters.push_back({{"name", t}, {"type", "Trigger"}});
    for (const auto& i : ints) parameters.push_back({{"name", i}, {"type", "Int"}, {"default", 0}});
    const platform::Json doc = {{"name", o.name()},
                                {"parameters", parameters},
                                {"layers",
                                 {{{"name", "Base Layer"},
                                   {"defaultState", "Idle"},
                                   {"states", {{{"name", "Idle"}, {"length", 1}, {"loop", true}}}}}}}};
    auto* a = o.AddComponent<platform::Animator>();
    a->setRuntimeAnimatorController(platform::AnimatorController::FromJsonText(doc.dump()));
    return a;
}

}  // namespace wolf_bean_test
