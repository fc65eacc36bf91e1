// MainQuestProxy: the main quest's model and its three requests (info, start a route in a room, collect
// the current reward stage). One request runs at a time; closing the panel drops the answer of the one in
// flight. A collected reward goes to the reward display and its balances into the player state; a
// finished route opens the completion panel once no slot spin runs.
#pragma once

#include <cstdint>
#include <string>

#include "events/boards/main_quest/MainQuestRecords.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcRequester;
class ErrorInfo;
class DelayShow;
class MainQuestConfigPanelItem;

class MainQuestProxy : public MonoSingleton<MainQuestProxy> {
  public:
    static constexpr const char* kInfoPath = "/api/mainQuest/info";
    static constexpr const char* kStartPath = "/api/mainQuest/start";
    static constexpr const char* kGetRewardPath = "/api/mainQuest/getReward";
    static constexpr float kCompletePanelDelaySeconds = 1.5f;

    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<DelayShow> _DelayShow;
    Event<> _OpenPanelEvent;
    Event<> _ClosePanelEvent;
    Event<> _RpcGetMainQuestInfoEvent;
    Event<> _RpcGetMainQuestStartEvent;
    Event<> _RpcGetMainQuestGetRewardEvent;
    Event<> _OpenTimesUpPanel;
    Event<> _OpenMainQuestCompletePanelEvent;
    Event<> _OpenMainQuestCompletePanelEvent_V;

    platform::Json PlayerInfo = platform::Json::object();
    platform::Json PremiumInfo = platform::Json::object();
    platform::Json Paytoshow = platform::Json::object();

    const MainQuestInfoStruct& mainQuestInfoStruct() const { return _mainQuestInfoStruct; }
    int32_t CurrentSort() const;
    int32_t CurrentRoom() const;
    std::string CurrentGameId() const;
    std::string CurrentMapType() const;
    bool IsRequesting() const { return _requesting; }

    void OpenPanel();
    void ReloadMainQuest() { OpenPanel(); }
    void ClosePanel();
    void StopRpcCoroutine();
    void RpcGetMainQuestInfo();
    void RpcGetMainQuestStart(int32_t room);
    void RpcGetMainQuestGetReward(MainQuestConfigPanelItem* item);
    void PayToShowBegin();
    void PayToShowEnd();
    void OpenMainQuestCompletePanel();

    void _rpcSetMainQuestInfo(const platform::Json& answer);

  private:
    enum class Kind { Info, Start, GetReward };
    void Send(Kind kind, const char* verb, const char* path, platform::Json body);
    platform::Routine SendRoutine(uint64_t serial, Kind kind, std::string verb, std::string path, platform::Json body);
    void OnAnswer(uint64_t serial, Kind kind, const platform::Json& answer);
    void OnError(uint64_t serial, Kind kind, const ErrorInfo& error);
    void EndDelayShow();
    platform::Routine CompletePanelRoutine();

    MainQuestInfoStruct _mainQuestInfoStruct;
    bool _requesting = false;  // the request marker
    uint64_t _serial = 0;
    platform::Coroutine _routine;
    platform::Coroutine _completeRoutine;
    bool _completeRunning = false;
    platform::Ref<MainQuestConfigPanelItem> _askingItem;
};
