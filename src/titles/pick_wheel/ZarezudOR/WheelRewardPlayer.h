// WheelRewardPlayer: lights and flashes the inner numbers of ZarezudOR's wheel bonus that a step pays
// for: the three equal inner numbers (ShowInnerSame) or the inner numbers equal to the outer wheel's
// result (ShowOuterSame; 10 is the wild result). Its flashes stay until DespawnEffects.
//
//   flash names: [0] one number, [1] an adjacent pair, [2] all three, [last] the wild result
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/flow/SlotModule_BonusResponse.h"

class Effect;

class WheelRewardPlayer : public platform::Component {
  public:
    static constexpr int32_t kWildResult = 10;

    // One flash of a show: the entry of _flashEffectNames and the inner place it stands on.
    struct Flash {
        int32_t entry = 0;
        int32_t place = 0;
        bool operator==(const Flash&) const = default;
    };
    // What a show puts on screen: the flashes and the inner places lit.
    struct Plan {
        std::vector<Flash> flashes;
        std::vector<int32_t> lit;
    };

    // ---- scene data ----
    platform::Ref<platform::Transform> _effectRoot;
    std::vector<std::string> _flashEffectNames;
    std::vector<platform::Ref<platform::SceneObject>> _normalInnerNumbers, _lightInnerNumbers;
    platform::Ref<platform::SceneObject> _lightWheelObject, _darkWheelObject;
    std::shared_ptr<SlotModule::SlotModule_BonusResponse> _response;
    Event<> _OnShowAllReward;

    // ---- shows ----
    void SetResponse(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response) { _response = response; }
    void ShowInnerSame();
    void ShowOuterSame();
    void DespawnEffects();

    // The outer show of a result on the inner numbers, with `flashCount` flash names. A result that
    // matches no inner number (and is not the wild) shows nothing.
    static Plan OuterPlan(const std::vector<int32_t>& inner, int32_t outer, int32_t prizeType, size_t flashCount);

    const std::vector<platform::Ref<Effect>>& Effects() const { return _effects; }

#ifdef GLIX_TESTER_TOOLS
    // ---- tester aids: each puts a wheel record of its own on the response (a fresh one when none is
    // set) and plays a show on it ----
    void TestShowInnerSame();     // 1, 1, 1, prize type 1: the inner show
    void TestShowOuter1();        // 1, 2, 3, outer 1
    void TestShowOuter2L();       // 1, 1, 2, outer 1
    void TestShowOuter2R();       // 2, 1, 1, outer 1
    void TestShowOuter3();        // 1, 1, 1, outer 1
    void TestShowOuter2NoPair();  // 1, 2, 1, outer 1
    void TestShowOuterWild();     // 1, 2, 3, outer 10 (the wild)
#endif

  private:
    void Put(const Plan& plan);
#ifdef GLIX_TESTER_TOOLS
    void TestWheel(std::vector<int32_t> inner, int32_t outer, int32_t prizeType);
#endif
    std::vector<platform::Ref<Effect>> _effects;
};
