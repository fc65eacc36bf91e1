// ScatterLaunchPlayer: the scatters of the Rideru Zezedov title as their reels stop. Each scatter in the
// stopped reel's window shows a tip; in the main game it also launches a fire ball (FireBallExplosion)
// into the fire frame at `_FirePos`. In free games only the reel's first scatter shows a tip.
//
//   reel-stop event with the reel index → PlayReel(index)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class AudioSource;
class SceneObject;
class Transform;
}  // namespace platform
class SlotModule_Reel;

class ScatterLaunchPlayer : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::Transform> _EffectRoot;   // parent of the tips and fire balls
    platform::Ref<platform::Transform> _EffectRoot2;  // parent of the explosions
    platform::Ref<platform::SceneObject> _FirePos;    // where the fire balls fly to
    float _Speed = 20.0f;
    std::string _Tip;
    std::string _FireBall;
    SlotModule::Scheme _Scheme = SlotModule::Scheme::None;
    std::vector<platform::Ref<SlotModule_Reel>> _reels;  // the machine's reels, taken at creation
    int32_t EffectCount = 0;

    SlotModule::Scheme Scheme() const { return _Scheme; }

    // ---- operations ----
    // An index that names no reel does nothing.
    void PlayReel(int32_t index);
    void EffectCountSubtract() { --EffectCount; }

  protected:
    void Start() override;

  private:
    platform::Routine ScatterRoutine(int32_t index);
};
