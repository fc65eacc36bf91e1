/*
 * Checks the lock list alone, then its way onto the entrances of a loaded scene, and last the
 * festival names. The entrances built by ActivityLockScene write each of their events to a log, so
 * a test can compare which events came and in what order. The scene tests fill the list before
 * loading, because the proxy applies it when it starts during Step. The list is static and
 * outlives the scene, so each lock test ends by emptying it.
 */
#include "events/rewards/timed/ActivityEventLockProxy.h"

#include <gtest/gtest.h>

#include "foundation/state/SharedInformationProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/JsonText.h"
#include "platform/testing/EngineFixture.h"

namespace {

// A text that does not parse fails the test but does not stop it; the message shows the text.
platform::Json LockTestJson(const char* text) {
    platform::Json j;
    EXPECT_TRUE(platform::TryParseJson(text, j)) << text;
    return j;
}

// Five elements give four records: the bare string is dropped, so the second "bingo" is record 1,
// "g7" is record 2 and the nameless game is record 3.
TEST(ActivityEventLockProxyTest, TheLockListReplacesTheOldOneAndTheFirstRecordOfANameCounts) {
    ActivityEventLockProxy::SetActivityEventLockDatas(LockTestJson(R"([
        {"type": "event", "name": "bingo", "islock": true, "restrict": "Lv 10", "redirect": "/mall"},
        "not a record",
        {"name": "bingo", "islock": false},
        {"type": "game", "name": "g7", "islock": "yes"},
        {"type": "game"}])"));
    const auto& list = ActivityEventLockProxy::ActivityEventLockDatas();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].redirect, "/mall");
    EXPECT_EQ(list[1].type, "");
    // The second "bingo" record is open, so a true here proves that the first one was read.
    EXPECT_TRUE(ActivityEventLockProxy::GetEventIsLock("bingo"));
    EXPECT_FALSE(ActivityEventLockProxy::GetEventIsLock("g7"));  // a lock that is not a flag is no lock
    EXPECT_FALSE(ActivityEventLockProxy::GetEventIsLock("unknown"));
    EXPECT_EQ(list[3].name, "");

    // An empty array is a valid list and removes every lock.
    ActivityEventLockProxy::SetActivityEventLockDatas(platform::Json::array());
    EXPECT_FALSE(ActivityEventLockProxy::GetEventIsLock("bingo"));
    EXPECT_FALSE(ActivityEventLockProxy::GetEventStatus("bingo").has_value());
}

class ActivityLockScene : public platform::testing::EngineFixture {
  protected:
    // The listeners keep a reference to the log and the bare name pointer, so both must outlive
    // the entrance; the tests pass string literals and a log declared before the scene is loaded.
    ActivityEventLockItem* Entrance(platform::Scene& s, const char* name, std::vector<std::string>& log) {
        auto* item = s.CreateObject(name)->AddComponent<ActivityEventLockItem>();
        item->_lockEventName = name;
        // The only layout row is for "event", so a "game" record logs no layout line.
        item->_TypeStructs.push_back({"event", {}});
        item->_TypeStructs.back().layoutEvent.AddListener(
            [&log, name] { log.push_back(std::string(name) + " layout"); });
        item->_OnLockvent.AddListener(
            [&log, name](bool l) { log.push_back(std::string(name) + (l ? " locked" : " open")); });
        item->_OnRestrictEvent.AddListener(
            [&log, name](const std::string& r) { log.push_back(std::string(name) + " '" + r + "'"); });
        return item;
    }
};

TEST_F(ActivityLockScene, TheProxyAppliesTheListToItsEntrancesAndPushesChangeOnlyKnownNames) {
    ActivityEventLockProxy::SetActivityEventLockDatas(LockTestJson(R"([
        {"type": "event", "name": "bingo", "islock": true, "restrict": "Lv 10"},
        {"type": "game", "name": "1001", "islock": false}])"));
    std::vector<std::string> log;
    LoadScene([&](platform::Scene& s) {
        // Two entrances share the name "bingo" to show that one record reaches both.
        Entrance(s, "bingo", log);
        Entrance(s, "bingo", log)->sceneObject()->SetActive(false);  // inactive entrances count too
        Entrance(s, "1001", log);
        s.CreateObject("Locks")->AddComponent<ActivityEventLockProxy>();
    });
    Step();
    // The outer loop runs over the records, so both "bingo" entrances come before "1001". Each
    // "bingo" logs three lines and "1001" two, which makes eight.
    EXPECT_EQ(log,
              (std::vector<std::string>{"bingo layout", "bingo locked", "bingo 'Lv 10'", "bingo layout", "bingo locked",
                                        "bingo 'Lv 10'", "1001 open", "1001 ''"}));  // a type without layout

    log.clear();
    ActivityEventLockProxy* locks = ActivityEventLockProxy::Instance();
    // An unknown name must neither raise an event nor lengthen the list.
    locks->ChangeActivityEventStatus({"event", "luckyPick", true, "", ""});  // a push cannot add a name
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(ActivityEventLockProxy::GetEventIsLock("luckyPick"));

    locks->ChangeActivityEventStatus({"game", "1001", true, "VIP 3", ""});
    EXPECT_TRUE(ActivityEventLockProxy::GetEventIsLock("1001"));
    EXPECT_EQ(ActivityEventLockProxy::ActivityEventLockDatas()[1].restrict, "VIP 3");  // in the same place
    // A push applies the whole list again, so the "bingo" lines are logged too; the test therefore
    // looks for one line instead of comparing the whole log.
    EXPECT_NE(std::find(log.begin(), log.end(), "1001 locked"), log.end());
    ActivityEventLockProxy::SetActivityEventLockDatas(platform::Json::array());
}

// A lock of a lobby activity the scene has no entrance for is logged and shows nowhere; the other entrances
// still take theirs. A game the lobby shows no entrance for is no fault.
TEST_F(ActivityLockScene, ALockNamingNoEntranceIsLoggedAndTheOthersStillApply) {
    // Of the two records without an entrance, only the "event" one is an error. "bingo" stands
    // last to show that the loop goes on after a miss.
    ActivityEventLockProxy::SetActivityEventLockDatas(LockTestJson(R"([
        {"type": "event", "name": "nowhere", "islock": true},
        {"type": "game", "name": "2002", "islock": true},
        {"type": "event", "name": "bingo", "islock": true, "restrict": "Lv 10"}])"));
    std::vector<std::string> log;
    LoadScene([&](platform::Scene& s) {
        Entrance(s, "bingo", log);
        s.CreateObject("Locks")->AddComponent<ActivityEventLockProxy>();
    });
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"bingo layout", "bingo locked", "bingo 'Lv 10'"}));
    // Exactly one error: a second one would mean that the game "2002" was reported too.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("\"nowhere\""), std::string::npos) << errors()[0];
    ActivityEventLockProxy::SetActivityEventLockDatas(platform::Json::array());
}

TEST_F(ActivityLockScene, FestivalNamesOnlyAddressTheCatalog) {
    std::vector<std::string> loaded;
    platform::Ref<FestivalProxy> festival;
    LoadScene([&](platform::Scene& s) {
        auto* ctrl = s.CreateObject("Banner")->AddComponent<FestivalCtrl>();
        ctrl->_imageId = "LobbyBg";
        ctrl->_OnFestivalDownloadEvent.AddListener([&](const std::string& n) { loaded.push_back(n); });
        festival = s.CreateObject("Festival")->AddComponent<FestivalProxy>();
        s.CreateObject("Shared")->AddComponent<SharedInformationProxy>();
    });
    Step();
    struct Case {
        const char* festival;
        // The cases cover no name, a plain name, parent steps, a path separator and a colon; only
        // the plain name may be raised.
        const char* loaded;  // "" : nothing
    } cases[] = {{"", ""}, {"Christmas", "Christmas_LobbyBg"}, {"../../etc", ""}, {"a/b", ""}, {"C:x", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.festival);
        // Emptied for each case, so a name raised by an earlier case cannot pass for this one's.
        loaded.clear();
        SharedInformationProxy::Instance()->Festival(c.festival);
        festival->Initialize();
        EXPECT_EQ(loaded.empty() ? std::string() : loaded[0], c.loaded);
    }
}

}  // namespace
