// Helpers of the choice titles' tests: animator controllers that keep the triggers the components set
// (the buttons) or that play the counter drum's change and spawn and come back to "A_Drum_Idle".
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/AnimatorController.h"

namespace choice_test {

// One looping state and no transitions: a trigger set stays set, so a test reads it back.
inline std::shared_ptr<platform::AnimatorController> TriggerKeepingController() {
    const char* json = R"({
      "name": "Button",
      "parameters": [{"name": "Select", "type": "Trigger"}, {"name": "Small", "type": "Trigger"},
                     {"name": "Idle", "type": "Trigger"}, {"name": "Change", "type": "Trigger"},
                     {"name": "Spawn", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Still",
                  "states": [{"name": "Still", "length": 1, "loop": true}]}]
    })";
    std::string error;
    auto c = platform::AnimatorController::FromJsonText(json, &error);
    EXPECT_TRUE(c) << error;
    return c;
}

// The counter drum: "A_Drum_Idle" -Change or Spawn-> a half-second state -exit time-> "A_Drum_Idle".
inline std::shared_ptr<platform::AnimatorController> DrumController() {
    const char* json = R"({
      "name": "Drum",
      "parameters": [{"name": "Change", "type": "Trigger"}, {"name": "Spawn", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "A_Drum_Idle",
                  "states": [
                    {"name": "A_Drum_Idle", "length": 1, "loop": true,
                     "transitions": [{"to": "A_Drum_Change", "conditions": [{"parameter": "Change"}]},
                                     {"to": "A_Drum_Change", "conditions": [{"parameter": "Spawn"}]}]},
                    {"name": "A_Drum_Change", "length": 0.5,
                     "transitions": [{"to": "A_Drum_Idle", "hasExitTime": true, "exitTime": 1}]}
                  ]}]
    })";
    std::string error;
    auto c = platform::AnimatorController::FromJsonText(json, &error);
    EXPECT_TRUE(c) << error;
    return c;
}

}  // namespace choice_test
