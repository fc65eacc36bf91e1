/*
 * Takes the store's purchase reports through receipt check, server verification and credit, one at
 * a time. SuccedToConnectServer lists and queues a report; Update takes the oldest, sets
 * IsPurchasing and hands it on to TakeReceipt, ConfirmServerResult and Verify, and the server's
 * reply ends in VerificationAnswer or VerificationError. IsPurchasing bars the queue until a
 * failure path, Success or the presentation's SuccessShown clears it, so a path that leaves it set
 * holds up the purchases behind it. Verification confirms a transaction at the store after the
 * server's verdict, not before.
 */
#include "store/MoneyFlow.h"

#include <algorithm>

#include "content/MultilanguageManager.h"
#include "foundation/assets/DelayShow.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "foundation/state/SystemProxy.h"
#include "lobby/GuideFingerProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequestErrorLog.h"
#include "platform/app/Application.h"
#include "platform/core/Time.h"
#include "services/social_network/FacebookProxy.h"
#include "store/MoneyFlowInit.h"

namespace {

using platform::services::PurchaseFailureReason;

// Finds a transaction that is already queued, under verification or left over from a failed one,
// so that a repeated report does not enter the queue again.
bool MoneyFlowListed(const std::string& transactionId) {
    const auto& listed = MoneyFlow::PendingtransactionID;
    return std::find(listed.begin(), listed.end(), transactionId) != listed.end();
}

// A text of the table for the key; the lookup gives the key itself (or "") when the table lacks it.
bool MoneyFlowHasText(const std::string& key, std::string& text) {
    text = MultilanguageManager::GetMultiLanguageData(key);
    return !text.empty() && text != key;
}

}  // namespace

// The error codes on which VerificationError closes the store transaction and unlists it. With a
// code added here, such a purchase is given up instead of staying pending for another try.
const std::vector<std::string>& MoneyFlow::ConfirmListCodes() {
    static const std::vector<std::string> codes = {"062.002", "062.005", "062.006", "062.010", "062.012"};
    return codes;
}

// The key names the error in the log and finds the player's text; the message goes to the log. The
// empty key of UserCancelled makes SendIAPClientError cancel the order without a log entry or an
// alert. A reason outside the cases ends at iapError05.
MoneyFlow::FailureText MoneyFlow::FailureTextOf(FailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return {"iapError01", "IAP功能異常,無法啟動IAP流程"};
        case PurchaseFailureReason::ProductUnavailable:
            return {"iapError02", "商品已下架"};
        case PurchaseFailureReason::SignatureInvalid:
            return {"iapError03", "收據的簽名驗證失敗"};
        case PurchaseFailureReason::Unknown:
            return {"iapError04", "IAP功能發生未知錯誤"};
        case PurchaseFailureReason::ExistingPurchasePending:
            return {"iapError06", "Android專屬,已經有同樣的商品在流程中未完成"};
        case PurchaseFailureReason::PaymentDeclined:
            return {"iapError07", "IOS專屬,付款出現問題,支付被拒絕"};
        case PurchaseFailureReason::DuplicateTransaction:
            return {"iapError08", "已經有同樣的商品在流程中未完成"};
        case PurchaseFailureReason::UserCancelled:
            return {"", ""};
    }
    return {"iapError05", "發生非預期錯誤"};
}

// ---- life cycle ----

void MoneyFlow::Awake() {
    MonoSingleton::Awake();
    // TakeReceipt and GetOriginalProductId both check receipts with this validator, so it has to
    // be built for the app's identifier before a receipt arrives.
    validator = platform::services::ReceiptValidator(platform::Application::identifier());
    isReconsumeState = 1;
}

// The receipt queue.
void MoneyFlow::Update() {
    const float dt = platform::Time::deltaTime();
    NoReceiptTime += dt;
    // Until a first queued receipt sets isReceiptIntial, each frame from 3 seconds on asks for a
    // cancel without a product.
    if (!isReceiptIntial && NoReceiptTime >= 3.0f && MoneyFlowInit::IsExist())
        MoneyFlowInit::Instance()->StartBuyCancel("", "");  // ignored while one runs
    if (!CanRunIAP || _Products.empty() || IsPurchasing) return;
    isReceiptIntial = true;
    // timeCount grows only while a receipt waits and none is in hand, so the pause runs anew
    // before each receipt. With a ReceiptDuration of 2 and frames of 0.5 seconds, the fourth frame
    // reaches 2.0 and still returns; the fifth, at 2.5, takes the receipt.
    timeCount += dt;
    if (timeCount <= ReceiptDuration) return;
    timeCount = 0;
    // Set before TakeReceipt, which clears it again for a receipt it rejects; set afterwards, it
    // would stay on and block the queue.
    IsPurchasing = true;
    if (RunDepositSuccess) SetDelayShow(true);
    std::optional<Product> product = Dequeue();
    if (!product) {
        IsPurchasing = false;
        return;
    }
    // Tells SuccessShown and a repeated report that this purchase is still open. retryCount starts
    // over so that each purchase gets its full number of resends.
    _processingProduct = product;
    retryCount = 0;
    TakeReceipt(*product, product->receipt);
}

// ---- prices and ids ----

std::string MoneyFlow::GetCurrencyPriceStr(const std::string& productId, int32_t type) {
    // Type 0 gives the currency code, another value the localized price. An empty result means an
    // empty id or a product unknown to the store, and the caller supplies its own text, as the
    // piggy tab does with USD and the server's price.
    if (productId.empty()) return "";
    // The store knows its products without the ".a" suffix that the server's ids carry.
    std::optional<Product> product = platform::services::Purchases::Current().WithID(GetValidProductId(productId));
    if (!product) return "";
    return type == 0 ? product->metadata.isoCurrencyCode : product->metadata.localizedPriceString;
}

// Cuts from the last "_a", or failing that from the last ".a", to the end: "gold.299.a" and
// "gold.299_a" both give "gold.299". The mark is looked for in the whole id, not just at its end.
std::string MoneyFlow::GetValidProductId(const std::string& str) {
    if (size_t at = str.rfind("_a"); at != std::string::npos) return str.substr(0, at);
    if (size_t at = str.rfind(".a"); at != std::string::npos) return str.substr(0, at);
    return str;
}

void MoneyFlow::SetDelayShow(bool isShow) {
    if (!_DelayShow) return;
    if (isShow)
        _DelayShow->Initialize();
    else
        _DelayShow->End();
}

// ---- the store's reports ----

void MoneyFlow::SuccedToConnectServer(const Product& e) {
    SetDelayShow(true);
    if (MoneyFlowListed(e.transactionID)) {
        // A purchase under verification ends the overlay with its answer; one left listed after a
        // failed verification has nothing that would, so the overlay this report started ends here.
        if (!_processingProduct || _processingProduct->transactionID != e.transactionID || !IsPurchasing)
            SetDelayShow(false);
        return;
    }
    // A report with an empty receipt is not listed, so a later report of the same transaction that
    // carries one is still accepted.
    if (e.receipt.empty()) {
        SendIAPClientError("iapError09", "", nullptr, "異常單,收據為空,有可能是Hacker打的");
        return;
    }
    // Listed before it is queued: the store may report the transaction again while it waits, and
    // the check above then returns instead of queuing it twice.
    PendingtransactionID.push_back(e.transactionID);
    Enqueue(e);
}

void MoneyFlow::FaliToConnectServer(const Product& e, FailureReason reason) {
    // A failed purchase opens the queue too; Update takes no receipt while CanRunIAP is false.
    CanRunIAP = true;
    const FailureText text = FailureTextOf(reason);
    SendIAPClientError(text.key, e.hasReceipt() ? e.receipt : "", &e, text.message);
}

void MoneyFlow::Enqueue(const Product& topic) {
    _Products.push_back(topic);
}

std::optional<MoneyFlow::Product> MoneyFlow::Dequeue() {
    if (_Products.empty()) return std::nullopt;
    Product oldest = _Products.front();
    _Products.pop_front();
    return oldest;
}

// ---- receipts ----

void MoneyFlow::TakeReceipt(const Product& product, const std::string& receipt) {
    platform::services::ReceiptValidation checked = validator.Validate(receipt);
    if (checked.securityFailure) {
        _ErrorProducts.push_back(product);
        SendIAPClientError("iapError11", "", nullptr, "IAPSecurityException Error");
        IsPurchasing = false;
        SetDelayShow(false);
        return;
    }
    if (checked.googlePlay.empty()) {
        _ErrorProducts.push_back(product);
        SendIAPClientError("iapError10", product.receipt, &product, "沒有正確的單子或收據");
        IsPurchasing = false;
        SetDelayShow(false);
        return;
    }
    // The validation can give several records; the first one alone is sent.
    const platform::services::GooglePlayReceipt& record = checked.googlePlay.front();
    platform::Json body = platform::Json::object();
    body["productId"] = record.productID;
    body["receipt"] = {{"orderId", record.orderID},
                       {"packageName", record.packageName},
                       {"productId", record.productID},
                       {"purchaseTime", record.purchaseTime},
                       {"purchaseState", platform::services::GooglePurchaseStateName(record.purchaseState)},
                       {"purchaseToken", record.purchaseToken}};
    body["transactionId"] = product.transactionID;
    body["position"] = Position();
    // Has to be read now, since the end of the flow puts isReconsumeState back to 1.
    body["isReconsume"] = isReconsume();
    ConfirmServerResult(product, body);
}

// Tells the server where the player was when the purchase was verified. A fish game is described
// by table and seat, a slot game by machine number; without a player, or in neither kind of scene,
// the place is the lobby with null fields.
platform::Json MoneyFlow::Position() {
    if (PlayerProxy::IsExist()) {
        const auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
        if (SceneCheck::CheckInFishGame())
            return {{"position", "game"},
                    {"gameId", machine.GameId},
                    {"room", machine.Room},
                    {"tableId", machine.TableId},
                    {"seatNumber", machine.SeatNumber}};
        if (SceneCheck::CheckInSlotGame())
            return {
                {"position", "game"}, {"gameId", machine.GameId}, {"room", machine.Room}, {"number", machine.Number}};
    }
    return {{"position", "lobby"}, {"gameId", nullptr}, {"room", nullptr}, {"number", nullptr}};
}

void MoneyFlow::ConfirmServerResult(const Product& product, const platform::Json& parameter) {
    // Noted before the outcome is known; CleanAllProductIAP works from this list.
    _ErrorProducts.push_back(product);
    if (!CallIAPServer) {
        SetDelayShow(false);
        IsPurchasing = false;
        isReconsumeState = 1;
        return;  // the purchase stays pending at the store
    }
    Verify(product, parameter);
}

void MoneyFlow::Verify(const Product& product, const platform::Json& parameter) {
    rpc_form::Pairs header;
    // Only a configured id marks the daily-bonus products: an empty one would be found in every id.
    if (!dailyBonusProductId.empty() && product.definitionId.find(dailyBonusProductId) != std::string::npos &&
        SystemProxy::IsExist())
        header.emplace_back("gameToken", "Bearer " + SystemProxy::Instance()->_GlixGameToken());
    platform::Ref<MoneyFlow> self(this);
    // Taken before the send, because a false result has two meanings. If the requester was idle
    // and carries a request afterwards, ours is held back and will still go out, so the flow must
    // stay open. If it was busy already, the request it carries is another one and ours was not
    // sent.
    const bool busy = _RpcRequester && _RpcRequester->IsCarryingRequest();
    bool sent = !busy && _RpcRequester &&
                _RpcRequester->Request(
                    kVerificationPath, "POST", parameter, platform::Json::object(),
                    [self, product](const platform::Json& answer) {
                        if (self) self->VerificationAnswer(product, answer);
                    },
                    [self, product, parameter](const ErrorInfo& error) {
                        if (self) self->VerificationError(product, parameter, error);
                    },
                    false, "", 0, header);
    // A send held back for a token refresh answers false too, and goes out after the refresh.
    if (!sent && (busy || !(_RpcRequester && _RpcRequester->IsCarryingRequest()))) {
        // Not sent: the purchase stays pending at the store and listed, and the queue goes on.
        Debug::LogError("[MoneyFlow] the verification could not be sent");
        EndFlow();
    }
}

void MoneyFlow::VerificationAnswer(const Product& product, const platform::Json& answer) {
    // The transaction is closed only after the server has accepted it. Closed earlier, a purchase
    // whose verification failed would no longer be pending at the store for another try.
    platform::services::Purchases::Current().ConfirmPendingPurchase(product);
    Unlist(product.transactionID);
    // the verified purchase is reported to the social network too
    FacebookProxy::FBLogPurchase(product);
    // Handlers run inside this call while _processingProduct is still set, so a SuccessShown from
    // one of them does not free the queue yet.
    Success(answer, true);
    SetDelayShow(false);
    // Reset after Success, because handlers such as OpenDepositSucceed ask isReconsume() about
    // this very purchase.
    isReconsumeState = 1;
    _processingProduct.reset();
}

// A code of ConfirmListCodes closes the purchase for good. The retry code sends the same body
// again and returns without an alert, with IsPurchasing still set. Any other error, or a retry
// code with the resends used up, leaves the purchase pending and listed. Apart from a resend, the
// paths end with the alert and EndFlow.
void MoneyFlow::VerificationError(const Product& product, const platform::Json& parameter, const ErrorInfo& error) {
    const auto& confirmList = ConfirmListCodes();
    if (std::find(confirmList.begin(), confirmList.end(), error.Code) != confirmList.end()) {
        // Refused for good by the server (a token it already credited among them): the store
        // transaction ends without a credit here, and the order is cancelled.
        platform::services::Purchases::Current().ConfirmPendingPurchase(product);
        if (MoneyFlowInit::IsExist())
            MoneyFlowInit::Instance()->StartBuyCancel(GetOriginalProductId(&product), error.Code);
        Unlist(product.transactionID);
    } else if (error.Code == kRetryCode && retryCount < _RetryErrorMaxCount) {
        // With a _RetryErrorMaxCount of 3 the body goes out four times at most: the first send and
        // three resends.
        ++retryCount;
        StartCoroutine(ResendNextFrame(product, parameter));
        return;
    }
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
    EndFlow();
}

// The requester is still closing the answer that asked for the resend; the same body goes next frame.
platform::Routine MoneyFlow::ResendNextFrame(Product product, platform::Json parameter) {
    co_await platform::NextFrame{};
    Verify(product, parameter);
}

// Puts back the state of one verification so that Update can take the next receipt. It does not
// unlist the transaction: a caller that is done with it for good has to call Unlist itself.
void MoneyFlow::EndFlow() {
    SetDelayShow(false);
    IsPurchasing = false;
    isReconsumeState = 1;
    _processingProduct.reset();
}

// After this a new report of the same transaction is queued again, so it belongs after the store
// confirmation.
void MoneyFlow::Unlist(const std::string& transactionId) {
    std::erase(PendingtransactionID, transactionId);
}

// ---- success ----

void MoneyFlow::ShowSuccessValue(const platform::Json& result) {
    Success(result, false);
}

// Shared by verified receipts and pushes. The premium state is written before the success events
// and the balances after them, so a handler sees the new premium state but not yet the balances
// from this result.
void MoneyFlow::Success(const platform::Json& result, bool verified) {
    VipLevelUpData data = VipLevelUpData::FromAnswer(result);
    if (verified && PlayerProxy::IsExist() && result.is_object()) {
        PlayerProxy* player = PlayerProxy::Instance();
        AnswerValue::Take<bool>(result, "isPremium", [player](bool v) { player->Premium(v); });
        AnswerValue::Take<int64_t>(result, "premiumEx", [player](int64_t v) { player->PremiumExpire(v); });
    }
    _OnTreasureMapRemainingEvent.Invoke(data.treasureMapRemaining);
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->isPaid(true);
    // A pack pays its content out over time: the next scene start asks for what waits.
    if (data.isPack) GuideFingerProxy::NeedToCallPackCheck(true);
    // Exactly one event goes out: the first row of the matching type, else the general one. In
    // this branch IsPurchasing stays set, and whoever presents the success has to free the queue,
    // for instance through SuccessShown.
    if (RunDepositSuccess) {
        auto row = std::find_if(_OpenTypeDepositSucceed.begin(), _OpenTypeDepositSucceed.end(),
                                [&](const MoneyFlowTypeData& r) { return r.type == data.eventType; });
        if (row != _OpenTypeDepositSucceed.end())
            row->invoke.Invoke(data);
        else
            _OpenDepositSucceed.Invoke(data);
    } else if (verified) {
        IsPurchasing = false;  // a push does not free the queue of a receipt in hand
    }
    // A verified answer brings the player's assets with it; for a push they are read anew from the
    // server.
    if (verified)
        SetPlayerAssets(data);
    else
        ReadBalances();
}

// Called when a success presentation has ended. While a verification is open it does nothing, so
// the end of a push's presentation cannot let a second receipt start beside the one in hand.
void MoneyFlow::SuccessShown() {
    if (_processingProduct) return;
    IsPurchasing = false;
}

void MoneyFlow::ReadBalances() {
    RpcRequester* requester = _BalanceRpcRequester.get();
    // The component's own requester goes first, then the one of SystemProxy; with neither, the
    // balances stay as they are.
    if (!requester && SystemProxy::IsExist()) requester = SystemProxy::Instance()->RpcRequester();
    if (!requester) return;
    platform::Ref<MoneyFlow> self = this;
    requester->Request(
        kProfilePath, "GET", platform::Json::object(), platform::Json::object(),
        [self](const platform::Json& answer) {
            auto data = answer.find("data");
            if (data == answer.end() || !data->is_object()) return;
            // The player's assets are updated even if this component is gone by then; only the
            // event needs it alive.
            if (PlayerProxy::IsExist()) PlayerProxy::Instance()->SetPlayerAssets(*data);
            if (self) self->_OnBalancesRead.Invoke();
        },
        [](const ErrorInfo& error) { Debug::LogError("[MoneyFlow] balances not read: " + error.Code); });
}

void MoneyFlow::SetPlayerAssets(const VipLevelUpData& data) {
    if (!PlayerProxy::IsExist()) return;
    PlayerProxy* player = PlayerProxy::Instance();
    if (data.hasPlayerInfo) player->SetPlayerAssets(data.playerInfo);
    // The clamp caps an oversized value instead of losing it: 3000000000 points become 2147483647.
    player->AddVipStatus(
        AnswerValue::Fit<int32_t>(std::clamp<int64_t>(data.vipPoint, INT32_MIN, INT32_MAX)).value_or(0));
    // An answer without "vip" keeps the level: a default of 0 would take the player's level away.
    if (data.hasVip) player->Vip(data.vip);
}

// The common end of a failed purchase: it takes the overlay down, cancels the order, writes the
// log and alerts the player if the text table knows the key. It does not touch IsPurchasing, so a
// caller with a receipt in hand clears that itself.
void MoneyFlow::SendIAPClientError(const std::string& key, const std::string& receipt, const Product* product,
                                   const std::string& errorMessage) {
    SetDelayShow(false);
    if (MoneyFlowInit::IsExist()) MoneyFlowInit::Instance()->StartBuyCancel(GetOriginalProductId(product), key);
    if (key.empty()) {
        isReconsumeState = 1;
        return;
    }
    // Logged before isReconsumeState goes back to 1, because the entry records isReconsume().
    if (WebRequestErrorLog::IsExist())
        WebRequestErrorLog::Instance()->SendIAPErrorLog(key, isReconsume(), receipt, errorMessage);
    isReconsumeState = 1;
    std::string text;
    if (MoneyFlowHasText(key, text) && WindowManager::IsExist()) {
        platform::Ref<MoneyFlow> self(this);
        WindowManager::Instance()->Alert(text, [self] {
            if (!self) return;
            self->SetDelayShow(false);
            self->_OnOpenMessageEvent.Invoke();
        });
    }
}

// Reads the product id from the checked receipt, not from the product's definition. Null, an empty
// receipt, a failed check and a receipt without a Google Play record all give "", with which the
// order is then cancelled.
std::string MoneyFlow::GetOriginalProductId(const Product* product) const {
    if (!product) {
        Debug::LogError("[MoneyFlow] no product to read the product id of");
        return "";
    }
    if (product->receipt.empty()) {
        Debug::LogError("[MoneyFlow] the product has no receipt");
        return "";
    }
    platform::services::ReceiptValidation checked = validator.Validate(product->receipt);
    if (checked.securityFailure) {
        Debug::LogError("[MoneyFlow] the receipt did not pass the check");
        return "";
    }
    return checked.googlePlay.empty() ? "" : checked.googlePlay.front().productID;
}

// Ends the collected transactions at the store without asking the server. The list holds products
// that TakeReceipt rejected and those that ConfirmServerResult noted; it is cleared so that a
// second call does not confirm them again.
void MoneyFlow::CleanAllProductIAP() {
    for (const Product& p : _ErrorProducts) platform::services::Purchases::Current().ConfirmPendingPurchase(p);
    _ErrorProducts.clear();
}
