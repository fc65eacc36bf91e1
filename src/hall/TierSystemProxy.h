// The tier activity of a machine group, in the form the activity hub calls it: the state service
// (TierSystemProxy) with its opening bet, its info request at scene start and each spin's activity data,
// the in-machine controller's bet check (TierSlotMacController) and the template pool (TierBundlePool).
// Each operation announces itself through its event, which the scene binds.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"

class TierSystemProxy : public MonoSingleton<TierSystemProxy> {
  public:
    int64_t OpenBet = 0;                // the lowest bet at which the activity counts; 0 for none
    Event<> _OnGetSlotMachineTierInfo;  // the tier info of the machine is to be asked for
    DictionaryEvent _OnGameMechInfo;    // a spin's activity data

    void GetSlotMachineTierInfo() { _OnGetSlotMachineTierInfo.Invoke(); }
    void SetGameMechInfo(const platform::Json& mechInfo) { _OnGameMechInfo.Invoke(mechInfo); }
};

class TierSlotMacController : public MonoSingleton<TierSlotMacController> {
  public:
    Event<> _OnOpenBetStatusCheck;

    void OpenBetStatusCheck() { _OnOpenBetStatusCheck.Invoke(); }
};

class TierBundlePool : public MonoSingleton<TierBundlePool> {
  public:
    StringEvent _OnSetBundlePool;

    void SetBundlePool(const std::string& tierType) { _OnSetBundlePool.Invoke(tierType); }
};
