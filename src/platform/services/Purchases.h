// Purchases: the app store's in-app purchase service. The service holds the product catalogue (with the
// store's localised price text and currency code), runs the store's purchase dialog for a product id and
// reports each outcome to the listener given at start: purchase complete (with the receipt and the
// transaction id) or purchase failed (with a reason). A completed purchase stays pending until the client
// confirms it; purchases still pending when the app ended are delivered again, through the
// purchase-complete report, when the service starts the next time.
//
//   Purchases::Current().Initialize(onComplete, onFailed);   // pending purchases come back here
//   object->AddComponent<PurchaseButton>()->productId = "com.example.gold100";
//   button->Press();                                          // the store's dialog
//   ... onComplete(product) ... Purchases::Current().ConfirmPendingPurchase(product);
//
// Receipts are JSON text: {"Store": "GooglePlay", "TransactionID": ..., "Payload": {"orderId",
// "packageName", "productId", "purchaseTime" (milliseconds since 1970), "purchaseState" (0 purchased,
// 1 cancelled, 2 refunded, 3 deferred), "purchaseToken"}}. ReceiptValidator reads them on the device.
//
// The local stand-in ("Purchases" in script documents) answers "Purchase" as scripted: an answer (the
// default) completes it, a cancel is the player's cancel, a failure names the reason ("ProductUnavailable",
// "PaymentDeclined", ...; another text is Unknown). An answer of "Initialize" may bring products:
// {"products": [{"id", "price", "currency", "amount"}]}. The purchase token and order id of each completed
// purchase come from the stand-in server when one is set (SetServer) or at the gate address, else are
// made here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/services/ServiceStandIn.h"

namespace platform {
class HttpRequest;
}

namespace platform::services {

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
// The reason of that name ("UserCancelled", ...); Unknown for any other text.
PurchaseFailureReason PurchaseFailureReasonFromName(std::string_view name);

struct ProductMetadata {
    std::string localizedPriceString;  // "NT$30"
    std::string isoCurrencyCode;       // "TWD"
    double localizedPrice = 0;
};

struct Product {
    std::string definitionId;  // the store's product id
    ProductMetadata metadata;
    std::string receipt;        // "" when the product carries no purchase
    std::string transactionID;  // "" likewise
    bool hasReceipt() const { return !receipt.empty(); }
};

class Purchases {
  public:
    using Completed = std::function<void(const Product& product)>;
    using Failed = std::function<void(const Product& product, PurchaseFailureReason reason)>;
    virtual ~Purchases() = default;
    static Purchases& Current();

    // Starts the service with its two reports; purchases still pending are delivered again to `completed`.
    virtual void Initialize(Completed completed, Failed failed) = 0;
    virtual bool IsInitialized() const = 0;
    // The catalogue's product of that id; none when the store does not know it.
    virtual std::optional<Product> WithID(const std::string& productId) const = 0;
    // The store's purchase dialog for the product; the outcome comes through the reports.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Ends the store transaction of a delivered purchase (it is not delivered again).
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// The purchase button: its product id is put on it, and pressing it starts that purchase.
class PurchaseButton : public Component {
  public:
    std::string productId;
    void Press();
};

// ---- receipts ----

enum class GooglePurchaseState { Purchased = 0, Cancelled = 1, Refunded = 2, Deferred = 3 };
// "Purchased", "Cancelled", "Refunded" or "Deferred".
const char* GooglePurchaseStateName(GooglePurchaseState state);

// One purchase record of an Android-store receipt.
struct GooglePlayReceipt {
    std::string productID;
    std::string orderID;
    std::string packageName;
    std::string purchaseToken;
    int64_t purchaseTime = 0;  // seconds since 1970-01-01 UTC
    GooglePurchaseState purchaseState = GooglePurchaseState::Purchased;
};

struct ReceiptValidation {
    bool securityFailure = false;  // the receipt is malformed or not of this app
    std::vector<GooglePlayReceipt> googlePlay;
};

// The local receipt check: a receipt of the Android store for this app's package gives its record; one
// that cannot be read, or names another package, is a security failure; a receipt of another store gives
// no record.
class ReceiptValidator {
  public:
    explicit ReceiptValidator(std::string packageName) : packageName_(std::move(packageName)) {}
    ReceiptValidation Validate(const std::string& receipt) const;

  private:
    std::string packageName_;
};

// ---- the local stand-in ----

class PurchasesStandIn : public Purchases, public ServiceStandIn {
  public:
    PurchasesStandIn();
    ~PurchasesStandIn() override;
    static PurchasesStandIn& Current();

    void Initialize(Completed completed, Failed failed) override;
    bool IsInitialized() const override { return initialized_; }
    std::optional<Product> WithID(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const Product& product) override;

    // ---- the store's side ----
    void AddProduct(std::string productId, std::string priceText, std::string currency, double price = 0);
    // The package name written into receipts (the application's identifier unless set).
    void SetPackageName(std::string packageName) { packageName_ = std::move(packageName); }
    const std::string& packageName() const;
    // The stand-in server's address ("http://127.0.0.1:PORT"); purchases then get their token from its
    // "/api/standin/store/issue" path. Empty: tokens are made here.
    void SetServer(std::string baseUrl) { server_ = std::move(baseUrl); }
    // Purchases completed and not yet confirmed. The store keeps them in its own record, "PlayStore/
    // pending.json" under the data folder (readable by the owner only), so that a stand-in made after the
    // app's restart delivers them again.
    const std::vector<Product>& pending() const { return pending_; }
    // The app ends: the reports are forgotten, pending purchases stay with the store.
    void Restart();
    static std::string PendingRecordPath();

  private:
    void LoadPending();
    void SavePending() const;
    void Complete(const std::string& productId);
    void CompleteWith(const std::string& productId, const std::string& orderId, const std::string& token,
                      int64_t purchaseTimeMs);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    Product Catalogued(const std::string& productId) const;
    // Whether a purchase of the product is between its start and its completion or failure.
    bool InProgress(const std::string& productId) const;
    void EndProgress(const std::string& productId);

    Completed completed_;
    Failed failed_;
    bool initialized_ = false;
    bool unavailable_ = false;
    std::vector<Product> catalogue_;
    std::vector<Product> pending_;
    std::vector<std::string> inProgress_;  // product ids whose purchase is under way
    std::string packageName_;
    std::string server_;
    int64_t issued_ = 0;
    std::vector<std::unique_ptr<HttpRequest>> requests_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::services
