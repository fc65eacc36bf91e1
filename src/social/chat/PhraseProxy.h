// Phrases and read marks. PhraseProxy: the phrase picker of every chat window; the player keeps five
// texts of his own (the stored record "ChatPhrase") and sends one with a tap to the conversation that
// opened the picker. PhraseElement: one phrase slot, edited and sent. ReadToProxy: tells the server that a
// private or GM conversation is read up to now ("/api/chat/readTo"); the answer's remaining red-dot flags
// ("light") go on to the badges.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/PhraseInfo.h"
#include "social/chat/ChatRoomData.h"

class RpcRequester;

class PhraseInfoEvent : public Event<PhraseInfo> {};

class PhraseProxy : public MonoSingleton<PhraseProxy> {
  public:
    platform::Ref<RpcRequester> _RpcRequester;
    BoolEvent _OnShowUIEvent;
    std::vector<PhraseInfoEvent> _OnInitPhraseEvent;  // one per slot, in slot order
    PhraseInfoEvent _OnSavePhraseEvent;
    Event<> _OnStartTimer;

    // The conversation to send to; the slots are filled from the player's phrases and the picker shows.
    void Initialize(const CahtRoomSendMessage& record);
    void SavePhrase(const PhraseInfo& info) { _OnSavePhraseEvent.Invoke(info); }
    void SendPhraseMessage(const std::string& msg);
    bool rpcSendMessage(const CahtRoomSendMessage& record);

    const CahtRoomSendMessage& ChatRoomSendMessage() const { return _ChatRoomSendMessage; }
    void ChatRoomSendMessage(const CahtRoomSendMessage& record) { _ChatRoomSendMessage = record; }
    void message(const std::string& value) { _ChatRoomSendMessage.message = value; }
    bool IsCountingDown() const { return _isCountingDown; }
    void IsCountingDown(bool value) { _isCountingDown = value; }

  private:
    CahtRoomSendMessage _ChatRoomSendMessage;
    bool _isCountingDown = false;
};

class PhraseElement : public platform::Component {
  public:
    BoolEvent _OnInitElementUIEvent;  // the slot holds a text
    StringEvent _OnPhraseEvent;
    PhraseInfoEvent _OnSavePhraseEvent;
    StringEvent _OnSendPhrase;

    void Initialize(const PhraseInfo& info);
    void SavePhrase(const std::string& msg);
    void SendPhrase() { _OnSendPhrase.Invoke(_phrase.message); }
    const PhraseInfo& phrase() const { return _phrase; }

  private:
    PhraseInfo _phrase;
};

class ReadToProxy : public MonoSingleton<ReadToProxy> {
  public:
    static constexpr const char* kReadToPath = "/api/chat/readTo";

    platform::Ref<RpcRequester> _RpcRequester;
    DictionaryEvent _OnLightEvent;

    void SendPrivateReadTo(const std::string& topicId) { _sendReadTo(ReadToInfo{"2", topicId}); }
    void _sendReadTo(const ReadToInfo& info);
    // Takes a read-mark answer: its "light" object, when there is one.
    void ReadAnswer(const platform::Json& answer);
};
