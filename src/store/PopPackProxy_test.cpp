// The pop-up packs: the six rules on the last visit's record and the player's country, the day count of
// the visits, and the step as the lobby's chain runs it (what is asked, which store opens, when it ends).
#include "store/PopPackProxy.h"

#include <gtest/gtest.h>

#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "platform/time/WallClock.h"
#include "store/SimpleStoreDownloadProxy.h"

namespace {

using platform::Json;

constexpr int64_t kPopPackNow = 1767225600;  // 2026-01-01 00:00 UTC
constexpr int64_t kPopPackDay = 86400;

// Sets up a component with one product per rule and an already answered time-zone request. Tests
// therefore start with one request sent, EnterLobby has nothing left to wait for, and ends counts
// how often the step reported its end.
class PopPackProxyTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        // The clock is fixed before the component exists, so its time stamps are known; the factor
        // turns seconds into milliseconds.
        platform::WallClock::SetUnixTimeMilliseconds(kPopPackNow * 1000);
        packs = platform::SceneObject::Create("PopPackProxy")->AddComponent<PopPackProxy>();
        packs->_RpcRequester = rpc_;
        // Has to be set before the first Step, because AskTimeZone reads it when it builds its
        // request.
        packs->WorldTimeApi = "https://time.test/api/timezone/";
        // The number in the id is the rule's event value, so an expected "pack.2.a" names the gold
        // rule directly. All rows share one bundle id.
        for (int32_t rule = 0; rule < 6; ++rule)
            packs->_popProductDatas.push_back(
                {static_cast<ePopProductEvent>(rule), "pack." + std::to_string(rule), "premium"});
        // Each list has a country of its own, so BR triggers rule 0 and US rule 1, while TW in the
        // cases below triggers neither.
        packs->_CheckLobbyCountry1Value = {"BR"};
        packs->_CheckLobbyCountry2Value = {"US"};
        packs->_OnPopPackProxyEndEvent.AddListener([this] { ++ends; });
        Step();
        // the time service answers
        http_.Answer(200, R"({"raw_offset": -10800})");
        Step();
    }
    void TearDown() override {
        // Gives the real clock back, so the fixed time does not reach tests that run later.
        platform::WallClock::UseSystemClock();
        RpcFixture::TearDown();
    }

    PopPackProxy* packs = nullptr;
    int ends = 0;
};

TEST_F(PopPackProxyTest, EachRuleHoldsOnItsOwnRecordAndCountry) {
    // Differs from the default of -14400, which shows that the service's answer was used and not
    // the fallback.
    EXPECT_EQ(packs->timeZoneRawOffset, -10800);
    struct Case {
        const char* name;
        PopPackData record;
        double gold;
        int32_t level;
        std::string country;
        bool paid;
        std::vector<std::string> products;
    };
    // Its day time stamp of 0 lies thousands of days back, so the check raises the count from 0 to
    // 1, still short of the 3 that the day rule needs.
    const PopPackData first;  // the first visit ever: -1 records
    // Builds a record as left some seconds ago. With the day time stamp at the present the count
    // stays 0, so the day rule cannot add a product to the other cases.
    auto left = [](double gold, int64_t ago, int32_t level) {
        PopPackData r;
        r.lobbyGoldRecord = gold;
        r.lobbyLastTimeStampRecord = kPopPackNow - ago;
        r.lobbyLevelRecord = level;
        r.lobbyLoginTotalDayTimeStampRecord = kPopPackNow;  // counted today already
        return r;
    };
    for (const Case& c : std::vector<Case>{
             {"the first visit counts a day and nothing else", first, 1000, 1, "TW", false, {}},
             {"a country of the first list", left(1000, 0, 1), 1000, 1, "BR", false, {"pack.0.a"}},
             {"a country of the second list", left(1000, 0, 1), 1000, 1, "US", false, {"pack.1.a"}},
             {"a paying player gets no country pack", left(1000, 0, 1), 1000, 1, "US", true, {}},
             {"gold fell to 70 %", left(1000, 0, 1), 700, 1, "TW", false, {"pack.2.a"}},
             {"gold fell to 70.1 %", left(1000, 0, 1), 701, 1, "TW", false, {}},
             {"a gold record of 0", left(0, 0, 1), 0, 1, "TW", false, {}},
             {"away 6 days 23 hours", left(1000, 7 * kPopPackDay - 3600, 1), 1000, 1, "TW", false, {}},
             {"away 7 days", left(1000, 7 * kPopPackDay, 1), 1000, 1, "TW", false, {"pack.3.a"}},
             {"level 99 to 100", left(1000, 0, 99), 1000, 100, "TW", false, {"pack.4.a"}},
             {"level 100 already", left(1000, 0, 100), 1000, 120, "TW", false, {}},
         }) {
        SCOPED_TRACE(c.name);
        packs->_PopPackData = c.record;
        packs->PlayerGold = c.gold;
        packs->PlayerLevel = c.level;
        PlayerProxy::Instance()->Locate(c.country);
        PlayerProxy::Instance()->isPaid(c.paid);
        // Taken before the check, to tell afterwards whether this case sent a request of its own.
        const size_t sent = http_.count();
        ends = 0;
        // Called directly, without EnterLobby; the rules run and the request goes out within the
        // call, so no Step is needed before looking.
        packs->CheckProductCondition();
        EXPECT_EQ(packs->_products, c.products);
        if (c.products.empty()) {
            EXPECT_EQ(ends, 1);  // nothing to offer: the chain goes on at once
            EXPECT_EQ(http_.count(), sent);
        } else {
            // An ASSERT, since the lines below read the last request and would otherwise examine
            // one from an earlier case.
            ASSERT_EQ(http_.count(), sent + 1);
            EXPECT_EQ(rpc_test::JsonBody(http_.last())["productIds"], Json(c.products));
            // The reply has to be built with the d of the request it answers, so it is read back
            // from the URL.
            const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
            http_.Answer(200, rpc_test::Envelope("999.001", d, PopPackProxy::kPopUpPath));
            Step();
            EXPECT_EQ(ends, 1);  // a refused request ends the step without a store
        }
    }
}

// A row of the packs' table whose event is missing, unreadable or beyond 32 bits is left out; the rows
// around it stay (an unreadable one failed the whole table before).
TEST(PopPackParameterTable, ARowWithoutAReadableEventIsLeftOut) {
    struct Case {
        const char* name;
        Json event;
        bool kept;
    };
    // 4294967298 is 2^32 + 2: cut to 32 bits it would become 2, a known event, so the case shows
    // that the value is refused and not wrapped. 9 fits but lies above the last event, 5.
    const std::vector<Case> cases = {
        {"a known event", 2, true},          {"its text", "3", true},  {"no number", "abc", false},
        {"an empty text", "", false},        {"null", nullptr, false}, {"beyond 32 bits", 4294967298LL, false},
        {"no event of the table", 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The good rows on both sides show that a bad one neither stops the loop nor disturbs the
        // order. No row has a bundle id and the country lists are absent, which must not matter
        // either.
        const Json rows = Json::array({Json{{"popProductEvent", 0}, {"productId", "before"}},
                                       Json{{"popProductEvent", c.event}, {"productId", "row"}},
                                       Json{{"popProductEvent", 1}, {"productId", "after"}}});
        PopPackParameter parameter;
        ASSERT_NO_THROW(parameter = PopPackParameter::FromJson(Json{{"_popProductDatas", rows}}));
        std::vector<std::string> ids;
        for (const PopProductData& row : parameter._popProductDatas) ids.push_back(row.productId);
        EXPECT_EQ(ids, c.kept ? (std::vector<std::string>{"before", "row", "after"})
                              : (std::vector<std::string>{"before", "after"}));
    }
}

TEST_F(PopPackProxyTest, VisitsADayApartAreCountedAndTheThirdHolds) {
    packs->_PopPackData = PopPackData{};
    struct Visit {
        int64_t at;
        int32_t count;
        bool holds;
    };
    // Traced: the first visit counts against a time stamp of 0; 20 h later is no whole day; 25 h
    // after the first gives 2; 50 h is 25 h after that and gives 3, where the rule holds; 96 h is
    // 46 h later and gives 4, past the equality.
    for (const Visit& v : {Visit{0, 1, false}, Visit{20 * 3600, 1, false}, Visit{kPopPackDay + 3600, 2, false},
                           Visit{2 * kPopPackDay + 2 * 3600, 3, true}, Visit{4 * kPopPackDay, 4, false}}) {
        SCOPED_TRACE(v.at);
        platform::WallClock::SetUnixTimeMilliseconds((kPopPackNow + v.at) * 1000);
        EXPECT_EQ(packs->CheckLoginTotalDaysValue(), v.holds);
        EXPECT_EQ(packs->_PopPackData.lobbyLoginTotalDayCount, v.count);
    }
}

TEST_F(PopPackProxyTest, WholeDaysAreTheSpanOfTheInstantsWithoutWrapping) {
    struct Case {
        const char* name;
        int64_t offset, from, to, days;
    };
    // From INT64_MAX to -2 the difference is one below INT64_MIN, the narrowest overflow on that
    // side; from 0 to INT64_MAX just fits and must still be divided.
    const Case cases[] = {
        {"a day and an hour", -10800, 0, kPopPackDay + 3600, 1},
        {"a day back", -10800, kPopPackDay, 0, -1},
        {"an offset at the end of 64 bits cancels out", INT64_MAX, 0, 2 * kPopPackDay, 2},
        {"an offset at the start of 64 bits cancels out", INT64_MIN, 2 * kPopPackDay, 0, -2},
        {"instants at both ends: no span", 0, INT64_MIN, INT64_MAX, 0},
        {"instants at both ends, reversed: no span", 0, INT64_MAX, -2, 0},
        {"the widest span that fits", 0, 0, INT64_MAX, INT64_MAX / kPopPackDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set to extreme values to show that the result does not depend on the offset; adding it
        // to the instants would overflow.
        packs->timeZoneRawOffset = c.offset;
        EXPECT_EQ(packs->WholeDays(c.from, c.to), c.days);
    }
}

// Two rules hold here, the first country list and the gold drop from 1000 to 100, so the choice
// between them rests on the answer. The time and level records stay at -1 and the day was just
// counted, which keeps the other rules out.
TEST_F(PopPackProxyTest, TheServersFirstAllowedProductOpensItsStoreAndItsCloseEndsTheStep) {
    // a store gate whose store closes at once when told (the page has no type of that name)
    auto* gate = platform::SceneObject::Create("Gate")->AddComponent<SimpleStoreDownloadCtrl>();
    std::vector<std::string> opened;
    gate->_OnBeginDownloadEvent.AddListener([&](const std::string&) { opened.push_back("download"); });
    packs->_SimpleStoreDownloadCtrl = platform::Ref<SimpleStoreDownloadCtrl>(gate);
    packs->_PopPackData = PopPackData{};
    packs->_PopPackData.lobbyGoldRecord = 1000;
    packs->_PopPackData.lobbyLoginTotalDayTimeStampRecord = kPopPackNow;
    packs->PlayerGold = 100;
    PlayerProxy::Instance()->Locate("BR");
    packs->EnterLobby();
    // The first request is the fixture's time-zone query, the second the pop-up request, sent
    // without a Step because the time zone is already answered.
    ASSERT_EQ(http_.count(), 2u);
    EXPECT_NE(http_.last().url.find(PopPackProxy::kPopUpPath), std::string::npos);
    const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
    // the server allows only the gold rule's pack: its row opens the simple store
    http_.Answer(200, rpc_test::Envelope("200", d, PopPackProxy::kPopUpPath,
                                         {{"data", {{"productList", Json::array({{{"productId", "pack.2.a"}}})}}}}));
    Step();
    EXPECT_EQ(opened, std::vector<std::string>{"download"});
    // The gate received the bundle id of the matched row, not the product id.
    EXPECT_EQ(gate->CurrentType, "premium");
    EXPECT_EQ(ends, 0);  // the store is open: the chain waits

    // none allowed, a failed request, or one the request layer settles without an answer: the step ends
    for (const std::string end : {"none allowed", "failed", "settled"}) {
        SCOPED_TRACE(end);
        ends = 0;
        // The record was not saved in between, so the same two rules hold again and each round
        // sends a fresh request.
        packs->CheckProductCondition();
        const int next = std::stoi(rpc_test::Query(http_.last().url, "d"));
        if (end == "failed")
            http_.Answer(200, rpc_test::Envelope("062.001", next, PopPackProxy::kPopUpPath));
        else if (end == "settled")
            http_.Answer(200, "not an envelope");
        else
            http_.Answer(200, rpc_test::Envelope("200", next, PopPackProxy::kPopUpPath,
                                                 {{"data", {{"productList", Json::array()}}}}));
        Step(3);
        // Exactly one: zero would leave the chain waiting, and two would move it on twice.
        EXPECT_EQ(ends, 1);
    }
}

}  // namespace
