// LobbyPanelOrderManager: the lobby's pop-up chain. When the lobby starts it sends its start-up requests
// (one row per path), then, as the scene starts, gives way to the first tutorial video and
// to a command that the path router left pending (run instead of the chain); otherwise it shows the
// features' panels one after the other, each only when the server says it has something to collect, and
// each waiting until the one before has closed:
//
//   pop-up packs -> competition rank changes -> competition rewards -> mission pass -> main quest
//   -> flash missions -> bingo quest -> banner bonus
//
// A chain panel reports its end through a LobbyPanelOrderItem on its object (hidden = ended) or its
// feature calls EndLobbyPanelOrderStatusData(key). A step whose feature the lobby lacks, or whose panel
// does not open (no gate, or a gate that opened nothing once it is not downloading), ends at once.
// A start-up request that fails counts as back with no answer: the steps that read it go on without it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class ChampionshipProxy;
class ChampionshipRankShowManager;
class FlashMissionProxy;
class BannerBonusDownloadCtrl;
class MainQuestDownloadCtrl;
class MissionPassDownloadCtrl;
class PopPackProxy;
class RpcRequester;
class SystemDownloadCtrl;

class LobbyPanelOrderManager : public MonoSingleton<LobbyPanelOrderManager> {
  public:
    static constexpr const char* kLobbyEventPath = "/api/lobby/event/v1";
    static constexpr const char* kLobbyMissionPath = "/api/lobby/mission/v1";
    static constexpr const char* kPublicationPath = "/api/publication";

    // One start-up request.
    class PanelWaitRpc {
      public:
        std::string method;                        // the server path
        std::string apiType = "GET";               // the verb
        bool isReqBack = false;                    // the answer or error has come back
        std::optional<platform::Json> apiBackStr;  // the decoded answer; none after an error
        platform::Ref<RpcRequester> _RpcRequester;
    };
    // One open chain panel: false while open, true once it has ended.
    struct LobbyPanelOrderStatusData {
        std::string key;
        bool panelStatus = false;
    };

    // ---- scene data ----
    std::vector<PanelWaitRpc> _PanelWaitRpcs;
    std::vector<LobbyPanelOrderStatusData> _LobbyPanelOrderStatusDatas;
    platform::Ref<PopPackProxy> _PopPackProxy;
    std::vector<std::string> awardIdList;  // the championships whose prize waits, of this lobby visit
    platform::Ref<ChampionshipRankShowManager> _ChampionshipRankShowManager;
    platform::Ref<ChampionshipProxy> _ChampionshipProxy;
    platform::Ref<MissionPassDownloadCtrl> _MissionPassDownloadCtrl;  // opened on the answer's bundle
    std::string _MissionPassKey = "missionPass";
    platform::Ref<MainQuestDownloadCtrl> _MainQuestDownloadCtrl;
    std::string _MainQuestKey = "mainQuest";
    platform::Ref<FlashMissionProxy> _FlashMissionProxy;  // its entrance tells whether a mission waits
    std::string _FlashMissionKey = "flashMission";
    platform::Ref<SystemDownloadCtrl> _BingoQuestDownloadCtrl;
    std::string _BingoKey = "bingo";
    platform::Ref<BannerBonusDownloadCtrl> _BannerBonusDownloadCtrl;  // given the publication answer
    std::string _BannerBonusKey = "bannerBonus";

    // ---- the chain ----
    // Starts the chain (once per lobby scene).
    void CheckLobbyPanelOrderManager();
    void LobbyPanelOrderManagerEnd() {}
    // The chain has run to its end, or ended at its gate.
    bool IsChainEnd() const { return _chainEnd; }

    // ---- the open panels ----
    void EndLobbyPanelOrderStatusData(const std::string& key);
    void AddLobbyPanelOrderStatusData(const std::string& key);
    bool GetLobbyPanelOrderStatusData(const std::string& key) const;
    void RemoveLobbyPanelOrderStatusData(const std::string& key);

    // ---- reading the mission answer ----
    // In the answer's "list", the first element of that "type": its "data"."awardable" (false when missing)
    // and "data"."bundle" ("" when missing).
    static bool GetMissionTypeAwardable(const platform::Json& answer, const std::string& type);
    static std::string GetMissionTypeBundle(const platform::Json& answer, const std::string& type);
    // The "awardIdList" texts of the first "competition" element of the event answer's "list".
    static std::vector<std::string> AwardIdListOf(const platform::Json& answer);

  protected:
    void Start() override;

  private:
    PanelWaitRpc* Row(const std::string& method);
    // The row's request has ended: answered, failed, or settled by the request layer without a callback.
    bool RowSettled(const std::string& method);
    void SendPanelWaitRpcs();
    platform::Routine ChainRoutine();
    // Adds the key's status, opens the panel and waits until it ended (or could not open), then removes it.
    platform::Routine WaitPanel(std::string key, platform::Ref<SystemDownloadCtrl> gate, std::function<void()> open);
    bool _chainEnd = false;
    bool _chainStarted = false;
};

// A chain panel's end: hiding its object ends the chain step of its key.
class LobbyPanelOrderItem : public platform::Component {
  public:
    std::string key;

    // Whether an item of that key is shown now.
    static bool AnyShown(const std::string& key);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
