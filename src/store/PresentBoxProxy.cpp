#include "store/PresentBoxProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "store/InventoryBoxCommon.h"
#include "store/PresentBoxWindow.h"

namespace {

double PresentNumber(const platform::Json& data, const char* key) {
    try {
        return JsonValueCheck::Getdouble(data, key);
    } catch (const std::exception&) {
        return -1;
    }
}

int32_t PresentInt(const platform::Json& data, const char* key) {
    try {
        return JsonValueCheck::GetInt(data, key);
    } catch (const std::exception&) {
        return -1;
    }
}

// A count of presents, read in 64 bits.
int64_t PresentCount(const platform::Json& data, const char* key) {
    try {
        return JsonValueCheck::GetLong(data, key);
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

RpcRequester* PresentBoxProxy::Requester() const {
    RpcRequester* requester = _RpcRequester.get();
    if (!requester && SystemProxy::IsExist()) requester = SystemProxy::Instance()->RpcRequester();
    return requester;
}

std::optional<PresentBoxElementData> PresentBoxProxy::ReadPresent(const platform::Json& item) {
    if (!item.is_object()) return std::nullopt;
    PresentBoxElementData data;
    data.presentId = JsonValueCheck::GetString(item, "presentId");
    data.commonGold = PresentNumber(item, "commonGold");
    data.premiumGold = PresentNumber(item, "premiumGold");
    data.canHoldAmount = PresentCount(item, "canHoldAmount");
    data.amount = PresentCount(item, "amount");
    data.type = JsonValueCheck::GetString(item, "type");
    data.title = JsonValueCheck::GetString(item, "title");
    data.isPremium = PresentInt(item, "isPremium");
    data.isLimit = PresentInt(item, "isLimit");
    return data;
}

PresentBoxMainData PresentBoxProxy::AnalyzeApiData(const platform::Json& answer) {
    PresentBoxMainData main;
    if (!answer.is_object()) return main;
    auto list = answer.find("data");
    if (list == answer.end() || !list->is_array()) return main;
    for (const platform::Json& item : *list) {
        if (auto record = ReadPresent(item))
            main.PresentBoxElementDataList.push_back(std::move(*record));
        else
            Debug::LogError("[PresentBoxProxy] a present that is no object is skipped");
    }
    return main;
}

void PresentBoxProxy::Initialize() {
    RpcRequester* requester = Requester();
    if (!requester) return;
    platform::Ref<PresentBoxProxy> self = this;
    requester->Request(
        kBoxPath, "GET", platform::Json::object(), platform::Json::object(),
        [self](const platform::Json& answer) {
            if (self) self->_OnPresentBoxMainDataEvent.Invoke(AnalyzeApiData(answer));
        },
        [](const ErrorInfo& error) {
            if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(error.Message);
        });
}

void PresentBoxProxy::SellPresent(PresentBoxElement* item) {
    if (item) SellPresent(item->PresentBoxElementData());
}

void PresentBoxProxy::SellPresent(const PresentBoxElementData& item) {
    RpcRequester* requester = Requester();
    if (!requester || item.presentId.empty()) return;
    platform::Ref<PresentBoxProxy> self = this;
    requester->Request(
        kSellPath, platform::Json{{"presentId", item.presentId}},
        [self](const platform::Json& answer) {
            if (self) self->ApplySale(answer);
        },
        [](const ErrorInfo&) {});
}

bool PresentBoxProxy::ApplySale(const platform::Json& answer) {
    if (!answer.is_object()) return false;
    auto player = answer.find("playerData");
    auto present = answer.find("present");
    if (player == answer.end() || !player->is_object() || present == answer.end() || !present->is_object()) {
        Debug::LogError("[PresentBoxProxy] a sale answer without the balance or the present changes nothing");
        return false;
    }
    auto gold = player->find("gold");
    if (gold == player->end() || !gold->is_number()) {
        Debug::LogError("[PresentBoxProxy] a sale answer without a gold balance changes nothing");
        return false;
    }
    double sellGold = PresentNumber(*present, "sellGold");
    PresentBoxElementData sold = ReadPresent(*present).value_or(PresentBoxElementData{});
    if (std::optional<double> held = AnswerValue::Of<double>(*gold); held && PlayerProxy::IsExist())
        PlayerProxy::Instance()->Gold(*held);
    _GetAwardValue.Invoke(sellGold);
    _OnPresentSelled.Invoke();
    InventoryBoxSendSale("present", sold.presentId, sellGold, sold.premiumGold);
    return true;
}
