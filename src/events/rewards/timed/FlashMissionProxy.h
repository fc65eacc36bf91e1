// FlashMissionProxy: the flash missions, short timed tasks the server hands to a player. The entrance
// ("/api/flash/entrance", GET) lists the running missions for the lobby's icon; the list ("/api/flash/
// info") fills the panel; the collect ("/api/flash/collect" {"id"}) pays a finished one. New and finished
// missions arrive as the player's pushes "newFlash" and "finFlash".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/rewards/FlashMissionRealTimeData.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/rewards/CollectRewardData.h"

class RpcRequester;
class FlashMissionObjectInfo;

struct FlashMissionEntranceStatus {
    std::vector<FlashMissionEntranceData> listFlashMissionInfo;
};

struct FlashMissionInfoData {
    std::string id;
    std::string body;
    std::string type;          // "normal" or "special"
    std::string status;        // "collect" when collectable
    std::string redirectType;  // "path" or "url"
    std::string redirect;
    int32_t remaining = 0;
    bool barFlag = false;
    int32_t ownBar = 0;
    int32_t finishBar = 0;
    CollectRewardDataRef collectRewardData;
};

struct FlashMissionListData {
    std::vector<FlashMissionInfoData> listFlashMissionInfoData;
};

class FlashMissionEntranceStatusEvent : public Event<FlashMissionEntranceStatus> {};
class FlashMissionEntranceDataEvent : public Event<FlashMissionEntranceData> {};
class FlashMissionListDataEvent : public Event<FlashMissionListData> {};
class FlashMissionInfoDataEvent : public Event<FlashMissionInfoData> {};

class FlashMissionProxy : public platform::Component {
  public:
    static constexpr const char* kEntrancePath = "/api/flash/entrance";
    static constexpr const char* kInfoPath = "/api/flash/info";
    static constexpr const char* kCollectPath = "/api/flash/collect";

    platform::Ref<RpcRequester> _rpcRequester;
    FlashMissionEntranceStatus flashMissionEntranceStatus;
    bool isGetFlashEntranceBack = false;
    std::string taskId, status;  // the tester hook's mission and status
    FlashMissionEntranceStatusEvent _OnFlashMissionEntranceStatusEvent;
    FlashMissionListDataEvent _OnFlashMissionListDataEvent;
    StringEvent _OnRemoveMissionEvent;

    void GetFlashEntrance();
    void GetFlashInfo();
    void FlashCollectReward(FlashMissionObjectInfo* objectInfo);
#ifdef GLIX_TESTER_TOOLS
    void HackerFlashInfo();
#endif

    void SetEntrance(const platform::Json& answer);
    void SetInfo(const platform::Json& answer);
    // The missions being collected: a second tap while one is out sends nothing.
    bool IsCollecting(const std::string& id) const;

  private:
    void EndFlashStep();
    std::vector<std::string> _collecting;
};
