/*
 * Plays the part of a store: it keeps a catalogue, takes purchases, issues receipts and reads them
 * back. A purchase moves from inProgress_ to pending_ when it completes, and leaves pending_ only
 * when the caller confirms its transaction. The pending list is mirrored in a file, so unconfirmed
 * purchases outlive the process and are reported again by the next Initialize. Initialize must
 * come before any purchase, since it sets the two handlers and fills the catalogue. Delayed
 * callbacks test the shared alive_ flag before they touch the object.
 */
#include "platform/services/Purchases.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/Services.h"
#include "platform/services/StandInServer.h"
#include "platform/time/WallClock.h"

namespace platform::services {

namespace {

struct PurchaseReasonName {
    PurchaseFailureReason reason;
    const char* name;
};
constexpr PurchaseReasonName kPurchaseReasonNames[] = {
    {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailureReason::Unknown, "Unknown"},
};

// Leaves `out` untouched when the key is missing or holds something other than a string, so
// callers may ignore the result for optional fields and keep the default.
bool PurchaseJsonText(const Json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool PurchaseJsonInteger(const Json& object, const char* key, int64_t& out) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (it->is_number_integer()) {
        out = it->get<int64_t>();
        return true;
    }
    // MessagePack peers may send large whole numbers as doubles.
    if (!it->is_number_float()) return false;
    // Within 9.0e15, just below 2^53, a double holds whole numbers exactly, so the cast loses
    // nothing. The range test is written negated so that NaN fails it too. For example 1.7e12 is
    // taken as 1700000000000, while 1.5 is refused because it differs from its floor.
    const double value = it->get<double>();
    if (!(value >= -9.0e15 && value <= 9.0e15) || value != std::floor(value)) return false;
    out = static_cast<int64_t>(value);
    return true;
}

}  // namespace

// An empty or unlisted name gives Unknown, so a reply with a free-form error still produces a
// failure report.
PurchaseFailureReason PurchaseFailureReasonFromName(std::string_view name) {
    for (const auto& n : kPurchaseReasonNames)
        if (name == n.name) return n.reason;
    return PurchaseFailureReason::Unknown;
}

const char* GooglePurchaseStateName(GooglePurchaseState state) {
    switch (state) {
        case GooglePurchaseState::Purchased:
            return "Purchased";
        case GooglePurchaseState::Cancelled:
            return "Cancelled";
        case GooglePurchaseState::Refunded:
            return "Refunded";
        case GooglePurchaseState::Deferred:
            return "Deferred";
    }
    return "Purchased";
}

Purchases& Purchases::Current() {
    return Services::Get<Purchases>([] { return std::make_unique<PurchasesStandIn>(); });
}

// The outcome arrives through the handlers given to Initialize, not here, and a repeated press
// meets the same refusals as any other purchase.
void PurchaseButton::Press() {
    Purchases::Current().InitiatePurchase(productId);
}

// ---- receipts ----

ReceiptValidation ReceiptValidator::Validate(const std::string& receipt) const {
    // Three outcomes: securityFailure for a malformed or mismatching receipt, an empty googlePlay
    // list for another store, or one record in that list.
    ReceiptValidation result;
    // The last argument turns exceptions off: broken text gives a discarded value, which is no
    // object and so ends as a security failure below.
    const Json parsed = Json::parse(receipt, nullptr, false);
    std::string store;
    if (!parsed.is_object() || !PurchaseJsonText(parsed, "Store", store)) {
        result.securityFailure = true;
        return result;
    }
    if (store != "GooglePlay") return result;  // another store's receipt: no Android-store record
    auto payload = parsed.find("Payload");
    GooglePlayReceipt record;
    int64_t timeMs = 0, state = 0;
    // The tests run left to right and stop at the first failure, so the payload is known to exist
    // and to be an object before its fields are read. The range check on `state` must stay ahead
    // of the enum cast further down.
    if (payload == parsed.end() || !payload->is_object() || !PurchaseJsonText(*payload, "orderId", record.orderID) ||
        !PurchaseJsonText(*payload, "packageName", record.packageName) ||
        !PurchaseJsonText(*payload, "productId", record.productID) ||
        !PurchaseJsonText(*payload, "purchaseToken", record.purchaseToken) ||
        !PurchaseJsonInteger(*payload, "purchaseTime", timeMs) ||
        !PurchaseJsonInteger(*payload, "purchaseState", state) || state < 0 || state > 3 ||
        record.packageName != packageName_ || record.purchaseToken.empty()) {
        result.securityFailure = true;
        return result;
    }
    // The receipt counts milliseconds, the record whole seconds: 1700000000999 becomes 1700000000.
    record.purchaseTime = timeMs / 1000;
    record.purchaseState = static_cast<GooglePurchaseState>(state);
    result.googlePlay.push_back(std::move(record));
    return result;
}

// ---- the local stand-in ----

PurchasesStandIn::PurchasesStandIn() : ServiceStandIn("Purchases") {
    LoadPending();
}

// An empty result means there is no data directory; loading and saving then do nothing, and
// pending purchases live in memory only.
std::string PurchasesStandIn::PendingRecordPath() {
    const std::string& data = Application::persistentDataPath();
    return data.empty() ? std::string() : data + "/PlayStore/pending.json";
}

// Tolerant on purpose of the file's state: a missing file, broken JSON or a non-array leaves
// pending_ empty, and a bad entry is skipped without losing the others. Product id, transaction id
// and receipt are required, because redelivery and confirmation depend on them; the price fields
// are optional.
void PurchasesStandIn::LoadPending() {
    const std::string path = PendingRecordPath();
    if (path.empty()) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    const Json record = Json::parse(in, nullptr, false);
    if (!record.is_array()) return;
    for (const Json& entry : record) {
        if (!entry.is_object()) continue;
        Product product;
        if (!PurchaseJsonText(entry, "productId", product.definitionId) ||
            !PurchaseJsonText(entry, "transactionId", product.transactionID) ||
            !PurchaseJsonText(entry, "receipt", product.receipt) || product.definitionId.empty() ||
            product.transactionID.empty() || product.receipt.empty())
            continue;
        PurchaseJsonText(entry, "price", product.metadata.localizedPriceString);
        PurchaseJsonText(entry, "currency", product.metadata.isoCurrencyCode);
        if (entry.contains("amount") && entry["amount"].is_number())
            product.metadata.localizedPrice = entry["amount"].get<double>();
        pending_.push_back(std::move(product));
    }
}

// Rewrites the whole list each time, so it must be called after every change to pending_. A failed
// write is logged and leaves pending_ as it is in memory.
void PurchasesStandIn::SavePending() const {
    const std::string path = PendingRecordPath();
    if (path.empty()) return;
    Json record = Json::array();
    for (const Product& p : pending_) {
        record.push_back({{"productId", p.definitionId},
                          {"transactionId", p.transactionID},
                          {"receipt", p.receipt},
                          {"price", p.metadata.localizedPriceString},
                          {"currency", p.metadata.isoCurrencyCode},
                          {"amount", p.metadata.localizedPrice}});
    }
    // Written beside and moved into place, so that a crash leaves the old record or the new one whole.
    std::error_code error;
    const std::filesystem::path target(path);
    // The error is not examined here: without the directory the stream below fails to open and the
    // test of `out` reports it.
    std::filesystem::create_directories(target.parent_path(), error);
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Access is narrowed to the owner before any content is written, because the receipts
        // contain purchase tokens.
        std::filesystem::permissions(temporary,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
        out << record.dump();
        if (!out) {
            Log::Warning("Purchases: the store's record of pending purchases was not written");
            return;
        }
    }
    // The block above has ended, so the stream is flushed and closed before the file is moved.
    // Source and target share a directory, which keeps the rename within one file system.
    std::filesystem::rename(temporary, target, error);
    if (error) Log::Warning("Purchases: the store's record of pending purchases was not written");
}

// Callbacks still queued or waiting on the server hold their own copy of alive_; clearing the flag
// makes them return without using `this`.
PurchasesStandIn::~PurchasesStandIn() {
    *alive_ = false;
}

// The reference cast throws std::bad_cast if the registered service is of another kind.
PurchasesStandIn& PurchasesStandIn::Current() {
    return dynamic_cast<PurchasesStandIn&>(Purchases::Current());
}

// The name written into receipts and sent to the server. A ReceiptValidator set up with a
// different name reports a security failure for them.
const std::string& PurchasesStandIn::packageName() const {
    return packageName_.empty() ? Application::identifier() : packageName_;
}

void PurchasesStandIn::Initialize(Completed completed, Failed failed) {
    Record("Initialize");
    completed_ = std::move(completed);
    failed_ = std::move(failed);
    initialized_ = true;
    const StandInReply reply = NextReply("Initialize");
    // Remembered for later: InitiatePurchase refuses with PurchasingUnavailable until an
    // Initialize is answered.
    unavailable_ = !reply.answered();
    if (reply.answered() && reply.value.is_object() && reply.value.contains("products") &&
        reply.value["products"].is_array()) {
        for (const Json& p : reply.value["products"]) {
            if (!p.is_object()) continue;
            std::string id, price, currency;
            // A product without an id could never be bought or looked up, so it is passed over;
            // missing price details are allowed.
            if (!PurchaseJsonText(p, "id", id) || id.empty()) continue;
            PurchaseJsonText(p, "price", price);
            PurchaseJsonText(p, "currency", currency);
            double amount = p.contains("amount") && p["amount"].is_number() ? p["amount"].get<double>() : 0.0;
            AddProduct(id, price, currency, amount);
        }
    }
    // What the store still holds unconfirmed comes back through the purchase-complete report.
    for (const Product& product : pending_) {
        Deliver(StandInReply::Answer(), [this, alive = alive_, product](const StandInReply&) {
            if (*alive && completed_) completed_(product);
        });
    }
}

std::optional<Product> PurchasesStandIn::WithID(const std::string& productId) const {
    auto it = std::find_if(catalogue_.begin(), catalogue_.end(),
                           [&](const Product& p) { return p.definitionId == productId; });
    if (it == catalogue_.end()) return std::nullopt;
    return *it;
}

// Gives handlers a product in every case: for an id outside the catalogue it carries the id alone.
Product PurchasesStandIn::Catalogued(const std::string& productId) const {
    if (auto p = WithID(productId)) return *p;
    Product unknown;
    unknown.definitionId = productId;
    return unknown;
}

// An id already listed is replaced in place, so a repeated Initialize updates prices and adds no
// duplicates. Products in pending_ are copies and keep the price they were bought at.
void PurchasesStandIn::AddProduct(std::string productId, std::string priceText, std::string currency, double price) {
    Product product;
    product.definitionId = std::move(productId);
    product.metadata = {std::move(priceText), std::move(currency), price};
    auto it = std::find_if(catalogue_.begin(), catalogue_.end(),
                           [&](const Product& p) { return p.definitionId == product.definitionId; });
    if (it != catalogue_.end())
        *it = std::move(product);
    else
        catalogue_.push_back(std::move(product));
}

// Refusals go through Fail, so they reach the failure handler by the same delivery path as the
// store's own replies. Availability is tested before the catalogue: before Initialize even an
// unknown id gives PurchasingUnavailable.
void PurchasesStandIn::InitiatePurchase(const std::string& productId) {
    Record("Purchase", {{"productId", productId}});
    if (!initialized_ || unavailable_) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    if (!WithID(productId)) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
    // A purchase of the product already in the store's dialog, or completed and not yet confirmed, is
    // refused as the store refuses it (a second tap must not buy twice).
    if (InProgress(productId) ||
        std::any_of(pending_.begin(), pending_.end(), [&](const Product& p) { return p.definitionId == productId; }))
        return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
    // Marked before the reply is requested, so that a second call made while the first is open
    // finds it.
    inProgress_.push_back(productId);
    Deliver(NextReply("Purchase"), [this, alive = alive_, productId](const StandInReply& reply) {
        if (!*alive) return;
        if (reply.answered()) return Complete(productId);
        // Released before the handler runs, so that the handler may start the purchase again at
        // once. A reply with the error "PaymentDeclined" becomes that reason, a cancelled one
        // becomes UserCancelled whatever its error text.
        EndProgress(productId);
        const PurchaseFailureReason reason =
            reply.cancelled() ? PurchaseFailureReason::UserCancelled : PurchaseFailureReasonFromName(reply.error);
        if (failed_) failed_(Catalogued(productId), reason);
    });
}

// Matches by transaction, not by product. Confirming an unknown or already confirmed transaction
// removes nothing and skips the write.
void PurchasesStandIn::ConfirmPendingPurchase(const Product& product) {
    Record("Confirm", {{"productId", product.definitionId}, {"transactionId", product.transactionID}});
    if (std::erase_if(pending_, [&](const Product& p) { return p.transactionID == product.transactionID; }) > 0)
        SavePending();
}

// Drops the session but keeps pending_, so the next Initialize reports unconfirmed purchases
// again. Purchases are refused until then because initialized_ is false.
void PurchasesStandIn::Restart() {
    completed_ = nullptr;
    failed_ = nullptr;
    initialized_ = false;
    inProgress_.clear();
}

bool PurchasesStandIn::InProgress(const std::string& productId) const {
    return std::find(inProgress_.begin(), inProgress_.end(), productId) != inProgress_.end();
}

// The id may already be gone, since Restart empties the list while replies are still on their way.
void PurchasesStandIn::EndProgress(const std::string& productId) {
    if (auto it = std::find(inProgress_.begin(), inProgress_.end(), productId); it != inProgress_.end())
        inProgress_.erase(it);
}

// Product and reason are fixed now, the handler is looked up at delivery.
void PurchasesStandIn::Fail(const std::string& productId, PurchaseFailureReason reason) {
    Deliver(StandInReply::Answer(),
            [this, alive = alive_, product = Catalogued(productId), reason](const StandInReply&) {
                if (*alive && failed_) failed_(product, reason);
            });
}

void PurchasesStandIn::Complete(const std::string& productId) {
    // Finished requests are released here, at the next completion, and not from inside their own
    // callbacks; until then requests_ owns them.
    std::erase_if(requests_, [](const std::unique_ptr<HttpRequest>& r) { return r->isDone(); });
    const std::string server = StandInServerBase(server_);
    if (server.empty()) {
        // One counter numbers both ids, so they can be matched: when issued_ reaches 3 they are
        // "GPA.local-3" and "local-purchase-3".
        ++issued_;
        const std::string n = std::to_string(issued_);
        return CompleteWith(productId, "GPA.local-" + n, "local-purchase-" + n, WallClock::UnixTimeMilliseconds());
    }
    // The stand-in server issues the order id and the purchase token, and later checks them.
    auto request = PostToStandInServer(server, "/api/standin/store/issue",
                                       {{"productId", productId}, {"packageName", packageName()}},
                                       [this, alive = alive_, productId](const Json* data) {
                                           if (!*alive) return;
                                           std::string orderId, token;
                                           int64_t timeMs = 0;
                                           // A missing answer and an answer lacking any of the
                                           // three fields are treated alike: the product is
                                           // released and the purchase fails as Unknown, with
                                           // nothing added to pending_.
                                           if (!data || !PurchaseJsonText(*data, "orderId", orderId) ||
                                               !PurchaseJsonText(*data, "purchaseToken", token) ||
                                               !PurchaseJsonInteger(*data, "purchaseTime", timeMs)) {
                                               Log::Warning("Purchases: the store did not issue the purchase");
                                               EndProgress(productId);
                                               if (failed_)
                                                   failed_(Catalogued(productId), PurchaseFailureReason::Unknown);
                                               return;
                                           }
                                           CompleteWith(productId, orderId, token, timeMs);
                                       });
    if (request) requests_.push_back(std::move(request));
}

// Both ways of issuing end here. The order matters: the purchase is recorded and saved before the
// handler hears of it, so a crash inside the handler leaves it on disk for redelivery.
void PurchasesStandIn::CompleteWith(const std::string& productId, const std::string& orderId, const std::string& token,
                                    int64_t purchaseTimeMs) {
    Product product = Catalogued(productId);
    product.transactionID = orderId;
    // The shape that ReceiptValidator::Validate reads: Payload is a nested object, the time is in
    // milliseconds, and state 0 lies in its accepted range of 0 to 3.
    product.receipt = Json({{"Store", "GooglePlay"},
                            {"TransactionID", orderId},
                            {"Payload",
                             {{"orderId", orderId},
                              {"packageName", packageName()},
                              {"productId", productId},
                              {"purchaseTime", purchaseTimeMs},
                              {"purchaseState", 0},
                              {"purchaseToken", token}}}})
                          .dump();
    pending_.push_back(product);
    EndProgress(productId);  // from here on the pending purchase holds the product
    SavePending();
    // The handler may confirm at once and so erase the entry from pending_; the local `product`
    // stays valid. After a Restart there is no handler, and the purchase waits in pending_ for the
    // next Initialize.
    if (completed_) completed_(product);
}

}  // namespace platform::services
