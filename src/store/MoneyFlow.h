// MoneyFlow: the purchase pipeline's receiving end. The app store's purchase service reports each
// completed purchase (SuccedToConnectServer) and each failure (FaliToConnectServer); completed ones wait
// in a class-wide queue and are taken one at a time: the receipt is checked on the device, the server
// verifies it ("/api/buy/verification"), and only then (or on a code of the confirm list, by which the
// server refuses it for good) is the store transaction confirmed, so that a purchase is never credited
// twice nor lost: an unconfirmed one stays pending at the store, which delivers it again at the next
// start. A verified purchase updates the player and is announced as a VipLevelUpData.
//
// A purchase that the servers confirm by a push ("buyInfo") enters the same success step through
// ShowSuccessValue, but credits nothing by itself: the balances are read again from the servers' profile,
// so that a forged or replayed push can never change what the player owns.
//
// Purchase tokens go to the server's verification only: no log line, analytics event or crash key
// carries them (the operator's error report of a failed purchase carries the receipt).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "net/http/ErrorInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/services/Purchases.h"
#include "store/VipLevelUpData.h"

class DelayShow;
class RpcRequester;

class MoneyFlow : public MonoSingleton<MoneyFlow> {
  public:
    using Product = platform::services::Product;
    using FailureReason = platform::services::PurchaseFailureReason;

    static constexpr const char* kVerificationPath = "/api/buy/verification";
    static constexpr const char* kProfilePath = "/api/me/profile";

    // ---- per instance (public: scene bindings set them) ----
    bool CanRunIAP = true;
    bool RunDepositSuccess = true;
    float ReceiptDuration = 2;
    bool IsPurchasing = false;
    int32_t isReconsumeState = 1;  // 1: the next receipt counts as delivered again
    bool isReconsume() const { return isReconsumeState == 1; }
    bool CallIAPServer = true;
    platform::services::ReceiptValidator validator{""};  // made at creation for the app's package
    platform::Ref<RpcRequester> _RpcRequester;           // carries the verifications
    platform::Ref<RpcRequester> _BalanceRpcRequester;    // reads the balances; the service state's when empty
    VipLevelUpDataEvent _OpenDepositSucceed;
    Event<> _OnBalancesRead;  // the profile's balances were applied after a pushed purchase
    std::vector<MoneyFlowTypeData> _OpenTypeDepositSucceed;
    platform::Ref<DelayShow> _DelayShow;
    Event<> _OnOpenMessageEvent;
    IntEvent _OnTreasureMapRemainingEvent;
    int32_t _RetryErrorMaxCount = 3;
    int32_t retryCount = 0;
    std::string dailyBonusProductId;  // store ids that contain it are verified with the game token
    float timeCount = 0;
    float NoReceiptTime = 0;
    std::optional<Product> _processingProduct;

    // ---- class-wide (one run of the app) ----
    inline static std::deque<Product> _Products;
    inline static std::vector<std::string> PendingtransactionID;
    inline static std::vector<Product> _ErrorProducts;
    inline static bool isReceiptIntial = false;

    // Server codes by which a verification is refused for good: the store transaction is ended.
    static const std::vector<std::string>& ConfirmListCodes();
    static constexpr const char* kRetryCode = "062.023";

    // ---- operations ----
    // Type 0: the store's ISO currency code of the product; any other type: its localised price text;
    // "" for an empty id or a product the store does not know.
    static std::string GetCurrencyPriceStr(const std::string& productId, int32_t type);
    // The id cut before its last "_a", else before its last ".a", else unchanged.
    static std::string GetValidProductId(const std::string& str);
    void SetDelayShow(bool isShow);
    void SuccedToConnectServer(const Product& e);
    void FaliToConnectServer(const Product& e, FailureReason reason);
    // The success step of a purchase the servers pushed: shown, and the balances read again.
    void ShowSuccessValue(const platform::Json& result);
    // Asks the servers for the profile and replaces the balances with its totals.
    void ReadBalances();
    void CleanAllProductIAP();
    // A purchase's success display has closed: the queue goes on, unless a receipt is still under
    // verification, whose own end frees it.
    void SuccessShown();
    // The text key (also the cancel message) and the log message of a store failure.
    struct FailureText {
        const char* key;
        const char* message;
    };
    static FailureText FailureTextOf(FailureReason reason);

    // ---- steps ----
    void Enqueue(const Product& topic);
    std::optional<Product> Dequeue();
    void TakeReceipt(const Product& product, const std::string& receipt);
    void ConfirmServerResult(const Product& product, const platform::Json& parameter);
    void SendIAPClientError(const std::string& key, const std::string& receipt, const Product* product,
                            const std::string& errorMessage);
    std::string GetOriginalProductId(const Product* product) const;
    void SetPlayerAssets(const VipLevelUpData& data);
    // Where the player is, for the verification body.
    static platform::Json Position();

  protected:
    void Awake() override;
    void Update() override;

  private:
    // The success step; only the answer of the client's own verification writes balances and levels.
    void Success(const platform::Json& result, bool verified);
    void Verify(const Product& product, const platform::Json& parameter);
    void VerificationAnswer(const Product& product, const platform::Json& answer);
    void VerificationError(const Product& product, const platform::Json& parameter, const ErrorInfo& error);
    void EndFlow();
    static void Unlist(const std::string& transactionId);
    platform::Routine ResendNextFrame(Product product, platform::Json parameter);
};
