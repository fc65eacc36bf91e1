// DidurArovid's give-scatter ball run and stadium lights. After the kicker's kick the ball travels from
// cell to cell through every cell flagged Symbol_Change, highest first; at each cell but the last a
// defender (white, black, white, …) plays and then the cell's scatter; the last cell's scatter plays its
// goal. DidurArovidRandLightPlayer draws one of six light animations by fixed weights.
//
//   Play (at _dllIndex) → OnStart → wait IsRoleKick → legs → ball removed → wait scatters → OnStop;
//   another step: OnPass
//
// The waits on the kick and on the scatter effects end after _MaxWaitSeconds (logged).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class Effect;
class SlotModule_Symbol;
namespace platform {
class Animator;
class Transform;
}  // namespace platform

namespace DidurArovid {

// The cells that take the ball, from the highest cell down: those holding every bit of `flag`.
std::vector<int32_t> BallCells(const std::vector<SlotModule::Scheme>& scheme, SlotModule::Scheme flag);
// The defender colour at the k-th cell of the run: white first, then alternating (true: black).
constexpr bool BallDefenderIsBlack(int32_t k) {
    return k % 2 == 1;
}

class DidurArovidGiveScatterPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    int32_t _dllIndex = 0;
    SlotModule::Scheme _schemeType = SlotModule::Scheme::Symbol_Change;
    float _delayTime = 0.2f;
    float _TotalTime = 0.4f;
    std::string _ballEffectName, _blackManEffectName, _whitekManEffectName, _scatterEffectName;
    platform::Ref<platform::Transform> _ballEffectRoot, _manEffectRoot, _SymbolRoot;
    std::vector<platform::Vector3> _SymbolRTs;
    float _MaxWaitSeconds = 15.0f;
    SlotModule::SlotModule_SlotsResponseEvent OnStart, OnStop, OnPass;
    platform::Vector3 originPos{};
    bool isRoleKick = false;
    int32_t ballCount = 0;

    void Play(Response response);
    bool IsRoleKick() const { return isRoleKick; }
    void IsRoleKick(bool v) { isRoleKick = v; }
    Effect* GetManEffect(SlotModule_Symbol* symbol, bool check);
    void ScatterEffect(SlotModule_Symbol* symbol, bool check);
    void StopBallEffect();
    void StopAllEffect();
#ifdef GLIX_TESTER_TOOLS
    // A run over cells 3, 2, 1, 0 of a fixed pattern, without waiting for the scatters.
    void TestMovee();
#endif

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine Run(Response response, std::vector<SlotModule::Scheme> scheme, bool test);
};

class DidurArovidRandLightPlayer : public platform::Component {
  public:
    platform::Ref<platform::Animator> animator;
    int32_t None = 70, Light1 = 20, Light2 = 15, Light3 = 13, Light4 = 7, Light5 = 5;

    // The light for a draw r of 0 … total − 1: 0 ("None") or 1 … 5 ("Rand").
    int32_t LightOf(int32_t r) const;
    void Light();

  protected:
    void Start() override;
};

}  // namespace DidurArovid
