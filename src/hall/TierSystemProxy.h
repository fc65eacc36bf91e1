// The tier activity of a machine group: for a limited time the players of a group collect tier objects
// (symbol attachments of the activity's kind); each object raises the player's count, each threshold of
// the bonus list carries a reward, a rank list ranks the players, the player collects the score and may buy
// a continuation.
//
//   TierSystemProxy         the activity's data and requests: "/api/slotMac/tierInfo" at the slot scene's
//                           start, "/api/tier/info", "rank", "collect", "continue", and each spin's
//                           "mechInfo" ("mechScore", "mechShow")
//   TierBundlePool          the activity's templates under their roots, and its objects patched into the
//                           machine's symbol table (restored when the pool goes)
//   TierSlotMacController   the strip on the machine: status, opening bet, multiplier, time, count, the
//                           group's players, the object effects of a spin and the reward it reached
//
// Answers write state through checked reads: an answer of the wrong shape keeps what was shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "hall/ActivityReelAttach.h"
#include "hall/AudioSourceData.h"
#include "hall/TeamInfoParameter.h"
#include "hall/TierData.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class PrefabObjectPool;
class RpcExchange;
class RpcRequester;
namespace SlotModule {
class SlotModule_SlotsResponse;
}

class TierSystemProxy : public MonoSingleton<TierSystemProxy> {
  public:
    static constexpr const char* kTierInfoPath = "/api/slotMac/tierInfo";
    static constexpr const char* kInfoPath = "/api/tier/info";
    static constexpr const char* kRankPath = "/api/tier/rank";
    static constexpr const char* kCollectPath = "/api/tier/collect";
    static constexpr const char* kContinuePath = "/api/tier/continue";

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::Transform> _effectRoot;
    std::shared_ptr<const TeamInfoParameter> _tierParameter;
    SlotMacTierInfo _slotMacTierInfo;
    TierInfo _tierInfo;
    std::vector<TierRank> _tierRanks;
    TierCollect _tierCollect;
    TierGameMechInfo _tierGameMechInfo;
    bool _init = false;  // the group's player list was handed to the chat
    BoolEvent _OnTierStatus;
    Event<> _OnOpenStore;
    StringEvent _OnOpenProfile;
    Event<> _OnGetSlotMachineTierInfo;  // the tier info of the machine is asked for
    DictionaryEvent _OnGameMechInfo;    // a spin's activity data

    // ---- reads ----
    int64_t OpenBet() const { return _slotMacTierInfo.OpenBet; }
    platform::Transform* EffectRoot() const { return _effectRoot.get(); }
    const TeamInfoParameter* Parameter() const { return _tierParameter.get(); }
    const SlotMacTierInfo& GetSlotMacTierInfoData() const { return _slotMacTierInfo; }
    const TierInfo& GetMainTierInfoData() const { return _tierInfo; }
    const std::vector<TierRank>& GetTierRankData() const { return _tierRanks; }
    const TierCollect& GetTierCollectData() const { return _tierCollect; }
    const TierGameMechInfo& GetGameMechInfo() const { return _tierGameMechInfo; }

    // ---- requests ----
    void GetSlotMachineTierInfo();
    void GetMainTierInfo();
    void GetTierRank();
    void GetTierCollect();
    void TierContinue();

    // ---- answers (the requests' steps) ----
    void OnSlotMachineTierInfo(const platform::Json& answer);
    void OnMainTierInfo(const platform::Json& answer);
    void OnTierRank(const platform::Json& answer);
    void OnTierCollect(const platform::Json& answer);
    void OnTierContinue(const platform::Json& answer);
    void SetGameMechInfo(const platform::Json& mechInfo);

    void TierEnd();
    void OpenStore() { _OnOpenStore.Invoke(); }
    void OpenProfile(const std::string& uid) { _OnOpenProfile.Invoke(uid); }
    static SimpleChatMachineData CreatePlayerList(const platform::Json& entry);

  private:
    using Step = void (TierSystemProxy::*)(const platform::Json&);
    void Send(const char* path, const char* verb, const platform::Json& body, const platform::Json& query, Step step);
    platform::Routine SendWhenFree(std::string path, std::string verb, platform::Json body, platform::Json query, Step step);
    static constexpr float kTierBusyWaitSeconds = 10.0f;
    std::vector<std::shared_ptr<RpcExchange>> _inFlight;
};

class TierBundlePool : public MonoSingleton<TierBundlePool> {
  public:
    std::vector<ActivityBundleReelData> _tierBundleReelData;  // TypeName is the row's TierTypeName
    platform::Ref<PrefabObjectPool> _prefabObjectPool;
    platform::Ref<platform::Transform> _lobbyEntranceRoot, _slotGameGroupRoot, _machineListRoot, _mainPanelRoot,
        _controlBetLimitRoot;
    bool isInitial = false;
    std::vector<SlotModule::SlotModule_SymbolRank> _ranks;  // the tier object ranks of the current type
    ActivitySymbolPatch _patch;                             // the machine parameter before the change
    StringEvent _OnSetBundlePool;

    const std::vector<SlotModule::SlotModule_SymbolRank>& Ranks() const { return _ranks; }
    std::vector<ReelAttachData> GetReelAttachData(const std::string& type) const;
    const ReelAttachData* GetReelAttachDataObj(const std::string& type, const std::string& objNo) const {
        return FindActivityObject(_tierBundleReelData, type, objNo);
    }
    void SetBundlePool(const std::string& type);
    void SetSlotsMachineParameter(const std::string& type);

  protected:
    void OnDestroy() override;
};

class TierSlotMacController : public MonoSingleton<TierSlotMacController> {
  public:
    // ---- fields ----
    platform::Ref<PrefabObjectPool> _prefabObjectPool;
    SlotMacTierInfo _slotMacTierInfo;
    TierGameMechInfo _tierGameMechInfo;
    std::vector<AudioSourceData> _AudioSourceDatas;
    std::shared_ptr<const TeamInfoParameter> _parameter;
    bool isSkipProcess = false;
    int32_t _remainingTime = 0;
    bool _waitGetObj = false;
    Event<> _OnStart, _OnEnd;
    BoolEvent _OnStatus, _OnFinish;
    DoubleEvent _OnOpenBet;
    IntEvent _OnMulti;
    DoubleEvent _OnRemaining;
    IntEvent _OnCurrentTierCount;
    Event<std::vector<SimpleChatMachineData>> _OnPlayerList;
    BoolEvent _OnOpenBetStatus;  // true: the bet is below the opening bet
    DoubleEvent _OnObjScore, _OnScore, _OnTotalScore;
    StringEvent _OnShowType;
    BonusListEvent _OnReward;
    IntEvent _OnMechInfoMulti, _OnGetCount, _OnTierCount;
    Event<> _OnStartShowMechInfo, _OnRepeatShowMechInfo, _OnEndShowMechInfo;
    Event<> _OnOpenBetStatusCheck;

    // ---- operations ----
    void ShowSlotTierUI();
    void OpenBetStatusCheck();
    void OpenMainPanel();
    void GetSlotMacInfo();
    // The window cells of a spin that hold tier objects: their effects, each labelled with the object score.
    void PlayGetObj(const SlotModule::SlotModule_SlotsResponse& response, const std::vector<int32_t>& cellIndices);
    void StopWaitGetObj() { _waitGetObj = false; }
    void ShowType();
    void ShowObjScore();
    void ShowScore();
    void ShowTotalScore();
    void ShowMechInfoMulti();
    void ShowTierCount();
    void ShowReward();
    void TierEnd();
    bool IsSkipProcess() const { return isSkipProcess; }
    int32_t RemainingTime() const { return _remainingTime; }
    void RemainingTime(int32_t value) { _remainingTime = value; }
    bool WaitGetObj() const { return _waitGetObj; }

  protected:
    void Start() override;

  private:
    platform::Routine StartRoutine();
    // Waits until `stopped` is set by the first effect that stops; ends at once without one.
    platform::Routine GetObjRoutine(std::shared_ptr<bool> stopped);
    bool _showing = false;
};
