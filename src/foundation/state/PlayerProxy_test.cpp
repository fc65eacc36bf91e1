/*
 * Checks the player's state as a whole: debits and balance limits, the events each setter raises,
 * what answers may overwrite, and how records are saved, loaded and announced again. The fixture
 * loads a scene with the state services and logs the player's events as "Name=value" text. Tests
 * usually write record fields directly, which raises nothing, clear the log, make one call and
 * compare log and values. Storage tests depend on the uid, a static prefix on the keys of
 * per-player records, so it has to be known before those records are saved or loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

#include "foundation/state/StateTestSupport.h"
#include "platform/store/Credentials.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/WallClock.h"
#include "slot/core/PayTable.h"
#include "social/mail/FreeSpinBoxProxy.h"
#include "store/PremiumProxy.h"

using platform::Json;
using state_test::EventLog;

namespace {

// Watching starts after the scene is loaded, so the log of a new test holds nothing from the
// loading itself. Player(), Shared() and System() come from the base fixture.
class PlayerProxyTest : public state_test::StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        LoadStateScene();
        state_test::WatchPlayer(Player(), log);
    }
    EventLog log;
};

}  // namespace

TEST_F(PlayerProxyTest, DebitTakesChipFirstThenGoldAndRefusesNonNegativeAmountsAndOnesBeyondTheCredit) {
    // A debit is passed as a negative delta. An empty events list together with unchanged balances
    // means the call was refused as a whole, not carried out in part.
    struct Case {
        const char* name;
        double chip, gold, delta;
        double chipAfter, goldAfter;
        EventLog events;
    };
    // In the first case 300 is owed: the chip gives its 100 and falls to 0, and the remaining 200
    // comes from the gold, 1000 to 800. A balance that does not change raises no event, hence no
    // "Chip=0" when the chip was already empty.
    const Case cases[] = {
        {"chip and gold", 100, 1000, -300, 0, 800, {"Chip=0", "Gold=800"}},
        {"chip covers it", 100, 1000, -50, 50, 1000, {"Chip=50"}},
        {"exactly the chip", 100, 1000, -100, 0, 1000, {"Chip=0"}},
        {"no chip left", 0, 1000, -300, 0, 700, {"Gold=700"}},
        {"beyond chip and gold is refused", 100, 50, -300, 100, 50, {}},
        {"zero is refused", 100, 1000, 0, 100, 1000, {}},
        {"a credit is refused", 100, 1000, 20, 100, 1000, {}},
        {"beyond 32 bits",
         3'000'000'000.0,
         9'000'000'000.0,
         -5'000'000'000.0,
         0,
         7'000'000'000.0,
         {"Chip=0", "Gold=7000000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written to the fields, not through the setters, so the starting balances need not pass
        // the setters' rules.
        Player()._Property.Chip = c.chip;
        Player()._Property.Gold = c.gold;
        log.clear();
        Player().SubtractPlayerCredit(c.delta);
        EXPECT_EQ(Player().Chip(), c.chipAfter);
        EXPECT_EQ(Player().Gold(), c.goldAfter);
        EXPECT_EQ(log, c.events);
    }
    Player()._Property.Chip = 3'000'000'000.0;
    Player()._Property.Gold = 2'500'000'000.5;
    // The credit is chip plus gold, and the half must survive: 3000000000 + 2500000000.5.
    EXPECT_EQ(Player().PlayerScoreCredit(), 5'500'000'000.5);
}

TEST_F(PlayerProxyTest, PropertiesRaiseTheirEventsByTheirRule) {
    // Because set runs twice with the same value, the number of events tells the rules apart: one
    // for a setter that reports changes, two for one that reports each call, none for a quiet one.
    struct Case {
        const char* name;
        std::function<void(PlayerProxy&)> set;  // applied twice
        EventLog events;
        std::function<bool(PlayerProxy&)> stored;
    };
    const Case cases[] = {
        {"on change", [](PlayerProxy& p) { p.Gold(5); }, {"Gold=5"}, [](PlayerProxy& p) { return p.Gold() == 5; }},
        {"always",
         [](PlayerProxy& p) { p.Pic("a.png"); },
         {"Pic=a.png", "Pic=a.png"},
         [](PlayerProxy& p) { return p.Pic() == "a.png"; }},
        {"quiet", [](PlayerProxy& p) { p.Intro("hi"); }, {}, [](PlayerProxy& p) { return p.Intro() == "hi"; }},
        {"diamonds",
         [](PlayerProxy& p) { p.FreeSpin(12); },
         {"Ticket=12"},
         [](PlayerProxy& p) { return p.Ticket() == 12; }},
        {"premium and its negation",
         [](PlayerProxy& p) { p.Premium(true); },
         {"Premium=true", "OppsitePremium=false"},
         [](PlayerProxy& p) { return p.Premium(); }},
        {"an empty uid is stored without an event",
         [](PlayerProxy& p) {
             // The uid is put back before each call, so the empty one is a real change both times
             // and still raises no event.
             p._Account.Id = "77";
             p.Id("");
         },
         {},
         [](PlayerProxy& p) { return p.Id().empty(); }},
        {"an empty chat nickname likewise",
         [](PlayerProxy& p) {
             p._CahtRoom.nickname = "Ann";
             p.ChatRoomNickname("");
         },
         {},
         [](PlayerProxy& p) { return p.ChatRoomNickname().empty(); }},
        {"the sub-bet of the current room",
         [](PlayerProxy& p) {
             // Each run puts the sub-bet of room 2 back to 4. Setting 4 is then no change and is
             // silent, and setting 3 raises the event, which makes one event per run.
             p._PlayerMachineInfo.Room = 2;
             p._Setting.ChildBetLevel = {1, 1, 4, 1, 1, 1};
             p.ChildBetLevel(4);
             p.ChildBetLevel(3);
         },
         {"ChildBetLevel=3", "ChildBetLevel=3"},
         [](PlayerProxy& p) { return p._Setting.ChildBetLevel[2] == 3; }},
        {"a room outside the six changes no sub-bet",
         [](PlayerProxy& p) {
             // The rooms run from 0 to 5, so 6 is one past the array. The getter answers 0 there,
             // and the last real room must still hold its 1.
             p._PlayerMachineInfo.Room = 6;
             p.ChildBetLevel(4);
         },
         {},
         [](PlayerProxy& p) { return p.ChildBetLevel() == 0 && p._Setting.ChildBetLevel[5] == 1; }},
        {"a bet level is the room",
         [](PlayerProxy& p) { p.BetLevel(3); },
         {"BetLevel=3"},
         [](PlayerProxy& p) { return p.Room() == 3; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before the clearing, so events it may raise do not count for the case.
        Player().ResetPlayerData();
        log.clear();
        c.set(Player());
        c.set(Player());
        EXPECT_EQ(log, c.events);
        EXPECT_TRUE(c.stored(Player()));
    }
}

TEST_F(PlayerProxyTest, AnswersWriteOnlyTheBalancesTheyHold) {
    Player()._Property = {.Chip = 1, .Gold = 2, .Mai = 0, .Ticket = 3, .EPoint = 4, .Gem = 5};
    // The answer's "diamond" is the Ticket balance; the gold, absent here, has to stay at 2.
    Player().SetPlayerAssets(Json::parse(R"({"diamond": 12})"));
    EXPECT_EQ(log, EventLog{"Ticket=12"});
    EXPECT_EQ(Player().Gold(), 2);

    log.clear();
    // A number sent as text is accepted, so "7" becomes 7. The gem of 5 equals what is held and
    // therefore raises nothing.
    Player().SetPlayerAssets(Json::parse(R"({"gold": 6000000000, "chip": "7", "gem": 5, "isPremium": true})"));
    EXPECT_EQ(log, (EventLog{"Gold=6000000000", "Chip=7", "Premium=true", "OppsitePremium=false"}));

    log.clear();
    // The amounts are prices taken off what is held: 6000000000 - 1000000000 for the gold and 4 -
    // 1.5 for the ePoint.
    Player().MinusPlayerAssets(Json::parse(R"({"gold": 1000000000, "ePoint": 1.5})"));
    EXPECT_EQ(log, (EventLog{"Gold=5000000000", "EPoint=2.5"}));

    // a negative price would pay the player: nothing is spent of it
    log.clear();
    // The three prices cover a small amount, one far beyond any balance, and the lowest 32-bit
    // integer, whose negation does not fit in 32 bits.
    Player().MinusPlayerAssets(Json::parse(R"({"gold": -1, "ePoint": -1e300, "gem": -2147483648})"));
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
}

// Values an answer may carry where a number or a flag belongs; none of them may change what is held.
const char* const kHostileAnswerValues[] = {"null", R"("")", R"("abc")", "{}", "[1]", "1e300"};
// beyond what a balance counts, and a negative one (a price that would pay the player)
const char* const kHostileBalanceValues[] = {"4611686018427387904", "-1"};

TEST_F(PlayerProxyTest, BalanceKeysWithoutAUsableValueKeepTheBalancesHeld) {
    // Both functions take a Json and share one signature, so a member pointer lets the same loops
    // drive them. Every key is tried alone with every value.
    struct Writer {
        const char* name;
        void (PlayerProxy::*write)(const Json&);
        std::vector<const char*> keys;
    };
    const Writer writers[] = {
        {"SetPlayerAssets",
         &PlayerProxy::SetPlayerAssets,
         {"gold", "chip", "diamond", "ePoint", "gem", "isPremium", "premiumEx"}},
        {"MinusPlayerAssets", &PlayerProxy::MinusPlayerAssets, {"gold", "chip", "diamond", "ePoint", "gem"}},
    };
    for (const auto& w : writers) {
        for (const char* key : w.keys) {
            std::vector<const char*> values(std::begin(kHostileAnswerValues), std::end(kHostileAnswerValues));
            values.insert(values.end(), std::begin(kHostileBalanceValues), std::end(kHostileBalanceValues));
            for (const char* value : values) {
                std::string answer = std::string(R"({")") + key + R"(": )" + value + "}";
                SCOPED_TRACE(std::string(w.name) + " " + answer);
                // an expiry of 2^62 or -1 is one the premium record holds; as a balance or a price it is not
                if (std::string(key) == "premiumEx" &&
                    std::find(std::begin(kHostileBalanceValues), std::end(kHostileBalanceValues), std::string(value)) !=
                        std::end(kHostileBalanceValues))
                    continue;
                // Each balance has its own number, so a value written to the wrong one would be
                // seen.
                Player()._Property = {.Chip = 1, .Gold = 2, .Mai = 0, .Ticket = 3, .EPoint = 4, .Gem = 5};
                // Premium is on and its expiry is beyond 32 bits, so a bad answer that cleared the
                // flag or narrowed the expiry would fail the checks below.
                Player()._Account.isPremium = true;
                Player()._Account.premiumEx = 4'102'444'800;
                log.clear();
                EXPECT_NO_THROW((Player().*w.write)(Json::parse(answer)));
                EXPECT_EQ(log, EventLog{});
                EXPECT_EQ(Player().Chip(), 1);
                EXPECT_EQ(Player().Gold(), 2);
                EXPECT_EQ(Player().Ticket(), 3);
                EXPECT_EQ(Player().EPoint(), 4);
                EXPECT_EQ(Player().Gem(), 5);
                EXPECT_TRUE(Player().Premium());
                EXPECT_EQ(Player().PremiumExpire(), 4'102'444'800);
            }
        }
    }
    // One bad member does not stop the others.
    log.clear();
    // The members are applied one by one: the unreadable gold and the null gem are passed over,
    // while the chip and the diamond between and after them are still written.
    Player().SetPlayerAssets(Json::parse(R"({"gold": "abc", "chip": 10, "gem": null, "diamond": 7})"));
    EXPECT_EQ(log, (EventLog{"Chip=10", "Ticket=7"}));
}

// A balance is never set negative, infinite or beyond 2^53, by a setter or by a sum: the balance keeps
// what it held and no event follows. The counts refuse a sum beyond 32 bits.
TEST_F(PlayerProxyTest, ABalanceIsNeverSetNegativeOrBeyondWhatItCounts) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    using Setter = void (PlayerProxy::*)(double);
    // Each name is overloaded with its getter; the Setter type is what selects the overload taking
    // a double.
    const std::pair<const char*, Setter> setters[] = {
        {"Chip", &PlayerProxy::Chip}, {"Gold", &PlayerProxy::Gold},     {"Mai", &PlayerProxy::Mai},
        {"Gem", &PlayerProxy::Gem},   {"EPoint", &PlayerProxy::EPoint}, {"Ticket", &PlayerProxy::Ticket},
    };
    for (const auto& [name, set] : setters) {
        // The literal 9007199254740993 has no exact double and rounds to 2^53. Doubling it gives
        // 2^54, which is clearly over the limit rather than on it.
        for (double bad : {-1.0, -1e300, 1e300, 9007199254740993.0 * 2, inf, -inf, nan}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(bad));
            Player()._Property = {.Chip = 1, .Gold = 2, .Mai = 6, .Ticket = 3, .EPoint = 4, .Gem = 5};
            log.clear();
            (Player().*set)(bad);
            EXPECT_EQ(log, EventLog{});
            // The sum 1 + 2 + 6 + 3 + 4 + 5 is 21. Only one setter runs per round, so a balance
            // that moved cannot be offset by another, and a NaN would make the comparison fail.
            EXPECT_EQ(Player().Chip() + Player().Gold() + Player().Mai() + Player().Ticket() + Player().EPoint() +
                          Player().Gem(),
                      21);
        }
    }
    // The gem sits 992 below 2^53, so adding a million passes the limit although both amounts are
    // acceptable by themselves.
    Player()._Property = {.Chip = 1, .Gold = 2, .Mai = 0, .Ticket = 3, .EPoint = 4, .Gem = 9007199254740000.0};
    log.clear();
    Player().AddGem(1e6);      // beyond 2^53
    Player().AddGold(-3);      // below zero
    Player().AddChip(inf);     // not finite
    Player().AddTicket(1e300);
    Player().AddEPoint(6);     // fits
    EXPECT_EQ(log, (EventLog{"EPoint=10"}));
    EXPECT_EQ(Player().Gem(), 9007199254740000.0);
    EXPECT_EQ(Player().Gold(), 2);
    EXPECT_EQ(Player().Chip(), 1);
    EXPECT_EQ(Player().Ticket(), 3);

    // One below the highest 32-bit value: adding 5 would overflow and is refused whole instead of
    // being cut to the maximum. Adding 1 lands exactly on the maximum and is accepted.
    Player()._Account.Exp = std::numeric_limits<int32_t>::max() - 1;
    Player().AddExp(5);
    EXPECT_EQ(Player().Exp(), std::numeric_limits<int32_t>::max() - 1);
    Player().AddExp(1);
    EXPECT_EQ(Player().Exp(), std::numeric_limits<int32_t>::max());
}

TEST_F(PlayerProxyTest, SeatKeysWithoutAUsableValueKeepTheSeatHeld) {
    struct Writer {
        const char* name;
        void (PlayerProxy::*write)(const Json&);
        std::vector<const char*> keys;
        // The key the writer saves its record under. No uid is set in this test, so it has no
        // prefix.
        const char* record;
    };
    const Writer writers[] = {
        {"SetPlayerSlotData",
         &PlayerProxy::SetPlayerSlotData,
         {"seatNumber", "number", "tableNumber", "room"},
         "PlayerMachineInfo"},
        {"SetPlayerHoldData", &PlayerProxy::SetPlayerHoldData, {"room", "number", "expire"}, "HoldMachineInfo"},
    };
    for (const auto& w : writers) {
        for (const char* key : w.keys) {
            for (const char* value : kHostileAnswerValues) {
                // The gameId is usable each time, so the call has something to store even though
                // the member under test is rejected.
                std::string answer = std::string(R"({"gameId": "1001", ")") + key + R"(": )" + value + "}";
                SCOPED_TRACE(std::string(w.name) + " " + answer);
                // The references stay bound to the player's own records; assigning a fresh value
                // resets the record in place, so the checks after the call read what the call
                // wrote.
                auto& m = Player().GetPlayerMachineInfo();
                m = PlayerProxy::PlayerMachineInfo{};
                m.Room = 3;
                m.Number = 12;
                m.SeatNumber = 2;
                auto& h = Player().GetHoldMachineInfo();
                h = PlayerProxy::HoldMachineInfo{.GameId = "", .Room = 4, .Number = 9, .Expire = 60};
                log.clear();
                EXPECT_NO_THROW((Player().*w.write)(Json::parse(answer)));
                EXPECT_EQ(log, EventLog{});
                // Both records are checked whichever writer ran, so a seat answer that spilled
                // into the hold record, or the other way round, would show.
                EXPECT_EQ(m.Room, 3);
                EXPECT_EQ(m.Number, 12);
                EXPECT_EQ(m.SeatNumber, 2);
                EXPECT_EQ(h.Room, 4);
                EXPECT_EQ(h.Number, 9);
                EXPECT_EQ(h.Expire, 60);
                // The record is saved as it is held, with the usable member.
                Json stored = Json::parse(platform::PlayerPrefs::GetString(w.record));
                EXPECT_EQ(stored["GameId"], "1001");
                EXPECT_EQ(stored["Room"], std::string(w.record) == "HoldMachineInfo" ? 4 : 3);
                EXPECT_EQ(stored["Number"], std::string(w.record) == "HoldMachineInfo" ? 9 : 12);
            }
        }
    }
}

TEST_F(PlayerProxyTest, AnExpiryBeyond32BitsReachesThePremiumService) {
    // The clock is set in milliseconds and the expiry comes in seconds. At 1700000000 seconds, an
    // expiry of 1700000100 leaves the countdown of 100 expected below.
    platform::WallClock::SetUnixTimeMilliseconds(1'700'000'000'000);
    auto* premium = Find("StateServices")->AddComponent<PremiumProxy>();
    // Starting at -1 tells a countdown that was never announced from one that reached 0.
    int32_t countDown = -1;
    premium->_OnPremiumCD.AddListener([&](int32_t left) { countDown = left; });

    Player().SetPlayerAssets(Json::parse(R"({"premiumEx": 1700000100})"));
    EXPECT_EQ(Player().PremiumExpire(), 1'700'000'100);
    EXPECT_EQ(countDown, 100);
    // The answer had no "isPremium"; the expiry alone turned premium on through the premium
    // service.
    EXPECT_TRUE(Player().Premium());

    log.clear();
    Player().SetPlayerAssets(Json::parse(R"({"premiumEx": 4102444800})"));  // 2100-01-01
    EXPECT_EQ(Player().PremiumExpire(), 4'102'444'800);
    // Premium was on already, so moving the expiry further out raises the expiry event only.
    EXPECT_EQ(log, EventLog{"PremiumExpire=4102444800"});

    Player().PremiumExpire(0);
    EXPECT_FALSE(Player().Premium());
}

TEST_F(PlayerProxyTest, RecordsSurviveTheSceneChangeUnderTheUidPrefix) {
    // The uid comes first because it prefixes the keys of the records saved later; setting it
    // after the scene change would look for them elsewhere.
    Shared().UID("77");
    Player().Chip(1234.5);
    Player().Gold(9'000'000'000.0);
    Player().Name("Ann");
    Player().passWord("s3cret!");
    Player().BetLevel(2);
    Player().ChildBetLevel(4);
    Player().GetPlayerMachineInfo().GameId = "1001";
    Player()._CDTimeData._CDTimeList = {{"gift", 1'700'000'000'000}, {"chat", 5}};
    Player()._PlayerDynamicLink.recommendLink = "https://x/y";  // saved only by SaveLink

    // From here on the values come from storage: the old scene's records are saved and the new
    // scene's services load them again.
    NextScene();

    EXPECT_EQ(PlayerPrefsUtility::uid, "77");
    EXPECT_EQ(Player().Chip(), 1234.5);
    EXPECT_EQ(Player().Gold(), 9'000'000'000.0);
    EXPECT_EQ(Player().Name(), "Ann");
    EXPECT_EQ(Player().passWord(), "s3cret!");
    EXPECT_EQ(Player().BetLevel(), 2);
    EXPECT_EQ(Player().ChildBetLevel(), 4);
    EXPECT_EQ(Player().GetPlayerMachineInfo().GameId, "1001");
    EXPECT_EQ(Player()._CDTimeData._CDTimeList.at("gift"), 1'700'000'000'000);
    EXPECT_EQ(Player()._CDTimeData._CDTimeList.at("chat"), 5);
    EXPECT_EQ(Player().RecommendLink(), "");

    // Per-player records carry the uid, the device record does not, and the password is only in the
    // credential store.
    EXPECT_TRUE(platform::PlayerPrefs::HasKey("77Property"));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("Property"));
    EXPECT_TRUE(platform::PlayerPrefs::HasKey("PlayerAccount"));
    Json account = Json::parse(platform::PlayerPrefs::GetString("77Account"));
    EXPECT_EQ(account["PassWord"], "");
    EXPECT_EQ(account["Name"], "Ann");
    // The names are written in the sorted order of the map, so "chat" precedes "gift" although it
    // was added second.
    EXPECT_EQ(platform::PlayerPrefs::GetString("77CDTimeData"), "chat:5,gift:1700000000000");
    for (const auto& key : {"77Account", "77Property", "77Setting", "PlayerAccount"}) {
        EXPECT_EQ(platform::PlayerPrefs::GetString(key).find("s3cret!"), std::string::npos) << key;
    }
    // The credential key joins the uid, the record name and the field: "77" + "Account" +
    // "PassWord".
    EXPECT_EQ(platform::Credentials::GetString("77AccountPassWord"), "s3cret!");
}

TEST_F(PlayerProxyTest, ANewRunStartsFromWhatThePauseSaved) {
    Shared().UID("88");
    Player().Gold(500);
    Player().passWord("pw");
    System()._GlixToken("account-token");
    System().ExpireTime(400);
    // The pause is the only save this test relies on; gold 500, the password and the account token
    // must all be in the data folder after it.
    Pause(true);
    Player().Gold(600);  // after the pause: lost when the app dies now

    // The app dies without another save: a new run starts on the data folder as the pause left it.
    std::string snapshot = state_test::Snapshot(dataPath());
    Shutdown();
    platform::testing::TestEngine next;
    // The files must be in the new engine's folder before the scene is built, because the services
    // read their stored records when they start.
    state_test::Restore(snapshot, next.dataPath());
    next.LoadScene([](platform::Scene& s) { scenes::BuildStateServices(*s.CreateObject("StateServices")); });
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 500);
    EXPECT_EQ(PlayerProxy::Instance()->passWord(), "pw");
    EXPECT_EQ(SystemProxy::Instance()->_GlixToken(), "account-token");
    // The expiry counted from the first run's start: in this run it is unknown, not valid.
    EXPECT_EQ(SystemProxy::Instance()->ExpireTime(), 0);
}

TEST_F(PlayerProxyTest, CoolDownTextReadsBackAddingRepeatedNames) {
    struct Case {
        const char* name;
        std::string stored;
        std::map<std::string, int64_t> loaded;
    };
    // A repeated name is summed, 100 + 5 = 105. Damaged text is refused as a whole: in "a:1,b"
    // even the readable first entry is dropped.
    const Case cases[] = {
        {"two names", "a:100,b:200", {{"a", 100}, {"b", 200}}},
        {"a name twice", "a:100,a:5", {{"a", 105}}},
        {"beyond 32 bits", "a:4102444800", {{"a", 4'102'444'800}}},
        {"damaged text keeps the fresh list", "a:1,b", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PlayerPrefs::SetString("CDTimeData", c.stored);
        // Loading again on the same player must replace the list of the previous case, not add to
        // it, which the differing values of "a" would reveal.
        Player()._LoadData();
        EXPECT_EQ(Player()._CDTimeData._CDTimeList, c.loaded);
    }
}

TEST_F(PlayerProxyTest, ClearCacheZeroesTheSubBetsAndForgetsThePassword) {
    Shared().UID("9");
    Player().passWord("pw");
    Player().Chip(10);
    Player()._redDotData.mall = true;
    // Saved first so that there is a stored password to remove; the assertion below makes sure the
    // later check is not passed by a key that never existed.
    Player()._SaveData();
    ASSERT_TRUE(platform::Credentials::HasKey("9AccountPassWord"));

    Player().ClearCache();
    EXPECT_EQ(Player()._Setting.ChildBetLevel, (std::array<int32_t, 6>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Player()._Setting.MemoryChildBetLevel, (std::array<int32_t, 6>{0, 0, 0, 0, 0, 0}));
    // A new Setting starts its sub-bets at 1, so the zeros above were written by the clearing and
    // are not just the defaults.
    EXPECT_EQ(PlayerProxy::Setting{}.ChildBetLevel[0], 1);
    EXPECT_FALSE(platform::Credentials::HasKey("9AccountPassWord"));
    EXPECT_TRUE(Player()._redDotData.mall);  // not part of the clearing

    // The cleared state has to be what is stored too: the sub-bet reads 0 after the reload, not
    // the 1 of a fresh record.
    NextScene();
    EXPECT_EQ(Player().Chip(), 0);
    EXPECT_EQ(Player().ChildBetLevel(), 0);
    EXPECT_EQ(Player().passWord(), "");
}

TEST_F(PlayerProxyTest, SeatAnswersFillTheMachineRecordAndSaveIt) {
    auto& m = Player().GetPlayerMachineInfo();
    m.GameId = "1001";
    m.Room = 3;
    m.Number = 12;
    m.SeatNumber = 2;
    // Only the game id is emptied by a null answer; room, number and seat keep their last values.
    Player().SetPlayerSlotData(Json());  // null: in no game
    EXPECT_EQ(m.GameId, "");
    EXPECT_EQ(m.Room, 3);
    EXPECT_EQ(m.Number, 12);
    EXPECT_EQ(m.SeatNumber, 2);

    log.clear();
    Player().SetPlayerSlotData(Json::parse(
        R"({"number": 3, "tableNumber": 7, "room": 4, "tableId": "T9", "gameId": "3001", "seatNumber": 1})"));
    // The answer has both "number": 3 and "tableNumber": 7, and the table number wins.
    EXPECT_EQ(m.Number, 7);
    EXPECT_EQ(m.Room, 4);
    EXPECT_EQ(m.TableId, "T9");
    EXPECT_EQ(m.GameId, "3001");
    EXPECT_EQ(m.SeatNumber, 1);
    EXPECT_EQ(log, EventLog{});  // the room is written directly
    EXPECT_EQ(Json::parse(platform::PlayerPrefs::GetString("PlayerMachineInfo"))["Number"], 7);

    // A null hold answer does not even save the record, unlike the next one, whose gameId is
    // stored at once.
    Player().SetPlayerHoldData(Json());
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("HoldMachineInfo"));
    Player().SetPlayerHoldData(Json::parse(R"({"gameId": "1002", "room": 1})"));
    EXPECT_EQ(Player().GetHoldMachineInfo().Room, 1);
    EXPECT_EQ(Player().GetHoldMachineInfo().Number, 0);  // absent: the held number stays
    EXPECT_EQ(Json::parse(platform::PlayerPrefs::GetString("HoldMachineInfo"))["GameId"], "1002");
}

TEST_F(PlayerProxyTest, CurrentBetReadsThePayTableAtTheRoomAndSubBet) {
    EXPECT_EQ(Player().CurrentBet(), 0);  // no pay table in the scene
    auto* payTable = Find("StateServices")->AddComponent<PayTable>();
    // Room 0 gets three bets and room 1 two, so the same sub-bet can be valid in one room and past
    // the end in the other.
    payTable->SlotModule_Bets({{{100, 200, 500}}, {{1000, 2000}}});
    struct Case {
        int32_t room, subBet;
        double bet;
    };
    // Room 1 with sub-bet 1 is the second bet of the second list, 2000. Sub-bet 2 is past that
    // room's two bets, and room 4 has no list at all; both give 0 instead of reading outside the
    // table.
    for (const Case& c : {Case{1, 1, 2000}, Case{0, 2, 500}, Case{1, 2, 0}, Case{4, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.room << "/" << c.subBet);
        Player()._PlayerMachineInfo.Room = c.room;
        Player()._Setting.ChildBetLevel[static_cast<size_t>(c.room)] = c.subBet;
        EXPECT_EQ(Player().CurrentBet(), c.bet);
    }
}

TEST_F(PlayerProxyTest, PhrasesOutsideTheFivePlacesAreIgnored) {
    // 5 is one past the last place and -1 one before the first; the array must still be all empty
    // before the valid index 0 is tried.
    Player().PhraseInfo({.Index = 5, .message = "late"});
    Player().PhraseInfo({.Index = -1, .message = "early"});
    EXPECT_EQ(Player().PlayerPhrase().phraseInfo, (std::array<std::string, 5>{}));
    Player().PhraseInfo({.Index = 0, .message = "Hello"});
    EXPECT_EQ(Player().PlayerPhrase().phraseInfo[0], "Hello");
}

TEST_F(PlayerProxyTest, ReannouncingRaisesTheStateInOrder) {
    Player()._Account.Id = "";
    Player()._Account.Name = "Ann";
    Player()._Property.Chip = 5;
    log.clear();
    Player()._UpdatePlayerData();
    ASSERT_FALSE(log.empty());
    // Without the uid event the list begins one entry earlier than usual: class1, the registration
    // type, then the name at index 2 and the chip at index 3.
    EXPECT_EQ(log.front(), "class1=0");  // no uid: no uid event
    EXPECT_EQ(log[2], "Name=Ann");
    EXPECT_EQ(log[3], "Chip=5");
    EXPECT_EQ(log.back(), "OppsitePremium=true");
    // Searching from position 0 only makes this a starts-with test, so it counts the Mai events
    // whatever value they carry, and there must be none.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& e) { return e.rfind("Mai=", 0) == 0; }), 0);
}

TEST(StateServicesPrefab, TheDeviceRecordLoadsBeforeThePlayerRecordsThatItsUidPrefixes) {
    // The uid is static and outlives the engine, so it is emptied before and after the test to
    // keep it from leaking into or out of other tests.
    PlayerPrefsUtility::uid = "";
    {
        platform::testing::TestEngine engine;
        SharedInformationProxy::PlayerAccount device;
        device.uid = "5";
        // The device record is stored without a prefix because it is what supplies the uid; the
        // balances further down are saved under the key "5Property".
        PlayerPrefsUtility::SaveDataWithoutUid(device, "PlayerAccount");
        PlayerPrefsUtility::uid = "5";
        PlayerProxy::Property balances;
        balances.Chip = 9;
        PlayerPrefsUtility::SaveData(balances, "Property");
        // Emptied again, so the uid can only come back by loading the device record.
        PlayerPrefsUtility::uid = "";

        auto prefab = scenes::RegisterStateServices();
        ASSERT_EQ(platform::PrefabRegistry::Find(scenes::kStateServices), prefab);
        engine.LoadScene([](platform::Scene&) {});
        // Instantiating the prefab is what starts the services, in the order being tested.
        platform::Object::Instantiate(*prefab);
        ASSERT_TRUE(PlayerProxy::IsExist());
        EXPECT_EQ(PlayerPrefsUtility::uid, "5");
        // The 9 is found only if the uid was known before the balances were loaded; with an empty
        // prefix the lookup would go to "Property", where nothing was saved.
        EXPECT_EQ(PlayerProxy::Instance()->Chip(), 9);
        EXPECT_TRUE(SystemProxy::IsExist());
    }
    PlayerPrefsUtility::uid = "";
}

TEST_F(PlayerProxyTest, ReannouncingRaisesEveryValueOnceInItsPlace) {
    // Distinct values, so that an event raised with a neighbour's value shows as well as a swap.
    auto& p = Player();
    // The account starts blank, so no value left by the scene can pass for one that was set here.
    p._Account = {};
    p._Account.Id = "77";
    p._Account.class1 = 1;
    p._Account.regType = "AA";
    p._Account.Name = "Ann";
    // Mai gets 99 and, further down, Credit gets 81, but neither has an entry in the expected log.
    p._Property = {.Chip = 11, .Gold = 12, .Mai = 99, .Ticket = 13, .EPoint = 14, .Gem = 15};
    p._PlayerMachineInfo.Room = 2;
    // The current room is 2, so the sub-bet announced must be the 4 at that index and not one of
    // the ones around it.
    p._Setting.ChildBetLevel = {1, 1, 4, 1, 1, 1};
    p._Account.Level = 21;
    p._Account.nextLevel = 22;
    p._Account.Vip = 3;
    p._Account.nextVipLevel = 5;
    p._Account.HiddenVIP6 = true;
    p._Account.maxExp = 31;
    p._Account.Exp = 32;
    p._Account.maxVipExp = 41;
    p._Account.VipExp = 42;
    p._Account.Pic = "a.png";
    p._Setting.isPush = 0;
    p._Account.GlobalRank = 51;
    p._Account.LocalRank = 52;
    p._PlayerMachineInfo.Number = 61;
    p._Account.follow = 71;
    p._Account.isPremium = true;
    p._Account.Credit = 81;
    log.clear();
    p._UpdatePlayerData();
    // The comparison is exact, so an event that is moved, doubled or dropped fails it. The negated
    // premium flag comes right after the flag itself, at the very end.
    EXPECT_EQ(log, (EventLog{"Id=77",
                             "class1=1",
                             "RegType=AA",
                             "Name=Ann",
                             "Chip=11",
                             "Gold=12",
                             "Ticket=13",
                             "EPoint=14",
                             "Gem=15",
                             "BetLevel=2",
                             "ChildBetLevel=4",
                             "Level=21",
                             "nextLevel=22",
                             "Vip=3",
                             "nextVipLevel=5",
                             "HiddenVIP6=true",
                             "maxExp=31",
                             "Exp=32",
                             "maxVipExp=41",
                             "VipExp=42",
                             "Pic=a.png",
                             "isPush=0",
                             "GlobalRank=51",
                             "LocalRank=52",
                             "MachineNumber=61",
                             "Follow=71",
                             "Premium=true",
                             "OppsitePremium=false"}));
}

TEST_F(PlayerProxyTest, AFreeSpinPlayIsKeptWithTheBoxStateAndGoesOutWithTheNextSave) {
    auto* box = Find("StateServices")->AddComponent<FreeSpinBoxProxy>();
    struct Case {
        const char* name;
        bool boxUsesAFreeSpin;
    };
    for (const Case& c : {Case{"the box spends a free spin", true}, Case{"the box spends none", false}}) {
        SCOPED_TRACE(c.name);
        box->isUseFreeSpin = c.boxUsesAFreeSpin;
        auto& keep = Player()._FreeSpinKeepInfo();
        keep = PlayerProxy::FreeSpinKeepInfo{};
        // A marker in the part owned by the box; it has to be unchanged after the play is stored.
        keep.info.gameType = "held";  // the box's own part: not touched here
        // The previous case ended with a save, so the key is removed or the check that nothing is
        // saved at once would find the old record.
        platform::PlayerPrefs::DeleteKey("FreeSpinKeepInfo");

        Player().SetPlayerFreeSpinData(
            {.roomType = 3, .roomPageIndex = 9, .gameType = "1005", .bet = "5000", .remaining = 4, .total = 12});
        // The flag follows the box's isUseFreeSpin and not the play data, which is the same in
        // both cases.
        EXPECT_EQ(keep.isFreeSpin, c.boxUsesAFreeSpin);
        EXPECT_EQ(Player().CheckUseFreeSpinInPref(), c.boxUsesAFreeSpin);
        EXPECT_EQ(keep.gameId, "1005");
        EXPECT_EQ(keep.room, 3);
        EXPECT_EQ(keep.bet, "5000");
        EXPECT_EQ(keep.remain, 4);
        EXPECT_EQ(keep.total, 12);
        EXPECT_EQ(keep.info.gameType, "held");
        EXPECT_FALSE(platform::PlayerPrefs::HasKey("FreeSpinKeepInfo"));  // not saved at once

        // The play waits in memory until this general save, so a play set shortly before the app
        // ends without one would not be kept.
        Player()._SaveData();
        Json stored = Json::parse(platform::PlayerPrefs::GetString("FreeSpinKeepInfo"));
        EXPECT_EQ(stored["gameId"], "1005");
        EXPECT_EQ(stored["isFreeSpin"], c.boxUsesAFreeSpin);
    }
    // Without the box no free spin is in use.
    box->isUseFreeSpin = true;
    // The box is destroyed while its switch is still on, and Step() lets the removal take effect.
    // The flag must then turn false because there is no box, while the play's gameId is stored all
    // the same.
    platform::Object::Destroy(box);
    Step();
    Player().SetPlayerFreeSpinData({.gameType = "1006"});
    EXPECT_FALSE(Player().CheckUseFreeSpinInPref());
    EXPECT_EQ(Player()._FreeSpinKeepInfo().gameId, "1006");
}

TEST_F(PlayerProxyTest, InitializeLoadsTheStoredRecordsAnnouncesThemAndAppliesTheSoundSwitches) {
    Player().Gold(500);
    Player().Name("Ann");
    Player()._SaveData();
    // Music off and sound on, so the two switches cannot be confused with each other.
    Shared()._PlayerAccount.isMusic = 0;
    Shared()._PlayerAccount.isSound = 1;
    // Both volumes start at -10, which is neither result expected, so each check proves that
    // Initialize() wrote the value.
    for (const char* v : {"MusicVolumn", "SoundVolumn"}) Shared().AudioMixer()->SetFloat(v, -10);
    // What is in memory and not saved gives way to the stored records.
    Player()._Property.Gold = 7;
    Player()._Account.Name = "Bob";
    log.clear();

    Player().Initialize();
    EXPECT_EQ(Player().Gold(), 500);
    EXPECT_EQ(Player().Name(), "Ann");
    // Announced after the load, with the loaded values.
    EXPECT_NE(std::find(log.begin(), log.end(), "Gold=500"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Name=Ann"), log.end());
    // A "Gold=7" in the log would mean the announcement ran before the load and showed listeners a
    // balance about to be replaced.
    EXPECT_EQ(std::find(log.begin(), log.end(), "Gold=7"), log.end());
    EXPECT_EQ(log.back(), "OppsitePremium=true");
    float music = 99, sound = 99;
    ASSERT_TRUE(Shared().AudioMixer()->GetFloat("MusicVolumn", music));
    ASSERT_TRUE(Shared().AudioMixer()->GetFloat("SoundVolumn", sound));
    // A switch of 0 puts its mixer volume at -80 and a switch of 1 puts it at 0.
    EXPECT_EQ(music, -80);
    EXPECT_EQ(sound, 0);
}
