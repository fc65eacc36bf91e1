/*
 * Sends a chosen phrase to the conversation stored by Initialize, edits phrase slots and reports
 * read conversations. Slot texts and edits travel through events; the send goes through ChatSend,
 * whose callback hides the picker and starts the timer.
 */
#include "social/chat/PhraseProxy.h"

#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "social/chat/ChatSend.h"

using platform::Json;

// ---- the picker ----

void PhraseProxy::Initialize(const CahtRoomSendMessage& record) {
    _ChatRoomSendMessage = record;
    if (PlayerProxy::IsExist()) {
        const auto& phrases = PlayerProxy::Instance()->PlayerPhrase().phraseInfo;
        // Both limits count: five phrases and three slot events fill slots 0 to 2.
        for (size_t i = 0; i < phrases.size() && i < _OnInitPhraseEvent.size(); ++i)
            _OnInitPhraseEvent[i].Invoke(PhraseInfo{static_cast<int32_t>(i), phrases[i]});
    }
    _OnShowUIEvent.Invoke(true);
}

void PhraseProxy::SendPhraseMessage(const std::string& msg) {
    _ChatRoomSendMessage.message = msg;
    rpcSendMessage(_ChatRoomSendMessage);
}

bool PhraseProxy::rpcSendMessage(const CahtRoomSendMessage& record) {
    platform::Ref<PhraseProxy> self(this);
    // The picker is hidden only in the callback, so it stays open until that runs.
    return ChatSend::Send(_RpcRequester.get(), record, _isCountingDown, [self] {
        if (!self) return;
        self->_OnShowUIEvent.Invoke(false);
        self->_OnStartTimer.Invoke();
    });
}

// ---- a slot ----

void PhraseElement::Initialize(const PhraseInfo& info) {
    _phrase = info;
    _OnPhraseEvent.Invoke(info.message);
    _OnInitElementUIEvent.Invoke(!info.message.empty());
}

void PhraseElement::SavePhrase(const std::string& msg) {
    _phrase.message = msg;
    _OnPhraseEvent.Invoke(msg);
    // The slot's own record is updated first, so the event carries the new text together with the
    // slot's index.
    _OnSavePhraseEvent.Invoke(_phrase);
    _OnInitElementUIEvent.Invoke(true);
}

// ---- read marks ----

void ReadToProxy::_sendReadTo(const ReadToInfo& info) {
    if (!_RpcRequester) return;
    platform::Ref<ReadToProxy> self(this);
    _RpcRequester->Request(
        kReadToPath, "POST", Json{{"class1", info.class1}, {"topicId", info.topicId}}, Json(),
        [self](const Json& answer) {
            if (self) self->ReadAnswer(answer);
        },
        [](const ErrorInfo&) {});
}

void ReadToProxy::ReadAnswer(const Json& answer) {
    if (!answer.is_object()) return;
    auto light = answer.find("light");
    if (light == answer.end() || light->is_null()) return;
    // A missing or null "light" raises nothing; one of another kind, such as 0 or a list, raises
    // the event with a null Json.
    _OnLightEvent.Invoke(light->is_object() ? *light : Json());
}
