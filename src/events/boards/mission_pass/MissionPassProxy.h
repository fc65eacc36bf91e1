// MissionPassProxy: the season pass's model and its three requests (info, collect a level's reward, buy
// the current level's missing experience). One request runs at a time; closing the panel drops the
// answer of the one in flight. A collected reward goes to the reward display and its balances into the
// player state; the paid pass is bought through the store's purchase pipeline. The wait overlay is
// hidden at the end of every request, whatever its outcome.
#pragma once

#include <cstdint>
#include <string>

#include "events/boards/mission_pass/MissionPassRecords.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcRequester;
class ErrorInfo;
namespace platform {
class SceneObject;
}

class MissionPassProxy : public MonoSingleton<MissionPassProxy> {
  public:
    static constexpr const char* kInfoPath = "/api/missionPass/info";
    static constexpr const char* kGetRewardPath = "/api/missionPass/getReward";
    static constexpr const char* kBuyExpPath = "/api/missionPass/buyExp";
    static constexpr const char* kSeasonOverCode = "1018.001";
    static constexpr const char* kLevelTooLowCode = "006.001";

    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::SceneObject> _LoadingWaitPanel;
    platform::Ref<platform::SceneObject> _UnLockGoldenPassObject;

    Event<> _OpenPanelEvent;
    Event<> _ClosePanelEvent;
    BoolEvent _SetMissionPassPanelInfoEvent;
    Event<> _RpcGetMissionPassInfoEvent;
    Event<> _RpcGetMissionPassGetRewardEvent;
    Event<> _RpcGetMissionPassBuyExpEvent;
    Event<> _DespawnMissionPassEvent;
    Event<> _GetMissionPassBuyEvent;
    Event<> _OpenTimesUpPanel;
    Event<> _OnShowBuyExpEffectEvent;
    Event<> _CheckOpenMissionPageEvent;

    platform::Json Paytoshow = platform::Json::object();
    platform::Json PlayerInfo = platform::Json::object();
    int32_t CurrentMissionPassLevel = 0;

    const MissionPassInfoStruct& missionPassInfoStruct() const { return _missionPassInfoStruct; }
    const std::vector<MissionPassRewardListStruct>& rewardList() const {
        return _missionPassInfoStruct.config.rewardList;
    }
    const std::string& MissionPassProductId() const { return _missionPassInfoStruct.config.productId; }
    bool IsRequesting() const { return _requesting; }

    void OpenPanel() { _OpenPanelEvent.Invoke(); }
    void ReloadMissionPass() { _OpenPanelEvent.Invoke(); }
    void OpenPanel(bool awardable, bool isOpenMissionPanel);
    void ClosePanel();
    void StopRpcCoroutine();
    void DespawnMissionPass(bool needDespawn) {
        if (needDespawn) _DespawnMissionPassEvent.Invoke();
    }
    void RpcGetMissionPassInfo();
    void RpcGetMissionPassGetReward(int32_t listType, int64_t index);
    void RpcGetAllMissionPassGetReward() { RpcGetMissionPassGetReward(0, -1); }
    void RpcGetMissionPassBuyExp(const platform::Json& payForExp, int64_t threshold);
    void SetMissionPassPanelInfo() { _SetMissionPassPanelInfoEvent.Invoke(true); }
    void SetMissionPassPanelInfo(bool needDespawn) { _SetMissionPassPanelInfoEvent.Invoke(needDespawn); }
    void PayToShowBegin();
    void PayToShowEnd();
    int32_t GetPassExpThreshold(int64_t passExp) const;
    void BuyMissionPassProductId();
    void GetMissionPassBuy();
    void CheckOpenMissionPage();

    // Replaces the model with the one of an answer (`_rpcSetMissionPassInfo`).
    void _rpcSetMissionPassInfo(const platform::Json& answer);

  private:
    enum class Kind { Info, GetReward, BuyExp };
    void Send(Kind kind, const char* path, const char* verb, platform::Json body);
    platform::Routine SendRoutine(uint64_t serial, Kind kind, std::string path, std::string verb, platform::Json body);
    void OnAnswer(uint64_t serial, Kind kind, const platform::Json& answer);
    void OnError(uint64_t serial, const ErrorInfo& error);
    void ShowLoading(bool show);

    MissionPassInfoStruct _missionPassInfoStruct;
    bool _awardable = true;
    bool _isOpenMissionPanel = false;
    bool _requesting = false;  // the request marker
    uint64_t _serial = 0;
    platform::Coroutine _routine;
    platform::Json _buyPrice;
};
