/*
 * Drives a prize ring with a running lamp and a free-spin reward list inside a test scene, and
 * checks what they store, light and raise. One plain test pins down how long a run is; the others
 * share a fixture whose SetUp puts the proxy, the runner and the two free-spin components on one
 * object. A test feeds JSON to the proxy or the request component, collects the events it raises
 * and compares them with what is expected. Simulated time moves by Step and Advance, so a whole
 * run finishes inside a test.
 */
#include <gtest/gtest.h>

#include "events/rewards/minigames/FreeSpinLittleMarry.h"
#include "events/rewards/minigames/LittleMaryProxy.h"
#include "events/rewards/minigames/LittleMaryViews.h"
#include "events/rewards/minigames/LittleMaryWheelRunPlayer.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/JsonText.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Json;

// EXPECT does not stop the test, so a text that fails to parse is printed and the caller goes on
// with whatever j holds.
Json LittleMaryTestJson(const char* text) {
    Json j;
    EXPECT_TRUE(platform::TryParseJson(text, j)) << text;
    return j;
}

// The length is the forward distance round the ring plus the laps: from 8 to 2 on 12 cells is 6,
// and one lap makes 18. A distance of 0 counts as a full lap, hence 12 + 24 = 36. From 3 to 9 on
// 13 cells gives 6 + 13 = 19, which is odd, so a step of 2 needs another 13 to reach 32.
TEST(LittleMaryRunLength, WholeLapsThenWholeStepsOrNoneWhenNoLapCanMakeIt) {
    struct Case {
        const char* name;
        int32_t count, start, target, laps, step, length;
    } cases[] = {
        {"a target on the start runs one more lap", 12, 3, 3, 2, 1, 36},
        {"laps then the cells between", 13, 3, 8, 1, 2, 18},
        {"a lap added to make whole steps", 13, 3, 9, 1, 2, 32},
        {"a target behind the start", 12, 8, 2, 1, 1, 18},
        // 12 cells in steps of 2 from 0 to 1: every lap keeps the length odd
        {"no number of laps makes whole steps", 12, 0, 1, 1, 2, -1},
        {"an empty ring", 0, 0, 0, 1, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LittleMaryWheelRunPlayer::RunLength(c.count, c.start, c.target, c.laps, c.step), c.length);
    }
}

class LittleMaryTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        PlayerPrefsUtility::uid = "lm1";
        LoadScene([this](platform::Scene& s) {
            platform::SceneObject* o = s.CreateObject("LittleMary");
            proxy = o->AddComponent<LittleMaryProxy>();
            runner = o->AddComponent<LittleMaryWheelRunPlayer>();
            free = o->AddComponent<FreeSpinLittleMarryProxy>();
            freeRequest = o->AddComponent<FreeSpinRequest>();
        });
        Step();
    }
    void TearDown() override {
        // The fixture's tests run under the same uid, so a result left stored could be shown again
        // by a later one.
        PlayerPrefsUtility::Delete(LittleMaryProxy::kSpinDataName);
        EngineFixture::TearDown();
    }
    // A ring of `count` cells, each with its award cell, and the prize table of ids "c0", "c1", ...
    void Ring(int count) {
        Json roll = Json::array();
        for (int i = 0; i < count; ++i) {
            platform::SceneObject* root = platform::SceneObject::Create("Root" + std::to_string(i));
            proxy->_rootItem.push_back({i, platform::EnsureRectTransform(*root)});
            auto* cell = root->CreateChild("Cell")->AddComponent<LittleMaryAwardItem>();
            proxy->_littleMaryAwardItems.emplace_back(cell);
            roll.push_back(Json{{"id", "c" + std::to_string(i)}, {"type", "chip"}, {"value", 100 * i}});
        }
        // Given last, so the cells are already in place when the prize table arrives. A result
        // names a cell by its id, so "c8" means index 8.
        proxy->SetEntryData(Json{{"roll", roll}, {"gameEndPoint", "https://game.test"}});
    }
    platform::Ref<LittleMaryProxy> proxy;
    platform::Ref<LittleMaryWheelRunPlayer> runner;
    platform::Ref<FreeSpinLittleMarryProxy> free;
    platform::Ref<FreeSpinRequest> freeRequest;
};

TEST_F(LittleMaryTest, TheEntryReadsItsCellsAndEntersOnlyASafeGameServer) {
    std::vector<std::string> seen;
    proxy->_OnPrepareGameEntry.AddListener(
        [&](const std::string& uri, const std::string& type) { seen.push_back(uri + " " + type); });
    proxy->_OnAwardReceive.AddListener([&] { seen.push_back("awards"); });
    proxy->SetEntryData(LittleMaryTestJson(R"({"plate": "2", "vip": "1", "gameEndPoint": "https://game.test"})"));
    EXPECT_EQ(proxy->PlateIndex(), "2");
    EXPECT_TRUE(seen.empty());  // no prize table: nothing shown, nothing entered

    proxy->SetEntryData(LittleMaryTestJson(R"({"gameEndPoint": "http://game.test", "roll": [{"id": "a"}]})"));
    EXPECT_TRUE(seen.empty());  // a game server the address check refuses gets no game token

    proxy->SetEntryData(LittleMaryTestJson(R"({"gameEndPoint": "https://game.test", "roll": [
        {"id": "a", "type": "chip", "value": 5000000000, "level": "MAX"},
        {"id": "b", "type": "freeSpin", "gameId": "9001", "room": 2, "value": 10, "level": "max"},
        "not a cell"]})"));
    // The awards are announced before the game is entered, and one entry with a usable table
    // raises each event once.
    EXPECT_EQ(seen, (std::vector<std::string>{"awards", "https://game.test littleMarySpin"}));
    const auto& cells = proxy->_LittleMaryAwardData();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells[0].bigWin);
    EXPECT_EQ(cells[0].value, 5000000000.0);  // past 32 bits
    EXPECT_FALSE(cells[1].bigWin);            // only "MAX" exactly is a big win
    EXPECT_EQ(cells[1].Index, 1);
    EXPECT_EQ(cells[1].room, 2);
    // An entry that is no object still takes a slot, so the index of a cell stays equal to its
    // place in the list.
    EXPECT_EQ(cells[2].id, "");
}

TEST_F(LittleMaryTest, TheLampRunsWholeStepsToTheResultsCellAndFlashesThere) {
    Ring(13);
    // One skipped cell means steps of two. From 3 to 8 is 5 cells, plus one lap of 13 makes 18, so
    // the lamp takes nine steps.
    runner->_skipGridCount = 1;
    runner->_roundTimes = 1;
    runner->_runingNextTime = 0.05f;
    runner->_startGrids = {3};
    runner->_stopWaitTime = 0.5f;
    runner->Intialize();
    ASSERT_TRUE(proxy->GetRootItem(3)->lit());
    std::vector<int32_t> lit;
    // Collects the cells the lamp lands on during a run; the start cell 3 is not reported.
    runner->_OnPlayPerformance.AddListener([&](const LittleMaryAwardData& a) { lit.push_back(a.Index); });
    std::vector<std::string> stopped;
    runner->_WheelStop.AddListener([&](const LittleMarySpinResponse& r) { stopped.push_back(r.id); });
    LittleMarySpinResponse hit;
    hit.id = "c8";
    runner->Go(hit);
    runner->Intialize();  // during a run the lamp stays where it is
    Advance(10.0f);
    // Past 11 the ring wraps: 11 + 2 = 13, which is cell 0. The odd ring size is why the second
    // half of the run falls on even cells.
    EXPECT_EQ(lit, (std::vector<int32_t>{5, 7, 9, 11, 0, 2, 4, 6, 8}));
    EXPECT_TRUE(proxy->GetRootItem(8)->flashing());
    EXPECT_TRUE(proxy->GetRootItem(8)->lit());
    EXPECT_FALSE(proxy->GetRootItem(3)->lit());
    EXPECT_EQ(stopped, (std::vector<std::string>{"c8"}));

    // a result that names no cell of the ring runs nothing and still ends with its result
    lit.clear();
    hit.id = "nowhere";
    runner->Go(hit);
    Advance(2.0f);
    EXPECT_TRUE(lit.empty());
    EXPECT_EQ(stopped, (std::vector<std::string>{"c8", "nowhere"}));
}

TEST_F(LittleMaryTest, AResultIsStoredShownAgainAfterARestartAndCardedAsChipsOrFreeSpins) {
    proxy->SetResultToData(LittleMaryTestJson(R"({"playerData": {"chip": 1}})"));
    EXPECT_FALSE(proxy->IsSpin());  // no "data": nothing stored

    proxy->SetResultToData(LittleMaryTestJson(R"({"data": {"id": "b", "chip": 0}})"));
    LittleMaryAwardData none = LittleMaryProxy::AwardOf(proxy->SpinData());
    EXPECT_EQ(none.type, "freeSpin");  // neither chips nor free spins: a free-spin card of nothing
    EXPECT_EQ(none.gameId, "0");
    EXPECT_EQ(none.value, 0);

    // Spin count and value land in different fields of the card: 10 becomes value, 666 becomes
    // freeSpinValue.
    proxy->SetResultToData(LittleMaryTestJson(
        R"({"data": {"id": "f", "chip": 0, "freeSpin": {"gameId": "9001", "room": 2, "bet": "500", "spinCount": 10, "value": 666}}})"));
    std::vector<std::string> shown;
    proxy->_OnSpinResponse.AddListener([&](const LittleMarySpinResponse& r) { shown.push_back("spin " + r.id); });
    proxy->_ShowReconnectInfo.AddListener([&](const LittleMarySpinResponse& r) { shown.push_back("again " + r.id); });
    proxy->MarryShow();
    // With the copy in memory emptied, CheckSpinResult can only get "f" from the stored one, and
    // it raises the reconnect event rather than the spin event.
    proxy->_littleMarySpinData = {};
    proxy->CheckSpinResult();  // as after a restart
    EXPECT_EQ(shown, (std::vector<std::string>{"spin f", "again f"}));
    const LittleMaryAwardData card = LittleMaryProxy::AwardOf(proxy->SpinData());
    EXPECT_EQ(card.type, "freeSpin");
    EXPECT_EQ(card.value, 10);
    EXPECT_EQ(card.room, 2);
    EXPECT_EQ(card.freeSpinValue, 666);

    // Removal must clear the stored copy too, otherwise the check would raise a third event.
    proxy->RemoveLittleMarySpinData();
    proxy->CheckSpinResult();
    EXPECT_EQ(shown.size(), 2u);
}

// A number that is there but none that fits: the ring's cell keeps its place but shows nothing, the spin's
// result is refused as one without "data" (nothing stored), the free-spin reward is not listed.
TEST_F(LittleMaryTest, ANumberThatIsNoFittingOneEmptiesItsCellRefusesTheResultOrLeavesTheRewardOut) {
    // A text, a number past the range of int64, one that fits int64 but not int32 (at most
    // 2147483647), and a map.
    const Json hostile[] = {Json("many"), Json(1e300), Json(3000000000LL), Json::object({{"n", 1}})};
    for (const Json& bad : hostile) {
        SCOPED_TRACE(bad.dump());
        for (const char* key : {"room", "value"}) {
            Json bent{{"id", "b"}, {"type", "chip"}, {"value", 7}};
            bent[key] = bad;
            // the value of a cell is a double: only texts and maps fail it, a large number is a value
            const bool fails = std::string(key) == "room" || !bad.is_number();
            proxy->SetEntryData(
                Json{{"gameEndPoint", "https://game.test"}, {"roll", Json::array({Json{{"id", "a"}, {"type", "chip"}}, bent})}});
            const auto& cells = proxy->_LittleMaryAwardData();
            ASSERT_EQ(cells.size(), 2u);
            EXPECT_EQ(cells[0].type, "chip");
            EXPECT_EQ(cells[1].Index, 1);
            EXPECT_EQ(cells[1].type, fails ? "" : "chip") << key;
        }

        for (const char* key : {"chip", "room", "spinCount", "value"}) {
            // Both copies are reset in each pass, otherwise a refused result would leave the "f"
            // of an earlier pass and the id check below would prove nothing.
            PlayerPrefsUtility::Delete(LittleMaryProxy::kSpinDataName);
            proxy->_littleMarySpinData = {};
            Json data{{"id", "f"}, {"chip", 0}, {"freeSpin", {{"gameId", "9001"}, {"room", 2}, {"spinCount", 10}, {"value", 6}}}};
            if (std::string(key) == "chip")
                data["chip"] = bad;
            else
                data["freeSpin"][key] = bad;
            // Like the value of a cell, chip takes large numbers, so 3000000000 and 1e300 pass
            // there, while the three free-spin fields refuse all four.
            const bool fails = std::string(key) != "chip" || !bad.is_number();
            EXPECT_EQ(proxy->SetResultToData(Json{{"data", data}}), !fails) << key;
            EXPECT_EQ(proxy->SpinData().id, fails ? "" : "f") << key;
        }

        free->_FreeSpinRewardInfoList.clear();
        // The two rewards differ in one point: a value that is present but unfit drops the reward,
        // an absent one reads as 0 and keeps it.
        freeRequest->SetEntry(Json{{"roll", Json::array({Json{{"gameId", "1"}, {"value", bad}}, Json{{"gameId", "2"}}})}});
        ASSERT_EQ(free->_FreeSpinRewardInfoList.size(), 1u);
        EXPECT_EQ(free->_FreeSpinRewardInfoList[0].gameId, "2");
        EXPECT_EQ(free->_FreeSpinRewardInfoList[0].value, 0);
    }
}

TEST_F(LittleMaryTest, TheFreeSpinRewardListIsReplacedByEachEntry) {
    int entries = 0;
    freeRequest->_OnReceiveEntry.AddListener([&] { ++entries; });
    const Json answer =
        LittleMaryTestJson(R"({"plate": "1", "roll": [{"type": "freeSpin", "gameId": "9001", "value": 5},
        {"type": "freeSpin", "gameId": "9002", "value": 3}]})");
    freeRequest->SetEntry(answer);
    // The same answer twice would give four rewards if the list were appended to.
    freeRequest->SetEntry(answer);
    ASSERT_EQ(free->_FreeSpinRewardInfoList.size(), 2u);
    EXPECT_EQ(free->_FreeSpinRewardInfoList[1].gameId, "9002");
    freeRequest->SetEntry(LittleMaryTestJson(R"({"plate": "1"})"));  // no list: nothing changes, nothing raised
    EXPECT_EQ(free->_FreeSpinRewardInfoList.size(), 2u);
    EXPECT_EQ(entries, 2);
}

}  // namespace
