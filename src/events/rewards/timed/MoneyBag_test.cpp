/*
 * Checks the price rule, the theme names and the sprite table through plain calls, and the
 * answers, pushes and requests through a fixture on the RPC test kit. The fixture records the icon
 * events in order, so a test clears the list before a step and compares all of it afterwards.
 * Figures held by the proxy carry over between the steps of a test, and some steps rely on that.
 */
#include <gtest/gtest.h>

#include "events/rewards/timed/MoneyBagProxy.h"
#include "events/rewards/timed/MoneyBagViews.h"
#include "net/http/RpcTestKit.h"
#include "platform/ui/Sprite.h"

namespace {

using platform::Json;

Json MoneyBagTestJson(const char* text) {
    Json j;
    // A text that does not parse fails the test and is printed, but the test goes on with whatever
    // j then holds.
    EXPECT_TRUE(platform::TryParseJson(text, j)) << text;
    return j;
}

TEST(MoneyBagRules, TheBalanceCheckByCostTypeAndTheThemeSetOfABundle) {
    struct Case {
        const char* type;
        int64_t need;
        double diamonds, gold, ePoint, gem;
        bool passes;
    } cases[] = {
        {"diamond", 100, 99.4, 0, 0, 0, false}, {"diamond", 100, 99.5, 0, 0, 0, true},
        {"gold", 1000, 0, 999, 0, 0, false},    {"gold", 5000000000, 0, 5000000000.0, 0, 0, true},
        {"ePoint", 3, 0, 0, 2, 0, false},       {"gem", 3, 0, 0, 0, 3, true},
        {"prop", 99, 0, 0, 0, 0, true},         {"", 99, 0, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.need));
        MoneyBagPlayerNeedData need;
        need.type = c.type;
        // All four prices are the same, so the type alone decides which balance is compared. The
        // 5000000000 case would not fit in 32 bits.
        need.playerNeedTicket = need.playerNeedGold = need.playerNeedEpoint = need.playerNeedGem = c.need;
        EXPECT_EQ(MoneyBagProxy::HasBalance(need, c.diamonds, c.gold, c.ePoint, c.gem), c.passes);
    }
    EXPECT_EQ(MoneyBagProxy::SetNameOf("bag_spring_2027"), "spring");
    EXPECT_EQ(MoneyBagProxy::SetNameOf("bag_winter"), "winter");
    EXPECT_EQ(MoneyBagProxy::SetNameOf("plain"), "");
    EXPECT_EQ(MoneyBagProxy::SetNameOf("default"), "default");

    MoneyBagParameter sprites;
    auto spring = platform::Sprite::Create("Spring", 1, 1), fallback = platform::Sprite::Create("Default", 1, 1);
    sprites._configData = {{"icon", {{"Default", fallback}, {"spring", spring}}}};
    EXPECT_EQ(sprites.GetSprite("icon", "spring"), spring);
    // An unknown set falls back to "Default", but an unknown key such as "frame" gives no sprite
    // at all.
    EXPECT_EQ(sprites.GetSprite("icon", "autumn"), fallback);
    EXPECT_EQ(sprites.GetSprite("icon"), fallback);
    EXPECT_EQ(sprites.GetSprite("frame", "spring"), nullptr);
    EXPECT_EQ(sprites.GetSprite("", "spring"), nullptr);
}

class MoneyBagTest : public rpc_test::RpcFixture {
  protected:
    void Build() override {
        RpcFixture::Build();
        web_->Sendcontinuously = true;  // the transport would take a second request: the feature must not send one
        platform::SceneObject* o = platform::SceneObject::Create("MoneyBag");
        o->SetActive(false);  // no show request at creation
        proxy = o->AddComponent<MoneyBagProxy>();
        // Set while the object is inactive, so that Start finds it false once the object is
        // switched on and the tests begin with no request sent.
        proxy->NeedCallApi = false;
        proxy->rpcRequester = rpc_;
        icon = o->AddComponent<MoneyBagIconInfo>();
        o->SetActive(true);
        proxy->_OnIcon.AddListener([this](bool on) { icons.push_back(on); });
    }
    // Answers the latest request. The reply has to carry the "d" value of that request's URL, so a
    // request must have gone out before this is called; stoll throws when there is no number to
    // read.
    void Answer(Json members) {
        const int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope("200", d, "/x", std::move(members)));
        Step();
    }
    platform::Ref<MoneyBagProxy> proxy;
    platform::Ref<MoneyBagIconInfo> icon;
    std::vector<bool> icons;
};

TEST_F(MoneyBagTest, TheShowAnswerTurnsTheIconOnOnlyWhileTimeAndBagsAreLeft) {
    proxy->SetShow(MoneyBagTestJson(R"({"countdown": 0, "amount": 5})"));
    EXPECT_EQ(icons, (std::vector<bool>{false}));
    EXPECT_FALSE(proxy->IsMoneyBagPlay());

    icons.clear();
    // The pool is empty but the player holds 3 bags, so just one of the two zero flags is set and
    // Update leaves the event running.
    proxy->SetShow(
        MoneyBagTestJson(R"({"countdown": 60, "amount": 0, "playerBag": {"totalGold": 9, "totalAmount": 3}})"));
    Step();  // the player's own bag keeps the event on, frame after frame
    EXPECT_EQ(icons, (std::vector<bool>{true}));
    EXPECT_TRUE(proxy->IsMoneyBagPlay());

    icons.clear();
    PlayerProxy::Instance()->BetLevel(2);
    proxy->CurrentData.openBetLevel = {1, 3};
    // Only the count-down is given: the player's 3 bags are still held from the answer before, and
    // without them the event would be off before the room list is looked at.
    proxy->SetShow(MoneyBagTestJson(R"({"countdown": 60})"));
    EXPECT_EQ(icons, (std::vector<bool>{true, false}));  // another room's event: on, then off at once

    // the icon's stage is the last one whose time is at least the count-down
    std::vector<int> stages;
    // Sized before the listeners are added, so the entries do not move afterwards.
    icon->_expiredTimeEvents.resize(3);
    const int64_t times[] = {600, 300, 60};
    for (int i = 0; i < 3; ++i) {
        icon->_expiredTimeEvents[i].ExpiredTime = times[i];
        icon->_expiredTimeEvents[i].OnLayout.AddListener([&stages, i] { stages.push_back(i); });
    }
    // At 200 both 600 and 300 are large enough, and 300 comes later in the list, so index 1 is
    // raised. At 700 none is large enough and nothing is added.
    icon->CheckTimes(200);
    icon->CheckTimes(700);
    EXPECT_EQ(stages, (std::vector<int>{1}));
}

TEST_F(MoneyBagTest, ACollectIsOneRequestUntilItsAnswerAndAnEmptiedBagAsksAgain) {
    SignIn();
    proxy->SetShowPlayer(MoneyBagTestJson(R"({"totalGold": 8000, "totalAmount": 1, "type": "diamond", "needDiamond": 5,
        "needProp": {"propId": "p1", "propAmount": 2}})"));
    EXPECT_EQ(proxy->PlayerData.playerNeedData.propId, "p1");
    PlayerProxy::Instance()->Ticket(4.4);
    proxy->GetCollect();  // 4 diamonds of 5: the alert, no request
    EXPECT_EQ(http_.count(), 0u);
    PlayerProxy::Instance()->Ticket(5);
    // The first call sends. The second passes the balance check again and is stopped by the
    // collecting flag, as is the direct request after it.
    proxy->GetCollect();
    proxy->GetCollect();
    proxy->GetCollectRequest("diamond");
    ASSERT_EQ(http_.count(), 1u);  // taps while it is out send nothing
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"room", 0}, {"type", "diamond"}}));
    std::vector<double> gold;
    proxy->_OnCollectGold.AddListener([&](double g) { gold.push_back(g); });
    // The gold comes out through the event, while the diamonds are written to the player at once,
    // which the Ticket check below shows.
    Answer(Json{{"playerInfo", {{"gold", 108000}, {"diamond", 0}}}});
    EXPECT_EQ(gold, (std::vector<double>{108000}));
    EXPECT_EQ(PlayerProxy::Instance()->Ticket(), 0);
    EXPECT_TRUE(proxy->IsMoneyBagSelfZero());
    // SetCollect ends in CollectFinish, which sends this second request without another tap.
    ASSERT_EQ(http_.count(), 2u);  // the player's bag is asked again
    EXPECT_NE(http_.last().url.find(MoneyBagProxy::kShowPlayerPath), std::string::npos);
    // a player-bag answer without a prop forgets the earlier one
    Answer(Json{{"totalAmount", 0}, {"type", "diamond"}});
    EXPECT_EQ(proxy->PlayerData.playerNeedData.propId, "");
    EXPECT_EQ(proxy->PlayerData.playerNeedData.playerNeedPropCount, 0);
}

TEST_F(MoneyBagTest, APushOfAnotherRoomsPoolChangesNothing) {
    std::vector<int32_t> remains;
    proxy->_OnRemainEvent.AddListener([&](int32_t n) { remains.push_back(n); });
    PlayerProxy::Instance()->BetLevel(1);
    proxy->Remain(Json{{"room", 2}, {"count", 7}});
    proxy->Remain(Json{{"room", 1}, {"count", 6}});
    proxy->Remain(Json{{"count", 5}});
    // A null count is no number, so no event is raised and the list ends with 5.
    proxy->Remain(Json{{"count", nullptr}});
    EXPECT_EQ(remains, (std::vector<int32_t>{6, 5}));
}

// A number that is there but none that fits: the bag's figures and the player's totals keep the ones held,
// a price naming such an amount is not taken (the one held stays), and a push of such a room or count
// changes nothing.
TEST_F(MoneyBagTest, ANumberThatIsNoFittingOneKeepsTheFiguresAndThePriceHeld) {
    std::vector<int32_t> remains;
    proxy->_OnRemainEvent.AddListener([&](int32_t n) { remains.push_back(n); });
    PlayerProxy::Instance()->BetLevel(1);
    // Four ways of being no fitting number: a text, a number far out of range, one just above the
    // 64-bit limit of about 9.22e18, and an array.
    for (const Json& bad : {Json("lots"), Json(1e300), Json(1e19), Json::array({1})}) {
        SCOPED_TRACE(bad.dump());
        // Good figures are set anew in each round, so a round does not depend on what the one
        // before it left. The icon event this raises is cleared before the bad answer.
        proxy->SetShow(Json{{"countdown", 60}, {"amount", 4}, {"gold", 100}, {"playerBag", {{"totalGold", 9}, {"totalAmount", 3}}}});
        icons.clear();
        proxy->SetShow(Json{{"countdown", bad}, {"amount", bad}, {"gold", bad}, {"playerBag", {{"totalGold", bad}, {"totalAmount", bad}}}});
        EXPECT_EQ(proxy->CurrentData.countDown, 60);
        EXPECT_EQ(proxy->CurrentData.currentAmount, 4);
        EXPECT_EQ(proxy->CurrentData.currentGold, 100);
        EXPECT_EQ(proxy->CurrentData.currenTotalGold, 9);
        EXPECT_EQ(proxy->CurrentData.currenTotalAmount, 3);
        // The held 60 seconds and 4 bags decide, so the bad answer raises the icon event with
        // true; without a room list it comes once.
        EXPECT_EQ(icons, std::vector<bool>{true});  // the bag still runs

        proxy->SetShowPlayer(Json{{"totalGold", 50}, {"totalAmount", 2}, {"type", "diamond"}, {"needDiamond", 5}});
        // One bad amount at a time, with the others left out, which count as 0. So each read in
        // the price chain has to refuse the price by itself.
        for (const char* key : {"needGold", "needDiamond", "needGem", "needEPoint", "propAmount"}) {
            // The type and prop id are good and differ from the held price, so a price taken in
            // part would show up as "gold" below.
            Json answer{{"totalGold", bad}, {"totalAmount", bad}, {"type", "gold"}, {"needProp", {{"propId", "p"}}}};
            // This amount is read from inside needProp, the other four from the answer itself.
            if (std::string(key) == "propAmount")
                answer["needProp"][key] = bad;
            else
                answer[key] = bad;
            proxy->SetShowPlayer(answer);
            EXPECT_EQ(proxy->PlayerData.playerTotalGold, 50);
            EXPECT_EQ(proxy->PlayerData.playerTotalAmount, 2);
            EXPECT_EQ(proxy->PlayerData.playerNeedData.type, "diamond") << key;
            EXPECT_EQ(proxy->PlayerData.playerNeedData.playerNeedTicket, 5) << key;
        }

        remains.clear();
        // First a bad room with a good count, then the player's own room with a bad count: either
        // one is enough to drop the push.
        proxy->Remain(Json{{"room", bad}, {"count", 7}});
        proxy->Remain(Json{{"room", 1}, {"count", bad}});
        EXPECT_TRUE(remains.empty());
    }
}

}  // namespace
