// BonusSlotMachineBackend: the source of a classic bonus scene's results. A local spin builds a classic
// window from the scene machine's strips at once; the player's bonus choice goes to the server as
// "game.spin" {"gameId", "useBet", "select"}, whose bonus object fills BonusGameNewProxy's records, whose
// "totalWin" becomes the server's total of the current classic result, and whose lucky-time values and
// achievements are passed on. On the local backend the choice parses the proxy's held-back object instead.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classic_slot/bonus/BonusGameNewProxy.h"
#include "classic_slot/core/SlotsMachineParameter.h"
#include "classic_slot/core/SlotsResponse.h"
#include "foundation/core/Events.h"
#include "foundation/dialogs/NotificationInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotsMachine.h"

class RpcRequester;

class BonusSlotMachineBackend : public platform::Component {
  public:
    static constexpr const char* kSelectPath = "game.spin";

    std::shared_ptr<const SymbolRankParameter> _SymbolRankParameter;
    bool _IsGetAPIDone = true;
    bool APIReceivedSucced = false;
    platform::Ref<RpcRequester> _RpcRequester;  // the scene object's own when unset
    DictionaryEvent _gettedRequest;
    SlotDisconnectSetEvent _OnSetDisconnectedInfo;
    FloatEvent _LuckyTimeNowScore, _LuckyTimeGoal, _LuckyTimeTicket, _LuckyTimeTotalWin;
    IntEvent _LuckyTimeLvPoint;
    std::vector<int32_t> _Types;    // strip per reel of a local spin; negative draws one
    std::vector<int32_t> _Indices;  // stop per reel of a local spin; negative draws one

    std::vector<NotificationInfo>& NotificationInfos() { return _NotificationInfos; }
    void NotificationInfos(std::vector<NotificationInfo> v) { _NotificationInfos = std::move(v); }
    bool Busy() const { return _Coroutine.isRunning(); }

    void Request(const SlotsRequest& request, const std::function<void(std::shared_ptr<SlotsResponse>)>& handler);
    void RequestSelect(const SelectRequest& request,
                       const std::function<void(std::shared_ptr<SlotsResponse>)>& handler);
    void RequestSelectTmp(const SelectRequest& request,
                          const std::function<void(std::shared_ptr<SlotsResponse>)>& handler);
    SlotsResponse& GenerateWindowSymbolRanksFromReelRanks(SlotsResponse& response);
    std::vector<SymbolAndAttachementRank> TransFormToSymbolRank(const std::vector<std::string>& keys) const;
    // The body of a choice: {"gameId", "useBet" (the tier as text), "select"}.
    static platform::Json SelectBody(const std::string& gameId, const SelectRequest& request);
    // Reads a choice answer into the proxy, the current result and the events. False when it cannot be
    // read ("totalWin" missing, a bonus object without "gameNo" or one its parse refuses).
    bool TakeSelectAnswer(const platform::Json& answer);

  private:
    platform::Routine SelectRoutine(SelectRequest request);
    std::vector<NotificationInfo> _NotificationInfos;
    platform::Coroutine _Coroutine;
};
