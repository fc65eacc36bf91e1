/*
 * Reads server lists into events and fills interaction rows. InteractionDownloadCtrl shows its
 * object and starts the request; ReadListAnswer turns the answer into an InteractionMain and
 * raises it, and InteractionContent makes rows from the list it is given. A row picks its type
 * from the event code and its join text from the arguments. PintopProxy works apart from these,
 * raising up to three notices between a start and an end event.
 */
#include "social/chat/Interaction.h"

#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/core/UTC.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "social/chat/ChatChannels.h"

using platform::Json;

namespace {

// A text of an entry; numbers keep their text form ("room": 2 reads "2").
std::string InteractionText(const Json& entry, const char* key) { return SafeJsonRead::Text(entry, key); }

}  // namespace

// ---- the list ----

void InteractionProxy::_rpcGetInteractionList() {
    if (!_RpcRequester) return;
    // The answer may come after the proxy is gone, so the callback holds a Ref and tests it first.
    platform::Ref<InteractionProxy> self(this);
    _RpcRequester->Request(
        kListPath, "GET", Json(), Json(),
        [self](const Json& answer) {
            if (self) self->ReadListAnswer(answer);
        },
        [](const ErrorInfo&) {});
}

bool InteractionProxy::ReadListAnswer(const Json& answer) {
    if (!SafeJsonRead::HasValue(answer, "data")) return false;
    const Json& data = answer["data"];
    // A refused answer raises no event, while an empty array passes and raises an empty list.
    if (!data.is_array()) return false;
    InteractionMain main;
    for (const Json& entry : data) {
        if (!entry.is_object()) continue;
        // An interaction is named by its event code: one without a code that reads, or with an id or
        // time that does not, is left out.
        InteractionData item;
        const std::optional<int32_t> eventCode = AnswerValue::Read<int32_t>(entry, "eventCode");
        if (!eventCode || !AnswerValue::ReadOr(entry, "id", item.id, item.id) ||
            !AnswerValue::ReadOr(entry, "time", item.time, item.time))
            continue;
        item.eventCode = *eventCode;
        item.body = InteractionText(entry, "body");
        item.nickName = InteractionText(entry, "nickname");
        item.timeStr = InteractionText(entry, "timeStr");
        item.uid = InteractionText(entry, "uid");
        if (SafeJsonRead::HasValue(entry, "args") && entry["args"].is_object()) {
            const Json& args = entry["args"];
            item.args.gameType = InteractionText(args, "gameType");
            item.args.uid = InteractionText(args, "uid");
            item.args.room = InteractionText(args, "room");
            item.args.gameId = InteractionText(args, "gameId");
            const std::optional<int32_t> number = AnswerValue::Read<int32_t>(args, "number");
            item.args.number = number && *number > 0 ? *number : 0;  // none when missing or unreadable
            item.args.groupId = InteractionText(args, "group");
        }
        main.InteractionDataList.push_back(std::move(item));
    }
    _OnInteractionMainEvent.Invoke(main);
    return true;
}

// ---- the gate ----

InteractionProxy* InteractionDownloadCtrl::interactionProxy() {
    // Looked up on first use and kept; while none is found the lookup is repeated on the next
    // call, so callers must expect null.
    if (!_systamProxy && _object)
        _systamProxy = platform::Ref<InteractionProxy>(_object->GetComponentInChildren<InteractionProxy>(true));
    return _systamProxy.get();
}

void InteractionDownloadCtrl::Initialize() {
    if (_object) {
        _object->transform()->SetAsLastSibling();
        _object->SetActive(true);
    }
    if (InteractionProxy* proxy = interactionProxy()) proxy->Initialize();
}

// ---- the page ----

platform::RectTransform* InteractionContent::Rect() {
    if (!_rect) _rect = platform::Ref<platform::RectTransform>(sceneObject()->GetComponent<platform::RectTransform>());
    return _rect.get();
}

void InteractionContent::Initialize(const InteractionMain& interactionMain) {
    platform::RectTransform* rect = Rect();
    if (!rect) return;
    // Counts filled rows, not entries: when the second of three entries gets no row, the third has
    // position 1.
    int32_t position = 0;
    for (const InteractionData& data : interactionMain.InteractionDataList) {
        platform::SceneObject* made = SpawnSocialTemplate(kRowTemplate, rect);
        auto* row = made ? made->GetComponent<InteractionElement>() : nullptr;
        if (!row) continue;
        row->Initialize(data);
        if (_OnRowMade) _OnRowMade(*row, position);
        ++position;
    }
}

// Initialize only adds rows, so this has to run before the page is filled again, or the old rows
// stay.
void InteractionContent::Despawn() {
    platform::RectTransform* rect = Rect();
    if (!rect) return;
    for (auto* row : rect->sceneObject()->GetComponentsInChildren<InteractionElement>(true)) row->Despawn();
}

// ---- a row ----

bool InteractionElement::TypeOf(int32_t eventCode, eInteractionElementType& type) {
    switch (eventCode) {
        case 0:
        case 3:
        case 4:
            type = eInteractionElementType::check;
            return true;
        case 1:
            type = eInteractionElementType::none;
            return true;
        case 2:
            type = eInteractionElementType::join;
            return true;
        default:
            // The type is left unwritten here, so a caller may read its variable only after true.
            return false;
    }
}

// With gameId "9001" and room "2", a fish table gives "9001_2"; another kind with number 15 and
// groupId "g1" gives "15/9001/2/g1". The fish flag also tells OnJoinGame which event to raise.
std::string InteractionElement::JoinText(const InteractionArgs& args, bool& fish) {
    fish = args.gameType == "fish";
    if (fish) return args.gameId + "_" + args.room;
    return std::to_string(args.number) + "/" + args.gameId + "/" + args.room + "/" + args.groupId;
}

void InteractionElement::Status(eInteractionElementType status) {
    for (const auto& entry : _OnStateEvents)
        if (entry.Status == status) {
            // Points into _OnStateEvents, so that list must not grow or shrink while a status is
            // held. The first match wins, and with no match the former status stays.
            _OnCurrentStatus = &entry;
            return;
        }
}

void InteractionElement::Initialize(const InteractionData& data) {
    _interactionData = data;
    _OnNickName.Invoke(data.nickName);
    _OnMessage.Invoke(data.body);
    _OnTime.Invoke(UTC::GetPeriodTime(data.time));
    eInteractionElementType type;
    // A code outside the table leaves the status alone: a row that is filled again keeps its
    // earlier type, and a new one has none and raises no layout event.
    if (TypeOf(data.eventCode, type)) Status(type);
    _OnTimeStr.Invoke(data.timeStr);
    // Comes last, so the layout's listeners run after the texts have been given out.
    if (_OnCurrentStatus) _OnCurrentStatus->OnLayout->Invoke();
}

void InteractionElement::Despawn() { SocialDespawn(*sceneObject()); }

void InteractionElement::OnJoinGame() {
    bool fish = false;
    const std::string text = JoinText(_interactionData.args, fish);
    if (fish)
        _OnJoinFishGameEvent.Invoke(text);
    else
        _OnJoinGameEvent.Invoke(text);
}

// ---- pinned notices ----

void PintopProxy::Initialize() {
    _OnStartEvent.Invoke();
    if (!_rpcRequester) return;
    platform::Ref<PintopProxy> self(this);
    _rpcRequester->Request(
        kListPath, "GET", Json(), Json(),
        [self](const Json& answer) {
            if (self) self->ReadAnswer(answer);
        },
        [](const ErrorInfo&) {});
}

void PintopProxy::ReadAnswer(const Json& answer) {
    if (SafeJsonRead::HasValue(answer, "pintop") && answer["pintop"].is_object()) {
        const Json& pintop = answer["pintop"];
        const std::pair<const char*, StringEvent*> notices[] = {
            {"interaction", &_OnInteractionEvent}, {"follow", &_OnFollowEvent}, {"chat", &_OnChatEvent}};
        // Each key is looked up by itself: an answer with only "chat" raises _OnChatEvent and
        // leaves the other two silent.
        for (const auto& [key, event] : notices)
            if (SafeJsonRead::HasValue(pintop, key)) event->Invoke(SafeJsonRead::Text(pintop[key], "body"));
    }
    // Raised also when the answer held no notices, so a listener that reacted to the start event
    // learns that reading is over.
    _OnEndEvent.Invoke();
}
