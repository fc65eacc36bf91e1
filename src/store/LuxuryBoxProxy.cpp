/*
 * Requests the held luxury items, reads the answer into pbMain and announces it, and sends a sale
 * whose answer sets the gold balance. AnalyzeApiData refills the list through ReadLuxury before
 * the listeners get pbMain, so they see the new list. ApplySale does not itself touch pbMain: the
 * sold item stays listed until another list answer is read. _RpcRequester must be set before
 * Initialize or SellLuxury, as both return silently without it.
 */
#include "store/LuxuryBoxProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "store/InventoryBoxCommon.h"
#include "store/LuxuryBoxWindow.h"

std::optional<LuxuryBoxElementData> LuxuryBoxProxy::ReadLuxury(const platform::Json& item) {
    if (!item.is_object()) return std::nullopt;
    LuxuryBoxElementData data;
    data.luxuryId = JsonValueCheck::GetString(item, "luxuryId");
    // an item without one of its numbers (or with one that does not fit) is not shown
    if (!AnswerValue::Keep(item, "commonGold", data.commonGold) ||
        !AnswerValue::Keep(item, "premiumGold", data.premiumGold) ||
        !AnswerValue::Keep(item, "canHoldAmount", data.canHoldAmount) ||
        !AnswerValue::Keep(item, "amount", data.amount))
        return std::nullopt;
    // without an appreciation the item shows none
    AnswerValue::Keep(item, "appreciation", data.appreciation);
    // The texts are not tested here, so unlike the four numbers above they never cause the record
    // to be rejected.
    data.name = JsonValueCheck::GetString(item, "name");
    data.content = JsonValueCheck::GetString(item, "content");
    return data;
}

void LuxuryBoxProxy::Initialize() {
    if (!_RpcRequester) return;
    // The answer arrives later, so the callback keeps a Ref and tests it instead of relying on a
    // bare this.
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
    // Cleared before any check, so an answer that is no object or has no data array leaves an
    // empty list, not the previous one.
    pbMain.LuxuryBoxElementDataList.clear();
    if (!answer.is_object()) return;
    // Sent before the items are read: a listener that looks at pbMain at this point finds the list
    // empty.
    AnswerValue::Take<double>(answer, "totalGold", [this](double total) { _OnTotalGoldEvent.Invoke(total); });
    auto list = answer.find("data");
    if (list == answer.end() || !list->is_array()) return;
    for (const platform::Json& item : *list) {
        if (auto record = ReadLuxury(item))
            pbMain.LuxuryBoxElementDataList.push_back(std::move(*record));
        else
            Debug::LogError("[LuxuryBoxProxy] a luxury item that is no object or lacks a number is skipped");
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
    // The balance is set, not added to: with gold 5000 and sellGold 500 the player's gold becomes
    // 5000, and 500 goes out only as the award.
    const std::optional<double> sellGold = AnswerValue::Read<double>(*luxury, "sellGold");
    if (std::optional<double> held = AnswerValue::Of<double>(*gold); held && PlayerProxy::IsExist())
        PlayerProxy::Instance()->Gold(*held);
    // a sale answer without the price shows no award
    if (sellGold) _GetAwardValue.Invoke(*sellGold);
    // Raised after the balance is set, so a listener that reads the player's gold gets the new
    // amount.
    _OnLuxurySelled.Invoke();
    // the report names the item and whether it sold at the premium price
    const std::optional<double> premiumGold = AnswerValue::Read<double>(*luxury, "premiumGold");
    // The flag needs both prices: sellGold 6 with premiumGold 6 gives true, sellGold 5 with
    // premiumGold 6 gives false, and so does a missing price.
    InventoryBoxSendSale("luxury", JsonValueCheck::GetString(*luxury, "luxuryId"),
                         sellGold && premiumGold && *sellGold == *premiumGold);
    return true;
}
