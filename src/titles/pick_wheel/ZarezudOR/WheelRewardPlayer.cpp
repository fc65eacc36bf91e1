/*
 * Turns a wheel result into a plan of flashes and lit places, then puts the plan on the scene. The
 * plan for the outer wheel depends on its arguments alone, so it can be checked without a scene;
 * the shows feed it from _response, which must be set first. Effects taken from the pool are kept
 * in _effects until DespawnEffects, which also hides the lit objects, so a second show without it
 * adds to the first.
 */
#include "titles/pick_wheel/ZarezudOR/WheelRewardPlayer.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"

namespace {

void WheelRewardShow(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

WheelRewardPlayer::Plan WheelRewardPlayer::OuterPlan(const std::vector<int32_t>& inner, int32_t outer,
                                                     int32_t prizeType, size_t flashCount) {
    Plan plan;
    if (inner.size() < 3 || flashCount == 0) return plan;
    std::vector<int32_t> same;
    for (int32_t i = 0; i < 3; ++i)
        if (inner[static_cast<size_t>(i)] == outer) same.push_back(i);
    const bool wild = outer == kWildResult;
    if (same.empty() && !wild) return plan;
    const int32_t count = static_cast<int32_t>(same.size());
    // One, two or three matches give entry 0, 1 or 2, while the wild takes the last name: with
    // four names, entry 3.
    const int32_t entry = wild ? static_cast<int32_t>(flashCount) - 1 : count - 1;
    if (!wild && count == 2 && same[0] == 0 && same[1] == 2) {
        // the two equal numbers stand apart: a single-number flash on each
        for (int32_t place : same) plan.flashes.push_back({0, place});
        plan.lit = same;
        return plan;
    }
    // The middle place carries the flash of all three or of the wild. A pair flashes on its left
    // member: {1, 1, 2} gives place 0 and {2, 1, 1} place 1.
    int32_t anchor = 1;
    if (!wild && count == 2) anchor = same[0] == 0 ? 0 : 1;
    if (!wild && count == 1) anchor = same[0];
    if (static_cast<size_t>(entry) < flashCount) plan.flashes.push_back({entry, anchor});
    // Prize type 3 lights all three places even where a wild equals none of the numbers.
    plan.lit = prizeType == 3 ? std::vector<int32_t>{0, 1, 2} : same;
    return plan;
}

void WheelRewardPlayer::ShowInnerSame() {
    if (!_response || _response->WheelResultData.PrizeType != 1) return;
    Plan plan;
    plan.lit = {0, 1, 2};
    if (_flashEffectNames.size() > 2) plan.flashes.push_back({2, 1});
    Put(plan);
    _OnShowAllReward.Invoke();
}

// _OnShowAllReward is raised even for an empty plan, so a miss still reports its end.
void WheelRewardPlayer::ShowOuterSame() {
    if (!_response) return;
    const auto& r = _response->WheelResultData;
    const Plan plan = OuterPlan(r.InnerResults, r.OuterResult, r.PrizeType, _flashEffectNames.size());
    WheelRewardShow(_lightWheelObject, true);
    WheelRewardShow(_darkWheelObject, true);
    Put(plan);
    _OnShowAllReward.Invoke();
}

// Lighting doesn't depend on the effect pool: without one only the flashes are left out. Flash
// entries index _flashEffectNames unchecked, so a plan must be built against its current size.
void WheelRewardPlayer::Put(const Plan& plan) {
    for (int32_t place : plan.lit)
        if (static_cast<size_t>(place) < _lightInnerNumbers.size())
            WheelRewardShow(_lightInnerNumbers[static_cast<size_t>(place)], true);
    auto* pool = EffectPool::IsExist() ? EffectPool::Instance() : nullptr;
    for (const Flash& f : plan.flashes) {
        if (!pool || static_cast<size_t>(f.place) >= _normalInnerNumbers.size()) continue;
        const auto& at = _normalInnerNumbers[static_cast<size_t>(f.place)];
        if (!at) continue;
        Effect* effect =
            pool->GetEffect(_flashEffectNames[static_cast<size_t>(f.entry)], at->transform(), _effectRoot.get());
        if (!effect) continue;
        effect->Play();
        _effects.push_back(effect);
    }
}

void WheelRewardPlayer::DespawnEffects() {
    for (auto& effect : _effects)
        if (effect) effect->Despawn();
    for (auto& lit : _lightInnerNumbers) WheelRewardShow(lit, false);
    WheelRewardShow(_lightWheelObject, false);
    WheelRewardShow(_darkWheelObject, false);
    _effects.clear();
}

#ifdef GLIX_TESTER_TOOLS
// Replaces the whole wheel record on a shared response, so its other holders see these values too.
void WheelRewardPlayer::TestWheel(std::vector<int32_t> inner, int32_t outer, int32_t prizeType) {
    if (!_response) _response = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    _response->WheelResultData = {};
    _response->WheelResultData.InnerResults = std::move(inner);
    _response->WheelResultData.OuterResult = outer;
    _response->WheelResultData.PrizeType = prizeType;
}

void WheelRewardPlayer::TestShowInnerSame() {
    TestWheel({1, 1, 1}, 0, 1);
    ShowInnerSame();
}

void WheelRewardPlayer::TestShowOuter1() {
    TestWheel({1, 2, 3}, 1, 0);
    ShowOuterSame();
}

void WheelRewardPlayer::TestShowOuter2L() {
    TestWheel({1, 1, 2}, 1, 0);
    ShowOuterSame();
}

void WheelRewardPlayer::TestShowOuter2R() {
    TestWheel({2, 1, 1}, 1, 0);
    ShowOuterSame();
}

void WheelRewardPlayer::TestShowOuter3() {
    TestWheel({1, 1, 1}, 1, 0);
    ShowOuterSame();
}

void WheelRewardPlayer::TestShowOuter2NoPair() {
    TestWheel({1, 2, 1}, 1, 0);
    ShowOuterSame();
}

// No inner number equals 10 and the prize type is 0, so the last entry flashes on the middle place
// and no number is lit.
void WheelRewardPlayer::TestShowOuterWild() {
    TestWheel({1, 2, 3}, kWildResult, 0);
    ShowOuterSame();
}
#endif
