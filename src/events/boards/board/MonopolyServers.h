// The board event's requests and the answer of the last move.
//
//   MonopolyProxy            the chosen board's id and bundle, kept on the device ("MonopolySaveData")
//   MonopolyEntranceItem     one listed board; GoTo stores it in MonopolyProxy and raises its lower-case bundle
//   MonopolyEntranceServer   GET "/api/monopoly/entrance": the list of boards, one row per element
//   MonopolyInfoServer       POST "/api/monopoly/info" {"monopolyId", "reset"}: the board into the model
//   MonopolyActionServer     POST "/api/monopoly/action" {"monopolyId", "type", "zoneNumber"}: a move
//   MonopolyActionProxy      the last move's answer; ActionDone ends the turn once
//
// Each server component carries one request at a time: a second one while the first is under way is
// dropped. A turn stays in progress (MonopolyMapProxy::inPlayActionDone false) from the move's send until
// ActionDone, or until its error.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "events/boards/board/MonopolyRecords.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

class RpcRequester;
class ErrorInfo;
namespace platform {
class SceneObject;
}

// ---- the chosen board ----
class MonopolyProxy : public MonoSingleton<MonopolyProxy> {
  public:
    static constexpr const char* kSaveDataName = "MonopolySaveData";
    struct MonopolySaveData {
        std::string bundle;
        std::string id;
        static auto Fields() {
            return std::tuple{platform::Field("bundle", &MonopolySaveData::bundle),
                              platform::Field("id", &MonopolySaveData::id)};
        }
    };
    MonopolySaveData monopolySaveData;
    const std::string& bundle() const { return monopolySaveData.bundle; }
    void bundle(const std::string& v) { monopolySaveData.bundle = v; }
    const std::string& id() const { return monopolySaveData.id; }
    void id(const std::string& v) { monopolySaveData.id = v; }
    void LoadData();
    void SaveData() const;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

// ---- the entrance ----
struct MonopolyEntranceData {
    std::string id;
    std::string status;
    int32_t remaining = 0;
    std::string bundle;
};

class MonopolyEntranceItem : public platform::Component {
  public:
    MonopolyEntranceData data;
    StringEvent _idEvent;
    Event<> _comingSoonEvent, _onlineEvent;
    IntEvent _remainingEvent;
    StringEvent _bundleEvent;

    const std::string& id() const { return data.id; }
    const std::string& status() const { return data.status; }
    int32_t remaining() const { return data.remaining; }
    const std::string& bundle() const { return data.bundle; }
    void SetData(const platform::Json& element);
    void ShowUI();
    void GoTo();
};

class MonopolyEntranceServer : public platform::Component {
  public:
    static constexpr const char* kEntrancePath = "/api/monopoly/entrance";
    struct MonopolyData {
        std::string bundleName;
        platform::Ref<platform::SceneObject> entranceName;  // the row template
    };
    platform::Ref<platform::SceneObject> GameEntranceRoot;
    std::vector<MonopolyData> _MonopolyDatas;
    platform::Json resultData = platform::Json::object();
    platform::Ref<platform::SceneObject> _LoadingWaitPanel;
    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _StartCallApi, _EndCallApi;
    IntEvent _remainingEvent;
    StringEvent _bundleEvent;
    Event<> _OpenPanelEvent, _ClosePanelEvent;
    BoolEvent _EntranceObjEvent;

    void OpenPanel();
    void ClosePanel();
    void StartCallApi();
    void StopCallApi();
    void GetEventAPIData(const platform::Json& answer) { resultData = answer; }
    void DealWithAPIData();
    void GoTo(const std::string& bundle) { _bundleEvent.Invoke(bundle); }
    bool Running() const { return _running; }

  private:
    platform::Routine CallApiRoutine();
    void Done();
    void DespawnRows();
    platform::Coroutine _routine;
    bool _running = false;  // the routine handle, cleared by the answer or the error
};

// ---- the board ----
class MonopolyInfoServer : public MonoSingleton<MonopolyInfoServer> {
  public:
    static constexpr const char* kInfoPath = "/api/monopoly/info";
    platform::Ref<RpcRequester> _RpcRequester;
    float _WaitForMapInitialSecond = 1.0f;
    Event<> _StartCallApi, _EndCallApi, _ErrorCallApi;
    BoolEvent _HackerEvent;
    StringEvent _ResetMapProxyEvent;
    BoolEvent _WaitForMapInitialEvent;

    void StartCallApi();
    void ResetMapProxy();
    void HackerToolStatus(bool show) { _HackerEvent.Invoke(show); }
    void WaitForMapInitial();
    void StopCallApi();
    bool Running() const { return _running; }

  private:
    void Begin(bool reset);
    platform::Routine CallApiRoutine(bool reset);
    platform::Routine WaitRoutine();
    platform::Coroutine _routine;
    bool _running = false;
};

// ---- the moves ----
class MonopolyActionServer : public MonoSingleton<MonopolyActionServer> {
  public:
    static constexpr const char* kActionPath = "/api/monopoly/action";
    using Next = std::function<void()>;
    platform::Ref<RpcRequester> _RpcRequester;
#ifdef GLIX_TESTER_TOOLS
    // Tester input: when set, every move carries it as "point".
    std::string _hackerPoint;
    const std::string& hackerPoint() const {
        return _hackerPoint;
    }
    void hackerPoint(const std::string& v) {
        _hackerPoint = v;
    }
#endif
    Event<> _StartCallApi, _EndCallApi, _ErrorCallApi;
    DoubleEvent _NotEnoughEvent;
    DoubleEvent _useTicketEvent;  // diamonds as a double: a price may pass 2^24
    DoubleEvent _useGoldEvent, _useEPointEvent;
    Event<> _OnAnalyticsPlayEvent, _OnAnalyticsOccupyEvent;
    StringEvent _OnAnalyticsTransationEvent;

    void PlayAction();
    void UpAction(const platform::Json& price, Next next);
    void ExitAction(int32_t zoneNumber);
    void StartCallApi(const std::string& type, int32_t zoneNumber, const platform::Json& price, Next next);
    void UseAsset(const platform::Json& price);
    void StopCallApi();
    bool Running() const {
        return _running;
    }
    // The body of a move (tests read it).
    platform::Json Body(const std::string& type, int32_t zoneNumber) const;

  private:
    platform::Routine CallApiRoutine(std::string type, int32_t zoneNumber, platform::Json price, Next next);
    void OnAnswer(const std::string& type, int32_t priceBefore, const platform::Json& price, const Next& next,
                  const platform::Json& answer);
    void OnError(const std::string& type, const ErrorInfo& error);
    platform::Coroutine _routine;
    bool _running = false;
};

class MonopolyActionProxy : public MonoSingleton<MonopolyActionProxy> {
  public:
    MonopolyActionInfo monopolyActionInfo;
    std::string _playAction;
    bool _DoEndingAction = false;
    Event<> _ActionPlayEvent, _ActionUpEvent, _ActionExitEvent;
    DoubleEvent _OnGoldEvent, _OnTicketEvent, _OnEPointEvent, _OnGemEvent;
    Event<> _DoEndingActionEvent;
    StringEvent _OnAnalyticsPlayEvent, _OnAnalyticsOccupyEvent;

    int32_t point() const { return monopolyActionInfo.point; }
    const std::optional<MonopolyReward>& reward() const { return monopolyActionInfo.reward; }
    const std::optional<MonopolyHouseUpgrade>& houseUpgrade() const { return monopolyActionInfo.houseUpgrade; }
    int32_t oldZone() const { return monopolyActionInfo.oldZone; }
    int32_t oldGrid() const { return monopolyActionInfo.oldGrid; }
    int32_t nowZone() const;
    const std::string& playAction() const { return _playAction; }
    void playAction(const std::string& v) { _playAction = v; }
    bool DoEndingAction() const { return _DoEndingAction; }
    void DoEndingAction(bool v) { _DoEndingAction = v; }

    void SetActionPlayer(const platform::Json& answer);
    void ShowActionType();
    void ShowPlayerInfo();
    void ActionDone();
    const MonopolyBigRewardList* GetBigRewardList() const;
    MonopolyZoneReward GetBigZoneReward() const;
    std::vector<platform::Json> GetSmallRewardGroup() const;
};
