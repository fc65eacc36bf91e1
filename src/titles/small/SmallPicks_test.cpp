/*
 * Checks the small pick bonuses through their static helpers, public fields and events, with few
 * scene parts. Plain tests cover the static helpers, while the fixtures load an empty scene first
 * because their tests create scene objects and components. Listeners and callbacks write into
 * lists or counters that are then compared with the expected result. Several tests feed numbers
 * beyond 32 bits, which must be refused instead of wrapping to a value that looks valid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Json.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Sprite.h"
#include "slot/core/GameProxy.h"
#include "titles/small/DezurVarurIzoru.h"
#include "titles/small/ZazOzirUzerizev.h"

namespace {

using Json = platform::Json;
using Rank = SlotModule::SlotModule_SymbolRank;

// An empty scene and one step give the tests a running engine to create objects in; each test
// destroys what it creates.
class SmallPicksScene : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([](platform::Scene&) {});
        Step();
    }
};

TEST(SmallPicks, ModeValuesAndTheRequestPairsOfEveryScene) {
    // Modes outside 0 .. 3 fall back to the value 1, as 4 and -1 show.
    for (auto [mode, value] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 2}, {2, 3}, {3, 5}, {4, 1}, {-1, 1}})
        EXPECT_EQ(ZazOzirUzerizevConnectManager::ModeValue(mode), value) << mode;
    // The pair carries the mode index itself, 3, not its ModeValue, which is 5.
    EXPECT_EQ(ZazOzirUzerizevConnectManager::InputPairs(R"({"a": 1})", 3), Json::parse(R"({"a": 1, "bonus_multi_index": 3})"));
    // text that is not an object adds only the mode
    for (const char* text : {"", "[1, 2]", "not json", "7"})
        EXPECT_EQ(ZazOzirUzerizevConnectManager::InputPairs(text, 2), Json::parse(R"({"bonus_multi_index": 2})")) << text;
}

// Builds a hint player for a window of 15 cells in 3 rows, so cell / 3 is the reel: cells 4, 7 and
// 10 lie on reels 1, 2 and 3. One line joins these three cells, and wild and king are both hint
// symbols.
class SmallPicksWildHint : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([](platform::Scene&) {});
        Step();
        o = platform::SceneObject::Create("Hint");
        hint = o->AddComponent<ZazOzirUzerizevWildHintPlayer>();
        hint->_rows = 3;
        ZazOzirUzerizevWildHintPlayer::WildHintData data;
        data.symbolRank = Rank::WildAll;
        // Reels 0 .. 3 get sounds; the first test below needs reel 4 to have no entry.
        for (int32_t reel = 0; reel < 4; ++reel) data.reelIndexAudioDatas.push_back({reel, match, noMatch});
        hint->_wildHintDatas.push_back(data);
        hint->_wildHintDatas.push_back({Rank::King, {}});
        hint->_linePosDatas.push_back({{{1, 4}, {2, 7}, {3, 10}}});
        hint->_playAudioClipEvent.AddListener([this](const std::shared_ptr<platform::AudioClip>& c) { played.push_back(c); });
    }
    void TearDown() override { platform::Object::DestroyImmediate(o); }
    // Each cell starts as Seven, which is no hint symbol here, so only the cells passed in can
    // match. Cell numbers must stay below 15.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Window(std::vector<std::pair<int32_t, Rank>> cells) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->WindowSymbolAndAttachementRanks.resize(15);
        for (auto& c : r->WindowSymbolAndAttachementRanks) c.Rank = Rank::Seven;
        for (auto [cell, rank] : cells) r->WindowSymbolAndAttachementRanks[static_cast<size_t>(cell)].Rank = rank;
        return r;
    }
    platform::SceneObject* o = nullptr;
    ZazOzirUzerizevWildHintPlayer* hint = nullptr;
    std::shared_ptr<platform::AudioClip> match = platform::AudioClip::Create("Match", 0.5f);
    std::shared_ptr<platform::AudioClip> noMatch = platform::AudioClip::Create("NoMatch", 0.5f);
    std::vector<std::shared_ptr<platform::AudioClip>> played;
};

TEST_F(SmallPicksWildHint, TwoHintCellsOnALineMarkReelFourAndTheSoundsFollowTheFlags) {
    // The wilds sit on the line's first two cells, so the first two flags are set and the reel of
    // the third cell, index 3, is the one to listen to.
    hint->OnInit(Window({{4, Rank::WildAll}, {7, Rank::WildAll}}));
    EXPECT_EQ(hint->MatchListenReel(), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(hint->MatchHintArray, (std::vector<bool>{true, true, false}));
    hint->CheckWildHint(4, 0, 1, Rank::WildAll);
    hint->CheckWildHint(7, 0, 2, Rank::WildAll);
    hint->CheckWildHint(10, 0, 3, Rank::WildAll);
    // a reel past the three flags: the no-match sound, no read past them
    hint->CheckWildHint(13, 0, 4, Rank::WildAll);
    ASSERT_EQ(played.size(), 4u);
    EXPECT_EQ(played[0], match);
    EXPECT_EQ(played[1], match);
    EXPECT_EQ(played[2], noMatch);
    EXPECT_EQ(played[3], nullptr);  // no sound entry for that reel
}

TEST_F(SmallPicksWildHint, OnlyTheFirstHintSymbolOfTheWalkCounts) {
    // the king found first: the wild on cell 7 is skipped, so only the line's first cell counts
    hint->OnInit(Window({{4, Rank::King}, {7, Rank::WildAll}}));
    EXPECT_EQ(hint->MatchHintArray, (std::vector<bool>{true, false, false}));
    // One marked cell is not enough for a listen reel.
    EXPECT_EQ(hint->MatchListenReel(), std::vector<bool>(5, false));
    // A second OnInit on the same player chooses the hint symbol anew: the king of the first
    // window no longer blocks the wilds.
    hint->OnInit(Window({{4, Rank::WildAll}, {7, Rank::WildAll}, {10, Rank::WildAll}}));
    EXPECT_EQ(hint->MatchHintArray, (std::vector<bool>{true, true, true}));
}

TEST_F(SmallPicksScene, AClickBonusWithOneItemRevealsNoOtherOneAndEndsAtOnce) {
    EXPECT_EQ(VarurIzoruClickController::OtherItem(1, 0), -1);
    EXPECT_EQ(VarurIzoruClickController::OtherItem(0, -1), -1);
    std::set<int32_t> seen;
    // Sixty draws make it practically certain that both 0 and 2 turn up; a draw equal to the index
    // would add 1 to the set.
    for (int i = 0; i < 60; ++i) seen.insert(VarurIzoruClickController::OtherItem(3, 1));
    EXPECT_EQ(seen, (std::set<int32_t>{0, 2}));
    platform::SceneObject* o = platform::SceneObject::Create("Click");
    auto* click = o->AddComponent<VarurIzoruClickController>();
    click->_winKey = "Win";
    click->_normalKey = "Normal";
    click->_outKey = "Out";
    // The animator refs stay empty: Fire still reports through _onTrigger, which is what this test
    // reads.
    click->_animators.resize(1);
    std::vector<std::string> fired;
    click->_onTrigger = [&](int32_t i, const std::string& t) { fired.push_back(std::to_string(i) + t); };
    auto r = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    r->BonusChooseData.Win = 40;
    click->SetBonusResponse(r);
    click->SelectIndex(0);
    click->Show();
    // No Reset, as the only item is the selected one, and no Normal, as there is no other item to
    // draw.
    EXPECT_EQ(fired, (std::vector<std::string>{"0Win"}));
    // with the win check on, a zero win is out even without an exit
    r->BonusChooseData.Win = 0;
    click->_checkWin = true;
    click->Show();
    EXPECT_EQ(fired.back(), "0Out");
    click->_animators.resize(3);
    fired.clear();
    click->InitState(Json::parse(R"({"symbolRecord": {"bg": {"selectedItemList": [0, 1, 0]}}})"));
    EXPECT_EQ(fired, (std::vector<std::string>{"1Close"}));
    // a flag beyond 32 bits closes nothing (4294967297 would wrap to 1)
    fired.clear();
    click->InitState(Json::parse(R"({"symbolRecord": {"bg": {"selectedItemList": [4294967297, 1e300, -1e300]}}})"));
    EXPECT_TRUE(fired.empty());
    platform::Object::DestroyImmediate(o);
}

TEST(SmallPicks, TheTrainDataIsReadAtEitherDepthAndTheChosenTrainTakesTheFirstEntry) {
    for (const char* text : {R"({"bg_script": {"sp": {"game2": {"multi": [5, 2, 3], "path": [[1], [2], [3]], "worth": 250}}}})",
                             R"({"bg_script": {"game2": {"multi": [5, 2, 3], "path": [[1], [2], [3]], "worth": 250}}})"}) {
        const auto data = VarurIzoruTrainDaimondController::ParseTrainData(text);
        ASSERT_TRUE(data) << text;
        EXPECT_DOUBLE_EQ(data->Worth, 2.5);
        // Trains 0 and 1 take entries 1 and 2 and train 2 takes entry 0, so {5, 2, 3} becomes {2,
        // 3, 5} and the path {1} moves to the end.
        const auto trains = VarurIzoruTrainDaimondController::Arrange(*data, 2);
        EXPECT_EQ(trains.Multi, (std::vector<int32_t>{2, 3, 5}));
        EXPECT_EQ(trains.Path[2].PathData, (std::vector<int32_t>{1}));
    }
    EXPECT_FALSE(VarurIzoruTrainDaimondController::ParseTrainData(R"({"sp": {}})"));
    // a multiplier or a step beyond 32 bits refuses the train's data
    for (const std::string v : {"3000000000", "1e12", "1e300", "-1e300", "9223372036854775808"}) {
        SCOPED_TRACE(v);
        EXPECT_FALSE(VarurIzoruTrainDaimondController::ParseTrainData(
            R"({"bg_script": {"game2": {"multi": [5, )" + v + R"(, 3], "path": [[1], [2], [3]], "worth": 250}}})"));
        EXPECT_FALSE(VarurIzoruTrainDaimondController::ParseTrainData(
            R"({"bg_script": {"game2": {"multi": [5, 2, 3], "path": [[1], [2, )" + v + R"(], [3]], "worth": 250}}})"));
    }
}

TEST_F(SmallPicksScene, ZazOzirUzerizevRefusesARestoredListWithACountBeyondThirtyTwoBits) {
    auto* first = platform::SceneObject::Create("Bonus1")->AddComponent<SlotModule::ZazOzirUzerizev_BonusGamePlayer>();
    auto* second =
        platform::SceneObject::Create("Bonus2")->AddComponent<SlotModule::ZazOzirUzerizev_BonusGame2Player>();
    for (const std::string v : {"3000000000", "1e12", "1e300", "-1e300", "9223372036854775808"}) {
        SCOPED_TRACE(v);
        // Old values are put back in each round, so an empty list afterwards proves that this call
        // cleared it. The 1 before the bad number must go as well: the list is refused whole, not
        // cut short.
        first->objsCount = {7, 7, 7, 7};
        second->selectedItemLists = {7};
        const Json roll =
            Json::parse(R"({"randType": "bg", "symbolRecord": {"bg": {"game1": {"objsCount": [1, )" + v +
                        R"(]}, "game2": {"multiIndex": )" + v + R"(}, "selectedItemList": [)" + v + "]}}}");
        first->InitReconnectProxy(roll);
        second->InitReconnectProxy(roll);
        EXPECT_TRUE(first->objsCount.empty());
        EXPECT_TRUE(second->selectedItemLists.empty());
    }
    platform::Object::DestroyImmediate(first->sceneObject());
    platform::Object::DestroyImmediate(second->sceneObject());
}

TEST_F(SmallPicksScene, ZazOzirUzerizevAddsTheExitOnlyOnTheExitRoundInWholeUnits) {
    auto* game = platform::SceneObject::Create("GameProxy")->AddComponent<GameProxy>();
    auto bonus = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    // The test keeps `bonus` and edits it for each case; the player gets it through the proxy.
    game->SlotModule_BonusGameResponse(bonus);
    auto* root = platform::SceneObject::Create("Bonus1");
    auto* items = root->CreateChild("Items");
    for (int i = 0; i < 3; ++i)
        items->CreateChild("Item" + std::to_string(i))->AddComponent<SlotModule::ZazOzirUzerizev_BonusGameItem>();
    auto* player = root->AddComponent<SlotModule::ZazOzirUzerizev_BonusGamePlayer>();
    player->_BonusItemRoot = items->transform();
    player->CollectItems();
    ASSERT_EQ(player->_ZazOzirUzerizev_BonusGameItems.size(), 3u);
    int resets = 0;
    player->_ResetEvent.AddListener([&] { ++resets; });
    // the rounds as the answer sends them: the exit is added (and waited for) on the exit round alone; a
    // count no whole number of 64 bits holds is no exit round, and never a cast
    const struct {
        const char* rounds;
        bool exit;
    } cases[] = {{"5", true},           {"5.7", true},    {"4", false},      {"-5", false},
                 {"4294967301", false}, {"1e300", false}, {"-1e300", false}, {"9223372036854775808", false},
                 {"\"5\"", false},      {"null", false}};
    // 5.7 counts as round 5, while 4294967301 is 2^32 + 5 and would wrap to 5 in 32 bits. The JSON
    // string "5" is not read as a number.
    player->_AddExitRound = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rounds);
        bonus->BonusChooseData.sp = {{"rounds", Json::parse(c.rounds)}};
        resets = 0;
        // Starts as true so that a change to false shows the exit effect has begun.
        player->AddExitEffectStop = true;
        player->Reset();
        Step();
        EXPECT_EQ(player->AddExitEffectStop, !c.exit);  // the exit's effect started, its stop awaited
        EXPECT_EQ(resets, c.exit ? 0 : 1);
        // Setting the flag by hand stands for the end of the effect. One reset in total then holds
        // for both kinds of round: the exit round fires its delayed one, and the others fire no
        // second.
        player->AddExitEffectStop = true;
        Step(2);
        EXPECT_EQ(resets, 1);
    }
    platform::Object::DestroyImmediate(root);
    platform::Object::DestroyImmediate(game->sceneObject());
}

TEST(SmallPicks, DoorsShowThePrizeLitAndTheRestDarkRepeatingTheLastWhenShort) {
    auto sprite = [](const char* n) { return platform::Sprite::Create(n, 1, 1); };
    std::vector<EgpytBG2ItemController::ImageAndIndex> items;
    for (int32_t r = 0; r < 4; ++r) items.push_back({r, sprite(("L" + std::to_string(r)).c_str()), sprite(("D" + std::to_string(r)).c_str())});
    // Result 1 is lit on door 2. Items 0, 2 and 3 remain and go to doors 3, 0 and 1 in that order.
    const auto pictures = EgpytBG2ItemController::DoorPictures(items, 1, 4, 2, {3, 0, 1});
    EXPECT_EQ(pictures[2], items[1].LightImage);
    EXPECT_EQ(pictures[3], items[0].DarkImage);
    EXPECT_EQ(pictures[0], items[2].DarkImage);
    EXPECT_EQ(pictures[1], items[3].DarkImage);
    // three doors, two pictures: the one remaining dark picture shows twice
    const auto few = EgpytBG2ItemController::DoorPictures({items[0], items[1]}, 1, 3, 0, {1, 2});
    EXPECT_EQ(few[1], items[0].DarkImage);
    EXPECT_EQ(few[2], items[0].DarkImage);
}

}  // namespace
