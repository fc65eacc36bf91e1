// The tier activity's panels: the main panel (score, multiplier, the next threshold and its reward, the
// bonus rows, the player's rank and the rank list, collect and a continuation with its price check), the
// collect result panel, one rank row and one bonus row. They read TierSystemProxy and send no request of
// their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "hall/AudioSourceData.h"
#include "hall/TierData.h"
#include "platform/core/Component.h"

class TierMainPanelController : public MonoSingleton<TierMainPanelController> {
  public:
    TierInfo _tierInfo;
    std::vector<AudioSourceData> _AudioSourceDatas;
    Event<> _OnMainStart, _OnMainEnd;
    DoubleEvent _OnScore;
    IntEvent _OnMulti;
    BonusListEvent _OnNextTierBonus;
    IntEvent _OnRank;
    BoolEvent _OnFinish;
    IntEvent _OnTierCount, _OnResetTierCount;
    DoubleEvent _OnRemaining;
    Event<> _OnContinueStart, _OnContinueEnd;
    BoolEvent _OnStatus, _OnCanContinue;
    StringEvent _OnType;
    LongEvent _OnValue;
    Event<> _OnContinue, _OnValueNotEnough;
    IntEvent _OnBonusListCount, _OnRankList;
    FloatEvent _OnRankPosY;
    Event<> _OnShowCollect;

    void ShowMainTierInfo();
    void Close();
    void TierCount() { _OnTierCount.Invoke(_tierInfo.ObjCount); }
    void ShowContinuePanelTierCount() { _OnResetTierCount.Invoke(_tierInfo.ObjCount); }
    void SetRemainingTime();
    void OpenRewardList() { _OnBonusListCount.Invoke(static_cast<int32_t>(_tierInfo.BonusLists.size())); }
    void OpenRankList();
    void ShowRankList();
    void ShowContinue();
    // The price checked against the player's diamonds or gold before the continuation is asked for.
    void ClickContinue();
    void ClickCollect();
    void ShowCollectPanel() { _OnShowCollect.Invoke(); }
    void ShowContinuePanel() { _OnContinue.Invoke(); }
    void OpenStore();
    void ReloadSlotMacTierInfo();
    // The scroll position of the own row: 1 - rank / rows (rank 0 gives 1).
    static float RankPosY(int32_t rank, size_t rows);
};

class TierCollectPanelController : public platform::Component {
  public:
    TierCollect _tierCollect;
    Event<> _OnStart, _OnEnd;
    DoubleEvent _OnScore;
    IntEvent _OnMulti;
    DoubleEvent _OnTotalScore;
    IntEvent _OnCollectNumber;

    void ShowCollectPanel();
};

class TierRankItem : public platform::Component {
  public:
    TierRank _tierRank;
    bool _mySelf = false;
    Event<> _OnStart, _OnEnd;
    IntEvent _OnRank;
    StringEvent _OnUid, _OnNickName;
    IntEvent _OnTier;
    StringEvent _OnTime;
    BoolEvent _OnPlayerSelf;
    StringEvent _OnAvatar, _OnOpenProfile;

    // Row `index` of the last rank list; an index past the list shows nothing.
    void SetRankData(int32_t index);
    void OpenProfile();
};

class TierBonusRewardItem : public platform::Component {
  public:
    BonusList _bonusList;
    Event<> _OnStart, _OnEnd;
    IntEvent _OnNextTier, _OnState;
    CollectRewardDataEvent _OnCollectRewardDataEvent;

    // Row `index` of the main panel's bonus list; an index past the list shows nothing.
    void SetIndex(int32_t index);
    void SetBonusList(const BonusList& bonus);
};
