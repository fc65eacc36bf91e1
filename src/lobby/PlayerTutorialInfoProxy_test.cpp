/*
 * Checks the finished list, the opening of a tutorial, the claim of its reward and the conditions
 * of an offer. The first fixture needs only a scene with the proxy; the second adds a signed-in
 * player, a scripted server and a reward display whose output is recorded. The finished list is
 * static and outlives the proxy, so a test that depends on it sets it first. The reward tests
 * share one path: open a tutorial, call GetTutorialReward, answer the last request, then read the
 * open flag, the recorded rewards and the request count.
 */
#include "lobby/PlayerTutorialInfoProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "platform/data/JsonText.h"
#include "platform/testing/EngineFixture.h"
#include "social/rewards/ChestShowProxy.h"

namespace {

using platform::Json;

class PlayerTutorialInfoProxyTest : public platform::testing::EngineFixture {
  protected:
    // The proxy is created in the load callback, and the tests dereference proxy_ without a check,
    // so the callback must have run by the end of SetUp.
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            proxy_ = platform::SceneObject::Create("Tutorial")->AddComponent<PlayerTutorialInfoProxy>();
        });
        Step();
    }
    platform::Ref<PlayerTutorialInfoProxy> proxy_;
};

TEST_F(PlayerTutorialInfoProxyTest, TheFinishedListReadsFlagsNumbersAndTexts) {
    Json datas;
    ASSERT_TRUE(
        platform::TryParseJson(R"({"1": true, "2": false, "3": 1, "4": 0, "5": "True", "6": "no", "7": null})", datas));
    PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(datas);
    // Entries with unreadable values are kept as not finished. If "6" and "7" were dropped
    // instead, GetEventIsStatus would treat them as unlisted and return true.
    ASSERT_EQ(PlayerTutorialInfoProxy::PlayerTutorialInfoDatas().size(), 7u);
    struct Case {
        const char* tId;
        bool finished;
    };
    // The last row is true because GetEventIsStatus is false only for a listed, unfinished
    // tutorial.
    for (Case c : std::vector<Case>{{"1", true},
                                    {"2", false},
                                    {"3", true},
                                    {"4", false},
                                    {"5", true},
                                    {"6", false},
                                    {"7", false},
                                    {"unlisted", true}}) {
        SCOPED_TRACE(c.tId);
        EXPECT_EQ(PlayerTutorialInfoProxy::GetEventIsStatus(c.tId), c.finished);
    }
    // A new list replaces the old one; something that is not an object empties it.
    PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(Json{{"9", false}});
    // GetEventStatus is asked here because GetEventIsStatus("1") would be true both for the old
    // finished entry and for a missing one.
    EXPECT_FALSE(PlayerTutorialInfoProxy::GetEventStatus("1").has_value());
    PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(Json::array({1, 2}));
    EXPECT_TRUE(PlayerTutorialInfoProxy::PlayerTutorialInfoDatas().empty());
}

TEST_F(PlayerTutorialInfoProxyTest, AChangeReplacesTheListedEntryOnlyAndAddsNone) {
    PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(Json{{"1", false}, {"2", false}});
    PlayerTutorialInfoProxy::ChangePlayerTutorialInfo({"2", true});
    PlayerTutorialInfoProxy::ChangePlayerTutorialInfo({"3", false});
    const auto& list = PlayerTutorialInfoProxy::PlayerTutorialInfoDatas();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(PlayerTutorialInfoProxy::GetEventIsStatus("1"));
    EXPECT_TRUE(PlayerTutorialInfoProxy::GetEventIsStatus("2"));
    // The entry is replaced in place: "2" was second in the list and still sits at index 1.
    EXPECT_EQ(list[1].tId, "2");
    EXPECT_FALSE(PlayerTutorialInfoProxy::GetEventStatus("3").has_value());
}

TEST_F(PlayerTutorialInfoProxyTest, OpeningATutorialMakesItCurrentAndRaisesItsDescriptionKey) {
    proxy_->_BasicSpriteParameter = BasicSpriteParameter::FromJson(
        Json{{"_sprites", Json::array({Json{{"_key", "3"}, {"DescriptionKey", "tutorialSlot"}}})}});
    std::vector<std::string> opened, current;
    proxy_->_OpenPanelEvent.AddListener([&](const std::string& key) { opened.push_back(key); });
    proxy_->_SetCurrentTIdEvent.AddListener([&](const std::string& id) { current.push_back(id); });
    // Starts above zero so that the reset done by opening can be seen below.
    proxy_->loadVideoErrorCount = 2;
    proxy_->OpenTutorialVideo("3", [] {});
    EXPECT_EQ(proxy_->CurrentTId(), "3");
    EXPECT_EQ(proxy_->loadVideoErrorCount, 0);
    // The overload with a callback leaves the open flag alone; only the one without a callback
    // sets it.
    EXPECT_FALSE(proxy_->isPlayerTutorialInfoProxyOpen());
    proxy_->OpenTutorialVideo("8");  // no description: an empty key
    EXPECT_TRUE(proxy_->isPlayerTutorialInfoProxyOpen());
    EXPECT_EQ(opened, (std::vector<std::string>{"tutorialSlot", ""}));
    // No step is running after the first opening, so the second is accepted and the current id
    // moves from "3" to "8".
    EXPECT_EQ(current, (std::vector<std::string>{"3", "8"}));
}

}  // namespace

namespace {

// The reward of a watched tutorial against a scripted server.
class TutorialRewardTest : public rpc_test::RpcFixture {
  protected:
    // The base SetUp runs first because SignIn and rpc_ build on it. The display's open event only
    // records the reward, so a test has to end the display itself with RunCallBack. Tutorial "2"
    // is the one that can be claimed.
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        proxy = platform::SceneObject::Create("Tutorial")->AddComponent<PlayerTutorialInfoProxy>();
        proxy->_RpcRequester = rpc_;
        proxy->_ClosePanelEvent.AddListener([this] { ++closed; });
        chest = platform::SceneObject::Create("ChestShowProxy")->AddComponent<ChestShowProxy>();
        chest->_OpenNormalWithTextEvent.AddListener(
            [this](const Json& reward, const std::string&) { shown.push_back(reward); });
        PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(Json{{"1", true}, {"2", false}});
    }
    // Empties the static list so that its entries do not reach the next test.
    void TearDown() override {
        PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(Json::object());
        RpcFixture::TearDown();
    }
    // The answer repeats the "d" number found in the last request's url, so a request must have
    // gone out before this is called. The Step afterwards lets the answer take effect.
    void AnswerLast(const std::string& code, Json members) {
        const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, PlayerTutorialInfoProxy::kRewardPath, std::move(members)));
        Step();
    }
    PlayerTutorialInfoProxy* proxy = nullptr;
    ChestShowProxy* chest = nullptr;
    std::vector<Json> shown;
    int closed = 0;
};

TEST_F(TutorialRewardTest, AnUnfinishedTutorialIsRewardedOnceAndTheFlowEndsWithTheRewardShown) {
    int ended = 0;
    // This call brings the end callback but does not mark the flow open; the next one marks it and
    // brings no callback. The final count of 1 shows that the second call keeps the callback of
    // the first.
    proxy->OpenTutorialVideo("2", [&] { ++ended; });
    proxy->OpenTutorialVideo("2");  // a flow is marked open
    proxy->GetTutorialReward();
    // The panel closes when the claim is sent, before the server has answered.
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_EQ(rpc_test::JsonBody(http_.last())["tId"], "2");
    EXPECT_EQ(rpc_test::Query(http_.last().url, "tId"), "2");
    proxy->OpenTutorialVideo("1", {});  // ignored while the request runs
    EXPECT_EQ(proxy->CurrentTId(), "2");
    // The gold of 6000000000 is beyond a 32-bit integer, whose largest value is 2147483647, so a
    // narrowing anywhere on the way would show.
    AnswerLast("200", {{"playerTutorialInfo", {{"1", true}, {"2", true}}},
                       {"playerInfo", {{"gold", 6000000000.0}}},
                       {"paytoshow", {{"gold", 20000}}}});
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 6000000000.0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(proxy->isPlayerTutorialInfoProxyOpen());  // until the reward display closes
    chest->RunCallBack();
    EXPECT_FALSE(proxy->isPlayerTutorialInfoProxyOpen());
    EXPECT_EQ(ended, 1);
    // finished now: a second end claims nothing
    proxy->OpenTutorialVideo("2");
    proxy->GetTutorialReward();
    // The answer replaced the list with "2" as true, so no second request goes out and the flow
    // ends at once, without a Step.
    EXPECT_EQ(http_.count(), 1u);
    EXPECT_FALSE(proxy->isPlayerTutorialInfoProxyOpen());
}

TEST_F(TutorialRewardTest, AnAnswerWithoutRewardOrAnAlreadyRewardedErrorEndsTheFlow) {
    for (const char* code : {"200", "1024.003"}) {
        SCOPED_TRACE(code);
        // Each pass needs "2" unfinished, otherwise GetTutorialReward sends nothing and AnswerLast
        // has no new request to answer.
        PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(Json{{"2", false}});
        proxy->OpenTutorialVideo("2");
        proxy->GetTutorialReward();
        AnswerLast(code, Json::object());
        EXPECT_FALSE(proxy->isPlayerTutorialInfoProxyOpen());
    }
    EXPECT_TRUE(shown.empty());
    // another failure: the "noNetWork" alert, whose close ends the flow
    proxy->OpenTutorialVideo("2");
    // Relies on "2" still being listed as unfinished after the loop, so that a request goes out
    // and can fail.
    proxy->GetTutorialReward();
    AnswerLast("999.001", Json::object());
    ASSERT_FALSE(Alerts().empty());
    EXPECT_EQ(Content(Alerts().back()), "No network");
    // The flow stays open behind the alert until the player confirms it.
    EXPECT_TRUE(proxy->isPlayerTutorialInfoProxyOpen());
    Alerts().back()->Confirm();
    Step();
    EXPECT_FALSE(proxy->isPlayerTutorialInfoProxyOpen());
}

TEST_F(TutorialRewardTest, AnOfferShowsOnlyWhenItsTutorialAndItsConditionsAreDue) {
    PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(Json{{"3", false}, {"4", true}, {"5", false}});
    PlayerProxy::Instance()->Level(5);
    PlayerProxy::Instance()->Gold(1000);
    struct Case {
        const char* name;
        std::string id;
        std::vector<std::string> previews;
        int32_t level;
        double gold;
        bool shown;
    };
    // The player has level 5 and 1000 gold, so a limit of -1 is met by both. One unfinished
    // preview is enough to block: "4" is finished but "5" is not. Level 6 fails against 5, while
    // the last row passes with exactly 5 and 1000, so both minimums are inclusive.
    for (const Case& c : std::vector<Case>{
             {"an unfinished tutorial", "3", {}, -1, -1, true},
             {"a finished one", "4", {}, -1, -1, false},
             {"an unlisted one", "9", {}, -1, -1, false},
             {"a preview still unfinished", "3", {"4", "5"}, -1, -1, false},
             {"level too low", "3", {"4"}, 6, -1, false},
             {"gold enough", "3", {"4"}, 5, 1000, true},
         }) {
        SCOPED_TRACE(c.name);
        // A new item for each case keeps listeners and limits of earlier rows out. OnCheckEnable
        // stays false, so the offer comes from the explicit check below.
        auto* item = platform::SceneObject::Create("Offer")->AddComponent<PlayerTutorialInfoItem>();
        item->TutorialInfoId(c.id);
        item->_PreviewIds = c.previews;
        item->OnLevelCheck = c.level;
        item->OnGoldCheck = c.gold;
        bool offered = false;
        item->_OnCheckSuccess.AddListener([&] { offered = true; });
        item->CheckShowVideo();
        EXPECT_EQ(offered, c.shown);
    }
}

}  // namespace
