// The luxury box: its list answer read into records, and the sale answer that sets the balance only when
// it carries both the balance and the item.
#include "store/LuxuryBoxProxy.h"

#include <gtest/gtest.h>

#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"

namespace {

using platform::Json;

// Gives each test a proxy wired to the fixture's requester. The base SetUp runs first and rpc_ is
// handed over last, so the tests can call the proxy's methods directly without going through
// Initialize.
class LuxuryBoxProxyTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        proxy = platform::SceneObject::Create("LuxuryBoxProxy")->AddComponent<LuxuryBoxProxy>();
        proxy->_RpcRequester = rpc_;
    }
    LuxuryBoxProxy* proxy = nullptr;
};

// Of the four items sent only a may be listed: 7 is no object, b has text where commonGold needs a
// number, and c has no amount.
TEST_F(LuxuryBoxProxyTest, TheListAnswerBecomesRecordsInOrder) {
    std::vector<double> totals;
    proxy->_OnTotalGoldEvent.AddListener([&](double t) { totals.push_back(t); });
    // A leftover from an earlier load: if the list were appended to instead of refilled, the size
    // below would be 2, not 1.
    proxy->pbMain.LuxuryBoxElementDataList.push_back({.luxuryId = "old"});
    const Json a = {{"luxuryId", "a"},    {"commonGold", 5}, {"premiumGold", 6},
                    {"canHoldAmount", 4}, {"amount", 2},     {"name", "A"}};
    // Both are copied while a is still complete, so each ends up with just one defect besides its
    // new id.
    Json b = a, c = a;
    b["luxuryId"] = "b";
    b["commonGold"] = "x";  // unreadable
    c["luxuryId"] = "c";
    c.erase("amount");  // missing
    // The total is beyond the 32-bit integer range, so narrowing it on the way to the listener
    // would fail the check on totals.
    proxy->AnalyzeApiData({{"totalGold", 12000000000.0}, {"data", Json::array({a, 7, b, c})}});
    // an item without one of its numbers is not listed
    ASSERT_EQ(proxy->pbMain.LuxuryBoxElementDataList.size(), 1u);
    const LuxuryBoxElementData& read = proxy->pbMain.LuxuryBoxElementDataList[0];
    EXPECT_EQ(read.luxuryId, "a");
    EXPECT_EQ(read.commonGold, 5);
    EXPECT_EQ(read.premiumGold, 6);
    EXPECT_EQ(read.amount, 2);
    EXPECT_EQ(read.appreciation, -1);  // none sent: none shown
    EXPECT_EQ(totals, (std::vector<double>{12000000000.0}));
    // an answer without its total shows none
    proxy->AnalyzeApiData({{"data", Json::array({a})}});
    EXPECT_EQ(totals, (std::vector<double>{12000000000.0}));
}

// An applied answer must give the new balance and one sold event; a refused one must keep the
// balance at 100 and raise none.
TEST_F(LuxuryBoxProxyTest, ASaleSetsTheBalanceOnlyFromACompleteAnswer) {
    struct Case {
        const char* name;
        Json answer;
        bool applied;
    };
    const std::vector<Case> cases = {
        {"complete",
         {{"playerData", {{"gold", 5000000000LL}}}, {"luxury", {{"luxuryId", "a"}, {"sellGold", 500}}}},
         true},
        {"no balance", {{"luxury", {{"luxuryId", "a"}, {"sellGold", 500}}}}, false},
        {"no item", {{"playerData", {{"gold", 9}}}}, false},
        {"balance that is no number", {{"playerData", {{"gold", "x"}}}, {"luxury", Json::object()}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset on each pass, because the complete case leaves 5000000000 behind and the refused
        // cases expect 100.
        PlayerProxy::Instance()->Gold(100);
        int sold = 0;
        int id = proxy->_OnLuxurySelled.AddListener([&] { ++sold; });
        EXPECT_EQ(proxy->ApplySale(c.answer), c.applied);
        EXPECT_EQ(PlayerProxy::Instance()->Gold(), c.applied ? 5000000000.0 : 100.0);
        EXPECT_EQ(sold, c.applied ? 1 : 0);
        // The listener holds a reference to this pass's sold, so it must go before the pass ends;
        // left in place, a later sale would write to a variable that no longer exists.
        proxy->_OnLuxurySelled.RemoveListener(id);
    }
}

// The empty id must send nothing. The second sale is then the only request made, so last() is
// certain to be that sale.
TEST_F(LuxuryBoxProxyTest, ASaleSendsTheItemsId) {
    proxy->SellLuxury({.luxuryId = ""});
    EXPECT_EQ(http_.count(), 0u);
    proxy->SellLuxury({.luxuryId = "watch"});
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_NE(http_.last().url.find("/api/luxury/sell"), std::string::npos);
    EXPECT_EQ(rpc_test::JsonBody(http_.last())["luxuryId"], "watch");
}

}  // namespace
