// DailyBonusLobbySpin: the daily bonus machine's presentation. Given a spin result it sets up the reel
// stops (each reel's loop variant and end symbol, the suspense of the last reel), lights the award row
// of the result, counts up the win figures, and after collecting either closes the machine or offers the
// advertisement continuation. The state machines and their parameters are scene data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/rewards/minigames/DailyBonusRecords.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Animator;
}

class DailyBonusLobbySpin : public platform::Component {
  public:
    // ---- scene data ----
    std::vector<int32_t> _reelCount;  // per reel: how many loop variants its animation has
    int32_t _reeListenlCount = 1;     // suspense variants of the last reel
    float _paytableWaitTime = 0;      // seconds
    platform::Ref<platform::Animator> _mainSpinAnimator, _effectAnimator;
    std::vector<platform::Ref<platform::Animator>> _reelAnimator;   // one per reel
    std::vector<platform::Ref<platform::Animator>> _awardAnimator;  // one per award row
    std::string _GoldMiniGameProductId;

    // ---- state ----
    int32_t _awardWinIndex = -1;  // no award to light
    DailyBonusSpinResponse currentResponse;

    // ---- events ----
    Event<> _StartSpinEvent, _OnCloseMiniGame, _OnAdContinueGame, _OnReelStopContinue;
    DoubleEvent _OnWinPrize, _OnTotalWin, _OnPremiumBonus, _OnNoPremiumBonus, _OnVipBonusExtraRate, _OnVipBonusExtraWin;
    IntEvent _OnVipLevel;
    StringEvent _IsoCodeEvent, _priceStrEvent;

    void SetSpinReward(const DailyBonusSpinResponse& response);
    // "S" 4, "K" 3, "Q" 2, "J" 1, anything else 0.
    static int32_t GetSymbolIndex(const std::string& key);
    void SetWinData();
    void PressSlotMachine();
    void PlaySlotMachine();
    void RewardShow();
    void RewardCollectOK();
    void AdClick();
    void AdNotClick() { _OnCloseMiniGame.Invoke(); }
    void RewardAnimatorReset();
    void ReelStopAction();
    void BuyGoldMiniGameProductId();
    void SetIAPButtonPrice();

  private:
    platform::Routine CollectRoutine();
    platform::Routine ReelStopRoutine();
    void AllAwards(const char* trigger);
};
