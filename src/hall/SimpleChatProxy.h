// SimpleChatProxy: the seat service of a machine group (and of a fish table). At the scene start it asks
// for the group's dart board and players ("/api/slotMac/pokeInfo" for the player's machine) and hands the
// answer to the dart board and the seat row; it sends the player's emojis ("/api/slotMac/chat" at a slot
// machine, "/api/fishTable/chat" at a fish table), and passes the group topic's emojis and seat changes
// on to the seat row and the activity hub. Its presence is what makes the scene start wait for the dart
// board's answer.
//
//   SimpleChatProxy::Instance()->InitialDartInfo();   // GET /api/slotMac/pokeInfo?gameId=9001&room=0&slotMacNumber=1
//   SimpleChatProxy::Instance()->SendSimpleEmoji({"SimpleChat", "3"});   // body {"message": "SimpleChat_3"}
#pragma once

#include <memory>
#include <string>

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
    static constexpr const char* kSlotChatPath = "/api/slotMac/chat";
    static constexpr const char* kFishChatPath = "/api/fishTable/chat";

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;
    SimpleChatPlayerDataListEvent _OnSimpleChatPlayerDataListEvent;
    SimpleChatEmojiPlayerDataEvent _OnSimpleChatEmojiPlayerDataEvent;
    SimpleChatPlayerStatusEvent _OnSimpleChatPlayerStatusEvent;
    SimpleChatPlayerStatusEvent _OnSimpleWinStatusEvent;
    SimpleChatPlayerStatusEvent _OnSimpleMoneyBagStatusEvent;
    StringEvent _OnTopicIdEvent;  // the group's realtime topic, to subscribe
    Event<> _OnChatSendEvent;     // an emoji went out
    Event<> _OnSetBetEvent;       // the dart board's opening bet is known

    // ---- requests ----
    // Sends an emoji of the player's machine; nothing in a game that is neither a slot nor a fish game.
    // True when the request went out.
    bool SendSimpleEmoji(const EmojiKeyInfo& key);
    // Asks for the dart board and the group's players of the player's machine; nothing when the player
    // sits at no machine. True when the request went out.
    bool InitialDartInfo();
    // The dart board request went out and has not ended: the scene start may wait for its answer.
    bool IsDartInfoAsked() const { return _dartInfoAsked; }
    // The dart board answer: players and board to the dart board, the seats to the seat row, and the
    // topic, opening bet, remaining time and end.
    void OnDartInfoAnswer(const platform::Json& answer);
    // The seat list of an answer that holds "topicId" and "playerList".
    void InitialSimpleChat(const platform::Json& answer);

    // ---- realtime ----
    void RecvSimpleEmoji(const SimpleChatEmojiPlayerData& emoji) { _OnSimpleChatEmojiPlayerDataEvent.Invoke(emoji); }
    void RecvPlayerStatus(const SimpleChatPlayerStatus& status);
    void RecvWinStatus(const SimpleChatPlayerStatus& status) { _OnSimpleWinStatusEvent.Invoke(status); }
    void RecvMoneyBagStatus(const SimpleChatPlayerStatus& status) { _OnSimpleMoneyBagStatusEvent.Invoke(status); }

  private:
    platform::Routine AwaitDartInfo(std::shared_ptr<RpcExchange> exchange);
    platform::Routine AwaitEmoji(std::shared_ptr<RpcExchange> exchange);
    bool _dartInfoAsked = false;
};
