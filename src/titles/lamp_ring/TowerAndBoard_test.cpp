// Scarab's pick board (its stock, the dealing of the leftovers, the restore of a board, the pick's waits)
// and ReverAdevu's tower (its floors and symbols, a pick's doors, the restore, the count-down).
#include <gtest/gtest.h>

#include <map>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "titles/lamp_ring/reveradevu/ReverAdevuBonus.h"
#include "titles/lamp_ring/reveradevu/ReverAdevuEffects.h"
#include "titles/lamp_ring/scarab/ScarabBonus.h"

namespace {

using namespace SlotModule;
using platform::Json;

// Each call of Board loads a new scene and repoints game, board and player at it, so a test can go
// through several boards in a row but must not keep a pointer from an earlier one. Count reads the
// stock that is left, Shown what the items display.
class TowerAndBoardTest : public platform::testing::EngineFixture {
  protected:
    // A board of `slots` items with the stock given.
    void Board(int slots, std::vector<ScarabController::CountAndItemType> stock) {
        LoadScene([&](platform::Scene& s) {
            game = s.CreateObject("Game")->AddComponent<GameProxy>();
            auto* o = s.CreateObject("Board");
            board = o->AddComponent<ScarabController>();
            player = o->AddComponent<ScarabPayResultPlayer>();
            // Set while the scene is being built, before its first frame. ShowNotUsed brings the
            // stock back to these counts after it has dealt the rest.
            board->_countAndTypes = std::move(stock);
            board->_notUsedShowDelay = 0.5f;
            // One controller serves the boards of all tests. "Index" carries the type an item
            // shows and starts at 0, and the two select states are the ones the restore test looks
            // for by name.
            static const auto items = platform::AnimatorController::FromJson(
                Json{{"name", "Item"},
                     {"parameters", {{{"name", "Select"}, {"type", "Bool"}}, {{"name", "Index"}, {"type", "Int"}}}},
                     {"layers",
                      {{{"name", "Base"},
                        {"defaultState", "Idle"},
                        {"states",
                         {{{"name", "Idle"}}, {{"name", "ScarabSelectBlue"}}, {{"name", "ScarabSelectYellow"}}}}}}}});
            for (int i = 0; i < slots; ++i) {
                auto* a = s.CreateObject("Item" + std::to_string(i))->AddComponent<platform::Animator>();
                a->setRuntimeAnimatorController(items);
                board->_itemAnimators.emplace_back(a);
            }
        });
        Step();
    }
    // Sums over the entries, so a type listed twice counts with both and one that is not in the
    // stock gives 0.
    int Count(int type) const {
        int n = 0;
        for (const auto& e : board->_countAndTypes)
            if (e.ItemType == type) n += e.Count;
        return n;
    }
    // Reads the items in slot order. A slot that was never given a type also reads 0, so a 0 alone
    // does not tell type 0 from an untouched slot.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (const auto& a : board->_itemAnimators) out.push_back(a->GetInteger("Index"));
        return out;
    }
    GameProxy* game = nullptr;
    ScarabController* board = nullptr;
    ScarabPayResultPlayer* player = nullptr;
};

TEST_F(TowerAndBoardTest, ScarabDealsTheLeftoverStockToTheUnpickedSlotsAndRefillsIt) {
    Board(3, {{0, 2}, {1, 1}});
    // Takes one piece of type 0 out of the stock (2 becomes 1). Marking slot 1 as used on the next
    // line is a separate step, and it is what keeps that slot out of the dealing.
    board->UsedItem(0);
    board->SetUsedIndex(1);
    EXPECT_EQ(Count(0), 1);
    board->UsedItem(7);  // a type not in the stock only changes the current result
    EXPECT_EQ(board->_currentResult, 7);
    EXPECT_EQ(Count(0) + Count(1), 2);
    bool shown = false;
    board->_OnShowNotUsed.AddListener([&] { shown = true; });
    board->ShowNotUsed();
    Step();
    const auto dealt = Shown();
    EXPECT_EQ(dealt[1], 0);
    // Compared as a multiset because either order is accepted: the leftovers, one of type 0 and
    // one of type 1, go to slots 0 and 2.
    EXPECT_EQ(std::multiset<int>({dealt[0], dealt[2]}), (std::multiset<int>{0, 1}));
    EXPECT_EQ(Count(0), 2);  // the editor stock again
    EXPECT_EQ(Count(1), 1);
    EXPECT_TRUE(board->_usedIndexes.empty());
    // The items are dealt at once, but the event waits for _notUsedShowDelay (0.5 s); the 0.6 s
    // below pass it.
    EXPECT_FALSE(shown);
    Advance(0.6);
    EXPECT_TRUE(shown);
    // more unpicked slots than stock: the slots past the stock keep what they show
    Board(4, {{2, 1}});
    board->ShowNotUsed();
    Step();
    // The single piece of type 2 lands in the first slot, and the other three stay at their
    // initial 0.
    EXPECT_EQ(Shown(), (std::vector<int>{2, 0, 0, 0}));
}

TEST_F(TowerAndBoardTest, ScarabRestoresTheStoredPicksAndSkipsWhatTheRecordLacks) {
    Board(4, {{0, 3}, {1, 3}, {2, 3}});
    std::vector<int32_t> collected;
    board->_OnItemCollect.AddListener([&](int32_t n) { collected.push_back(n); });
    // selectedItemList has one flag per slot, itemList one type per pick in slot order: the flags
    // 0, 1, 0, 1 pick slots 1 and 3, which get types 2 and 0. Each restored pick also leaves the
    // stock, so both types fall from 3 to 2.
    board->InitState(Json{{"symbolRecord", {{"bg", {{"selectedItemList", {0, 1, 0, 1}}, {"itemList", {2, 0}}}}}},
                          {"bg_script", {{"item_collect", {5, 1}}}}});
    EXPECT_EQ(board->_usedIndexes, (std::vector<int32_t>{1, 3}));
    Step();
    EXPECT_TRUE(board->_itemAnimators[1]->GetCurrentAnimatorStateInfo(0).IsName("ScarabSelectBlue"));
    EXPECT_TRUE(board->_itemAnimators[3]->GetCurrentAnimatorStateInfo(0).IsName("ScarabSelectYellow"));
    EXPECT_EQ(Count(2), 2);
    EXPECT_EQ(Count(0), 2);
    // Only the first number of item_collect is raised; the 1 after it is not.
    EXPECT_EQ(collected, (std::vector<int32_t>{5}));
    // fewer types than picks, and records of the wrong shape: nothing past the list, nothing at all
    Board(4, {{0, 3}});
    board->InitState(Json{{"symbolRecord", {{"bg", {{"selectedItemList", {1, 1, 1}}, {"itemList", {0}}}}}}});
    // Three flags but one type: slot 0 is restored, and slots 1 and 2, which have no type, are not
    // marked as used.
    EXPECT_EQ(board->_usedIndexes, (std::vector<int32_t>{0}));
    // The same board takes these records one after another, so the size of 1 checked below means
    // that none of them added a pick or cleared the earlier one.
    for (const Json& bad : {Json(5), Json{{"symbolRecord", nullptr}}, Json{{"symbolRecord", {{"bg", "x"}}}},
                            Json{{"bg_script", {{"item_collect", Json::array()}}}}})
        board->InitState(bad);
    EXPECT_EQ(board->_usedIndexes.size(), 1u);
    // a pick flag beyond 32 bits is no pick (4294967297 would wrap to 1)
    Board(4, {{0, 3}});
    board->InitState(Json::parse(R"({"symbolRecord": {"bg": {"selectedItemList": [4294967297], "itemList": [0]}}})"));
    EXPECT_TRUE(board->_usedIndexes.empty());
}

TEST_F(TowerAndBoardTest, AScarabPickWaitsForTheSceneTwiceOrThriceAndPaysItsWinOnce) {
    Board(3, {{0, 3}});
    auto spin = std::make_shared<SlotModule_SlotsResponse>();
    // The test keeps this pointer because a pick's win is booked on the game's spin result, where
    // CurrentScore is read below.
    game->SlotModule_Response(spin);
    // With 0 the pick is the last one and wins 300; with 1 another round follows and nothing is
    // won.
    for (int next : {0, 1}) {
        SCOPED_TRACE(next);
        spin->CurrentScore = 0;
        auto r = std::make_shared<SlotModule_BonusResponse>();
        r->BonusChooseData.Win = next ? 0 : 300;
        r->BonusChooseData.Next = next;
        r->BonusChooseData.ItemCollect = std::vector<int32_t>{};  // no collected count: none raised
        int stops = 0, prizes = 0, collects = 0, rounds = 0;
        player->_OnStop.AddListener([&](const std::shared_ptr<SlotModule_BonusResponse>&) { ++stops; });
        player->_OnWinPrize.AddListener([&](double) { ++prizes; });
        player->_OnItemCollect.AddListener([&](int32_t) { ++collects; });
        player->_OnNextRound.AddListener([&] { ++rounds; });
        player->Play(r);
        int ends = 0;
        // Plays the scene's part by ending each wait once the player has had 0.3 s to reach it.
        // The cap of five makes a player that never finishes fail on the count below instead of
        // looping forever.
        while (ends < 5) {
            Advance(0.3);
            if (!player->Running()) break;
            player->EndWait();
            ++ends;
        }
        // The last pick waits twice; a pick with a round to follow waits a third time before it is
        // done.
        EXPECT_EQ(ends, next ? 3 : 2);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(prizes, next ? 0 : 1);
        EXPECT_EQ(rounds, next);
        EXPECT_EQ(collects, 0);
        EXPECT_EQ(spin->CurrentScore, next ? 0 : 300);
        // The player lives on into the next pass, while the listeners hold references to counters
        // that end with this one, so they have to go first.
        player->_OnStop.RemoveAllListeners();
        player->_OnWinPrize.RemoveAllListeners();
        player->_OnItemCollect.RemoveAllListeners();
        player->_OnNextRound.RemoveAllListeners();
    }
    // a scene that never ends the wait: the pick ends after the limit
    player->_WaitLimit = 1.0f;
    player->Play(std::make_shared<SlotModule_BonusResponse>());
    // Even three waits of 1 s each fit into 3.5 s, so the pick must be over whichever way it goes.
    Advance(3.5);
    EXPECT_FALSE(player->Running());
}

TEST(ReverAdevuTower, StepsMapToFloorsAndFloorsToTheirSymbols) {
    // Two steps share a floor: 1 and 2 give floor 0, 3 and 4 floor 1, 5 and 6 floor 2. The other
    // steps tried, below 1 or from 7 up, give floor 3.
    const std::map<int, int> floors = {{-1, 3}, {0, 3}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}, {9, 3}};
    for (auto [step, floor] : floors) EXPECT_EQ(ReverAdevu_BonusPlayer::CheckFloor(step), floor) << step;
    // The set shrinks on the way up: floor 0 has five symbols, floor 1 loses 3, floor 2 also loses
    // 2, and floor 3 keeps just 0 and 4.
    EXPECT_EQ(ReverAdevu_BonusPlayer::FloorSymbols(2), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ReverAdevu_BonusPlayer::FloorSymbols(3), (std::vector<int32_t>{0, 1, 2, 4}));
    EXPECT_EQ(ReverAdevu_BonusPlayer::FloorSymbols(6), (std::vector<int32_t>{0, 1, 4}));
    EXPECT_EQ(ReverAdevu_BonusPlayer::FloorSymbols(7), (std::vector<int32_t>{0, 4}));
}

// A tower of four floors with three doors each. `started` logs the floors in the order they start
// and `stops` counts the ends of the bonus; the tests play the server by changing `bonus` in
// place.
class ReverAdevuTowerTest : public platform::testing::EngineFixture {
  protected:
    void Build() {
        LoadScene([&](platform::Scene& s) {
            game = s.CreateObject("Game")->AddComponent<GameProxy>();
            auto* o = s.CreateObject("Tower");
            tower = o->AddComponent<ReverAdevu_BonusPlayer>();
            for (int f = 0; f < 4; ++f) {
                DoorButton row;
                for (int d = 0; d < 3; ++d)
                    row._button.emplace_back(s.CreateObject("Door" + std::to_string(f) + std::to_string(d))
                                                 ->AddComponent<platform::Animator>());
                tower->_Door.push_back(std::move(row));
                tower->_Floor.emplace_back();
                tower->_Floor.back()._OnStart.AddListener(
                    [this, f](const std::shared_ptr<SlotModule_BonusResponse>&) { started.push_back(f); });
            }
            // The tables cover steps 1 to 7, with step k at index k - 1 and a value of 10 * k.
            for (int k = 1; k <= 7; ++k) {
                tower->_BonusParameters._times.push_back({{k, 10 * k}});
                tower->_BonusParameters._sceneName.push_back("Tower" + std::to_string(k));
            }
            tower->_TimesText = {s.CreateObject("T0")->AddComponent<platform::Text>(),
                                 s.CreateObject("T1")->AddComponent<platform::Text>()};
            tower->_SceneAni = o->AddComponent<platform::Animator>();
            tower->_WasCallApi = true;
            tower->_OpenDoorDelayTime = 0.2f;
            tower->_AnswerWaitLimit = 2.0f;
        });
        bonus = std::make_shared<SlotModule_BonusResponse>();
        // Game and test share this one object, which is how the State that InitState sets can be
        // read from `bonus` without passing it in.
        game->SlotModule_BonusGameResponse(bonus);
        tower->_OnStop.AddListener([this](const std::shared_ptr<SlotModule_BonusResponse>&) { ++stops; });
        Step();
    }
    GameProxy* game = nullptr;
    ReverAdevu_BonusPlayer* tower = nullptr;
    std::shared_ptr<SlotModule_BonusResponse> bonus;
    std::vector<int> started;
    int stops = 0;
};

TEST_F(ReverAdevuTowerTest, APickOpensTheComingFloorAndItsDoors) {
    Build();
    bonus->BonusChooseData.State = 2;
    tower->SetFloorSymbolID(bonus);
    EXPECT_EQ(tower->symbolID, (std::vector<int32_t>{0, 1, 2, 4}));
    tower->TimesTextInit(bonus);
    // State 2 is the step already reached, so symbols and text are those of step 3: 10 * 3 gives
    // "X30".
    EXPECT_EQ(tower->_TimesText[1]->text(), "X30");
    tower->Init(bonus);
    tower->Init(bonus);  // ignored while the first runs
    Advance(0.3);
    EXPECT_EQ(started, (std::vector<int>{1}));
    // the answer: symbol 4 at step 7 after step 4 stays on floor 2, whose doors close 1.5 s later
    std::vector<std::string> calls;
    tower->_OnCallNext.AddListener([&](const std::shared_ptr<SlotModule_BonusResponse>&) { calls.push_back("next"); });
    tower->ButtonIndex(1);
    // After step 4 the coming step is 5, which lies on floor 2. The answer's own step 7 would map
    // to floor 3, so the door check below tells the two apart.
    tower->floorIndex = 4;
    tower->OpenDoor();
    tower->OpenDoor();  // doors are not open for another pick
    EXPECT_EQ(calls.size(), 1u);
    bonus->BonusChooseData.Id = 4;
    bonus->BonusChooseData.State = 7;
    bonus->BonusChooseData.Win = 250;
    // Called after the answer is filled in, since the tower goes on from here with the values in
    // `bonus`.
    tower->IsApiFinish(true);
    Advance(0.1);
    // Row 2 is the floor, and button 1 the door chosen by ButtonIndex(1) before the call.
    EXPECT_EQ(tower->selectDoor.get(), tower->_Door[2]._button[1]->sceneObject());
    EXPECT_EQ(bonus->TotalScore, 250);
    EXPECT_TRUE(tower->_Door[2]._button[0]->enabled());
    Advance(1.6);
    EXPECT_FALSE(tower->_Door[2]._button[0]->enabled());
    EXPECT_EQ(stops, 1);
}

TEST_F(ReverAdevuTowerTest, APickWithoutAnAnswerOrOutsideTheTablesEndsTheBonus) {
    Build();
    tower->Init(bonus);
    Advance(0.3);
    tower->OpenDoor();
    // Longer than the _AnswerWaitLimit of 2 s set in Build.
    Advance(2.5);  // no answer within the limit
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(bonus->BonusChooseData.Next, 0);
    tower->InitState(40);  // a step outside the tables
    Advance(0.3);
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(tower->_CanOpenDoor);
}

TEST_F(ReverAdevuTowerTest, AReconnectRestoresTheStoredStep) {
    Build();
    struct Case {
        const char* name;
        Json last;
        bool reconnect;
        std::vector<int> floors;
        int32_t state;
    };
    // A restored bonus stands at the step after the stored one: 0 gives State 1, and 3 gives State
    // 4 with floors 0 and 1 started, as step 4 lies on floor 1. The cases share one tower and one
    // `bonus`, so their order matters: the last two start no floor and expect the State 1 that the
    // case before them leaves.
    const std::vector<Case> cases = {
        {"a fresh bonus", Json{{"bg_script", {{"state", 0}, {"total_win", 0}}}}, false, {0}, 1},
        {"at step 3", Json{{"bg_script", {{"state", 3}, {"total_win", 400}}}}, true, {0, 1}, 4},
        {"no stored bonus", Json::object(), true, {0}, 1},
        // a step beyond 32 bits is no step (4294967299 would wrap to 3), never a cast
        {"a step of 4294967299", Json::parse(R"({"bg_script": {"state": 4294967299, "total_win": 400}})"), true, {}, 1},
        {"a step of 1e300", Json::parse(R"({"bg_script": {"state": 1e300, "total_win": 400}})"), true, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        started.clear();
        // Cleared for each case, or the true left by an earlier one would hide that InitState did
        // not set it.
        tower->_IsReconnect = false;
        tower->InitState(c.last);
        Advance(0.3);
        EXPECT_EQ(tower->_IsReconnect, c.reconnect);
        EXPECT_EQ(started, c.floors);
        EXPECT_EQ(bonus->BonusChooseData.State, c.state);
    }
    // the wrong shape rebuilds nothing
    started.clear();
    tower->InitState(Json{{"bg_script", "3"}});
    tower->InitState(Json::array());
    Advance(0.3);
    EXPECT_TRUE(started.empty());
}

TEST_F(TowerAndBoardTest, TheCountDownRunsOnRealTimeAndEndsOnceUnlessPassed) {
    ReverAdevu_CountDownTimer* timer = nullptr;
    platform::Text* text = nullptr;
    LoadScene([&](platform::Scene& s) {
        auto* o = s.CreateObject("Timer");
        timer = o->AddComponent<ReverAdevu_CountDownTimer>();
        text = s.CreateObject("Text")->AddComponent<platform::Text>();
    });
    Step();
    timer->_timerText = text;
    timer->_countDownTime = 10;
    int stops = 0, ticks = 0;
    timer->_OnStop.AddListener([&] { ++stops; });
    timer->_OnTimer.AddListener([&] { ++ticks; });
    // The time scale is global, so it is set back to 1 further down; until then time is moved with
    // AdvanceRealtime.
    platform::Time::setTimeScale(0);  // a paused game does not slow it
    timer->Play();
    timer->Play();  // ignored while it runs
    Step();
    EXPECT_EQ(text->text(), "00:00:10");
    // The first tick comes at once with the full time on display, and a second Play that restarted
    // the timer would have added another.
    EXPECT_EQ(ticks, 1);
    AdvanceRealtime(10.5);
    EXPECT_EQ(text->text(), "00:00:00");
    // Reaching zero is not yet the end: 00:00:00 stays on display for a moment, and _OnStop
    // follows within the next second.
    EXPECT_EQ(stops, 0);
    AdvanceRealtime(1.0);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(timer->Running());
    // passed: the display stops and no end follows
    timer->TimeStart();
    AdvanceRealtime(2.2);
    timer->TimerPass();
    AdvanceRealtime(3.0);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(timer->Running());
    platform::Time::setTimeScale(1);
    timer->_countDownTime = 0;
    timer->Play();
    // With no time to count, Play does not start the timer at all.
    EXPECT_FALSE(timer->Running());
    // A lone {0} takes the whole count in seconds, so 75 is not split into minutes. With three
    // fields they are hours, minutes and seconds: 3725 = 3600 + 2 * 60 + 5.
    EXPECT_EQ(ReverAdevu_CountDownTimer::Display("{0}", 75), "75");
    EXPECT_EQ(ReverAdevu_CountDownTimer::Display("{0:D2}:{1:D2}:{2:D2}", 3725), "01:02:05");
}

}  // namespace
