// The event strip's products: a cheque's figures and its exchange button, the blind box's entrance times,
// its boxes' pack ids and its pushes held during an opening, and the present store's counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/UTC.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "store/BindBoxProxy.h"
#include "store/ChequeProxy.h"
#include "store/PresentStore.h"
#include "store/StoreTestFixture.h"

namespace {

using platform::Json;
using platform::SceneObject;

// Adds nothing to the shared store fixture; it only gives these tests a suite name of their own.
class StoreNoticesTest : public store_test::StoreFixture {};

TEST_F(StoreNoticesTest, AChequesAmountIsPaddedToItsWidth) {
    struct Case {
        const char* amount;
        int32_t max;
        const char* shown;
    };
    // One comma fills each missing place: "5000" at width 7 gets three, and an empty amount at
    // width 2 becomes two. An amount as long as the width or longer comes back whole, never cut.
    for (const Case& c : std::vector<Case>{
             {"5000", 7, ",,,5000"}, {"5000", 3, "5000"}, {"5000", 4, "5000"}, {"", 2, ",,"}, {"12", 0, "12"}}) {
        SCOPED_TRACE(std::string(c.amount) + " in " + std::to_string(c.max));
        EXPECT_EQ(ChequePanel::PadAmount(c.amount, c.max), c.shown);
    }
}

// A part that is null, as "collectInfo" is here, and a part that is absent, as the player and
// product parts are, both read as no value. The amount arrives as the number 5000 and is held as
// text.
TEST_F(StoreNoticesTest, AChequeAnswerKeepsOnlyThePartsItCarries) {
    ChequeProxy::ChequeData data = ChequeProxy::ReadChequeData(Json::parse(R"({
        "chequeInfo": {"chequeId": "c1", "currency": "gem", "amount": 5000, "totalAmount": 3000000000, "max": 7},
        "bonusInfo": {"show": true, "showBonus": 2, "showNextDay": 3},
        "exchangeInfo": {"status": true, "currency": "gem", "amount": 1000},
        "collectInfo": null, "content": "text"})"));
    EXPECT_EQ(data.chequeInfo.chequeId, "c1");
    EXPECT_EQ(data.chequeInfo.amount, "5000");
    EXPECT_EQ(data.chequeInfo.totalAmount, 3000000000);  // beyond 32 bits
    ASSERT_TRUE(data.chequeBonusInfo);
    EXPECT_EQ(data.chequeBonusInfo->showBonus + data.chequeBonusInfo->showNextDay, 5);
    EXPECT_FALSE(data.chequePlayerInfo);
    EXPECT_FALSE(data.chequeProductInfo);
    EXPECT_FALSE(data.chequeCollectInfo);
    ASSERT_TRUE(data.chequeExchangeInfo);
    EXPECT_EQ(data.content, "text");
    // An empty answer still gives a usable cheque, with an empty id, so a reader tells "no cheque"
    // by the id.
    EXPECT_EQ(ChequeProxy::ReadChequeData(Json::object()).chequeInfo.chequeId, "");
}

TEST_F(StoreNoticesTest, ANumberBeyondItsFieldKeepsTheHeldValueAndAWidthBeyondAnyAmountPadsNothing) {
    // hostile values for each number of the cheque: none is cast, each leaves the field as it was
    const char* hostile[] = {"3000000000", "1e12", "1e300", "-1e300", "9223372036854775808", "1e30"};
    for (const char* v : hostile) {
        SCOPED_TRACE(v);
        const std::string text = v;
        const Json info =
            Json::parse(R"({"login": )" + text + R"(, "remaining": )" + text + R"(, "max": )" + text +
                        R"(, "bonus": )" + text + R"(, "totalAmount": )" + text + R"(, "collectTs": )" + text + "}");
        const ChequeProxy::ChequeInfo read = ChequeProxy::ReadChequeInfo(info);
        // Both numbers exceed the 32-bit limit of 2147483647 but fit in 64 bits, so login,
        // remaining and max refuse them while bonus, totalAmount and collectTs take them.
        // 9223372036854775808 is one more than the largest signed 64-bit value and is refused by
        // all six.
        const bool fits64 = text == "3000000000" || text == "1e12";
        EXPECT_EQ(read.login, 0);
        EXPECT_EQ(read.remaining, 0);
        EXPECT_EQ(read.max, 0);
        EXPECT_EQ(read.bonus, fits64 ? Json::parse(text).get<double>() : 0);
        EXPECT_EQ(read.totalAmount, fits64 ? Json::parse(text).get<double>() : 0);
        EXPECT_EQ(read.collectTs, fits64 ? Json::parse(text).get<double>() : 0);
    }
    // A width above the limit pads nothing, so no string of two billion characters is built; the
    // limit itself still pads in full.
    EXPECT_EQ(ChequePanel::PadAmount("5000", 2'000'000'000), "5000");
    EXPECT_EQ(ChequePanel::PadAmount("5000", ChequePanel::kChequeMaxAmountWidth).size(),
              static_cast<size_t>(ChequePanel::kChequeMaxAmountWidth));

    // the blind box: an end beyond 64 bits keeps the held end, a prize beyond 32 bits is skipped
    BindBoxDataStruct event;
    // Gives the field a value other than its default, so the checks below can tell "kept" from
    // "reset to 0".
    event.Read(Json::parse(R"({"endTime": 77})"));
    // The last number is the largest unsigned 64-bit value: it parses as a JSON integer yet has no
    // signed 64-bit form.
    for (const char* v : {"1e300", "-1e300", "9223372036854775808", "18446744073709551615"}) {
        SCOPED_TRACE(v);
        event.Read(Json::parse(std::string(R"({"endTime": )") + v + R"(, "items": [{"tier": 1}, {"tier": )" + v +
                               R"(}, {"current": )" + v + "}]}"));
        EXPECT_EQ(event.endTime, 77);
        // One item after every round also shows that a read replaces the list and does not add to
        // it.
        ASSERT_EQ(event.items.size(), 1u);
        EXPECT_EQ(event.items[0].tier, 1);
    }
    // 3000000000 and 1e12 would fit in 64 bits, but a tier holds 32, so only the third item
    // remains.
    event.Read(Json::parse(R"({"items": [{"tier": 3000000000}, {"tier": 1e12}, {"tier": 2, "current": 5}]})"));
    ASSERT_EQ(event.items.size(), 1u);
    EXPECT_EQ(event.items[0].current, 5);

    // the present store: a row with a number its field cannot hold is skipped, whole
    for (const char* v : {"3000000000", "1e12", "1e300", "-1e300", "9223372036854775808"}) {
        SCOPED_TRACE(v);
        const std::string row = std::string(R"({"presentId": "bad", "isPremium": )") + v + "}";
        const std::string money = std::string(R"({"presentId": "bad", "amount": )") + v + "}";
        // isPremium is the narrower field and amount the 64-bit one. With 3000000000 the first row
        // is dropped and the amount row stays, which makes two rows with "ok"; with 1e300 both are
        // dropped and "ok" stands alone.
        const bool fits64 = std::string(v) == "3000000000" || std::string(v) == "1e12";
        const PresentStoreMainData list = PresentStoreProxy::ReadList(
            {"u2", "Friend"}, Json::parse("[" + row + ", " + money + R"(, {"presentId": "ok"}])"));
        ASSERT_EQ(list.PresentStoreElementDataList.size(), fits64 ? 2u : 1u);
        EXPECT_EQ(list.PresentStoreElementDataList.back().presentId, "ok");
    }
    // counts at the ends of 64 bits leave nothing to buy rather than wrapping
    PresentStoreElementData ends;
    // What is left is canBuyAmount less amount, and here that is INT64_MAX + 2, which would
    // overflow a signed 64-bit number.
    ends.canBuyAmount = INT64_MAX;
    ends.amount = -2;
    EXPECT_EQ(ends.LeftToBuy(), 0);
}

TEST_F(StoreNoticesTest, TheExchangeButtonNeedsThePriceInItsCurrency) {
    SceneObject* panelObject = SceneObject::Create("ChequePanel");
    SceneObject* proxyObject = SceneObject::Create("ChequeProxy");
    auto* proxy = proxyObject->AddComponent<ChequeProxy>();
    proxy->NeedCallApi = false;
    auto* panel = panelObject->AddComponent<ChequePanel>();
    SceneObject* exchange = panelObject->CreateChild("ExchangeButton");
    auto* button = exchange->AddComponent<platform::Button>();
    panel->_ExchangeBtn = platform::Ref<SceneObject>(exchange);
    std::vector<int64_t> prices;
    panel->_OnExchange.AddListener([&](int64_t v) { prices.push_back(v); });
    Step();
    struct Case {
        const char* currency;
        double gems;
        bool interactable;
    };
    // The price is 1000 gems: 999 falls one short and 1000 is just enough. 5000 gems do not help
    // when the price is in coupons.
    for (const Case& c : std::vector<Case>{{"gem", 999, false}, {"gem", 1000, true}, {"coupon", 5000, false}}) {
        SCOPED_TRACE(std::string(c.currency) + " " + std::to_string(c.gems));
        PlayerProxy::Instance()->Gem(c.gems);
        ChequeProxy::ChequeData data;
        data.chequeExchangeInfo = ChequeProxy::ChequeExchangeInfo{true, c.currency, 1000};
        proxy->ChequeProxyData(data);
        panel->SetView();
        EXPECT_TRUE(exchange->activeSelf());
        EXPECT_EQ(button->IsInteractable(), c.interactable);
    }
    // The price is announced on every SetView, also for the two cases where the button cannot be
    // pressed.
    EXPECT_EQ(prices, (std::vector<int64_t>{1000, 1000, 1000}));
}

TEST_F(StoreNoticesTest, TheBlindBoxEntranceCountsDownToItsEnd) {
    auto* status = SceneObject::Create("BindBoxStatus")->AddComponent<BindBoxStatus>();
    std::vector<std::string> seen;
    status->_LayoutBoolEvent.AddListener([&](bool b) { seen.push_back(b ? "shown" : "hidden"); });
    status->_OnEndTimeEvent.AddListener([&](int64_t s) { seen.push_back("left " + std::to_string(s)); });
    status->_OnEndTime0Event.AddListener([&](int64_t s) { seen.push_back("ends " + std::to_string(s)); });
    status->_OnNoEndTimeEvent.AddListener([&](int64_t s) { seen.push_back("no end " + std::to_string(s)); });
    // Read once, so that every end time below is an offset from the same moment.
    const int64_t now = UTC::GetUtcTimeStamp(0);
    struct Case {
        const char* name;
        Json answer;
        std::vector<std::string> seen;
    };
    // The entrance counts as ended from one second before its end, and a past end shows 0 rather
    // than -50. A missing end reads -1, and a negative one is passed on unchanged as "no end". The
    // data may come wrapped in "bindBox" or bare, as a push sends it.
    const std::vector<Case> cases = {
        {"an empty id hides it", {{"bindBox", {{"id", ""}, {"endTime", now + 100}}}}, {"hidden"}},
        {"one second away", {{"bindBox", {{"id", "bb"}, {"endTime", now + 1}}}}, {"shown", "ends 0"}},
        {"two seconds away (a push's data)", {{"id", "bb"}, {"endTime", now + 2}}, {"shown", "left 2"}},
        {"past its end", {{"id", "bb"}, {"endTime", now - 50}}, {"shown", "ends 0"}},
        {"no end", {{"id", "bb"}}, {"shown", "no end -1"}},
        {"a negative end", {{"id", "bb"}, {"endTime", -5}}, {"shown", "no end -5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One entrance serves all the cases, so the log is emptied to leave only the events of
        // this SetData.
        seen.clear();
        status->SetData(c.answer);
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(StoreNoticesTest, BlindBoxesAreNumberedAndBoughtAsEventAndIndex) {
    BindBoxDataStruct event;
    // The fourth element is a bare number. It is skipped, but it still uses up its position, so
    // the four boxes read are numbered 1, 2, 3 and 5.
    event.Read(Json::parse(R"({"id": "bb-7", "productId": "box", "list": [{"state": true}, {"state": false},
        {"state": true, "reward": {"gold": 5}}, 3, {"state": true}], "items": [{"tier": 1}, {"tier": 99}]})"));
    ASSERT_EQ(event.list.size(), 4u);
    EXPECT_EQ(event.list[2].index, 3);
    EXPECT_EQ(event.list[3].index, 5);  // the position in the answer, the element that was no object counted
    ASSERT_NE(event.GetBlindBoxListStruct(3), nullptr);
    // Position 4 belonged to the skipped element. The lookup goes by the box's index and not by
    // its place in the vector, so it finds nothing instead of returning box 5.
    EXPECT_EQ(event.GetBlindBoxListStruct(4), nullptr);
    auto* item = SceneObject::Create("Box")->AddComponent<BindBoxGiftItem>();
    std::vector<std::string> packs;
    item->_IAPPackId.AddListener([&](const std::string& id) { packs.push_back(id); });
    item->SetData(*event.GetBlindBoxListStruct(3), event.id);
    item->ClickIndex();
    // The pack id joins the event's id and the box's index with a colon, so a wrong index would
    // buy another box.
    EXPECT_EQ(packs, (std::vector<std::string>{"bb-7:3"}));
    // A backslash followed by the letter n becomes a line break. Where two backslashes stand
    // before the n, the first is kept and the second goes into the break.
    EXPECT_EQ(BindBoxGiftPanel::NoticeText("a\\nb\\\\n"), "a\nb\\\n");
    EXPECT_EQ(BindBoxGiftPanel::NoticeText("plain"), "plain");
}

TEST_F(StoreNoticesTest, ABlindBoxPushDuringAnOpeningAppliesAfterIt) {
    auto* proxy = SceneObject::Create("BindBox")->AddComponent<BindBoxProxy>();
    int rebuilt = 0;
    proxy->_SetBindBoxDataEvent.AddListener([&] { ++rebuilt; });
    Step();
    VipLevelUpData result;
    result.paytoshow = {{"gold", 20000}};
    // Starts the opening: from here until PayToShowEnd the proxy holds pushes back and keeps the
    // chest for display.
    proxy->PayToShowResult(result);
    EXPECT_TRUE(proxy->IsInOpenBox);
    EXPECT_EQ(proxy->paytoshow, (Json{{"gold", 20000}}));
    proxy->OnTopicChild(Json::parse(R"({"type": "sync", "data": {"title": "New"}})"));
    // A push of another type is dropped and not queued; otherwise its title would replace "New"
    // once the opening ends.
    proxy->OnTopicChild(Json::parse(R"({"type": "other", "data": {"title": "Never"}})"));
    // Several frames pass, to show that the push is really held and not merely applied a frame
    // late.
    Step(3);
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(proxy->bindBoxDataStruct().title, "");
    proxy->PayToShowEnd();
    Step();
    // One rebuild for the one push that counted, and none for the dropped one.
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(proxy->bindBoxDataStruct().title, "New");
    EXPECT_EQ(proxy->PendingPushes(), 0u);
}

TEST_F(StoreNoticesTest, APresentRowShowsWhatIsLeftAndWhetherGoldIsShort) {
    auto* row = SceneObject::Create("Row")->AddComponent<PresentStoreElement>();
    std::vector<std::string> seen;
    row->_OnAmountEvent.AddListener([&](int64_t n) { seen.push_back("left " + std::to_string(n)); });
    // This event carries true when the gold is short, which is why true is logged as "short".
    row->_OnGoldEnoughEvent.AddListener([&](bool b) { seen.push_back(b ? "short" : "enough"); });
    PresentStoreMainData list = PresentStoreProxy::ReadList(
        {"u2", "Friend"}, Json::parse(R"([{"presentId": "rose", "gold": 1000, "amount": 1, "canBuyAmount": 3},
                                           "bad", {"presentId": "cake"}])"));
    // The bare string is skipped. "cake" names no limit, so its canBuyAmount reads -1, which a
    // real limit of 0 cannot be confused with.
    ASSERT_EQ(list.PresentStoreElementDataList.size(), 2u);
    EXPECT_EQ(list.PresentStoreElementDataList[1].canBuyAmount, -1);
    // Three can be bought and one already was, so the row announces 2 left.
    row->Initialize(list.PresentStoreElementDataList[0]);
    // The price is 1000: 999 is one short, and exactly 1000 is enough.
    PlayerProxy::Instance()->Gold(999);
    row->CheckGoldEnough();
    PlayerProxy::Instance()->Gold(1000);
    row->CheckGoldEnough();
    EXPECT_EQ(seen, (std::vector<std::string>{"left 2", "short", "enough"}));
}

class ChequeRequestTest : public rpc_test::RpcFixture {};

// The cheque's loading cover comes down, and its path may be asked again, when the request layer settles
// the request itself (no answer nor error reaches the cheque) or its reading fails partway.
TEST_F(ChequeRequestTest, TheCoverComesDownWhenNoAnswerReachesTheCheque) {
    SignIn();
    SceneObject* object = SceneObject::Create("ChequeProxy");
    SceneObject* loading = object->CreateChild("Loading");
    auto* proxy = object->AddComponent<ChequeProxy>();
    proxy->NeedCallApi = false;
    proxy->_rpcRequester = rpc_;
    proxy->_LoadingPanel = loading;
    proxy->AddRequestRow(ChequeProxy::kCollectPath);
    Step();
    // The empty code stands for a body that is no envelope at all, the case where reading the
    // answer fails.
    for (const char* code : {"406", "400", ""}) {
        SCOPED_TRACE(code);
        // The same proxy asks the same path in each round, so the second and third rounds only
        // pass if the round before released the path.
        proxy->GetChequeCollect("c1");
        Step();
        // Asserted before the answer; without it, a cover that never went up would pass the check
        // below.
        ASSERT_TRUE(loading->activeSelf());
        // The envelope repeats the number this request carried in its URL, so the answer is
        // matched to this request and not to an earlier round's.
        const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, *code ? rpc_test::Envelope(code, d, ChequeProxy::kCollectPath) : "not an envelope");
        Step(3);
        EXPECT_FALSE(loading->activeSelf());
        EXPECT_FALSE(proxy->_apiEventSwitchers[0].Sending);
    }
}

}  // namespace
