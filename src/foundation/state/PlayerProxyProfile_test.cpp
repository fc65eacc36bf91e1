/*
 * Exercises how server answers reach the player record: profiles, rankings, plates, collections,
 * tutorial flags, balance refreshes and a social log-in. The fixture signs in, takes the shared
 * PlayerProxy and logs four of its events as text, so a test can check both the stored values and
 * which events followed. Most tests hand Json straight to a setter; the refresh test goes through
 * the fake http_ instead, where a request is sent, answered and then delivered by Step(). A
 * recurring rule is that an unusable value leaves what is held untouched. Gold held back for
 * bonuses is kept by static calls and is voided by a profile that brings a balance.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/services/CrashReporter.h"

namespace {

using platform::Json;
using rpc_test::Envelope;

// The fixture's log_ collects events in the order they are raised, so comparing it with a vector
// checks order, count and values at once. Tests that set balances first clear it before the step
// they measure.
class PlayerProfileTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        // The base fixture has to be up before SignIn(), and the listeners are added last, so
        // nothing raised during the sign-in lands in log_.
        RpcFixture::SetUp();
        SignIn();
        player_ = PlayerProxy::Instance();
        // Gold is cut to an int for the log, so a fraction would not show here; tests that care
        // about one read Gold() or Chip() instead.
        player_->_OnGold.AddListener(
            [this](double v) { log_.push_back("gold " + std::to_string(static_cast<int>(v))); });
        player_->_OnLevel.AddListener([this](int32_t v) { log_.push_back("level " + std::to_string(v)); });
        player_->_OnChipSec.AddListener([this](int32_t v) { log_.push_back("chipSec " + std::to_string(v)); });
        player_->_OnPremiumExpire.AddListener([this](int64_t v) { log_.push_back("premiumEx " + std::to_string(v)); });
    }

    platform::Ref<PlayerProxy> player_;
    std::vector<std::string> log_;
};

TEST_F(PlayerProfileTest, TheCrashReportCarriesTheProfileWithItsSecretsRedacted) {
    // One secret sits at the top level and one inside "ranking", so the redaction has to walk
    // nested objects as well.
    Json data = {{"nickname", "Ann"},
                 {"gold", 1200},
                 {"gameToken", "g-secret"},
                 {"ranking", {{"global", 3}, {"accessToken", "a-secret"}}}};
    player_->SetPlayerData(data);
    std::string key = platform::services::CrashReporterStandIn::Current().CustomKey("PlayerProxy.SetPlayerData.json");
    // The comparison is on the whole text, so it also fixes the member order and the compact
    // spacing. Values that are not secret, such as the gold of 1200, must come through unchanged.
    EXPECT_EQ(key, R"js({"nickname":"Ann","gold":1200,"gameToken":"(redacted)",)js"
                   R"js("ranking":{"global":3,"accessToken":"(redacted)"}})js");
    EXPECT_EQ(player_->Name(), "Ann");
}

TEST_F(PlayerProfileTest, AProfileWritesTheRecordsAndRaisesOnlyItsEveryTimeEvents) {
    // Several keys differ from the accessor that shows them: "diamond" is read back through
    // Ticket() and "lv" through Level(). The last login is above 32 bits, and " Y " carries blanks
    // that must not stop it from counting as true.
    Json data = {{"nickname", "Ann"},
                 {"uid", "77"},
                 {"gold", 1200},
                 {"chip", 30.5},
                 {"diamond", 12},
                 {"lv", 4},
                 {"lvNextExp", 900},
                 {"lvExp", 10},
                 {"vip", 2},
                 {"premiumEx", 99},
                 {"collectMapRemaining", 60},
                 {"lastLogin", int64_t{5000000000}},
                 {"hiddenVip6", " Y "},
                 {"paid", "y"}};
    player_->SetPlayerData(data);
    EXPECT_EQ(player_->Name(), "Ann");
    EXPECT_EQ(player_->Id(), "77");
    EXPECT_EQ(player_->Gold(), 1200);
    EXPECT_EQ(player_->Chip(), 30.5);
    EXPECT_EQ(player_->Ticket(), 12);
    EXPECT_EQ(player_->Level(), 4);
    EXPECT_EQ(player_->nextLevel(), 1);
    EXPECT_EQ(player_->Vip(), 2);
    EXPECT_EQ(player_->LastLogin(), int64_t{5000000000});
    EXPECT_TRUE(player_->HiddenVIP6());
    // The lower-case "y" leaves this flag false, whereas " Y " did set HiddenVIP6.
    EXPECT_FALSE(player_->isPaid());
    // Balances are replaced without their events; the level through its setter; the collect and premium
    // events on every profile.
    EXPECT_EQ(log_, (std::vector<std::string>{"level 4", "premiumEx 99", "chipSec 60"}));

    log_.clear();
    // The same profile again: the level goes from 4 to 4, and its setter raises nothing without a
    // change, while the premium and collect events repeat.
    player_->SetPlayerData(data);
    EXPECT_EQ(log_, (std::vector<std::string>{"premiumEx 99", "chipSec 60"}));
}

TEST_F(PlayerProfileTest, AMissingOrUnreadableKeyKeepsTheValueHeld) {
    struct Case {
        const char* name;
        Json gold;  // null: the key is left out
    };
    // Json() and Json(nullptr) are the same null value, so the case name, not the value, decides
    // whether the key is left out.
    const Case cases[] = {
        {"missing", Json()},           {"null", Json(nullptr)},      {"empty text", Json("")},
        {"not a number", Json("abc")}, {"a list", Json::array({1})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round puts the held values back first, so a value lost in one case cannot hide
        // behind the next.
        player_->Gold(500);
        player_->Name("Ann");
        player_->_Account.regType = "AA";
        player_->_Account.GlobalRank = 3;
        player_->_Account.LocalRank = 4;
        // "chip" and the local rank are usable in each case. They must be written although the
        // gold and the global rank beside them are not, which shows that one bad key does not stop
        // the rest.
        Json data = {{"chip", 7}, {"ranking", {{"local", 9}}}};
        if (std::string(c.name) != "missing") {
            data["gold"] = c.gold;
            data["ranking"]["global"] = c.gold;
            // regType is itself a text, so "" or "abc" would be a legitimate new value; only the
            // null and the list are put there.
            if (!c.gold.is_string()) data["regType"] = c.gold;  // a list is no text either
        }
        player_->SetPlayerData(data);
        EXPECT_EQ(player_->Gold(), 500);
        EXPECT_EQ(player_->Name(), "Ann");
        EXPECT_EQ(player_->Chip(), 7);
        EXPECT_EQ(player_->_Account.GlobalRank, 3);
        EXPECT_EQ(player_->_Account.LocalRank, 9);
        EXPECT_EQ(player_->_Account.regType, "AA");
    }
}

TEST_F(PlayerProfileTest, PremiumExpiriesAfter2038AreKept) {
    const int64_t expiry = 4102444800;  // 2100-01-01, beyond 32 bits
    struct Case {
        const char* name;
        std::function<void(PlayerProxy&)> apply;
    };
    // The two ways in differ in shape: a profile has the key at its top level, a premium refresh
    // has it under "data".
    const Case cases[] = {
        {"profile",
         [&](PlayerProxy& p) {
             p.SetPlayerData({{"premiumEx", expiry}});
         }},
        {"premium refresh",
         [&](PlayerProxy& p) {
             p.UpdatePremiumData({{"data", {{"premiumEx", expiry}}}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from 1 keeps the expiry left by the previous case from satisfying the check.
        player_->PremiumExpire(1);
        c.apply(*player_);
        EXPECT_EQ(player_->PremiumExpire(), expiry);
    }
}

TEST_F(PlayerProfileTest, RankingPlatesAndTheTransferCondition) {
    player_->SetPlayerData(
        {{"ranking", {{"global", ""}, {"local", 12}}},
         {"plateImages", Json::array({{{"state", 1}, {"url", "p.png"}}, {{"state", 2}, {"url", 3}}})},
         {"isTrxCondition", {{"need", 5}}}});
    // An empty text is no rank, so the starting 0 stays while the local rank beside it is taken.
    EXPECT_EQ(player_->GlobalRank(), 0);
    EXPECT_EQ(player_->LocalRank(), 12);
    ASSERT_EQ(player_->PlateImage().size(), 2u);
    EXPECT_EQ(player_->PlateImage()[0].url, "p.png");
    // The second plate's url is a number. The plate is still kept with its state of 2, and only
    // the url falls back to empty text.
    EXPECT_EQ(player_->PlateImage()[1].state, 2);
    EXPECT_EQ(player_->PlateImage()[1].url, "");
    EXPECT_EQ(player_->TrxCondition, (Json{{"need", 5}}));

    player_->SetPlayerData({{"nickname", "x"}});
    EXPECT_EQ(player_->PlateImage().size(), 2u);  // no key: the plates stay
    // A key that is present with an empty list does replace the plates, unlike the profile without
    // the key just before.
    player_->SetPlayerData({{"plateImages", Json::array()}});
    EXPECT_TRUE(player_->PlateImage().empty());
}

TEST_F(PlayerProfileTest, CollectionsAreRebuiltFromTheAnswer) {
    // One answer serves all four setters, each picking its own section. The medals sit one level
    // deeper, under "owned"; the other three sections are plain lists.
    Json answer = {
        {"medalList", {{"owned", Json::array({{{"id", "m1"}, {"name", "Gold"}, {"room", 2}, {"iconId", "i"}}})}}},
        {"titleList", Json::array({{{"type", "t"}, {"gameId", "g"}, {"room", 1}, {"rank", 3}}})},
        {"presentList", Json::array({{{"presentId", "p"}, {"amount", 2}, {"canHoldAmount", 5}, {"isLimit", 1}}})},
        {"textureList", Json::array({{{"textureId", "tx"}, {"categoryId", "c"}, {"amount", 4}, {"isPremium", 1}}})},
    };
    player_->SetMedalInfo(answer);
    player_->SetTitleInfo(answer);
    player_->SetPresentInfo(answer);
    player_->SetStampInfo(answer);
    ASSERT_EQ(player_->MedalItemData.size(), 1u);
    EXPECT_EQ(player_->MedalItemData[0].room, 2);
    // The medal has no "rank" in the answer, so the new entry shows 0.
    EXPECT_EQ(player_->MedalItemData[0].rank, 0);
    ASSERT_EQ(player_->TitleItemData.size(), 1u);
    EXPECT_EQ(player_->TitleItemData[0].rank, 3);
    ASSERT_EQ(player_->PresentBoxMainData.PresentBoxElementDataList.size(), 1u);
    EXPECT_EQ(player_->PresentBoxMainData.PresentBoxElementDataList[0].canHoldAmount, 5);
    ASSERT_EQ(player_->StampAlbumTextureDatas.size(), 1u);
    EXPECT_EQ(player_->StampAlbumTextureDatas[0].id, "tx");
    EXPECT_EQ(player_->StampAlbumTextureDatas[0].isPremium, 1);

    // An empty "owned" and absent lists leave the collections empty.
    Json empty = {{"medalList", {{"owned", Json::array()}}}};
    player_->SetMedalInfo(empty);
    player_->SetTitleInfo(empty);
    player_->SetStampInfo(empty);
    EXPECT_TRUE(player_->MedalItemData.empty());
    EXPECT_TRUE(player_->TitleItemData.empty());
    EXPECT_TRUE(player_->StampAlbumTextureDatas.empty());
}

TEST_F(PlayerProfileTest, TutorialStatusAndStepCodes) {
    // A trigger of 1 turns its flag on and a trigger of 2 does not; the HT trigger is absent and
    // its flag stays off.
    player_->SetPlayerRookieData({{"rookieCurrentStep", 5}, {"rookieTriggerJp", 2}, {"rookieTriggerPoke", 1}});
    EXPECT_EQ(player_->RookieStep(), 5);
    EXPECT_FALSE(player_->RookieJP());
    EXPECT_TRUE(player_->RookiePoke());
    EXPECT_FALSE(player_->RookieHT());

    struct Step {
        int32_t stage;
        const char* code;
    };
    // Stage 8 has no code of its own and gets "1-2", the same as stage 1.
    for (const auto& s : {Step{1, "1-2"}, Step{4, "3-2"}, Step{7, "4-1"}, Step{100, "100"}, Step{8, "1-2"}}) {
        EXPECT_EQ(PlayerProxy::NewbieCurrentStep(s.stage), s.code) << s.stage;
    }
    struct Status {
        const char* code;
        int32_t stage;
    };
    // This is not the inverse of NewbieCurrentStep: stage 4 gives the code "3-2", yet "3-2" reads
    // back as stage 1, and it is "3-2-2" that reads as 4. An empty code gives stage 1.
    for (const auto& s : {Status{"2-4", 2}, Status{"3-2", 1}, Status{"3-2-2", 4}, Status{"3-3-3", 6},
                          Status{"100", 100}, Status{"", 1}}) {
        EXPECT_EQ(PlayerProxy::NewbieCurrentStatus(s.code), s.stage) << s.code;
    }
}

TEST_F(PlayerProfileTest, TheBalanceRefreshAsksForTheProfileAndAppliesItsBalances) {
    player_->Gold(100);
    // The call only sends the request. The balances change once an answer is queued and Step()
    // delivers it, so nothing may be checked before that.
    player_->UpdatePlayerAsset();
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_EQ(http_.last().method, "GET");
    EXPECT_NE(http_.last().url.find("https://api.test/api/me/profile?appid="), std::string::npos);
    log_.clear();
    http_.Answer(200, Envelope("200", 0, "/api/me/profile", {{"data", {{"gold", 250}, {"isPremium", true}}}}));
    Step();
    EXPECT_EQ(player_->Gold(), 250);
    EXPECT_TRUE(player_->Premium());
    EXPECT_EQ(log_, std::vector<std::string>{"gold 250"});

    // A refresh whose balances carry no usable value keeps them.
    player_->Chip(40);
    player_->UpdatePlayerAsset();
    http_.Answer(200, Envelope("200", 1, "/api/me/profile", {{"data", {{"gold", nullptr}, {"chip", "abc"}}}}));
    Step();
    EXPECT_EQ(player_->Gold(), 250);
    EXPECT_EQ(player_->Chip(), 40);

    // A failed profile request changes nothing.
    player_->UpdatePlayerPremiumStatus();
    // The HTTP status is still 200; the failure is the code inside the envelope. The premium flag
    // set by the first refresh must survive it.
    http_.Answer(200, Envelope("062.023", 2));
    Step();
    EXPECT_TRUE(player_->Premium());
}

TEST_F(PlayerProfileTest, TheSocialLogInAnnouncesTheChipsGained) {
    // The announced gain is the difference between the balances: 5000 from the log-in less the
    // 3000 held gives 2000. Setting the chip afterwards would leave nothing to compare with.
    player_->Chip(3000);
    double gained = 0;
    player_->_FirstTimeConnectFB.AddListener(
        [&](platform::Transform* const&, const double& amount) { gained = amount; });
    FacebookLoginInfo info;
    info.uid = "fb-1";
    info.nickName = "Bo";
    info.chip = 5000;
    player_->FBLoginInfo(info);
    EXPECT_EQ(gained, 2000);
    EXPECT_EQ(player_->Name(), "Bo");
    EXPECT_EQ(player_->Id(), "fb-1");
}

}  // namespace

TEST_F(PlayerProfileTest, ATutorialStatusWithoutAUsableFlagKeepsTheFlagHeld) {
    // These are raw pieces of JSON spliced into the text below, so the quotes of the two texts
    // belong to the value. 1e300 is a valid number but far beyond a 32-bit step.
    for (const char* value : {"null", R"("")", R"("x")", "[1]", "1e300"}) {
        SCOPED_TRACE(value);
        // The flags start as true because a kept flag could not be told from a cleared one if it
        // started as false.
        player_->RookieJP(true);
        player_->RookiePoke(true);
        player_->RookieHT(true);
        player_->RookieStep(4);
        player_->SetPlayerRookieData(Json::parse(std::string(R"({"rookieCurrentStep": )") + value +
                                                 R"(, "rookieTriggerJp": )" + value + R"(, "rookieTriggerHt": 0})"));
        EXPECT_EQ(player_->RookieStep(), 4);
        EXPECT_TRUE(player_->RookieJP());
        EXPECT_TRUE(player_->RookiePoke());  // absent
        EXPECT_FALSE(player_->RookieHT());   // a real 0
    }
}

namespace {

// Gold held back for a bonus is released once, per game; a profile's whole balance holds it already, so
// a bonus resumed after the log-in books nothing more.
TEST_F(PlayerProfileTest, GoldHeldBackForABonusIsReleasedOnceAndAProfilesBalanceVoidsIt) {
    // Amounts for one name add up, 300 + 60 = 360, and each name has its own record, so releasing
    // one leaves the 45.5 of the other.
    PlayerProxy::HoldBackGold("Rovuzizi", 300);
    PlayerProxy::HoldBackGold("Rovuzizi", 60);
    PlayerProxy::HoldBackGold("VadavIrav", 45.5);
    PlayerProxy::HoldBackGold("VadavIrav", -10);  // nothing below 0 is held
    EXPECT_EQ(PlayerProxy::HeldBackGold("Rovuzizi"), 360);
    EXPECT_EQ(PlayerProxy::ReleaseHeldBackGold("Rovuzizi"), 360);
    EXPECT_EQ(PlayerProxy::ReleaseHeldBackGold("Rovuzizi"), 0);
    EXPECT_EQ(PlayerProxy::HeldBackGold("VadavIrav"), 45.5);
    // a profile without a balance leaves the record; one with the balance empties it
    player_->SetPlayerData(Json{{"nickname", "N"}});
    EXPECT_EQ(PlayerProxy::HeldBackGold("VadavIrav"), 45.5);
    player_->SetPlayerData(Json{{"gold", 105616}});
    EXPECT_EQ(PlayerProxy::ReleaseHeldBackGold("VadavIrav"), 0);
    // The balance is exactly the profile's figure; the 45.5 held back is dropped, not added on
    // top.
    EXPECT_EQ(player_->Gold(), 105616);
}

}  // namespace
