#include "store/PropBoxProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "store/InventoryBoxCommon.h"
#include "store/PropBoxWindow.h"

namespace {

double PropNumber(const platform::Json& data, const char* key) {
    try {
        return JsonValueCheck::Getdouble(data, key);
    } catch (const std::exception&) {
        return -1;
    }
}

int32_t PropInt(const platform::Json& data, const char* key) {
    try {
        return JsonValueCheck::GetInt(data, key);
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

std::optional<PropBoxElementData> PropBoxProxy::ReadProp(const platform::Json& item) {
    if (!item.is_object()) return std::nullopt;
    PropBoxElementData data;
    data.propId = JsonValueCheck::GetString(item, "propId");
    data.commonGold = PropNumber(item, "commonGold");
    data.premiumGold = PropNumber(item, "premiumGold");
    data.canHoldAmount = PropInt(item, "canHoldAmount");
    data.amount = PropInt(item, "amount");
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
        if (auto record = ReadProp(item))
            main.PropBoxElementDataList.push_back(std::move(*record));
        else
            Debug::LogError("[PropBoxProxy] a prop that is no object is skipped");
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
    if (!_RpcRequester || item.propId.empty()) return;
    platform::Ref<PropBoxProxy> self(this);
    _RpcRequester->Request(
        "/api/Prop/sell", platform::Json{{"propId", item.propId}},
        [self](const platform::Json& answer) {
            if (self) self->ApplySale(answer);
        },
        [](const ErrorInfo&) {});
}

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
    double sellGold = PropNumber(*prop, "sellGold");
    PropBoxElementData sold = ReadProp(*prop).value_or(PropBoxElementData{});
    if (std::optional<double> held = AnswerValue::Of<double>(*gold); held && PlayerProxy::IsExist())
        PlayerProxy::Instance()->Gold(*held);
    _GetAwardValue.Invoke(sellGold);
    _OnPropSelled.Invoke();
    InventoryBoxSendSale("prop", sold.propId, sellGold, sold.premiumGold);
    return true;
}
