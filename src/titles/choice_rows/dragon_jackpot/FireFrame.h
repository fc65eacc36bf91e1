// FireFrame: the fire frame drawn around the reels of the Rideru Zezedov title, in three stages (frames
// A, B and C). Locally it counts a fire value (each scatter fire ball adds one, a wild change fills it and
// empties it); from the server it takes a level 0 to 3 ("gameSpecial" of the spin answer's "spinData",
// or of the stored last result when the player comes back to the machine).
//
//   local value:  0 hides A, B, C; ≥ _FireCount[0] shows A, ≥ [1] adds B, ≥ [2] adds C (none is hidden)
//   server level: 0 hides all; 1, 2, 3 show A, B, C (only that one is switched on); others change nothing
//
// While IsGetServerValue is set the local counting operations do nothing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

namespace platform {
class Animator;
class SceneObject;
}  // namespace platform

class FireFrame : public platform::Component {
  public:
    // ---- scene data ----
    bool IsGetServerValue = false;
    std::array<int32_t, 3> _FireCount{1, 2, 3};  // values at which A, B and C appear; [2] is the highest
    int32_t FireValue = 0;                       // the local fire value
    int32_t _FireUp = 1;                         // the step of SettingFrameLevelUp
    platform::Ref<platform::SceneObject> FrameA, FrameB, FrameC;
    std::vector<platform::Ref<platform::Animator>> _FireFrameC;

    const std::vector<platform::Ref<platform::Animator>>& FireFrameC() const { return _FireFrameC; }

    // ---- local counting ----
    void FrameLevelUp();
    void FrameLevelMax();
    void FrameLevelZero();
    void SettingFrameLevelUp();
    void SettingFrameLevelMax();
    void SettingFrameLevelZero();
    void FireValueChange();

    // ---- server level ----
    void SetFrameLevel(int32_t level);
    // The whole decoded spin answer: its "spinData"."gameSpecial".
    void SpinDataSetFireFrame(const platform::Json& result);
    // The stored last result of the machine entry ("lastRoll"): its "gameSpecial"; null for none.
    void ReconnectSetFireFrame(const platform::Json& result);

  protected:
    void Start() override { FireValueChange(); }

  private:
    void SetLevelFrom(const platform::Json* record);
};
