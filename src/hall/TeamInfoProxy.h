// The team activity of a machine group: for a limited time the players seated at the machines of one group
// form a team; each seat has its own collect object, drawn on the reels as a symbol attachment.
//
//   TeamInfoProxy             the activity's state (the stored record "TeamInfoData"): the entry's activity
//                             object applied, the set-up in the slot scene, the end handed to the hub
//   TeamInfoBundlePool        the activity's templates spawned under their roots, and the seats' objects
//                             patched into the machine's symbol table (restored when the pool goes)
//   TeamInfoSlotGameGroupUI   the group view in the slot scene: "/api/slotMac/teamInfo" with the seats'
//                             machines, the opening bet and the topic; the collect effect of a spin that
//                             shows the own object and the hints of the other seats' collects
//
// Every operation announces itself through its event, which the scene binds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "hall/ActivityReelAttach.h"
#include "hall/AudioSourceData.h"
#include "hall/SimpleChatPlayerStatus.h"
#include "hall/TeamInfoParameter.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

class PrefabObjectPool;
class RpcExchange;
class RpcRequester;
class TeamInfoGetCollectEffect;
class TeamInfoSeat;
namespace SlotModule {
class SlotModule_SlotsResponse;
}

struct TeamInfoData {
    bool teamStatus = false;    // a team activity runs for the player's machine group
    std::string teamId;         // sent as "teamId" by the team panel
    std::string teamTopicId;    // the activity's realtime topic
    std::string teamType;       // the bundle type
    int64_t teamRemaining = 0;  // the server's seconds less 3, never below 0

    static constexpr auto Fields() {
        using D = TeamInfoData;
        return std::tuple{platform::Field("teamStatus", &D::teamStatus), platform::Field("teamId", &D::teamId),
                          platform::Field("teamTopicId", &D::teamTopicId), platform::Field("teamType", &D::teamType),
                          platform::Field("teamRemaining", &D::teamRemaining)};
    }
};

class TeamInfoProxy : public MonoSingleton<TeamInfoProxy> {
  public:
    static constexpr const char* kRecordName = "TeamInfoData";

    // ---- fields ----
    int32_t testDownloadType = 0;  // 0: "TeamInfoPool_Lobby", else "TeamInfoPool_Lobby2"
    TeamInfoData _TeamInfoData;
    std::shared_ptr<const TeamInfoParameter> _TeamInfoParameter;
    Event<> _OnTeamStatusTrueEvent;
    StringEvent _OnTeamIdEvent;
    StringEvent _OnTeamTopicIdEvent;
    StringEvent _OnTeamTypeEvent;
    LongEvent _OnTeamRemainingEvent;
    StringEvent _OnDynamicDownload;   // the address of the activity's downloadable templates
    Event<> _OnCreateBetItem;         // the bet panel is to create its items again
    DictionaryEvent _OnTeamInfoData;  // an activity object of the machine entry
    Event<> _OnTeamInfoDataByNull;    // the stored record applied again at scene start
    Event<> _OnInitialTeamGroup;      // the activity set up in the slot scene

    // ---- values ----
    bool TeamStatus() const { return _TeamInfoData.teamStatus; }
    void TeamStatus(bool value) { _TeamInfoData.teamStatus = value; }
    const std::string& TeamId() const { return _TeamInfoData.teamId; }
    void TeamId(const std::string& value);
    const std::string& TeamTopicId() const { return _TeamInfoData.teamTopicId; }
    void TeamTopicId(const std::string& value);
    const std::string& TeamType() const { return _TeamInfoData.teamType; }
    void TeamType(const std::string& value);
    int64_t TeamRemaining() const { return _TeamInfoData.teamRemaining; }
    // Stores; a value below 1 while the activity is on ends it.
    void TeamRemaining(int64_t value);
    const TeamInfoParameter* Parameter() const { return _TeamInfoParameter.get(); }

    // ---- operations ----
    // The "mechInfo" of the machine entry (or "teamData" of the group answer); null applies the defaults.
    void SetTeamInfoData(const platform::Json& mechInfo);
    void SetTeamInfoData(const TeamInfoData& record);
    void SetTeamInfoDataByNull();
    void InitialTeamGroup();
    void TeamInfoEnd();
    void ClearTeamInfo();
    void CreateBetItem() { _OnCreateBetItem.Invoke(); }
    void DynamicDownload();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

class TeamInfoBundlePool : public MonoSingleton<TeamInfoBundlePool> {
  public:
    // ---- fields ----
    std::vector<ActivityBundleReelData> _TeamInfoBundleDatas;  // TypeName is the row's TeamTitle
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    platform::Ref<platform::Transform> _LobbyEntranceRoot, _SlotGameGroupRoot, _MachineListRoot, _MainPanelRoot,
        _ControlBetLimitRoot;
    bool isInitial = false;
    ActivitySymbolPatch _patch;    // the kept symbol table and isChange
    StringEvent _OnSetBundlePool;  // the bundle type whose templates are spawned

    // ---- lookups ----
    const ActivityBundleReelData* GetTeamInfoBundleData(const std::string& type) const {
        return FindActivityBundle(_TeamInfoBundleDatas, type);
    }
    std::vector<ReelAttachData> GetReelAttachData(const std::string& type) const;
    const ReelAttachData* GetReelAttachDataObj(const std::string& type, const std::string& objNo) const {
        return FindActivityObject(_TeamInfoBundleDatas, type, objNo);
    }

    // ---- operations ----
    void SetBundlePool(const std::string& teamType);
    void SetSlotsMachineParameter(const std::string& teamType);

  protected:
    void OnDestroy() override;
};

class TeamInfoSlotGameGroupUI : public MonoSingleton<TeamInfoSlotGameGroupUI> {
  public:
    static constexpr const char* kTeamInfoPath = "/api/slotMac/teamInfo";
    static constexpr float kBusyWaitSeconds = 10.0f;  // the longest a request waits for the requester
    // A seat's hint shows this long, and a seat shows this many at once (a newer one sends the oldest
    // back): a player reads it, and the hints never pile up past the seat.
    static constexpr float kTeamHintSeconds = 3.0f;
    static constexpr int kTeamHintsShown = 2;

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    platform::Ref<platform::SceneObject> LoadingWaitPanel;
    std::vector<AudioSourceData> _AudioSourceDatas;
    std::vector<platform::Ref<TeamInfoSeat>> _TeamInfoSeats;
    int32_t _IslandCount = 5;
    std::string _SimpleGetTeamObject;  // the hint effect played at a seat
    platform::Ref<platform::Transform> _getTeamInfoObjectRoot;
    int64_t _openBet = -1;  // the lowest bet at which the activity counts; -1 for none yet
    platform::Ref<platform::SceneObject> _OpenBetObject;
    platform::Ref<TeamInfoGetCollectEffect> _TeamInfoGetCollectEffect;
    bool getTeamInfoObject = false;  // the last spin collected the own object
    bool _OnGetStatus = false;       // a collect effect of this machine plays
    SlotGameRankData _selfSlotGameRankData;
    std::string selfslotMacId;
    Event<> _ShowTeamInfoUIEvent;
    Event<> _CloseTeamInfoUIEvent;
    LongEvent _CountDownTimer;
    BoolEvent _OpenCollectHintEvnet;  // the badge that a reward can be collected
    LongEvent _openBetEvent;
    Event<> _OnShowTeamInfoMain;  // the team panel is to open
    Event<> _OnCheckSubBetInfo;   // the bet changed: the bet notice is checked again
    SimpleChatPlayerStatusEvent _OnPlayerStatus;

    // ---- values ----
    int64_t openBet() const { return _openBet; }
    void openBet(int64_t value) {
        _openBet = value;
        _openBetEvent.Invoke(value);
    }
    SlotModule::SlotModule_SymbolRank selfSymbolRank() const { return _selfSlotGameRankData.Rank; }
    const std::string& selfObjNo() const { return _selfSlotGameRankData.ObjNo; }
    // The own seat's position in the group: (machine number - 1) mod the seat count.
    int32_t SeatPosition() const;

    // ---- operations ----
    void ShowTeamInfoUI();
    void CloseTeamInfoUI();
    void ShowTeamInfoMain() { _OnShowTeamInfoMain.Invoke(); }
    void OpenCollectHint(bool show) { _OpenCollectHintEvnet.Invoke(show); }
    void SetSelfSlotGameRankData();
    void CheckSubBetInfo();
    void RecombineAudioMixer();
    // A spin whose window shows the own object at the cell.
    void PlayGetTeamInfoObject(const SlotModule::SlotModule_SlotsResponse& response, int32_t cellIndex);
    void PlaySelfHint();
    void StopPlayGetTeamInfoObject() { _OnGetStatus = false; }
    void GetRealTimeTeamHint(const std::string& slotMacId, const std::string& objNo);
    void PlayTeamHint(const std::string& slotMacId, const std::string& objNo);
    void PlayerDataUpdate(const SimpleChatPlayerStatus& status) { _OnPlayerStatus.Invoke(status); }
    // The group answer applied (also the routine's step).
    void OnTeamInfoAnswer(const platform::Json& answer);

  protected:
    void Start() override;

  private:
    platform::Routine TeamInfoRoutine();
    platform::Routine StartRoutine();
    void StopRoutine();
    void Overlay(bool show);
    platform::Coroutine _routine;
};
