/*
 * Covers the referral bar's arithmetic and parsing, the invitation's join texts, the claiming of
 * link rewards and the reminders to connect an account. The first two groups call static functions
 * or a lone component. The reward tests run against a recorded HTTP transport that the test
 * answers by hand, and the reminder tests set the wall clock themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/time/WallClock.h"
#include "services/FirebaseDynamicLinkProxy.h"
#include "services/links/FanPageDynamicLink.h"
#include "services/links/MessagePrompts.h"
#include "services/links/RecommendSystem.h"
#include "services/social_network/ConnectFacebookHint.h"

namespace {

using platform::Json;

TEST(ReferralBar, ThresholdsAreAmountsBeyondThePreviousStages) {
    struct Case {
        const char* name;
        std::vector<int32_t> thresholds;
        int32_t current;
        std::vector<float> fills;
    };
    // Each threshold is used up before the next one starts to fill. With {3, 5, 10} and 6, the
    // first stage takes 3, the remaining 3 of 5 give 0.6, and the last gets nothing. 18 is the sum
    // of the three, so it fills them all. A threshold of 0 counts as full, and 1 of the next 2
    // gives 0.5.
    const std::vector<Case> cases = {
        {"part way", {3, 5, 10}, 6, {1.0f, 0.6f, 0.0f}},
        {"all reached", {3, 5, 10}, 18, {1.0f, 1.0f, 1.0f}},
        {"none yet", {3, 5, 10}, 0, {0.0f, 0.0f, 0.0f}},
        {"exactly a threshold", {3, 5}, 3, {1.0f, 0.0f}},
        {"a stage of no amount", {0, 2}, 1, {1.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> fills = RecommendSystemProgressManager::Fills(c.thresholds, c.current);
        // Stops the test on a wrong size, since the loop below indexes both lists.
        ASSERT_EQ(fills.size(), c.fills.size());
        for (size_t i = 0; i < fills.size(); ++i) EXPECT_FLOAT_EQ(fills[i], c.fills[i]) << i;
    }
}

TEST(ReferralBar, AnAnswerBecomesStagesOfItsRound) {
    // The answer is loosely typed on purpose: currentValue comes as text, the second stage lacks
    // most members and the third entry is no object.
    const Json answer = {{"maxValue", 18}, {"currentValue", "6"}, {"round", 2},
                         {"rewardList", Json::array({Json{{"stage", 1}, {"point", 3}, {"threshold", 3}, {"status", 1},
                                                          {"reward", Json{{"gold", 3000}}}},
                                                     Json{{"stage", 2}}, "not a stage"})}};
    const RecommendSystemProgressData data = RecommendSystemProgressProxy::ProgressOf(answer);
    EXPECT_EQ(data.currentValue, 6);
    EXPECT_EQ(data.round, 2);
    // The entry that is no object is skipped, while the incomplete stage is kept.
    ASSERT_EQ(data.rewardList._rewardList.size(), 2u);
    EXPECT_EQ(data.rewardList._rewardList[0].reward.Gold, 3000);
    // The stages carry no round in the answer; each takes it from the top level.
    EXPECT_EQ(data.rewardList._rewardList[0].round, 2);
    // A missing threshold reads as -1, which keeps it apart from a real threshold of 0.
    EXPECT_EQ(data.rewardList._rewardList[1].threshold, -1);
    EXPECT_EQ(RecommendSystemProgressProxy::ProgressOf(Json::object()).rewardList._rewardList.size(), 0u);
}

class InvitePromptTest : public platform::testing::EngineFixture {};

TEST_F(InvitePromptTest, JoinTextsFollowTheGameType) {
    struct Case {
        const char* gameType;
        std::string slot, fish;
    };
    const std::vector<Case> cases = {{"fish", "", "1001_2"}, {"slot", "7/1001/2/1001_2_7", ""}, {"", "7/1001/2/1001_2_7", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameType);
        auto* prompt = platform::SceneObject::Create("Invite")->AddComponent<InviteMessagePrompt>();
        // Both start empty, so an empty text afterwards shows that the other entry's event was not
        // raised.
        std::string slot, fish;
        prompt->_OnJoinGameEvent.AddListener([&](const std::string& s) { slot = s; });
        prompt->_OnJoinFishGameEvent.AddListener([&](const std::string& s) { fish = s; });
        // The values are given by position: game type, room, game id, machine number, group id,
        // message. Thus room "2" of game "1001" gives "1001_2" for a fish table, and any other
        // type gives "7/1001/2/1001_2_7".
        prompt->Initialize(CloudMessageInvite{c.gameType, "2", "1001", "7", "1001_2_7", "come"});
        prompt->OnJoinGame();
        EXPECT_EQ(slot, c.slot);
        EXPECT_EQ(fish, c.fish);
    }
}

// Joins the link proxy, which holds the pending events, to the reward proxy, which claims them
// over the fixture's requester, and records each reward passed on for display.
class LinkRewardTest : public rpc_test::RpcFixture {
  protected:
    void Build() override {
        RpcFixture::Build();
        links_ = platform::SceneObject::Create("Links")->AddComponent<FirebaseDynamicLinkProxy>();
        reward_ = platform::SceneObject::Create("Reward")->AddComponent<FanPageDynamicLinkProxy>();
        reward_->_RpcRequester = rpc_;
        reward_->_OnPassBonusDataEvent.AddListener([this](const Json& r) { shown_.push_back(r); });
    }
    // Answers the open request with `members`; the claimed event's name.
    std::string AnswerClaim(const std::string& code, const Json& members) {
        // Claims go out one after another, so exactly one request may be open at this point.
        EXPECT_EQ(http_.open(), 1u);
        const auto& sent = http_.sent()[http_.count() - 1];
        const std::string name = rpc_test::JsonBody(sent).value("data", "");
        // The envelope repeats the "d" value from the request's own query, so the answer is built
        // from the request it belongs to.
        http_.Answer(200, rpc_test::Envelope(code, std::stoll(rpc_test::Query(sent.url, "d")), "/api/dynamicLink/reward", members));
        // Leaves frames for the answer to be delivered and for Update to send the next claim,
        // which the next call expects to find open.
        Step(2);
        return name;
    }
    platform::Ref<FirebaseDynamicLinkProxy> links_;
    platform::Ref<FanPageDynamicLinkProxy> reward_;
    std::vector<Json> shown_;
};

TEST_F(LinkRewardTest, EachPendingBonusIsClaimedOnceInOrder) {
    SignIn();
    // "a" stands in the list twice and is claimed twice, because the queue does not merge equal
    // names.
    links_->DynamicLinkEvent({"linkBonus=a", "linkBonus=b", "linkBonus=a"});
    // The names have already moved to the reward proxy's queue, before any answer has come.
    EXPECT_TRUE(links_->dynamicLinkEventList.empty());
    Step(2);
    EXPECT_EQ(AnswerClaim("200", Json{{"paytoshow", Json{{"gold", 5}}}, {"playerInfo", Json{{"gold", 105}}}}), "a");
    // An answer with another code still frees the queue: "a" follows, and the total of three
    // requests shows that "b" is not sent again.
    EXPECT_EQ(AnswerClaim("059.002", Json::object()), "b");
    EXPECT_EQ(AnswerClaim("200", Json::object()), "a");
    Step(3);
    EXPECT_EQ(http_.count(), 3u);
    // Of the three answers, just the first carried "paytoshow", so one reward is shown.
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0], (Json{{"gold", 5}}));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 105);
    // nothing pending: nothing sent
    reward_->CheckPendingEventAndSend();
    Step(2);
    EXPECT_EQ(http_.count(), 3u);
}

class ConnectHintTest : public rpc_test::RpcFixture {
  protected:
    void Build() override {
        RpcFixture::Build();
        hint_ = platform::SceneObject::Create("Hint")->AddComponent<ConnectFacebookHint>();
    }
    void TearDown() override {
        // The clock set by a test is shared by the whole process and would otherwise carry over
        // into later tests.
        platform::WallClock::UseSystemClock();
        RpcFixture::TearDown();
    }
    // The view a trigger queued (-1 for none), the panel then closed again.
    int32_t Queued() {
        // Read before the reset, so that each case starts with no view queued and the panel
        // closed.
        const int32_t index = hint_->openIndex;
        hint_->openIndex = -1;
        hint_->PanelStatus(::PanelStatus::Close);
        return index;
    }
    platform::Ref<ConnectFacebookHint> hint_;
};

TEST_F(ConnectHintTest, TheFourRemindersAndTheirSilences) {
    // A Unix time in seconds; the clock is set in milliseconds, hence the factor of 1000.
    const int64_t day = 1'800'000'000;
    platform::WallClock::SetUnixTimeMilliseconds(day * 1000);
    PlayerProxy* player = PlayerProxy::Instance();
    // Gold and chips are counted together: 99000 + 1000 is exactly the limit of 100000. The later
    // 98999 + 1000 falls one short and queues nothing.
    player->Gold(99000);
    player->Chip(1000);
    struct Case {
        const char* name;
        int32_t connected;
        std::function<void(ConnectFacebookHint&)> trigger;
        int32_t queued;
    };
    const std::vector<Case> cases = {
        {"boot to lobby", 0, [](ConnectFacebookHint& h) { h.isBootToLobbyHint(true), h.ShowBootToLobbyHint(); }, 1},
        {"boot to lobby, not asked", 0, [](ConnectFacebookHint& h) { h.ShowBootToLobbyHint(); }, -1},
        {"buy Kelvo once", 0, [](ConnectFacebookHint& h) { h.isBuyKelvoHint(true), h.ShowBuyKelvoHint(); }, 0},
        {"buy Kelvo not asked", 0, [](ConnectFacebookHint& h) { h.ShowBuyKelvoHint(); }, -1},
        {"no chips", 0, [](ConnectFacebookHint& h) { h.ShowNotEnoughChipHint(); }, 2},
        {"credit of exactly the limit", 0, [](ConnectFacebookHint& h) { h.ShowTooMuchHint(); }, 3},
        {"connected: none", 1, [](ConnectFacebookHint& h) { h.isBootToLobbyHint(true), h.ShowBootToLobbyHint(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->class1(c.connected);
        c.trigger(*hint_);
        EXPECT_EQ(Queued(), c.queued);
        // A request is used up by its trigger even when no view is queued, as in the connected
        // case.
        EXPECT_FALSE(hint_->isBootToLobbyHint());
        EXPECT_FALSE(hint_->isBuyKelvoHint());
    }
    player->class1(0);
    player->Gold(98999);
    hint_->ShowTooMuchHint();
    EXPECT_EQ(Queued(), -1);

    // silenced at 10:00: quiet one second short of a day later, shown at the day's end
    player->Gold(99000);
    hint_->PlayerPressDontHintTooMuch(true);
    // Closing with the silence set stores the current time in seconds, from which the day is
    // counted.
    hint_->CloseAllFacebookHint();
    EXPECT_EQ(hint_->TooMuchHintTimeStamp(), day);
    platform::WallClock::SetUnixTimeMilliseconds((day + 24 * 3600 - 1) * 1000);
    hint_->ShowTooMuchHint();
    EXPECT_EQ(Queued(), -1);
    // 86400 seconds after the stored time the hint returns and the silence is cleared; at 86399 it
    // was still quiet.
    platform::WallClock::SetUnixTimeMilliseconds((day + 24 * 3600) * 1000);
    hint_->ShowTooMuchHint();
    EXPECT_EQ(Queued(), 3);
    EXPECT_FALSE(hint_->PlayerPressDontHintTooMuch());

    // the connect button clears both silences; closing without a silence stores no time
    hint_->PlayerPressDontHintBootToLobby(true);
    hint_->PlayerPressDontHintTooMuch(true);
    int logins = 0;
    hint_->FacebookLogin.AddListener([&] { ++logins; });
    hint_->ClickFacebookLogin();
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(hint_->PlayerPressDontHintBootToLobby());
    // Set to 0 first, because the clock is far from 0 and a time stored by the close would show.
    hint_->BootToLobbyHintTimeStamp(0);
    hint_->CloseAllFacebookHint();
    EXPECT_EQ(hint_->BootToLobbyHintTimeStamp(), 0);
    // an open with no view asked for shows nothing and resets the index
    hint_->openIndex = 7;
    hint_->OpenFaceBookHintIndex();
    EXPECT_EQ(hint_->openIndex, -1);
}

TEST_F(ConnectHintTest, TheRecordIsStoredPerPlayer) {
    hint_->isBootToLobbyHint(true);
    // Larger than 32 bits can hold (4294967295), so the round trip also proves the stored width.
    hint_->TooMuchHintTimeStamp(5000000000LL);
    hint_->_SaveData();
    // Clears the copy in memory, so the values checked below must come from the store.
    hint_->_data = {};
    hint_->_LoadData();
    EXPECT_TRUE(hint_->isBootToLobbyHint());
    EXPECT_EQ(hint_->TooMuchHintTimeStamp(), 5000000000LL);
}

}  // namespace
