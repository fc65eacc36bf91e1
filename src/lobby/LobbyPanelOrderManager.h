// LobbyPanelOrderManager: the lobby's pop-up chain. When the lobby starts it sends its start-up requests
// (one row per path), then runs the chain's steps one after the other, each waiting for the one before.
// The steps here are those whose services the lobby holds: the competition rank changes (the rank show,
// given the championships whose prize waits, from the lobby event answer) and then the competition
// rewards (each waiting championship opened in turn, the next once the view has closed).
//
// A start-up request that fails counts as back with no answer: the steps that read it go on without it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class ChampionshipProxy;
class ChampionshipRankShowManager;
class RpcRequester;

class LobbyPanelOrderManager : public MonoSingleton<LobbyPanelOrderManager> {
  public:
    static constexpr const char* kLobbyEventPath = "/api/lobby/event/v1";
    // the keys of the chain's flash-mission and banner-bonus steps
    static constexpr const char* FlashMissionKey = "flashMission";
    static constexpr const char* BannerBonusKey = "bannerBonus";

    // One start-up request.
    class PanelWaitRpc {
      public:
        std::string method;                        // the server path
        std::string apiType = "GET";               // the verb
        bool isReqBack = false;                    // the answer or error has come back
        std::optional<platform::Json> apiBackStr;  // the decoded answer; none after an error
        platform::Ref<RpcRequester> _RpcRequester;
    };

    // ---- scene data ----
    std::vector<PanelWaitRpc> _PanelWaitRpcs;
    std::vector<std::string> awardIdList;  // the championships whose prize waits, of this lobby visit
    platform::Ref<ChampionshipRankShowManager> _ChampionshipRankShowManager;
    platform::Ref<ChampionshipProxy> _ChampionshipProxy;

    // ---- the chain ----
    // Starts the chain; the lobby calls it once its start-up requests are out.
    void CheckLobbyPanelOrderManager();
    void LobbyPanelOrderManagerEnd() {}
    // The chain has run to its end.
    bool IsChainEnd() const { return _chainEnd; }

    // ---- the steps opened by panels ----
    // Opens the step of that key; it is under way until it is ended.
    void OpenLobbyPanelOrderStatusData(const std::string& key) { _stepEnded[key] = false; }
    // Ends the step of that key; nothing when no step has that key.
    void EndLobbyPanelOrderStatusData(const std::string& key);
    // The step of that key has been opened and not ended yet.
    bool IsStepOpen(const std::string& key) const;

  protected:
    void Start() override;

  private:
    PanelWaitRpc* Row(const std::string& method);
    void SendPanelWaitRpcs();
    platform::Routine ChainRoutine();
    bool _chainEnd = false;
    std::map<std::string, bool> _stepEnded;  // the opened steps by key: ended or under way
};
