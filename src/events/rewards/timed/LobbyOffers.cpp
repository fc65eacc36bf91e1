/*
 * Fetches small pieces of lobby data and passes them to the views as events, without drawing
 * anything itself. The revival offer and the activity list follow one pattern: ask through the
 * requester if there is one, read the answer leniently, raise an event, and stay silent on
 * failure. Activity records go on from the proxy's event to a content list, which spawns one item
 * per record; the item keeps its record until it is tapped. The lucky words request ignores its
 * answer, and the ticket entrance sends no request but is filled from a record handed to it.
 */
#include "events/rewards/timed/LobbyOffers.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/core/SafeJsonRead.h"
#include "lobby/TicketGameParameter.h"
#include "net/http/ErrorInfo.h"
#include "net/http/ErrorInfoNew.h"
#include "net/http/RpcRequester.h"
#include "net/http/RpcRequesterNew.h"
#include "platform/core/SceneObject.h"

using platform::Json;

// ---- ReBirthProxy ----

void ReBirthProxy::rpcReBirth() {
    if (!_rpcRequester) return;
    // The answer comes later, when this component may be gone, so the callback holds a Ref and
    // tests it before use.
    platform::Ref<ReBirthProxy> self = this;
    _rpcRequester->Request(
        kStatusPath, "GET", Json(), Json::object(),
        [self](const Json& answer) {
            if (self) self->SetStatus(answer);
        },
        [](const ErrorInfo&) {});
}

void ReBirthProxy::SetStatus(const Json& answer) {
    // A true "status" wins: the reset time is then not read, and only one of the two events can
    // come from an answer.
    if (JsonValueCheck::GetBool(answer, "status"))
        _OnTreasureEvent.Invoke();
    else  // no reset time that fits: nothing to count down, and nothing shows, as after a failure
        AnswerValue::Take<int32_t>(answer, "resetTime", [this](int32_t seconds) { _OnCountDownEvent.Invoke(seconds); });
}

// ---- specialised activities ----

SpecialiseActivityMainStructure SpecialiseActivityProxy::ReadList(const Json& answer) {
    // An answer without a "data" list gives an empty structure, not an error, and rows that are no
    // objects are skipped, so one bad row does not cost the others.
    SpecialiseActivityMainStructure main;
    if (const Json* data = SafeJsonRead::List(answer, "data"))
        for (const Json& o : *data) {
            if (!o.is_object()) continue;
            main.ListSpecialiseActivityItemData.push_back({JsonValueCheck::GetString(o, "type"),
                                                           JsonValueCheck::GetString(o, "eventId"),
                                                           JsonValueCheck::GetString(o, "icon")});
        }
    return main;
}

void SpecialiseActivityProxy::Initialize() {
    if (!_rpcRequester) return;
    platform::Ref<SpecialiseActivityProxy> self = this;
    _rpcRequester->Request(
        kListPath, "GET", Json(), Json::object(),
        [self](const Json& answer) {
            // Raised for an empty list too, so listeners can tell an answer with no activities
            // from a failed request, which raises nothing.
            if (self) self->_OnSpecialiseActivityMainStructureEvent.Invoke(ReadList(answer));
        },
        [](const ErrorInfo&) {});
}

// Stores the index of the first entry with that state. When none matches, the earlier choice
// stays.
void SpecialiseActivityItem::SpecialiseActivityType(eSpecialiseActivityType state) {
    for (size_t i = 0; i < _OnStateEvents.size(); ++i)
        if (_OnStateEvents[i].State == state) {
            _OnCurrentStatus = static_cast<int32_t>(i);
            return;
        }
}

void SpecialiseActivityItem::Initialize(const ::SpecialiseActivityItemData& data) {
    _data = data;
    _OnIconEvent.Invoke(data.icon);
}

void SpecialiseActivityItem::OnClick() {
    // Only this type selects an entry. An item of another type keeps the index it has, at first
    // -1, and the check below then ends the tap without an event.
    if (_data.type == "accumulateValue") SpecialiseActivityType(eSpecialiseActivityType::eAccumulatValue);
    // The negative test comes first because -1 cast to size_t would be a huge number. The upper
    // bound matters as the entries are public and may have shrunk since the index was stored.
    if (_OnCurrentStatus < 0 || static_cast<size_t>(_OnCurrentStatus) >= _OnStateEvents.size()) return;
    // This reference is used across both events, so a listener must not add or remove entries of
    // _OnStateEvents.
    auto& entry = _OnStateEvents[static_cast<size_t>(_OnCurrentStatus)];
    entry.OnEvent.Invoke();
    entry._OnSpecialiseActivityItemDataEvent.Invoke(_data);
}

// Items are added to those already held, so a caller that wants to replace the list calls Despawn
// first; otherwise two lists of three records show six items.
void SpecialiseActivityContent::Initialize(const SpecialiseActivityMainStructure& main) {
    if (!_spawnItem) return;
    for (const auto& data : main.ListSpecialiseActivityItemData) {
        SpecialiseActivityItem* item = _spawnItem(*sceneObject());
        if (!item) continue;
        // The item gets its record before it is activated, so it does not appear without its icon.
        item->Initialize(data);
        item->sceneObject()->SetActive(true);
        _items.emplace_back(item);
    }
}

void SpecialiseActivityContent::Despawn() {
    // An item may have been destroyed elsewhere in the meantime, hence the test. The list is
    // cleared last, which drops the references to the destroyed items.
    for (auto& item : _items)
        if (item) item->Despawn();
    _items.clear();
}

// ---- lucky words ----

void LuckyWordsProxy::ReqLuckyWordsData() {
    if (!_RpcRequester) return;
    // Both callbacks are empty: neither the answer nor a failure changes anything here.
    _RpcRequester->Request(kStatusPath, "POST", Json::object(), Json(), [](const RpcResponse&) {},
                           [](const ErrorInfoNew&) {});
}

void LuckyWordsProxy::Initialize() {
    // The event below does not wait for the answer, and it is raised even when there is no
    // requester.
    ReqLuckyWordsData();
    _OnInitEvent.Invoke();
}

void LuckyWordsDownloadCtrl::Initialize() {
    // A proxy set beforehand is kept. Otherwise the first one found under _object is stored, so
    // later calls need no search; with neither, nothing is opened.
    if (!_systamProxy && _object) {
        auto found = _object->GetComponentsInChildren<LuckyWordsProxy>(true);
        if (!found.empty()) _systamProxy = found.front();
    }
    if (_systamProxy) _systamProxy->Initialize();
}

// ---- ticket-game entrances ----

void TicketGameEntranceItem::StartSetValue(const Json& data) {
    // Goes out before the new record is read, so a listener that asks this item for its data still
    // gets the previous values.
    _OnInit.Invoke();
    _TicketGameData.Type = JsonValueCheck::GetString(data, "type");
    _TicketGameData.Status = JsonValueCheck::GetString(data, "status");
    _TicketGameData.ShowRemaining = data.is_object() && JsonValueCheck::GetBool(data, "showRemaining");
    // Data that is no object leaves type and status to the string reader and sets -1 seconds.
    // ShowRemaining is already false then, so -1 reaches only the event for a hidden time.
    if (!data.is_object())
        _TicketGameData.Remaining = -1;
    else if (!AnswerValue::Keep(data, "remaining", _TicketGameData.Remaining))
        _TicketGameData.ShowRemaining = false;  // no time that fits: none is counted down
    // Only the first entry of the type is raised; a second one with the same type would have no
    // effect.
    for (auto& t : _TicketGameTypes)
        if (t.type == _TicketGameData.Type) {
            t._OnEvent.Invoke();
            break;
        }
    if (_TicketGameParameter) {
        const auto row = _TicketGameParameter->GetTicketGameParameterInformation(_TicketGameData.Type);
        _EnterIconEvent.Invoke(row.GameEnterImage);
        _GameNameEvent.Invoke(row.GameName);
    }
    // Exactly one of the two events is raised per call, and both carry the seconds.
    if (_TicketGameData.ShowRemaining)
        _ShowRemaingTimeEvent.Invoke(_TicketGameData.Remaining);
    else
        _NoShowRemaingTimeEvent.Invoke(_TicketGameData.Remaining);
    // A status other than these three raises nothing, so the view keeps the state it had.
    if (_TicketGameData.Status == "coming soon")
        _ComingSoonEvent.Invoke();
    else if (_TicketGameData.Status == "online")
        _OnlineEvent.Invoke();
    else if (_TicketGameData.Status == "close")
        _CloseEvent.Invoke();
}

void TicketGameEntranceItem::GoToTicketGame() {
    // Without the table the name is empty, but the event is still raised, so its listeners must
    // expect an empty name.
    const std::string name =
        _TicketGameParameter ? _TicketGameParameter->GetMainGameBundleName(_TicketGameData.Type) : std::string();
    _GoToLoadingSceneEvent.Invoke(name);
}
