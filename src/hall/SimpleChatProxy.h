// SimpleChatProxy: the seat service of a machine group, in the form the activity hub needs of it: at
// the scene start it asks for the group's dart board ("/api/slotMac/pokeInfo" for the player's machine)
// and hands the answer to the dart board, and it passes each realtime player change of the group to the
// activity hub. Its presence is what makes the scene start wait for the dart board's answer.
//
//   SimpleChatProxy::Instance()->InitialDartInfo();   // GET /api/slotMac/pokeInfo?gameId=9001&room=0&slotMacNumber=1
#pragma once

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "hall/SimpleChatPlayerStatus.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcExchange;
class RpcRequester;

class SimpleChatProxy : public MonoSingleton<SimpleChatProxy> {
  public:
    static constexpr const char* kDartInfoPath = "/api/slotMac/pokeInfo";

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;
    SimpleChatPlayerStatusEvent _OnSimpleChatPlayerStatusEvent;
    StringEvent _OnTopicIdEvent;  // the group's realtime topic, to subscribe
    Event<> _OnSetBetEvent;       // the dart board's opening bet is known

    // ---- requests ----
    // Asks for the dart board and the group's players of the player's machine; nothing when the player
    // sits at no machine. True when the request went out.
    bool InitialDartInfo();
    // The dart board request went out and has not ended: the scene start may wait for its answer.
    bool IsDartInfoAsked() const { return _dartInfoAsked; }
    // The dart board answer: topic, opening bet, remaining time and end go to the dart board.
    void OnDartInfoAnswer(const platform::Json& answer);

    // ---- realtime ----
    void RecvPlayerStatus(const SimpleChatPlayerStatus& status);

  private:
    platform::Routine AwaitDartInfo(std::shared_ptr<RpcExchange> exchange);
    bool _dartInfoAsked = false;
};
