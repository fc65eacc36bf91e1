/*
 * Checks Vadavirav's win sounds, the way into its bonus scenes, the round controller and the
 * arithmetic of the bonus games, in scenes built by hand in a test engine. The two fixtures keep a
 * GameProxy and a `raised` list: listeners write a short word into it for the events they watch,
 * so one comparison covers which events came and in what order. Responses are shared pointers, so
 * a test hands one in and then reads from the same object what the components wrote. Fake engines
 * go into a registry reached by static calls, which has to be emptied when a test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "slot/core/GameProxy.h"
#include "slot/core/LocalRandEngine.h"
#include "slot/core/RandEngineProxy.h"
#include "titles/pick_wheel/Vadavirav/VadaviravBonusGameController.h"
#include "titles/pick_wheel/Vadavirav/VadaviravBonusGames.h"
#include "titles/pick_wheel/Vadavirav/VadaviravFeatureEntry.h"
#include "titles/pick_wheel/Vadavirav/VadaviravWinPlayer.h"
#include "titles/pick_wheel/WolfBeanTestSupport.h"

namespace {

using platform::Json;
using SlotModule::SlotModule_SymbolRank;
using Clip = std::shared_ptr<platform::AudioClip>;

// `cells` sets the line's length through LineSymbolRanks alone. `position` is independent of it
// and stays empty in the sound cases; only the test of WinCells fills it in.
SlotModule::SlotModule_LinePayResult VadaviravTestLine(SlotModule_SymbolRank rank, int cells, double prize,
                                                       std::vector<int32_t> position = {}) {
    SlotModule::SlotModule_LinePayResult l;
    l.Rank = rank;
    l.LineSymbolRanks.assign(static_cast<size_t>(cells), rank);
    l.Prize = prize;
    l.Position = std::move(position);
    return l;
}

// The number of scatter symbols follows the number of positions: {0, 1, 2} gives three ScatterA,
// which meets the HitCount of 3 on the scatter clip below. `position` is copied, not moved,
// because its size is read again afterwards.
SlotModule::SlotModule_FeatureGameResult VadaviravTestScatter(double prize, std::vector<int32_t> position) {
    SlotModule::SlotModule_FeatureGameResult f;
    f.FeatureID = 2;
    f.Prize = prize;
    f.Position = position;
    f.LineSymbolRanks.assign(position.size(), SlotModule_SymbolRank::ScatterA);
    return f;
}

// Runs one component through a table of wins and compares the clips, in order, and both hold
// flags. The clips and gates are set once and stay the same for the whole table, so a case differs
// only in its play type, its ordering and its win.
TEST(VadaviravWinSound, TheSoundAndTheHoldFollowTheBestLineAndTheWinsSize) {
    platform::testing::TestEngine engine;
    VadaviravWinPlayer* win = nullptr;
    engine.LoadScene([&](platform::Scene& s) { win = s.CreateObject("Win")->AddComponent<VadaviravWinPlayer>(); });
    const Clip king5 = platform::AudioClip::Create("King5", 1), wild5 = platform::AudioClip::Create("Wild5", 1),
               scatter = platform::AudioClip::Create("Scatter", 1), small = platform::AudioClip::Create("Small", 1),
               big = platform::AudioClip::Create("Big", 1);
    // Queen has no entry here on purpose of the cases below: a queen line can be in a win, but no
    // expected clip belongs to it.
    win->_SortDescends._SymbolAudios = {{SlotModule_SymbolRank::King, king5, 5},
                                        {SlotModule_SymbolRank::WildAll, wild5, 5},
                                        {SlotModule_SymbolRank::ScatterA, scatter, 3}};
    win->_SortDescends._theSmallestPrizeCount = 3;
    win->_SortDescends._addScatterOrderByDescend = true;
    // Gates rise, and the win's size in bets picks the highest one reached: 12 bets pass 5 and 10
    // but not 20, so `big` is expected. The last gate carries no clip.
    win->_WinBetAudios = {{5, small}, {10, big}, {20, nullptr}};
    struct Case {
        const char* name;
        int32_t play, descend;
        std::vector<SlotModule::SlotModule_LinePayResult> lines;
        std::vector<SlotModule::SlotModule_FeatureGameResult> features;
        double score;
        std::vector<Clip> clips;
        bool scatter, fiveWild;
    };
    using VWP = VadaviravWinPlayer;
    // With Rank, a scatter of prize 10 is expected to beat five wilds of prize 50, and fiveWild
    // then stays false although the wild line is still in the win. With Prize, the scatter's 30
    // loses to the king line's 40, so king5 is chosen and scatterHit is false. The king line of
    // two cells chooses nothing despite its prize of 40, since its length falls short of
    // _theSmallestPrizeCount, 3.
    const Case cases[] = {
        {"the top rank's clip of the longest count, then the size (12 bets)",
         VWP::WinBet | VWP::SortDescend,
         VWP::Rank,
         {VadaviravTestLine(SlotModule_SymbolRank::Queen, 5, 30),
          VadaviravTestLine(SlotModule_SymbolRank::King, 5, 20)},
         {},
         120,
         {king5, big},
         false,
         false},
        {"five wilds hold the window longer",
         VWP::SortDescend,
         VWP::Rank,
         {VadaviravTestLine(SlotModule_SymbolRank::WildAll, 5, 50)},
         {},
         50,
         {wild5},
         false,
         true},
        {"a scatter wins over the lines",
         VWP::SortDescend,
         VWP::Rank,
         {VadaviravTestLine(SlotModule_SymbolRank::WildAll, 5, 50)},
         {VadaviravTestScatter(10, {0, 1, 2})},
         60,
         {scatter},
         true,
         false},
        {"by prize: the richest line, and a scatter only when richer",
         VWP::SortDescend,
         VWP::Prize,
         {VadaviravTestLine(SlotModule_SymbolRank::Queen, 5, 10),
          VadaviravTestLine(SlotModule_SymbolRank::King, 5, 40)},
         {VadaviravTestScatter(30, {0, 1, 2})},
         80,
         {king5},
         false,
         false},
        {"a line too short chooses nothing",
         VWP::SortDescend,
         VWP::Rank,
         {VadaviravTestLine(SlotModule_SymbolRank::King, 2, 40)},
         {},
         40,
         {},
         false,
         false},
        {"below the first gate no size sound",
         VWP::WinBet,
         VWP::Rank,
         {VadaviravTestLine(SlotModule_SymbolRank::King, 5, 3)},
         {},
         3,
         {},
         false,
         false},
        {"nothing won, no sound",
         VWP::WinBet | VWP::SortDescend,
         VWP::Rank,
         {VadaviravTestLine(SlotModule_SymbolRank::King, 5, 0)},
         {},
         0,
         {},
         false,
         false},
    };
    // The play type and the ordering must be set again for each case, because the component is
    // shared and would otherwise keep those of the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        win->_WinPlayType = c.play;
        win->_SortDescends._DescendType = c.descend;
        SlotModule::SlotModule_SlotsResponse r;
        // The bet of 10 turns the scores into sizes: 120 is 12 bets, and 3 is 0.3 bets, which lies
        // below the first gate of 5.
        r.Bet = 10;
        r.CurrentScore = c.score;
        r.LinePayResults = c.lines;
        r.FeatureGameResult = c.features;
        // The total is summed from the prizes and passed beside the response. In the last case it
        // is 0, so even a line of five kings with both play types on has to stay silent.
        double total = 0;
        for (const auto& l : c.lines) total += l.Prize;
        for (const auto& f : c.features) total += f.Prize;
        const auto choice = win->ChooseSounds(r, total);
        EXPECT_EQ(choice.clips, c.clips);
        EXPECT_EQ(choice.scatterHit, c.scatter);
        EXPECT_EQ(choice.fiveWild, c.fiveWild);
    }
}

// Checks order and duplicates together: a cell shared by a scatter and a line, or by two lines,
// must appear once, at the place where it was first met.
TEST(VadaviravWinSound, EachWinningCellPlaysOnceScattersFirst) {
    platform::testing::TestEngine engine;
    VadaviravWinPlayer* win = nullptr;
    engine.LoadScene([&](platform::Scene& s) { win = s.CreateObject("Win")->AddComponent<VadaviravWinPlayer>(); });
    // SymbolRankParameter is left unset, so loading the scene has to log this error; the calls
    // below work without it.
    EXPECT_TRUE(engine.LoggedError("Win Player SymbolRankParameter is null"));
    SlotModule::SlotModule_SlotsResponse r;
    // The second line has a prize of 0, yet its cells 4 and 8 are expected in the result. The
    // scatter with prize 0 is treated differently: its cells 1 and 2 must be absent.
    r.LinePayResults = {VadaviravTestLine(SlotModule_SymbolRank::King, 3, 10, {0, 3, 6}),
                        VadaviravTestLine(SlotModule_SymbolRank::King, 3, 0, {0, 4, 8})};
    r.FeatureGameResult = {VadaviravTestScatter(5, {6, 12}), VadaviravTestScatter(0, {1, 2})};
    // Traced: the paying scatter gives 6 and 12, the first line adds 0 and 3 and drops its
    // repeated 6, the second drops its repeated 0 and adds 4 and 8.
    EXPECT_EQ(win->WinCells(r), (std::vector<int32_t>{6, 12, 0, 3, 4, 8}));
    // a response with nothing won passes the step at once
    int passed = 0;
    win->_OnPass.AddListener([&](const auto&) { ++passed; });
    // The count is read straight after Play with no time advanced, so _OnPass has to be raised
    // inside the call.
    win->Play(std::make_shared<SlotModule::SlotModule_SlotsResponse>());
    EXPECT_EQ(passed, 1);
}

// Holds the trigger that picks the feature scene and the door selection on one object, with
// animators that keep their triggers so that a test can read them back.
class VadaviravEntryTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            s.CreateObject("Engine")->AddComponent<RandEngineProxy>()->_GameSlotType = SlotModule::SlotType::MainGame;
            auto* o = s.CreateObject("Entry");
            trigger = o->AddComponent<VadaviravFeatureGameTrigger>();
            // The keys are feature ids. A door choice sets the id to door + 2, so doors 0, 1 and 2
            // lead to ids 2, 3 and 4.
            trigger->_FeatureGameSceneTable = {{2, "Treasure"}, {3, "Doors"}, {4, "Cloths"}, {1, "Free"}};
            select = o->AddComponent<VadaviravBonusSelectPlayer>();
            auto* jackRoot = s.CreateObject("JackRoot");
            select->JackRoot = platform::EnsureRectTransform(*jackRoot);
            // The jack's triggers are named after the door numbers, so PlayJackMove for door 2 is
            // seen as trigger "2".
            jack = wolf_bean_test::HoldingAnimator(*platform::SceneObject::Create("Jack", jackRoot->transform()),
                                                   {"0", "1", "2"});
            // The order of creation matters: DoorAnimator is indexed by door number.
            for (int d = 0; d < 3; ++d)
                select->DoorAnimator.push_back(
                    wolf_bean_test::HoldingAnimator(*s.CreateObject("Door" + std::to_string(d)), {"Open"}));
        });
        trigger->_LoadFeatureGameScene.AddListener([this](const std::string& s) { raised.push_back("load " + s); });
        trigger->_ShowBonusGameChangeEffect.AddListener(
            [this](const std::string& s) { raised.push_back("bonus " + s); });
        trigger->_ShowFreeGameChangeEffect.AddListener([this](const std::string& s) { raised.push_back("free " + s); });
    }
    // Builds a spin response from (feature id, plays) pairs and makes it the current one of the
    // GameProxy. Returning the same pointer lets a test see the changes made to FeatureGameResult.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Spin(std::vector<std::pair<int32_t, int32_t>> features,
                                                               const Json& rounds) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        for (auto [id, plays] : features) {
            SlotModule::SlotModule_FeatureGameResult f;
            f.FeatureID = id;
            f.PlayTimes = plays;
            r->FeatureGameResult.push_back(f);
        }
        SlotModule::SCRIPT_DATA_ST entry;
        // Null rounds leave the key out altogether, which is a different input from an empty or
        // unusable list. The entry itself is still added.
        if (!rounds.is_null()) entry.sp["rounds"] = rounds;
        r->SCRIPT_DATA_ST.push_back(entry);
        game->SlotModule_Response(r);
        return r;
    }
    GameProxy* game = nullptr;
    VadaviravFeatureGameTrigger* trigger = nullptr;
    VadaviravBonusSelectPlayer* select = nullptr;
    platform::Animator* jack = nullptr;
    std::vector<std::string> raised;
};

// Feature 1 comes first but has 0 plays, so the scan must go on to feature 2.
TEST_F(VadaviravEntryTest, TheSceneScanSkipsFeaturesWithoutPlays) {
    auto r = Spin({{1, 0}, {2, 5}}, Json());
    trigger->ShowChangeSceneEffect();
    // The index counts from 0 and points into the full list, skipped features included.
    EXPECT_EQ(r->FeatureGameResultIndex, 1);
    EXPECT_TRUE(r->IsInFeatureGamePlayerState);
    EXPECT_EQ(raised, (std::vector<std::string>{"load Treasure", "bonus Treasure"}));
    // Cleared so that the check for emptiness below sees only what the preload raises.
    raised.clear();
    trigger->PreloadFeatureGameScnene("Treasure");  // a bonus is not preloaded
    EXPECT_TRUE(raised.empty());
}

// Follows one choice from the door number to the feature id, the number of plays and the two
// animations.
TEST_F(VadaviravEntryTest, TheDoorChosenSetsTheGameAndItsRounds) {
    // `plays` is the first usable entry of `rounds`: {255, 7} passes over 255 and gives 7, and
    // {"x", 4} passes over the text and gives 4. With no usable entry, as in {255, 255}, or no
    // list at all, the count is 1.
    struct Case {
        int32_t door;
        Json rounds;
        int32_t plays;
    };
    // rounds beyond 32 bits are passed over (4294967303 would wrap to 7)
    const Case cases[] = {
        {2, {255, 7}, 7}, {0, {255, 255}, 1}, {1, Json(), 1}, {1, {"x", 4}, 4}, {1, Json::parse("[4294967303, 4]"), 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.door);
        auto r = Spin({{2, 1}}, c.rounds);
        int32_t called = -1;
        // The listener captures `called`, which lives for one pass of the loop, so its id is kept
        // and it is removed before the pass ends.
        int id = select->_CallSpinAPI.AddListener([&](int32_t d) { called = d; });
        // The door has to be set before the move, which takes the door number from it for the
        // call, the feature and the trigger.
        select->BonusID(c.door);
        select->PlayJackMove();
        EXPECT_EQ(called, c.door);
        EXPECT_EQ(r->FeatureGameResult[0].FeatureID, c.door + 2);
        EXPECT_EQ(r->FeatureGameResult[0].PlayTimes, c.plays);
        EXPECT_TRUE(jack->GetTrigger(std::to_string(c.door)));
        // The door must still be closed right after the move: the jack goes first, and the door
        // opens within the 0.4 seconds advanced next.
        EXPECT_FALSE(select->DoorAnimator[static_cast<size_t>(c.door)]->GetTrigger("Open"));
        Advance(0.4);
        EXPECT_TRUE(select->DoorAnimator[static_cast<size_t>(c.door)]->GetTrigger("Open"));
        select->_CallSpinAPI.RemoveListener(id);
        // The triggers stay set until they are reset. Door 1 is used by three cases, so a leftover
        // "Open" would break the check for a closed door in the next one.
        jack->ResetTrigger(std::to_string(c.door));
        select->DoorAnimator[static_cast<size_t>(c.door)]->ResetTrigger("Open");
    }
}

// ---- the round controller ----

class VadaviravRoundsTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            controller = s.CreateObject("Controller")->AddComponent<VadaviravBonusGameController>();
        });
        controller->_OnPlay.AddListener([this](const auto&) { raised.push_back("play"); });
        controller->_OnFail.AddListener([this](const auto&) { raised.push_back("fail"); });
    }
    // The registered engine captures locals of the test by reference, so it must not stay in the
    // registry once the test is over. Done here, it also happens after a failed ASSERT.
    void TearDown() override {
        LocalRandEngineRegistry::Unregister(VadaviravBonusGameController::kEngineClass);
        EngineFixture::TearDown();
    }
    GameProxy* game = nullptr;
    VadaviravBonusGameController* controller = nullptr;
    std::vector<std::string> raised;
};

// Plays one good round and then one the engine does not answer, on the same response, so that the
// first pick is still there when the second round fails.
TEST_F(VadaviravRoundsTest, TheLocalEnginesRoundGoesThroughTheFixedTableAndAFailedRoundEndsTheGame) {
    auto pay = std::make_shared<SlotModule::SlotModule_PayTableParameter>();
    // The number of pay lines feeds the engine's input: 25 lines on a bet of 50 make a bet per
    // line of 2.0.
    pay->_PayLines.resize(25);
    controller->_PayTableParameter = pay;
    controller->BonusID = 1;
    std::vector<Json> inputs;
    // The fake engine keeps its input for the checks below and answers with a fixed round, so both
    // directions of the exchange are covered.
    LocalRandEngineRegistry::Register(VadaviravBonusGameController::kEngineClass, "Rand_GetBonusGameResult",
                                      [&](const std::string& in) -> std::optional<std::string> {
                                          inputs.push_back(Json::parse(in));
                                          return R"({"bg_script": {"win": 30, "exit": 0}})";
                                      });
    std::optional<Json> round;
    // The listener answers with a pick from inside the result event, standing in for the player.
    // NextRoundResult therefore returns with the choice already made.
    controller->_OnResult.AddListener([&](const std::optional<Json>& r) {
        round = r;
        ChooseResult pick;
        pick.Win = 30;
        controller->ChooseData(pick);
    });
    auto bonus = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    // The Dll type is what sends this round to the registered local engine.
    bonus->_ResponseType = BackendType::Dll;
    bonus->Bet = 50;
    bonus->TotalScore = 100;
    bonus->CurrentScore = 50;
    controller->NextRoundResult(bonus);
    // The score of 50 is moved into the total before the round is played, 100 + 50 = 150, and set
    // to 0 so that it cannot be added twice.
    EXPECT_EQ(bonus->TotalScore, 150);
    EXPECT_EQ(bonus->CurrentScore, 0);
    // An ASSERT, since inputs[0] would read past an empty list if the engine had not been called.
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0], (Json{{"mg_setup_rate", 0},
                               {"mg_setup_rate_type", 0},
                               {"bet_lines", 25},
                               {"bet_per_line", 2.0},
                               {"game_no", 1}}));
    ASSERT_TRUE(round);
    EXPECT_EQ((*round)["win"], 30);
    EXPECT_EQ(bonus->BonusChooseData.Win, 30);  // the pick is in the response as soon as it is written
    // The play event is checked only after stepping the engine, as it follows the pick and is not
    // raised inside the call.
    Step(2);
    EXPECT_EQ(raised, (std::vector<std::string>{"play"}));

    // an engine that answers no round ends the game instead of showing the last pick again
    LocalRandEngineRegistry::Register(VadaviravBonusGameController::kEngineClass, "Rand_GetBonusGameResult",
                                      [](const std::string&) -> std::optional<std::string> { return "{}"; });
    round.reset();
    // Without this listener nothing in the test supplies a pick, so what the controller does next
    // depends on the engine's empty answer alone.
    controller->_OnResult.RemoveAllListeners();
    controller->NextRoundResult(bonus);
    Step(2);
    // `raised` still holds the first round's "play"; the second round may add only "fail".
    EXPECT_EQ(raised, (std::vector<std::string>{"play", "fail"}));
    // and a class the fixed table lacks is never looked up elsewhere
    LocalRandEngineRegistry::Unregister(VadaviravBonusGameController::kEngineClass);
    EXPECT_FALSE(VadaviravBonusGameController::GetJsonString("Rand_GetBonusGameResult", "{}"));
}

// Initializes twice from the same spin, first fresh and then with a count already running.
TEST_F(VadaviravRoundsTest, TheGameStartsFromTheSpinsFeatureAndKeepsAResumedCount) {
    std::shared_ptr<SlotModule::SlotModule_BonusResponse> made;
    controller->_OnInit.AddListener([&](const auto& b) { made = b; });
    auto spin = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    spin->_ResponseType = BackendType::Clinet;
    spin->Bet = 40;
    SlotModule::SlotModule_FeatureGameResult f;
    f.FeatureID = 3;
    f.PlayTimes = 4;
    spin->FeatureGameResult = {f};
    controller->Initialize(spin);
    ASSERT_TRUE(made);
    // The spin's own type is not carried over to the bonus response: Clinet goes in and Server
    // comes out, while the bet is kept.
    EXPECT_EQ(made->_ResponseType, BackendType::Server);
    EXPECT_EQ(made->Bet, 40);
    EXPECT_EQ(game->BonusGameTotalCount(), 4);
    // The current count starts one below the total of 4.
    EXPECT_EQ(game->BonusGameCurrentCount(), 3);
    // Stands for a game resumed with one round left. A second Initialize must leave the 1 alone
    // and not put it back to 3.
    game->BonusGameCurrentCount(1);
    controller->Initialize(spin);
    EXPECT_EQ(game->BonusGameCurrentCount(), 1);
}

// ---- the bonus games ----

TEST(VadaviravGames, BoxFacesPrizeSoundsFireDoorsAndClothOrders) {
    // The boxes need the spin response in place first, because the number of plays, 3 here,
    // decides which clock faces they may show.
    platform::testing::TestEngine engine;
    VadaviravJackAPlayer* treasure = nullptr;
    engine.LoadScene([&](platform::Scene& s) {
        auto* main = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
        auto spin = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        SlotModule::SlotModule_FeatureGameResult f;
        f.PlayTimes = 3;
        spin->FeatureGameResult = {f};
        main->SlotModule_Response(spin);
        auto* jack = s.CreateObject("Jack");
        platform::EnsureRectTransform(*jack);
        treasure = jack->AddComponent<VadaviravJackAPlayer>();
        // Faces run from 0 to 56, and the name carries the number, so a test can tell from the
        // sprite which face is shown.
        for (int f2 = 0; f2 < 57; ++f2)
            treasure->clocks.push_back(platform::Sprite::Create("Clock" + std::to_string(f2), 8, 8));
        for (int i = 0; i < 3; ++i) {
            auto* box = s.CreateObject("Box" + std::to_string(i));
            treasure->Treasures.push_back(wolf_bean_test::HoldingAnimator(*box, {}));
            treasure->timer.push_back(
                platform::SceneObject::Create("Clock", box->transform())->AddComponent<platform::Image>());
        }
    });
    // Skips the five letters of "Clock" and reads the rest: "Clock7" gives 7.
    auto face = [&](int i) {
        const std::string name = treasure->timer[static_cast<size_t>(i)]->sprite()->name();
        return std::stoi(name.substr(5));
    };
    // The chosen box has one right face, 7, but the other two are held only to a rule, even and
    // not 6. Twenty rounds keep a single lucky face from passing.
    for (int repeat = 0; repeat < 20; ++repeat) {
        treasure->TreasureIndex(1);
        treasure->JackSelect();
        EXPECT_EQ(face(1), 7);
        for (int other : {0, 2}) {
            EXPECT_EQ(face(other) % 2, 0);
            EXPECT_NE(face(other), 6);
        }
    }
    // a face past the clocks changes nothing
    treasure->ShowClock(treasure->timer[0].get(), 61);
    EXPECT_TRUE(engine.LoggedError("VadaviravJackAPlayer: no clock face 61"));

    struct Prize {
        int64_t win;
        double bet;
        size_t sound;
    };
    // 950 on 50 is 19 bets and gives sound 1, 1500 on 50 is 30 bets and gives 3, and 499 on 50
    // stays just under 10 bets and gives 0. A bet below one, a huge one, a negative one and a NaN
    // must all fall back to 0.
    for (const auto& p : {Prize{950, 50, 1}, Prize{1500, 50, 3}, Prize{100, 0.5, 0}, Prize{499, 50, 0},
                          Prize{950, 1e300, 0}, Prize{950, -50, 0}, Prize{950, std::nan(""), 0}})
        EXPECT_EQ(VadaviravJackAPlayer::PrizeSound(p.win, p.bet), p.sound) << p.win << " on " << p.bet;

    // The doors form a ring of five: 4 + 3 = 7 wraps round to 2, while 1 + 3 = 4 needs no wrap.
    EXPECT_EQ(VadaviravJackPlayer::FireDoor(4, 3, 5), 2);
    EXPECT_EQ(VadaviravJackPlayer::FireDoor(1, 3, 5), 4);

    // The draw is fixed and stays in 0 to n - 1, as a random source would. Sorting the order
    // proves it is a permutation, with each of the seven cloths picked once, without tying the
    // test to one order.
    int draw = 0;
    const auto order = VadaviravJackCPlayer::PickOrder(7, [&](int32_t n) { return (draw++ * 3) % n; });
    auto sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
}

}  // namespace
