#include "platform/services/Purchases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/testing/EngineFixture.h"

namespace {

using namespace platform::services;

class PurchasesTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        store().SetPackageName("com.example.slots");
        store().AddProduct("gold.100", "NT$30", "TWD", 30);
        store().AddProduct("gold.500", "NT$150", "TWD", 150);
        Start();
    }
    static PurchasesStandIn& store() { return PurchasesStandIn::Current(); }
    void Start() {
        Purchases::Current().Initialize([this](const Product& p) { completed.push_back(p); },
                                        [this](const Product& p, PurchaseFailureReason r) {
                                            failed.push_back({p.definitionId, r});
                                        });
    }
    std::vector<Product> completed;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failed;
};

TEST_F(PurchasesTest, TheCatalogueGivesTheStoresLocalisedPriceAndCurrency) {
    auto product = Purchases::Current().WithID("gold.100");
    ASSERT_TRUE(product.has_value());
    EXPECT_EQ(product->metadata.localizedPriceString, "NT$30");
    EXPECT_EQ(product->metadata.isoCurrencyCode, "TWD");
    EXPECT_FALSE(product->hasReceipt());
    EXPECT_FALSE(Purchases::Current().WithID("gold.999").has_value());
}

TEST_F(PurchasesTest, TheButtonsPurchaseCompletesWithAReceiptTheValidatorReads) {
    LoadScene([](platform::Scene& s) { s.CreateObject("Buy")->AddComponent<PurchaseButton>(); });
    auto* button = FindComponent<PurchaseButton>("Buy");
    ASSERT_NE(button, nullptr);
    button->productId = "gold.500";
    button->Press();
    EXPECT_TRUE(completed.empty());  // the store's dialog answers in a later frame
    Step();
    ASSERT_EQ(completed.size(), 1u);
    const Product& bought = completed[0];
    EXPECT_EQ(bought.definitionId, "gold.500");
    EXPECT_EQ(bought.metadata.localizedPriceString, "NT$150");
    EXPECT_FALSE(bought.transactionID.empty());
    EXPECT_EQ(store().CountOf("Purchase"), 1);
    EXPECT_EQ(store().LastArgs("Purchase")["productId"], "gold.500");

    ReceiptValidation checked = ReceiptValidator("com.example.slots").Validate(bought.receipt);
    ASSERT_FALSE(checked.securityFailure);
    ASSERT_EQ(checked.googlePlay.size(), 1u);
    const GooglePlayReceipt& record = checked.googlePlay[0];
    EXPECT_EQ(record.productID, "gold.500");
    EXPECT_EQ(record.orderID, bought.transactionID);
    EXPECT_EQ(record.packageName, "com.example.slots");
    EXPECT_FALSE(record.purchaseToken.empty());
    EXPECT_STREQ(GooglePurchaseStateName(record.purchaseState), "Purchased");
    EXPECT_GT(record.purchaseTime, 1600000000);  // seconds, not milliseconds
    EXPECT_LT(record.purchaseTime, 100000000000);

    EXPECT_EQ(store().pending().size(), 1u);
    Purchases::Current().ConfirmPendingPurchase(bought);
    EXPECT_TRUE(store().pending().empty());
    EXPECT_EQ(store().Printout().find(record.purchaseToken), std::string::npos);
}

TEST_F(PurchasesTest, FailuresReportTheStoresReason) {
    struct Case {
        const char* name;
        std::function<void()> script;
        std::string productId;
        PurchaseFailureReason reason;
    };
    const std::vector<Case> cases = {
        {"player cancels", [] { store().Script("Purchase", StandInReply::Cancel()); }, "gold.100",
         PurchaseFailureReason::UserCancelled},
        {"payment declined", [] { store().Script("Purchase", StandInReply::Fail("PaymentDeclined")); }, "gold.100",
         PurchaseFailureReason::PaymentDeclined},
        {"duplicate", [] { store().Script("Purchase", StandInReply::Fail("DuplicateTransaction")); }, "gold.100",
         PurchaseFailureReason::DuplicateTransaction},
        {"a reason the store never names", [] { store().Script("Purchase", StandInReply::Fail("whatever")); },
         "gold.100", PurchaseFailureReason::Unknown},
        {"unknown product", [] {}, "gold.999", PurchaseFailureReason::ProductUnavailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        failed.clear();
        c.script();
        Purchases::Current().InitiatePurchase(c.productId);
        Step();
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0].first, c.productId);
        EXPECT_EQ(failed[0].second, c.reason);
    }
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(store().pending().empty());
}

TEST_F(PurchasesTest, AnUnconfirmedPurchaseBlocksItsProductAndComesBackAfterARestart) {
    Purchases::Current().InitiatePurchase("gold.100");
    Step();
    ASSERT_EQ(completed.size(), 1u);
    const std::string transaction = completed[0].transactionID;

    Purchases::Current().InitiatePurchase("gold.100");
    Step();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].second, PurchaseFailureReason::ExistingPurchasePending);

    // The app ends before confirming; the next start gets the purchase again.
    store().Restart();
    completed.clear();
    Start();
    EXPECT_TRUE(completed.empty());
    Step();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].transactionID, transaction);

    Purchases::Current().ConfirmPendingPurchase(completed[0]);
    store().Restart();
    completed.clear();
    Start();
    Step();
    EXPECT_TRUE(completed.empty());
}

TEST_F(PurchasesTest, ASecondPurchaseWhileTheFirstIsInTheStoresDialogIsRefused) {
    // a double tap: the second purchase starts while the first one's dialog is open
    Purchases::Current().InitiatePurchase("gold.100");
    Purchases::Current().InitiatePurchase("gold.100");
    Purchases::Current().InitiatePurchase("gold.500");  // another product is not held up
    Step();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], std::make_pair(std::string("gold.100"), PurchaseFailureReason::ExistingPurchasePending));
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(completed[0].definitionId, "gold.100");
    EXPECT_EQ(completed[1].definitionId, "gold.500");
    for (const Product& p : completed) Purchases::Current().ConfirmPendingPurchase(p);

    // a dialog the player cancelled holds nothing back
    failed.clear();
    completed.clear();
    store().Script("Purchase", StandInReply::Cancel());
    Purchases::Current().InitiatePurchase("gold.100");
    Step();
    Purchases::Current().InitiatePurchase("gold.100");
    Step();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].second, PurchaseFailureReason::UserCancelled);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].definitionId, "gold.100");
}

TEST_F(PurchasesTest, AStoreStartedAfreshDeliversWhatTheLastOneLeftPending) {
    Purchases::Current().InitiatePurchase("gold.500");
    Purchases::Current().InitiatePurchase("gold.100");
    Step();
    ASSERT_EQ(completed.size(), 2u);
    Purchases::Current().ConfirmPendingPurchase(completed[1]);
    const auto mode = std::filesystem::status(PurchasesStandIn::PendingRecordPath()).permissions();
    EXPECT_EQ(mode & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    // The app's process ends: the next one has a new store service, which reads the store's own record.
    Services::Install<Purchases>(std::make_unique<PurchasesStandIn>());
    std::vector<Product> redelivered;
    Purchases::Current().Initialize([&](const Product& p) { redelivered.push_back(p); }, nullptr);
    Step();
    ASSERT_EQ(redelivered.size(), 1u);
    EXPECT_EQ(redelivered[0].transactionID, completed[0].transactionID);
    EXPECT_EQ(redelivered[0].receipt, completed[0].receipt);
    EXPECT_EQ(redelivered[0].metadata.localizedPriceString, "NT$150");

    // A damaged record loses nothing else: the service starts without pending purchases.
    std::ofstream(PurchasesStandIn::PendingRecordPath(), std::ios::trunc) << "[{\"productId\": 5}, \"x\"";
    Services::Install<Purchases>(std::make_unique<PurchasesStandIn>());
    EXPECT_TRUE(PurchasesStandIn::Current().pending().empty());
}

TEST_F(PurchasesTest, ALateStoreAnswerAndAStoreThatCannotStart) {
    store().Script("Purchase", StandInReply::Answer().Late(2.0));
    Purchases::Current().InitiatePurchase("gold.100");
    Advance(1.5);
    EXPECT_TRUE(completed.empty());
    Advance(1.0);
    EXPECT_EQ(completed.size(), 1u);

    store().Restart();
    store().Script("Initialize", StandInReply::Fail("billing unavailable"));
    Start();
    Purchases::Current().InitiatePurchase("gold.500");
    Step(2);
    ASSERT_FALSE(failed.empty());
    EXPECT_EQ(failed.back().second, PurchaseFailureReason::PurchasingUnavailable);
}

TEST_F(PurchasesTest, ProductsMayComeFromTheStartsScriptedAnswer) {
    store().Restart();
    store().Script(
        "Initialize",
        StandInReply::Answer(
            {{"products",
              {{{"id", "pack.a"}, {"price", "$0.99"}, {"currency", "USD"}, {"amount", 0.99}}, {{"price", "no id"}}}}}));
    Start();
    auto product = Purchases::Current().WithID("pack.a");
    ASSERT_TRUE(product.has_value());
    EXPECT_EQ(product->metadata.isoCurrencyCode, "USD");
    EXPECT_DOUBLE_EQ(product->metadata.localizedPrice, 0.99);
}

TEST_F(PurchasesTest, AScriptDocumentDecidesTheStoresAnswers) {
    std::string error;
    ASSERT_TRUE(Services::LoadScriptText(
        R"({"Purchases": {"Purchase": [{"fail": "PaymentDeclined"}, {"cancel": true}, {"answer": true, "delay": 1}]}})",
        error))
        << error;
    // one dialog after the other: the store takes one purchase of a product at a time
    for (int i = 0; i < 3; ++i) {
        Purchases::Current().InitiatePurchase("gold.100");
        Step();
    }
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[0].second, PurchaseFailureReason::PaymentDeclined);
    EXPECT_EQ(failed[1].second, PurchaseFailureReason::UserCancelled);
    EXPECT_TRUE(completed.empty());
    Advance(1.0);
    EXPECT_EQ(completed.size(), 1u);
}

TEST(ReceiptValidator, ReadsOnlyThisAppsAndroidReceipts) {
    auto receipt = [](const std::string& store, const std::string& package, platform::Json state = 2) {
        return platform::Json({{"Store", store},
                               {"TransactionID", "GPA.1"},
                               {"Payload",
                                {{"orderId", "GPA.1"},
                                 {"packageName", package},
                                 {"productId", "gold.100"},
                                 {"purchaseTime", 1700000000123},
                                 {"purchaseState", state},
                                 {"purchaseToken", "tok"}}}})
            .dump();
    };
    struct Case {
        const char* name;
        std::string receipt;
        bool securityFailure;
        size_t records;
    };
    const std::vector<Case> cases = {
        {"this app's receipt", receipt("GooglePlay", "com.example.slots"), false, 1},
        {"another app's receipt", receipt("GooglePlay", "com.other.app"), true, 0},
        {"another store's receipt", receipt("AppleAppStore", "com.example.slots"), false, 0},
        {"a state out of range", receipt("GooglePlay", "com.example.slots", 9), true, 0},
        {"a state of the wrong type", receipt("GooglePlay", "com.example.slots", "2"), true, 0},
        {"not JSON", "receipt", true, 0},
        {"no store", "{\"Payload\": {}}", true, 0},
        {"no payload", "{\"Store\": \"GooglePlay\"}", true, 0},
    };
    ReceiptValidator validator("com.example.slots");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReceiptValidation v = validator.Validate(c.receipt);
        EXPECT_EQ(v.securityFailure, c.securityFailure);
        EXPECT_EQ(v.googlePlay.size(), c.records);
    }
    ReceiptValidation ok = validator.Validate(receipt("GooglePlay", "com.example.slots"));
    ASSERT_EQ(ok.googlePlay.size(), 1u);
    EXPECT_EQ(ok.googlePlay[0].purchaseTime, 1700000000);
    EXPECT_STREQ(GooglePurchaseStateName(ok.googlePlay[0].purchaseState), "Refunded");
}

}  // namespace
