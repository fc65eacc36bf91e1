#include "store/LuxuryBoxProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "store/InventoryBoxCommon.h"
#include "store/LuxuryBoxWindow.h"

namespace {

double LuxuryNumber(const platform::Json& data, const char* key) {
    try {
        return JsonValueCheck::Getdouble(data, key);
    } catch (const std::exception&) {
        return -1;
    }
}

int32_t LuxuryInt(const platform::Json& data, const char* key) {
    try {
        return JsonValueCheck::GetInt(data, key);
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

std::optional<LuxuryBoxElementData> LuxuryBoxProxy::ReadLuxury(const platform::Json& item) {
    if (!item.is_object()) return std::nullopt;
    LuxuryBoxElementData data;
    data.luxuryId = JsonValueCheck::GetString(item, "luxuryId");
    data.commonGold = LuxuryNumber(item, "commonGold");
    data.premiumGold = LuxuryNumber(item, "premiumGold");
    data.canHoldAmount = LuxuryInt(item, "canHoldAmount");
    data.amount = LuxuryInt(item, "amount");
    data.name = JsonValueCheck::GetString(item, "name");
    data.content = JsonValueCheck::GetString(item, "content");
    data.appreciation = LuxuryInt(item, "appreciation");
    return data;
}

void LuxuryBoxProxy::Initialize() {
    if (!_RpcRequester) return;
    platform::Ref<LuxuryBoxProxy> self(this);
    _RpcRequester->Request(
        "/api/luxury/box", "GET", platform::Json(), platform::Json(),
        [self](const platform::Json& answer) {
            if (!self) return;
            self->AnalyzeApiData(answer);
            self->_OnLuxuryBoxMainDataEvent.Invoke(self->pbMain);
        },
        [](const ErrorInfo& error) {
            if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(error.Message);
        });
}

void LuxuryBoxProxy::AnalyzeApiData(const platform::Json& answer) {
    pbMain.LuxuryBoxElementDataList.clear();
    if (!answer.is_object()) return;
    _OnTotalGoldEvent.Invoke(LuxuryNumber(answer, "totalGold"));
    auto list = answer.find("data");
    if (list == answer.end() || !list->is_array()) return;
    for (const platform::Json& item : *list) {
        if (auto record = ReadLuxury(item))
            pbMain.LuxuryBoxElementDataList.push_back(std::move(*record));
        else
            Debug::LogError("[LuxuryBoxProxy] a luxury item that is no object is skipped");
    }
}

void LuxuryBoxProxy::SellLuxury(LuxuryBoxElement* item) {
    if (item) SellLuxury(item->LuxuryBoxElementData());
}

void LuxuryBoxProxy::SellLuxury(const LuxuryBoxElementData& item) {
    if (!_RpcRequester || item.luxuryId.empty()) return;
    platform::Ref<LuxuryBoxProxy> self(this);
    _RpcRequester->Request(
        "/api/luxury/sell", platform::Json{{"luxuryId", item.luxuryId}},
        [self](const platform::Json& answer) {
            if (self) self->ApplySale(answer);
        },
        [](const ErrorInfo&) {});
}

bool LuxuryBoxProxy::ApplySale(const platform::Json& answer) {
    if (!answer.is_object()) return false;
    auto player = answer.find("playerData");
    auto luxury = answer.find("luxury");
    if (player == answer.end() || !player->is_object() || luxury == answer.end() || !luxury->is_object()) {
        Debug::LogError("[LuxuryBoxProxy] a sale answer without the balance or the item changes nothing");
        return false;
    }
    auto gold = player->find("gold");
    if (gold == player->end() || !gold->is_number()) {
        Debug::LogError("[LuxuryBoxProxy] a sale answer without a gold balance changes nothing");
        return false;
    }
    double sellGold = LuxuryNumber(*luxury, "sellGold");
    LuxuryBoxElementData sold = ReadLuxury(*luxury).value_or(LuxuryBoxElementData{});
    if (std::optional<double> held = AnswerValue::Of<double>(*gold); held && PlayerProxy::IsExist())
        PlayerProxy::Instance()->Gold(*held);
    _GetAwardValue.Invoke(sellGold);
    _OnLuxurySelled.Invoke();
    InventoryBoxSendSale("luxury", sold.luxuryId, sellGold, sold.premiumGold);
    return true;
}
