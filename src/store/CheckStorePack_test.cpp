// The store's pack check: when it checks (from the boot scene always, else when due), what the answers do
// to the two flags, and the collect that shows each pack's reward in order.
#include "store/CheckStorePack.h"

#include <gtest/gtest.h>

#include "foundation/state/PlayerProxy.h"
#include "lobby/GuideFingerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "social/rewards/ChestShowProxy.h"

namespace {

using platform::Json;

class CheckStorePackTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        PlayerProxy::Instance()->Id("p-7");
        auto* chest = platform::SceneObject::Create("ChestShowProxy")->AddComponent<ChestShowProxy>();
        chest->_OpenNormalAndChestEvent.AddListener([this](const Json& reward) { shown.push_back(reward); });
    }
    // A scene start of the pack check, with the guide's record as given.
    CheckStorePack* StartCheck(bool fromBoot, bool due) {
        GuideFingerProxy::GoFromBoot(fromBoot);
        GuideFingerProxy::NeedToCallPackCheck(due);
        platform::SceneObject::Create("GuideFingerProxy")->AddComponent<GuideFingerProxy>();
        auto* check = platform::SceneObject::Create("CheckStorePack")->AddComponent<CheckStorePack>();
        check->_RpcRequester = rpc_;
        Step(2);
        return check;
    }
    void AnswerLast(const char* path, Json members) {
        const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope("200", d, path, std::move(members)));
        Step();
    }
    std::vector<Json> shown;
};

TEST_F(CheckStorePackTest, FromTheBootSceneItChecksAtOnceAndANoBuyAnswerClearsBothFlags) {
    CheckStorePack* check = StartCheck(true, false);
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_NE(http_.last().url.find(CheckStorePack::kCheckPath), std::string::npos);
    EXPECT_EQ(rpc_test::JsonBody(http_.last())["uid"], "p-7");
    AnswerLast(CheckStorePack::kCheckPath, {{"hasBuy", false}, {"hasPackList", false}});
    EXPECT_FALSE(GuideFingerProxy::GoFromBoot());
    EXPECT_FALSE(GuideFingerProxy::NeedToCallPackCheck());
    EXPECT_FALSE(check->IsChecking());
    EXPECT_EQ(http_.count(), 1u);  // no collect
    // not due: a later call checks nothing
    check->CallApiPackCheck();
    EXPECT_EQ(http_.count(), 1u);
}

TEST_F(CheckStorePackTest, AWaitingPackListIsCollectedAndEachPackShownInOrder) {
    CheckStorePack* check = StartCheck(false, true);
    ASSERT_EQ(http_.count(), 1u);
    check->CallApi();  // one check at a time
    EXPECT_EQ(http_.count(), 1u);
    AnswerLast(CheckStorePack::kCheckPath, {{"hasBuy", true}, {"hasPackList", true}});
    EXPECT_TRUE(GuideFingerProxy::NeedToCallPackCheck());
    ASSERT_EQ(http_.count(), 2u);
    EXPECT_NE(http_.last().url.find(CheckStorePack::kCollectPath), std::string::npos);
    EXPECT_TRUE(check->IsChecking());
    AnswerLast(CheckStorePack::kCollectPath,
               {{"playerInfo", {{"gold", 5000000000.0}}},
                {"packList", Json::array({{{"packId", "a"}, {"paytoshow", {{"gold", 1}}}},
                                          {{"packId", "b"}, {"paytoshow", {{"gold", 2}}}},
                                          {{"packId", "c"}, {"paytoshow", {{"gold", 3}}}}})}});
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 5000000000.0);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]["gold"], 1);
    EXPECT_EQ(shown[2]["gold"], 3);
    EXPECT_FALSE(check->IsChecking());
}

// A collect that the request layer settles without an answer frees the check, so that the next one asks.
TEST_F(CheckStorePackTest, ACollectThatEndsWithoutAnAnswerLetsTheNextCheckAsk) {
    CheckStorePack* check = StartCheck(false, true);
    AnswerLast(CheckStorePack::kCheckPath, {{"hasBuy", true}, {"hasPackList", true}});
    ASSERT_EQ(http_.count(), 2u);
    http_.Answer(200, "not an envelope");
    Step(3);
    EXPECT_FALSE(check->IsChecking());
    check->CallApi();
    EXPECT_EQ(http_.count(), 3u);
}

TEST_F(CheckStorePackTest, AFailedCheckKeepsTheCheckDue) {
    StartCheck(false, true);
    ASSERT_EQ(http_.count(), 1u);
    AnswerLast(CheckStorePack::kCheckPath, {{"code", "500.001"}});
    EXPECT_TRUE(GuideFingerProxy::NeedToCallPackCheck());
    // not due and not from the boot scene: the scene start asks nothing
    GuideFingerProxy::NeedToCallPackCheck(false);
    auto* other = platform::SceneObject::Create("Other")->AddComponent<CheckStorePack>();
    other->_RpcRequester = rpc_;
    Step(2);
    EXPECT_EQ(http_.count(), 1u);
}

}  // namespace
