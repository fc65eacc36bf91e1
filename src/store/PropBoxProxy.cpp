/*
 * Turns the prop box's two server answers into records and events. Initialize asks for the list,
 * AnalyzeApiData filters it through ReadProp, and the result goes out as one event. SellProp sends
 * a prop id, and ApplySale turns the answer into the new balance, the award and the analytics
 * report. The callbacks hold a reference to the proxy and test it before use, as an answer can
 * arrive after the component is gone.
 */
#include "store/PropBoxProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "store/InventoryBoxCommon.h"
#include "store/PropBoxWindow.h"

std::optional<PropBoxElementData> PropBoxProxy::ReadProp(const platform::Json& item) {
    if (!item.is_object()) return std::nullopt;
    PropBoxElementData data;
    data.propId = JsonValueCheck::GetString(item, "propId");
    // an item without one of its numbers (or with one that does not fit) is not shown
    if (!AnswerValue::Keep(item, "commonGold", data.commonGold) ||
        !AnswerValue::Keep(item, "premiumGold", data.premiumGold) ||
        !AnswerValue::Keep(item, "canHoldAmount", data.canHoldAmount) ||
        !AnswerValue::Keep(item, "amount", data.amount))
        return std::nullopt;
    data.name = JsonValueCheck::GetString(item, "name");
    data.content = JsonValueCheck::GetString(item, "content");
    return data;
}

PropBoxMainData PropBoxProxy::AnalyzeApiData(const platform::Json& answer) {
    PropBoxMainData main;
    if (!answer.is_object()) return main;
    auto list = answer.find("data");
    if (list == answer.end() || !list->is_array()) return main;
    for (const platform::Json& item : *list) {
        // A bad entry drops only itself: the entries after it are still read and keep their order.
        if (auto record = ReadProp(item))
            main.PropBoxElementDataList.push_back(std::move(*record));
        else
            Debug::LogError("[PropBoxProxy] a prop that is no object or lacks a number is skipped");
    }
    return main;
}

void PropBoxProxy::Initialize() {
    if (!_RpcRequester) return;
    platform::Ref<PropBoxProxy> self(this);
    _RpcRequester->Request(
        "/api/Prop/box", "GET", platform::Json(), platform::Json(),
        [self](const platform::Json& answer) {
            if (self) self->_OnPropBoxMainDataEvent.Invoke(AnalyzeApiData(answer));
        },
        [](const ErrorInfo& error) {
            if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(error.Message);
        });
}

void PropBoxProxy::SellProp(PropBoxElement* item) {
    if (item) SellProp(item->PropBoxElementData());
}

void PropBoxProxy::SellProp(const PropBoxElementData& item) {
    // Without a prop id there is nothing the server could sell, so no request goes out.
    if (!_RpcRequester || item.propId.empty()) return;
    platform::Ref<PropBoxProxy> self(this);
    _RpcRequester->Request(
        "/api/Prop/sell", platform::Json{{"propId", item.propId}},
        [self](const platform::Json& answer) {
            if (self) self->ApplySale(answer);
        },
        [](const ErrorInfo&) {});
}

// Both objects and a numeric balance are checked before the first effect, so an answer turned away
// here leaves balance, events and report untouched.
bool PropBoxProxy::ApplySale(const platform::Json& answer) {
    if (!answer.is_object()) return false;
    auto player = answer.find("playerData");
    auto prop = answer.find("prop");
    if (player == answer.end() || !player->is_object() || prop == answer.end() || !prop->is_object()) {
        Debug::LogError("[PropBoxProxy] a sale answer without the balance or the prop changes nothing");
        return false;
    }
    auto gold = player->find("gold");
    if (gold == player->end() || !gold->is_number()) {
        Debug::LogError("[PropBoxProxy] a sale answer without a gold balance changes nothing");
        return false;
    }
    const std::optional<double> sellGold = AnswerValue::Read<double>(*prop, "sellGold");
    // The answer's gold is the whole new balance, not an addition: with 100 held, an answer of
    // gold 220 and sellGold 120 sets 220 and announces 120. The balance is set before the events,
    // so their listeners already read the new one.
    if (std::optional<double> held = AnswerValue::Of<double>(*gold); held && PlayerProxy::IsExist())
        PlayerProxy::Instance()->Gold(*held);
    // a sale answer without the price shows no award
    if (sellGold) _GetAwardValue.Invoke(*sellGold);
    _OnPropSelled.Invoke();
    // the report names the item and whether it sold at the premium price
    const std::optional<double> premiumGold = AnswerValue::Read<double>(*prop, "premiumGold");
    // True only when both prices can be read and are equal: sellGold 120 with premiumGold 120
    // reports premium, while 100 with 120, or a missing price, does not.
    InventoryBoxSendSale("prop", JsonValueCheck::GetString(*prop, "propId"),
                         sellGold && premiumGold && *sellGold == *premiumGold);
    return true;
}
