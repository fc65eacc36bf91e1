#include "services/FirebaseDynamicLinkProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "platform/services/DynamicLinks.h"

namespace {

using platform::services::DynamicLinksStandIn;
using platform::services::StandInReply;

class FirebaseDynamicLinkProxyTest : public rpc_test::RpcFixture {
  protected:
    void Build() override {
        RpcFixture::Build();
        links_ = platform::SceneObject::Create("Links")->AddComponent<FirebaseDynamicLinkProxy>();
        links_->_OnLogEvent.AddListener([this](const std::string& s) { log_.push_back(s); });
        links_->_OnInvitedbyEvent.AddListener([this](const std::string& s) { invited_.push_back(s); });
        links_->_OnPassLinkEvent.AddListener([this](const std::string& s) { passed_.push_back(s); });
    }
    // Completes the pending request first and then steps twice, so that the listeners have run
    // before a test looks at log_ or passed_.
    void FinishLinks() {
        DynamicLinksStandIn::Current().FinishBackgroundTasks();
        Step(2);
    }

    platform::Ref<FirebaseDynamicLinkProxy> links_;
    std::vector<std::string> log_, invited_, passed_;
};

TEST_F(FirebaseDynamicLinkProxyTest, TheOwnLinkIsMadeOnceAndKeptInThePlayerRecord) {
    PlayerProxy* player = PlayerProxy::Instance();
    player->Id("100001");
    player->RecommendLink("");
    auto& service = DynamicLinksStandIn::Current();
    // Scripted replies are used in order, one per request: the first CreateMyLink fails, the
    // second is cancelled and the third gets the link.
    service.Script("GetShortLink", StandInReply::Fail("quota"));
    service.Script("GetShortLink", StandInReply::Cancel());
    service.Script("GetShortLink", StandInReply::Answer({{"shortLink", "https://glix.page.link/me"}}));

    // A failed and a cancelled request leave the link empty, so the next log-in tries again.
    links_->CreateMyLink();
    FinishLinks();
    EXPECT_EQ(log_.back(), "GetShortLinkAsync encountered an error: quota");
    links_->CreateMyLink();
    FinishLinks();
    EXPECT_EQ(log_.back(), "GetShortLinkAsync was canceled.");
    EXPECT_EQ(player->RecommendLink(), "");
    EXPECT_TRUE(passed_.empty());

    links_->CreateMyLink();
    FinishLinks();
    EXPECT_EQ(links_->OwnLink(), "https://glix.page.link/me");
    EXPECT_EQ(player->RecommendLink(), "https://glix.page.link/me");
    EXPECT_EQ(passed_, std::vector<std::string>{"https://glix.page.link/me"});
    EXPECT_EQ(log_.back(), "Generated short link https://glix.page.link/me");
    platform::Json args = service.LastArgs("GetShortLink");
    // The "{0}" of the default _baseLink has become the id set above, 100001.
    EXPECT_EQ(args.value("link", ""), "https://social.example/glixslots?invitedby=100001");

    // Stored now: the link is read back from the player's record without a new request.
    player->RecommendLink("");
    // The value was emptied just before, so the link seen next can come only from what was stored.
    player->LoadLink();
    EXPECT_EQ(player->RecommendLink(), "https://glix.page.link/me");
    links_->CreateMyLink();
    FinishLinks();
    // Three requests for four CreateMyLink calls: the fourth took the stored link.
    EXPECT_EQ(service.CountOf("GetShortLink"), 3);
    EXPECT_EQ(links_->OwnLink(), "https://glix.page.link/me");
}

TEST_F(FirebaseDynamicLinkProxyTest, AReceivedLinkNamesTheInviterAndQueuesItsBonuses) {
    struct Case {
        const char* name;
        const char* url;
        const char* inviter;
        std::vector<std::string> bonuses;
    };
    // The last case has no "?" and is still split into pairs; its unknown key and its text without
    // "=" add nothing.
    const std::vector<Case> cases = {
        {"pairs split at commas", "https://glix.page.link/x?invitedby=123,linkBonus=fan7", "123", {"fan7"}},
        {"pairs joined by & split too", "https://x/?invitedby=123&linkBonus=fan7", "123", {"fan7"}},
        {"no query changes nothing", "https://glix.page.link/x", "", {}},
        {"a bonus twice is queued twice", "linkBonus=b,linkBonus=b,other=1,bare", "", {"b", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one proxy, and bonuses add up, so each case must start empty.
        links_->otherOneLink.clear();
        links_->dynamicLinkEventList.clear();
        invited_.clear();
        DynamicLinksStandIn::Current().ReceiveLink(c.url);
        Step();
        EXPECT_EQ(log_.back(), std::string("Received dynamic link ") + c.url);
        EXPECT_EQ(links_->OtherOneLink(), c.inviter);
        // An empty inviter must not raise the event at all, not even with "".
        EXPECT_EQ(invited_.size(), *c.inviter ? 1u : 0u);
        EXPECT_EQ(links_->dynamicLinkEventList, c.bonuses);
    }
    // With "a" there twice, the result tells removing the first apart from removing the last ("a",
    // "b") or both ("b").
    links_->dynamicLinkEventList = {"a", "b", "a"};
    links_->DynamicLinkEventRemove("a");
    EXPECT_EQ(links_->dynamicLinkEventList, (std::vector<std::string>{"b", "a"}));
}

}  // namespace
