// ZoruZurirev's duck in the main game's spin chain. ZoruZurirev_DuckShow holds the spin while the duck
// plays its show (a "show_type" 3 result that changes cells, or whose flagged duck comes on the last
// entry) and sets the duck's states from "jp_sp_flag". ZoruZurirev_DuckJPPlayer plays the duck jackpot:
// the win effects of every column full of the jackpot symbol, _playTimes passes, then the prize the
// server sent with the spin ("spinData"."duckWin"). Both read the first script entry's "sp".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform
class Effect;
class SlotModule_Symbol;

namespace SlotModule {

using ZoruZurirevResponse = std::shared_ptr<SlotModule_SlotsResponse>;

// "show_type" of the first script entry's "sp" (−1 when missing) and its "jp_sp_flag" list reversed.
int32_t ZoruZurirevShowType(const SlotModule_SlotsResponse& response);
std::vector<int32_t> ZoruZurirevDuckFlags(const SlotModule_SlotsResponse& response);

class ZoruZurirev_DuckShow : public platform::Component {
  public:
    static constexpr int32_t kShowType = 3;
    platform::Ref<platform::Animator> _duckAnimator;
    SlotModule_SlotsResponseEvent _OnPlay, _OnStop, _OnPass;
    bool _wait = false;
    float _MaxWaitSeconds = 10.0f;  // a show whose end never comes lets the spin go on after this

    void Play(const ZoruZurirevResponse& response);
    void EndWait() { _wait = false; }
    void SetDuckState(const ZoruZurirevResponse& response);
    bool Running() const { return routine_.isRunning(); }

  private:
    platform::Coroutine routine_;
    platform::Routine ShowRoutine(ZoruZurirevResponse response);
};

class ZoruZurirev_DuckJPPlayer : public platform::Component {
  public:
    platform::Ref<platform::Transform> _effectRoot;
    bool _isSymbolImageEnable = false;
    bool _isBlackSymobl = true;
    int32_t _playTimes = 3;
    float _effectDelayTime = 0.016f;
    SlotModule_SymbolRank _playRank = SlotModule_SymbolRank::ScatterB;
    SlotModule_SlotsResponseEvent _OnPlay, _OnStop, _OnPass;
    DoubleEvent _OnPrize;
    Event<> _OnEffectPlay;
    double _jpWin = 0;
    bool _wait = false;
    float _MaxWaitSeconds = 10.0f;  // a pass or a prize display that never ends goes on after this

    void Play(const ZoruZurirevResponse& response);
    void SetJPWin(const platform::Json& spinResult);
    void EndWait() { _wait = false; }
    Effect* PlayEffect(SlotModule_Symbol* symbol);
    bool Running() const { return routine_.isRunning(); }

  private:
    int32_t effectCount_ = 0;
    platform::Coroutine routine_;
    platform::Routine JackpotRoutine(ZoruZurirevResponse response);
};

}  // namespace SlotModule
