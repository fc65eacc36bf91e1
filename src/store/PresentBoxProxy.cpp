/*
 * Fetches the presents held and sells one of them, turning the JSON answers into records, scene
 * events and a new gold balance. A list answer is read item by item, so one bad present does not
 * cost the others, while a sale answer must show its balance and its present before anything is
 * changed. A sale does not request the list again; it raises _OnPresentSelled, and what is shown
 * afterwards is up to the listeners.
 */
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

// Looked up on each call and not kept; null when neither source has a requester, so both callers
// test the result before they use it.
RpcRequester* PresentBoxProxy::Requester() const {
    RpcRequester* requester = _RpcRequester.get();
    if (!requester && SystemProxy::IsExist()) requester = SystemProxy::Instance()->RpcRequester();
    return requester;
}

// Gives nothing for an item that is no object or fails one of its six numbers. The texts are not
// checked here, so they never cause an item to be dropped.
std::optional<PresentBoxElementData> PresentBoxProxy::ReadPresent(const platform::Json& item) {
    if (!item.is_object()) return std::nullopt;
    PresentBoxElementData data;
    data.presentId = JsonValueCheck::GetString(item, "presentId");
    // an item without one of its numbers (or with one that does not fit) is not shown
    if (!AnswerValue::Keep(item, "commonGold", data.commonGold) ||
        !AnswerValue::Keep(item, "premiumGold", data.premiumGold) ||
        !AnswerValue::Keep(item, "canHoldAmount", data.canHoldAmount) ||
        !AnswerValue::Keep(item, "amount", data.amount) || !AnswerValue::Keep(item, "isPremium", data.isPremium) ||
        !AnswerValue::Keep(item, "isLimit", data.isLimit))
        return std::nullopt;
    data.type = JsonValueCheck::GetString(item, "type");
    data.title = JsonValueCheck::GetString(item, "title");
    return data;
}

PresentBoxMainData PresentBoxProxy::AnalyzeApiData(const platform::Json& answer) {
    PresentBoxMainData main;
    // An answer of the wrong shape gives an empty list and no failure, so Initialize still raises
    // its event and the listeners learn that there is nothing to show.
    if (!answer.is_object()) return main;
    auto list = answer.find("data");
    if (list == answer.end() || !list->is_array()) return main;
    for (const platform::Json& item : *list) {
        if (auto record = ReadPresent(item))
            main.PresentBoxElementDataList.push_back(std::move(*record));
        else
            Debug::LogError("[PresentBoxProxy] a present that is no object or lacks a number is skipped");
    }
    return main;
}

void PresentBoxProxy::Initialize() {
    RpcRequester* requester = Requester();
    if (!requester) return;
    // The answer can arrive after the proxy is gone, so the callback holds a Ref and tests it
    // before use; a captured raw pointer could dangle.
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
    // A record without an id gives the server nothing to sell, so no request is sent.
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
    const std::optional<double> sellGold = AnswerValue::Read<double>(*present, "sellGold");
    // The new balance is taken as the server states it and is not worked out from the price. If it
    // cannot be converted or no player exists, the balance is left alone, but the sale is still
    // announced and reported.
    if (std::optional<double> held = AnswerValue::Of<double>(*gold); held && PlayerProxy::IsExist())
        PlayerProxy::Instance()->Gold(*held);
    // a sale answer without the price shows no award
    if (sellGold) _GetAwardValue.Invoke(*sellGold);
    _OnPresentSelled.Invoke();
    // the report names the item and whether it sold at the premium price
    const std::optional<double> premiumGold = AnswerValue::Read<double>(*present, "premiumGold");
    // A sellGold of 120 with a premiumGold of 120 reports true; 100 against 120 reports false, as
    // does an answer lacking either number.
    InventoryBoxSendSale("present", JsonValueCheck::GetString(*present, "presentId"),
                         sellGold && premiumGold && *sellGold == *premiumGold);
    return true;
}
