// ChangeWildPlayer: the wild change of the Rideru Zezedov title, a spin-chain step. When cells of the
// result carry the fire-ball flag `_Scheme`, the fire frame is shown full, fire balls (FireBallChangeWild)
// fly one after another from `_SpawnPos` to those cells, and once all have landed (and `_WaitTime` has
// passed) the frame empties and the cells turn WildAll.
//
//   Play(response) → fire balls … → _OnStop(response)
//                  → 2.2 s in the main game when only dragon-change cells are marked → _OnStop(response)
//                  → _OnStop at once outside the main game with dragon-change cells; else _OnPass
//
// Only balls that fly are waited for: a ball that could not be taken from the pool, lacks its flight or
// its landing point is not counted (its cell still turns wild), and the wait for the landings ends after
// kChangeWildLandingLimit seconds or as soon as no counted ball is still in the air.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform
class DragonJackpotChangePlayer;
class Effect;
class FireBallChangeWild;
class FireFrame;

class ChangeWildPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    static constexpr float kChangeWildLandingLimit = 15.0f;  // seconds

    // ---- scene data ----
    platform::Ref<platform::Transform> _EffectRoot;  // parent of the fire balls and wild-change effects
    platform::Ref<platform::SceneObject> _SpawnPos;  // where every fire ball starts
    float _Speed = 40.0f;
    float _Launchtime = 0.2f;  // seconds between two launches
    float _WaitTime = 0.5f;    // seconds after the last landing
    SlotModule::Scheme _Scheme = SlotModule::Scheme::None;
    std::string _FireBall;
    platform::Ref<::FireFrame> FireFrame;
    std::vector<platform::Ref<platform::Transform>> _ChangeWildPos;  // landing point per window cell, reel-major
    platform::Ref<::DragonJackpotChangePlayer> DragonJackpotChangePlayer;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    // ---- state ----
    int32_t EffectCount = 0;                              // fire balls in flight
    std::vector<int32_t> effectPoint;                     // cells of the current wild change, in launch order
    std::vector<platform::Ref<Effect>> EffectChangwWild;  // the wild-change effects shown

    SlotModule::Scheme Scheme() const { return _Scheme; }
    const std::vector<platform::Ref<platform::Transform>>& ChangeWildPos() const { return _ChangeWildPos; }

    // ---- spin chain and scene events ----
    void Play(Response response);
    void Change();
    void Clear();
    void StopChangeClear() {}  // the change and the clear finish in the frame they start
    // A late report after the wait gave up leaves the count at 0.
    void EffectCountSubtract() {
        if (EffectCount > 0) --EffectCount;
    }

  private:
    platform::Routine FireBallRoutine(Response response);
    platform::Routine StopAfter(Response response, float seconds);
    std::vector<platform::Ref<FireBallChangeWild>> inFlight_;
};
