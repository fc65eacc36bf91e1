/*
 * Tests the mail box from the server's answers to what the components report. The fixture puts the
 * list, the panel and the requests on one object and writes their events into one text log, so a
 * test can compare both which events came and in which order. Some tests hand an answer straight
 * to the On...Answer methods; others send a request through the fake transport and answer it with
 * AnswerLast. The later tests cover the rows, the detail view, the chest, the reward views and the
 * gate that opens the window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/I18n.h"
#include "foundation/widgets/PageControl.h"
#include "net/http/RpcTestKit.h"
#include "social/mail/MailChest.h"
#include "social/mail/MailDownloadCtrl.h"
#include "social/mail/MailPanels.h"
#include "social/mail/MailProxy.h"
#include "social/mail/MailRequest.h"
#include "store/PresentBoxProxy.h"

namespace {

using platform::Json;

// Fixture with the mail components wired to the fake transport. Only the log is bound here; links
// between the components, such as the collect-all loop, are made by the test that needs them.
class MailTest : public rpc_test::RpcFixture {
  protected:
    void Build() override {
        RpcFixture::Build();
        platform::SceneObject* root = platform::SceneObject::Create("Mail");
        // The proxy and the panel must share this object: MailProxy looks for MailPanel among its
        // own object's components, and without it no "control" entry would be logged.
        proxy_ = root->AddComponent<MailProxy>();
        panel_ = root->AddComponent<MailPanel>();
        request_ = root->AddComponent<MailRequest>();
        request_->_RpcRequester = rpc_;
        panel_->_OnMailControl.AddListener([this](const bool& b) { seen_.push_back(b ? "control:1" : "control:0"); });
        request_->_OnEnd.AddListener([this] { seen_.push_back("end"); });
        request_->_OnReceiving.AddListener([this](const int32_t& i) { seen_.push_back("row:" + std::to_string(i)); });
        request_->_OnReceiveNormalReward.AddListener([this](const MailRewardTotalData& t) {
            // std::to_string writes a double with six decimals, so 500 gold is logged as
            // "500.000000"; the last number is the count of reward items.
            seen_.push_back("normal:" + t.id + "," + std::to_string(t.gold) + "," +
                            std::to_string(t._rewardData.size()));
        });
        request_->_OnReceiveTreasureReward.AddListener([this](const MailRewardTotalData& t) {
            seen_.push_back("treasure:" + t.id + "," + std::to_string(t._rewardData.size()));
        });
        request_->_OnReceiveCollect.AddListener([this](const std::string& id) { seen_.push_back("collected:" + id); });
        request_->_OnMailReceiveError.AddListener([this] { seen_.push_back("error"); });
    }

    // The default button is "view", which collect-all passes over; a test that wants a collectable
    // mail has to pass "collect".
    static Json Mail(const char* id, int64_t date, bool top = false, const char* button = "view") {
        return Json{{"id", id}, {"publishDate", date}, {"isTop", top}, {"listButton", button}, {"class1", "system"}};
    }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& m : proxy_->_MailDataList) ids.push_back(m.id);
        return ids;
    }

    // Answers the latest request. The envelope repeats the "d" value from that request's address,
    // so a request must have been sent first, and the members carry the answer's own fields.
    void AnswerLast(const std::string& code, Json members = Json::object()) {
        int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "/api/box", std::move(members)));
        Step();
    }

    platform::Ref<MailProxy> proxy_;
    platform::Ref<MailPanel> panel_;
    platform::Ref<MailRequest> request_;
    std::vector<std::string> seen_;
};

TEST_F(MailTest, PinnedMailsComeFirstAndEachGroupGoesNewestFirstKeepingTheOrderOfEqualDates) {
    struct Case {
        const char* name;
        Json box;
        std::vector<std::string> order;
    };
    // In the first case p1 has the oldest date, 5, and still comes before b with 30, because the
    // pin is compared first; p2 with 50 leads p1 within the pinned group. In the second, x, y and
    // w share the date 7 and stay in the order they arrived.
    const Case cases[] = {
        {"two pinned and three others",
         Json::array({Mail("a", 10), Mail("p1", 5, true), Mail("b", 30), Mail("p2", 50, true), Mail("c", 20)}),
         {"p2", "p1", "b", "c", "a"}},
        {"equal dates keep the server's order",
         Json::array({Mail("x", 7), Mail("y", 7), Mail("z", 9), Mail("w", 7)}),
         {"z", "x", "y", "w"}},
        {"a mail whose date does not read is left out",
         Json::array({Mail("ok", 1), Json{{"id", "bad"}, {"publishDate", "soon"}}}),
         {"ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer replaces the whole list, so no mail of the case before is left to disturb the
        // order.
        request_->OnListAnswer(Json{{"box", c.box}});
        proxy_->ReOrderMailList();
        EXPECT_EQ(Ids(), c.order);
    }
}

TEST_F(MailTest, TheListAnswerReplacesTheListOnlyWhenItHasABox) {
    request_->OnListAnswer(Json{{"box", Json::array({Mail("a", 1), Mail("b", 2)})}});
    EXPECT_EQ(seen_, (std::vector<std::string>{"row:0", "row:1", "end"}));
    seen_.clear();
    request_->OnListAnswer(Json{{"code", "200"}});  // no box: the old list stays
    request_->OnListAnswer(Json{{"box", nullptr}});
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(seen_.empty());
    // An empty box is a real answer, unlike a missing one: the list is emptied and the end is
    // reported without any row.
    request_->OnListAnswer(Json{{"box", Json::array()}});
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(seen_, (std::vector<std::string>{"end"}));

    // amounts: none without "collect", -1 for an empty text
    request_->OnListAnswer(
        Json::parse(R"({"box":[{"id":"m"},{"id":"n","collect":{"gold":"","diamond":5000000000}}]})"));
    EXPECT_EQ(proxy_->_MailDataList[0].collectData.gold, 0);
    EXPECT_EQ(proxy_->_MailDataList[1].collectData.gold, -1);
    EXPECT_EQ(proxy_->_MailDataList[1].collectData.diamond, 5000000000);  // above 32 bits

    // an amount that does not read is unreadable as an empty text is; a mail whose date does not read
    // is left out
    request_->OnListAnswer(Json::parse(R"({"box":[{"id":"o","collect":{"gold":"lots","freeSpin":null}},
        {"id":"p","collect":{"diamond":1e300}},{"id":"q","endDate":[1]},{"id":"r","publishDate":"soon"}]})"));
    // The endDate of "q" is an array and the publishDate of "r" is a word, so both mails are
    // dropped. "o" and "p" stay, because an unreadable amount spoils only that amount; 1e300 does
    // not fit a 64-bit integer.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"o", "p"}));
    EXPECT_EQ(proxy_->_MailDataList[0].collectData.gold, kMailAmountUnreadable);
    // A null amount counts as missing and gives 0, not the unreadable mark.
    EXPECT_EQ(proxy_->_MailDataList[0].collectData.freespin, 0);
    EXPECT_EQ(proxy_->_MailDataList[1].collectData.diamond, kMailAmountUnreadable);
}

TEST_F(MailTest, ACollectAnswerGivesItsRewardEventReplacesTheBalancesAndAlwaysReportsTheMail) {
    SignIn();
    // The starting balance tells replacing from adding: the first answer's total of 600 must leave
    // 600, where adding it would give 700.
    PlayerProxy::Instance()->Gold(100);
    struct Case {
        const char* name;
        const char* answer;
        std::vector<std::string> seen;
        double gold;
    };
    // The cases share one player and depend on their order: the second has no "playerAsset", so it
    // expects the 600 left by the first. The first case's two items are one present and one
    // texture. The third total, 9000000000, does not fit in 32 bits.
    const Case cases[] = {
        {"a normal mail with items",
         R"({"id":"m1","class1":"system","collect":{"gold":500,"present":[{"id":"p","title":"Rose","type":"common","isPremium":1,"amount":2}],
             "texture":[{"id":"t2","categoryId":"c1"}]},"playerAsset":{"gold":600}})",
         {"normal:m1,500.000000,2", "collected:m1"},
         600},
        {"a treasure box without gold",
         R"({"id":"m2","class1":"treasureBox","collect":{"chip":5}})",
         {"treasure:m2,0", "collected:m2"},
         600},
        {"no collect: only the balances",
         R"({"id":"m3","playerAsset":{"gold":9000000000}})",
         {"collected:m3"},
         9000000000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen_.clear();
        request_->OnCollectAnswer(Json::parse(c.answer));
        EXPECT_EQ(seen_, c.seen);
        EXPECT_EQ(PlayerProxy::Instance()->Gold(), c.gold);
    }
    MailRewardTotalData total;
    request_->_OnReceiveTreasureReward.AddListener([&](const MailRewardTotalData& t) { total = t; });
    request_->OnCollectAnswer(Json::parse(R"({"id":"m4","class1":"treasureBox","collect":{"chip":5}})"));
    EXPECT_EQ(total.gold, 0);  // a missing amount is none collected, never a -1 that reaches a sum
}

TEST_F(MailTest, CollectAllAsksEachCollectableMailOncePerRunAndEndsWhenNoneIsLeft) {
    SignIn();
    Mgl::I18n::reInit();
    Mgl::I18n::InitConfig(R"({"deleteSuccess": "Deleted"})");
    // These three bindings close the collect-all loop: the proxy's event sends the request, and
    // both success and failure bring control back to the proxy.
    proxy_->_OnMailContinueCollect.AddListener(request_.get(), &MailRequest::MailCollectRequest);
    request_->_OnReceiveCollect.AddListener([this](const std::string& id) {
        // The button changes before the loop goes on, so the next search already sees this mail as
        // one to delete.
        proxy_->UpdateButtonTypeToDelete(id);
        proxy_->CheckContinueCollectMail();
    });
    request_->_OnMailReceiveError.AddListener([this] { proxy_->CheckContinueCollectMail(); });
    // Mail "v" lies between the two collectable mails to show that the loop skips it.
    request_->OnListAnswer(
        Json{{"box", Json::array({Mail("a", 3, false, "collect"), Mail("v", 2), Mail("b", 1, false, "collect")})}});
    // Drops the row and end entries of the list answer, so that the first entry left is the loop's
    // own.
    seen_.clear();

    proxy_->CollectAllContinue();
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"id", "a"}}));
    // the first collect fails: its mail stays collectable, and the loop goes on to the next mail
    AnswerLast("013.001");
    // The failure is passed on by the prompt's callback, so time has to run before the request for
    // "b" goes out.
    Advance(4);
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"id", "b"}}));
    AnswerLast("200", Json{{"id", "b"}});
    // Index 2 is "b", since the list was not sorted after it arrived.
    EXPECT_EQ(proxy_->_MailDataList[2].listButton, "delete");
    // After "b" the search runs once more: "a" still shows "collect" but was already asked, "v" is
    // a view and "b" is now a delete, so the run ends.
    EXPECT_FALSE(proxy_->_collectAllStart);
    EXPECT_EQ(http_.count(), 2u);  // "a" was not asked again
    // Each step of the loop repeats "control:1", so the test looks at the two ends of the log
    // instead of the whole of it.
    EXPECT_EQ(seen_.front(), "control:1");
    EXPECT_EQ(seen_.back(), "control:0");

    // nothing to collect: running and idle in one call
    seen_.clear();
    proxy_->_MailDataList.clear();
    proxy_->CollectAllContinue();
    EXPECT_EQ(seen_, (std::vector<std::string>{"control:1", "control:0"}));

    request_->MailDeleteAllRequest();
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"id", "all"}}));
}

TEST_F(MailTest, AViewIsSentOnlyForAnUnreadMailAndALinkOpensOnlyAsAWebAddressOrARoutedPath) {
    SignIn();
    request_->OnListAnswer(Json{{"box", Json::array({Mail("r", 1), Mail("u", 2)})}});
    proxy_->SetIsReadInClient(std::string("r"));
    request_->MailViewRequest("r");
    // "r" was marked read, so its view request returned before reaching the transport; "u" is
    // unread and is sent.
    EXPECT_EQ(http_.count(), 0u);
    request_->MailViewRequest("u");
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"id", "u"}}));

    struct Case {
        const char* url;
        bool opened;
    };
    for (const Case& c : {Case{"https://example.com/a", true}, Case{"HTTP://example.com", true},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false}, Case{"", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(MailProxy::OpenURL(c.url), c.opened);
    }
}

TEST_F(MailTest, RowsShowTheButtonOfTheirMailAndTheDetailCollectStopsAtTheFirstUnreadableAmount) {
    // Four mails by index: 0 is a treasure box without amounts, 1 has a view button, 2 has
    // readable gold but an empty chip, and 3 has both empty. The rows use the first two, the
    // detail view the others and then the first again.
    request_->OnListAnswer(Json::parse(R"({"box":[
        {"id":"t","class1":"treasureBox","listButton":"collect","detailButton":"collect"},
        {"id":"v","class1":"system","listButton":"view","detailButton":"delete"},
        {"id":"g","class1":"system","listButton":"collect","detailButton":"collect","collect":{"gold":5,"chip":""}},
        {"id":"h","class1":"system","listButton":"collect","detailButton":"collect","collect":{"gold":"","chip":""}}]})"));
    platform::SceneObject* row = platform::SceneObject::Create("Row");
    auto* item = row->AddComponent<MailItemPanel>();
    const char* names[] = {"Collect", "OpenBox", "Go", "View", "Delete"};
    // Pointers to the item's own fields, in the order of the names, so that the loop below can
    // fill them and shown() can read them back.
    platform::Ref<platform::SceneObject>* buttons[] = {&item->_CollectButton, &item->_OpenBoxButton, &item->_GoButton,
                                                       &item->_ViewButton, &item->_DeleteButton};
    for (size_t i = 0; i < 5; ++i) *buttons[i] = row->CreateChild(names[i]);
    // Joins the names of the active buttons with "+", so one comparison also catches a button that
    // should have been hidden.
    auto shown = [&] {
        std::string out;
        for (size_t i = 0; i < 5; ++i)
            if ((*buttons[i])->activeSelf()) out += std::string(out.empty() ? "" : "+") + names[i];
        return out;
    };
    item->GetDate(0);
    // The mail's button is "collect", but a treasure box shows the open button in its place.
    EXPECT_EQ(shown(), "OpenBox");
    item->GetDate(1);
    EXPECT_EQ(shown(), "View+Delete");
    item->GetDate(7);  // beyond the list: unchanged
    EXPECT_EQ(shown(), "View+Delete");

    auto* detail = platform::SceneObject::Create("Detail")->AddComponent<MailOpenPanel>();
    std::vector<std::string> collected;
    detail->_OnCollectClick.AddListener([&](const std::string& id) { collected.push_back(id); });
    detail->_MailIndex = 2;
    detail->CollectRequest();
    detail->_MailIndex = 3;
    detail->CollectRequest();
    detail->_MailIndex = 0;
    detail->CollectRequest();
    // Mail 2 stops at its chip and mail 3 at its gold, so neither is collected. Mail 0 has no
    // amounts, which read as 0 and not as -1, and goes through.
    EXPECT_EQ(collected, (std::vector<std::string>{"t"}));
    // One notice for each refused mail: mail 3 has two unreadable amounts, and a third prompt here
    // would mean that the check went on after the first.
    ASSERT_EQ(WindowManager::Instance()->promptSuccessPool.size(), 2u);
}

}  // namespace

namespace {

TEST_F(MailTest, TheChestTheItemViewsAndTheCollectAllSummaryShowWhatTheyAreGiven) {
    std::vector<std::string> seen;
    auto* summary = platform::SceneObject::Create("Summary")->AddComponent<MailCollectAllPanel>();
    summary->_OnReceiveChip.AddListener([&](const double& v) { seen.push_back("chip:" + std::to_string(v)); });
    summary->_OnReceiveGold.AddListener([&](const double& v) { seen.push_back("gold:" + std::to_string(v)); });
    summary->_OnReceiveDiamond.AddListener([&](const int64_t& v) { seen.push_back("diamond:" + std::to_string(v)); });
    summary->_OnReceiveFreeSpin.AddListener([&](const int64_t& v) { seen.push_back("freeSpin:" + std::to_string(v)); });
    // An empty answer still raises all four events, with zeros, in the order checked below.
    summary->SetReceiveData(Json::object());
    EXPECT_EQ(seen, (std::vector<std::string>{"chip:0.000000", "gold:0.000000", "diamond:0", "freeSpin:0"}));

    auto* item = platform::SceneObject::Create("Item")->AddComponent<MailRewardItem>();
    // The event lists start without entries here, so the test makes one state for each of the four
    // reward types, and two prize level events, before Init is called.
    item->_OnStateEvents.resize(4);
    for (int i = 0; i < 4; ++i)
        item->_OnStateEvents[static_cast<size_t>(i)].State = static_cast<MailRewardItem::eMailRewardType>(i);
    item->_OnPrizeLevel.resize(2);
    std::vector<int> levels;
    item->_OnPrizeLevel[0].AddListener([&] { levels.push_back(0); });
    item->_OnPrizeLevel[1].AddListener([&] { levels.push_back(1); });
    for (const char* level : {"high", "common", "low"}) {
        MailRewardData data;
        data.rewardType = "prop";
        data.prizeLevel = level;
        item->Init(data);
    }
    // "high" and "low" both raise the first level event and "common" the second.
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(item->MailRewardType(), MailRewardItem::eMailRewardType::eProp);

    auto* chest = platform::SceneObject::Create("Chest")->AddComponent<MailChest>();
    int none = 0;
    chest->_OnNoPresentTexture.AddListener([&] { ++none; });
    std::string title = "?";
    chest->_OnTitle.AddListener([&](const std::string& t) { title = t; });
    // The reward record below carries just the mail's id; the expected title, "Weekly", is that of
    // the listed mail with the same id, so the list has to be filled before SetPresent.
    request_->OnListAnswer(Json{{"box", Json::array({Json{{"id", "m1"}, {"title", "Weekly"}}})}});
    MailRewardTotalData total;
    total.id = "m1";
    chest->SetPresent(total);
    // The record holds no items, so the event for having no present or texture is raised, and
    // raised once.
    EXPECT_EQ(none, 1);
    EXPECT_EQ(title, "Weekly");
}

}  // namespace

namespace {

TEST_F(MailTest, TheMailGateStartsThePresentBoxWithoutOpeningTheTabs) {
    SignIn();
    platform::SceneObject* window = platform::SceneObject::Create("MailWindow");
    platform::SceneObject* tabsObject = window->CreateChild("Tabs");
    auto* tabs = tabsObject->AddComponent<PageControl>();
    // The tabs are switched off before the gate looks for them, as a window's pages may be, so the
    // search has to include inactive objects.
    tabsObject->SetActive(false);
    window->CreateChild("Presents")->AddComponent<PresentBoxProxy>();
    int opened = 0;
    tabs->_OpenButtonEvent.AddListener([&] { ++opened; });
    auto* gate = platform::SceneObject::Create("Gate")->AddComponent<MailDownloadCtrl>();
    // The window must be set before Initialize(), which finds the tabs from it.
    gate->_object = window;
    gate->Initialize();
    ASSERT_TRUE(gate->_systamProxy);  // found although inactive
    gate->Initialize("presentBox");
    EXPECT_EQ(opened, 0);
    // One request and no opened tab: "presentBox" starts the present box directly. The assertion
    // also guards the next line, which reads the last request.
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_NE(http_.last().url.find(PresentBoxProxy::kBoxPath), std::string::npos);
    // The same gate does open the tabs for "mail", which shows that the zero above came from the
    // argument and not from a listener that was never reached.
    gate->Initialize("mail");
    EXPECT_EQ(opened, 1);
}

}  // namespace
