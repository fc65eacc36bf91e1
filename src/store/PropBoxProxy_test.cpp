// The prop box: a new list per answer, and the sale answer applied only with the balance and the prop.
#include "store/PropBoxProxy.h"

#include <gtest/gtest.h>

#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"

namespace {

using platform::Json;

// Signs a player in and gives each test a fresh proxy that sends through the fixture's recorded
// transport.
class PropBoxProxyTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        proxy = platform::SceneObject::Create("PropBoxProxy")->AddComponent<PropBoxProxy>();
        proxy->_RpcRequester = rpc_;
    }
    PropBoxProxy* proxy = nullptr;
};

TEST_F(PropBoxProxyTest, AListAnswerAndASaleAnswer) {
    // a prop without one of its numbers is not listed
    PropBoxMainData main = PropBoxProxy::AnalyzeApiData(
        {{"data",
          Json::array(
              {{{"propId", "h"}, {"amount", 3}, {"canHoldAmount", 10}, {"commonGold", 100}, {"premiumGold", 120}},
               {{"propId", "no price"}, {"amount", 3}, {"canHoldAmount", 10}},
               "x"})}});
    // Of three entries only "h" is complete: the second lacks both prices and the third is a plain
    // text.
    ASSERT_EQ(main.PropBoxElementDataList.size(), 1u);
    EXPECT_EQ(main.PropBoxElementDataList[0].propId, "h");
    EXPECT_EQ(main.PropBoxElementDataList[0].amount, 3);
    EXPECT_EQ(main.PropBoxElementDataList[0].commonGold, 100);
    // A "data" that is no array gives an empty list.
    EXPECT_TRUE(PropBoxProxy::AnalyzeApiData({{"data", "x"}}).PropBoxElementDataList.empty());

    PlayerProxy::Instance()->Gold(100);
    // The sold item stands under "luxury" rather than "prop", so the valid balance of 7 must not
    // be applied either.
    EXPECT_FALSE(proxy->ApplySale({{"playerData", {{"gold", 7}}}, {"luxury", Json::object()}}));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 100);
    std::vector<double> awards;
    proxy->_GetAwardValue.AddListener([&](double g) { awards.push_back(g); });
    EXPECT_TRUE(proxy->ApplySale({{"playerData", {{"gold", 220}}}, {"prop", {{"propId", "h"}, {"sellGold", 120}}}}));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 220);
    // The award is the sellGold of 120, raised once; the refused answer before it had no listener
    // yet.
    EXPECT_EQ(awards, (std::vector<double>{120}));

    proxy->SellProp({.propId = "h"});
    // ApplySale was called directly above, so this sale is the first request sent.
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_NE(http_.last().url.find("/api/Prop/sell"), std::string::npos);
    EXPECT_EQ(rpc_test::JsonBody(http_.last())["propId"], "h");
}

}  // namespace
