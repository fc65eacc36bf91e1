// RewardControl: the component on a reward effect: it tells its amount and kind to the effect's parts,
// sends its flying part to the seat and reports the reward's arrival.
#pragma once

#include <cstdint>
#include <string>

#include "fish/net/FishMachineEvents.h"
#include "fish/net/FishMachineRecords.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform
class DynamicEffect;

class RewardControl : public platform::Component {
  public:
    platform::Ref<platform::Animator> _animator;
    platform::Ref<DynamicEffect> _dynamicEffect;
    int32_t _rewardRootPositionIndex = 0;  // which of the seat's target points it flies to
    DoubleEvent _OnGoldDouble;
    IntEvent _OWinBet;
    StringEvent _OnText;
    ShootingResponseEvent _OnFinishGetNormal, _OnFinishGetSpecial;
    StringEvent _OnDropTypeByFishType;
    ShotResultResponse _response;

    int32_t RewardRootPositionIndex() const { return _rewardRootPositionIndex; }
    void SetData(const ShotResultResponse& response, platform::Transform* end);
    void SetData(double win, platform::Transform* end);
    void SetData(const ActivityResponse& activity, platform::Transform* end);
    void FinishGet();
    void SetWinValue(int32_t value);
    void SetNormalDropTypeByFishType(const std::string& fishType);
    void ForceThisObjectPositive();
};

// A marker on scene objects that a scene change clears.
class SceneChangeItem : public platform::Component {};
