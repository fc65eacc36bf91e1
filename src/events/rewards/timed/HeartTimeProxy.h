// HeartTimeProxy: the running heart times (a timed bonus of one slot game in one room). It asks the list
// ("/api/heartTime/list", GET, query "room"), takes the push "heartTimeStart" in place of the list, drops
// entries whose count-down has ended, and answers the spin request whether the player's spin is a
// heart-time spin: true exactly while the list holds an entry of the player's game and room.
//
// The list answer: "message" and "data" [{"room", "gameId", "maxDiamond", "remaining", "totalSecond"}];
// an entry with no time left is dropped. Each of the four entry points raises its own event with the list,
// then _OnRemainTimeEvent with the longest time left.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "events/rewards/HeartTimeList.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcRequester;

struct HeartTimeMain {
    std::string message;
    std::vector<HeartTimeList> heartTimeList;
};

class HeartTimeMainEvent : public Event<HeartTimeMain> {};

class HeartTimeProxy : public MonoSingleton<HeartTimeProxy> {
  public:
    static constexpr const char* kListPath = "/api/heartTime/list";
    using RunEvent = std::function<void(const HeartTimeMain&)>;

    // ---- scene data and state ----
    platform::Ref<RpcRequester> _RpcRequester;
    HeartTimeMain _HeartTimeMain;
    bool _IsInHeartTime = false;  // set by the scene's count-down view while the machine's entry shows
    HeartTimeMainEvent _OnRecvEvent, _OnClickEvent, _OnRecvInGameEvent, _OnClickInGameEvent, _OnRealTimeEvent;
    IntEvent _OnRemainTimeEvent;
    BoolEvent _OnHeartTimeUIEvent;

    const HeartTimeMain& GetHeartTimeMain() const { return _HeartTimeMain; }
    bool IsInHeartTime() const { return _IsInHeartTime; }
    void IsInHeartTime(bool value) { _IsInHeartTime = value; }

    // ---- requests ----
    // Asks for the list; while the requester still carries an earlier request (the scene start's list,
    // say) the ask waits for it, up to kBusyWaitSeconds, instead of being dropped by the requester.
    void rpcGetHeartTimeList(RunEvent runEvent);
    static constexpr float kBusyWaitSeconds = 10.0f;
    void RecvInitialize();
    void ClickInitialize();
    void RecvInitializeInGame();
    void ClickInitializeInGame();

  private:
    void SendHeartTimeList(RunEvent runEvent);
    platform::Routine SendWhenFree(RunEvent runEvent);

  public:
    // ---- answers and pushes ----
    // The list answer, handed to `runEvent`.
    void SetHeartTimeList(const platform::Json& answer, const RunEvent& runEvent);
    // The push dispatcher's heart-time event ("heartTimeStart"): the pushed entry alone.
    void RecvRealTimeHeartTimeList(const HeartTimeList& list);

    // ---- the list ----
    void HeartTimeStop(const HeartTimeList& htData);
    void CheckHeartBtnShow(const HeartTimeMain& htMain);
    int32_t GetMaxWaitTime() const;
    // Whether a heart time runs for that game and room.
    bool IsHeartTime(const std::string& gameId, int32_t room) const;
    // The first entry of that game and room; none when the list has none.
    const HeartTimeList* FindEntry(const std::string& gameId, int32_t room) const;
#ifdef GLIX_TESTER_TOOLS
    void TestHeartTimeCode();
#endif
};
