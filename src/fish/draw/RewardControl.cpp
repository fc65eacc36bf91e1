/*
 * Hands a reward's figures to the listeners of its events and gives the flying effect its target.
 * The ShotResultResponse overload also keeps the response, and FinishGet reports that kept copy,
 * so it has to run before FinishGet; the other two overloads leave the copy as it was.
 */
#include "fish/draw/RewardControl.h"

#include "foundation/effects/DynamicEffect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"

void RewardControl::SetData(const ShotResultResponse& response, platform::Transform* end) {
    _response = response;
    if (response.ActionType() == 5) _OWinBet.Invoke(response.winBet);
    _OnGoldDouble.Invoke(static_cast<double>(response.fishCoins));
    if (_dynamicEffect && end) _dynamicEffect->SetEndPosition(end);
    _OnDropTypeByFishType.Invoke(response.fishType);
}

void RewardControl::SetData(double win, platform::Transform* end) {
    _OnGoldDouble.Invoke(win);
    if (_dynamicEffect && end) _dynamicEffect->SetEndPosition(end);
}

void RewardControl::SetData(const ActivityResponse& activity, platform::Transform* end) {
    _OnText.Invoke("x" + std::to_string(activity.count));
    if (_dynamicEffect && end) _dynamicEffect->SetEndPosition(end);
}

void RewardControl::FinishGet() {
    int32_t kind = _response.ActionType();
    // Both tests must hold: kind 3 with SpecType "0" goes out as normal, while kind 3 with another
    // SpecType, or kind 5 with "0", goes out as special.
    if (_response.SpecType == "0" && (kind == 0 || kind == 3 || kind == 9 || kind == 10))
        _OnFinishGetNormal.Invoke(_response);
    else
        _OnFinishGetSpecial.Invoke(_response);
}

void RewardControl::SetWinValue(int32_t value) {
    if (_animator) _animator->SetInteger("Win", value);
}

void RewardControl::SetNormalDropTypeByFishType(const std::string& fishType) {
    if (_animator) _animator->SetInteger("FishType", fishType == "Event002_02" ? 2 : 1);
}

void RewardControl::ForceThisObjectPositive() {
    transform()->setLocalRotation(platform::Quaternion::identity());
}
