#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/data/JsonText.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"
#include "slot/core/LocalRandEngine.h"
#include "slot/core/PayTable.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/present/PresentTestSupport.h"
#include "titles/big_reels/BigReelAnimators.h"
#include "titles/big_reels/darezuduza/DareZuduzaPlayers.h"
#include "titles/big_reels/revedozidid/RevedoZididFlow.h"
#include "titles/big_reels/revedozidid/RevedoZididPlayers.h"
#include "titles/big_reels/revedozidid/RevedoZididRandEngine.h"
#include "titles/big_reels/revedozidid/RevedoZididReels.h"
#include "titles/big_reels/verure/VerurePlayers.h"

namespace {

using Json = platform::Json;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using BonusResponse = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

// Builds an answer with exactly one script entry, which holds the given sp values. An empty scheme
// argument leaves the entry's scheme at its default, so a case cannot use it to send an explicitly
// empty list.
Response TrainRowsResult(const SlotModule::SlotSpDictionary& sp, const std::vector<int32_t>& scheme = {}) {
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    SlotModule::SCRIPT_DATA_ST entry;
    entry.sp = sp;
    if (!scheme.empty()) entry.scheme = scheme;
    r->SCRIPT_DATA_ST.push_back(entry);
    // Fifteen cells are five reels of three rows, numbered reel by reel: cell 7 is reel 2, row 1.
    // Every cell starts as Two without attachments, so a case that needs another rank must
    // overwrite it, and a rank that changed unasked is easy to notice.
    r->WindowSymbolAndAttachementRanks.assign(15, {SlotModule::SlotModule_SymbolRank::Two, {}});
    return r;
}

// ---- pure rules ----

TEST(TrainRowsRulesTest, ToKShortensFromAThousand) {
    // The pairs sit on the edges of the rule: 999 is the last value shown whole, 1000 the first
    // shortened one, and 1234 becomes 1.234 and keeps two decimals. There is no larger unit, so
    // two million reads 2000K.
    const std::vector<std::pair<double, std::string>> cases = {
        {999, "999"}, {1000, "1K"}, {1500, "1.5K"}, {1234, "1.23K"}, {0, "0"}, {12.5, "12.5"}, {2000000, "2000K"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(RevedoZidid_GetCoinPlayer::ToK(v), text) << v;
}

TEST(TrainRowsRulesTest, CarsSpreadOverTemplatesOfTheBodyCount) {
    // Seven cars at three per template give 3, 3 and the remainder 1, while exactly three cars add
    // no empty template behind the full one. Zero cars still give one template that carries 0, but
    // a body count of zero gives no template at all.
    const struct {
        int cars, body;
        std::vector<int32_t> templates;
    } cases[] = {{7, 3, {3, 3, 1}}, {3, 3, {3}}, {4, 3, {3, 1}}, {0, 3, {0}}, {5, 0, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(RevedoZidid_TrainController::CarsPerTemplate(c.cars, c.body), c.templates) << c.cars << "/" << c.body;
}

TEST(TrainRowsRulesTest, BonusDataDropsFillersAndPairsOnlyTheCarsBothListsHold) {
    // 255 is the filler, so the prizes shrink to 1, 3, 2 before they are paired. Only two scores
    // came with them, so the third prize is dropped and the cars are 1 with 100 and 3 with
    // 5000000000. Pairing before the filler is removed would put the second score on the wrong
    // prize.
    const auto d = RevedoZidid_SpData::From(
        Json{{"prize", {1, 255, 3, 2}}, {"score", {100, 5000000000LL}}, {"remain_times", 2}, {"cur_screen_score", 7}});
    ASSERT_EQ(d.prize.size(), 2u);
    EXPECT_EQ(d.prize[1], 3);
    EXPECT_EQ(d.score[1], 5000000000LL);  // 64-bit car amounts
    EXPECT_EQ(d.remain_times, 2);
    EXPECT_EQ(d.cur_screen_score, 7);
    // TakeCars removes the cars it hands out from the data it is given, so the case works on a
    // copy. Asking for three when two are left returns two and leaves the prize list empty.
    auto copy = d;
    const auto cars = RevedoZidid_TrainController::TakeCars(copy, 3);
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_FALSE(cars[0].IsJp);
    EXPECT_TRUE(cars[1].IsJp);
    EXPECT_TRUE(copy.prize.empty());
    // prize 0 makes a jackpot car too
    auto zero = RevedoZidid_SpData::From(Json{{"prize", {0}}, {"score", {5}}});
    EXPECT_TRUE(RevedoZidid_TrainController::TakeCars(zero, 1)[0].IsJp);
}

TEST(TrainRowsRulesTest, WaitingTrainsComeFromTheFirstFiveSlotsAboveZero) {
    // Each non-zero entry names a train type, and the order of the slots is kept: 2, 0, 5 gives
    // GREEN then GOLD. In the second case the sixth entry is a valid type but lies past the five
    // slots, so it is left out. A record without the external part, or an answer that is not an
    // object, gives an empty list.
    const struct {
        Json last;
        std::vector<TRAIN_STATE> types;
    } cases[] = {
        {Json{{"symbolRecord", {{"external", {{"bgRemainType", {2, 0, 5, 0, 0}}}}}}}, {TRAIN_STATE::GREEN, TRAIN_STATE::GOLD}},
        {Json{{"symbolRecord", {{"external", {{"bgRemainType", {1, 2, 3, 4, 5, 1}}}}}}},
         {TRAIN_STATE::BLACK, TRAIN_STATE::GREEN, TRAIN_STATE::BLUE, TRAIN_STATE::RED, TRAIN_STATE::GOLD}},
        {Json{{"symbolRecord", {{"external", {{"bgRemainType", {9, 3}}}}}}}, {TRAIN_STATE::BLUE}},  // no template: skipped
        {Json{{"symbolRecord", Json::object()}}, {}},
        {Json::array(), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(RevedoZidid_SetTrainHead::RemainTypes(c.last), c.types) << c.last.dump();
}

TEST(TrainRowsRulesTest, SpreadingReachStaysOnTheWildsReel) {
    // Up runs toward higher cell numbers and down toward lower ones, both with the nearest cell
    // first, which is the order in which a spread would move. With six rows, cell 8 lies on the
    // reel that holds cells 6 to 11, so up is 9, 10, 11 and down is 7, 6. Neither list may run
    // over into cell 5 or cell 12, which belong to the neighbouring reels.
    const struct {
        int k, rows, columns;
        std::vector<int32_t> up, down;
    } cases[] = {
        {8, 6, 5, {9, 10, 11}, {7, 6}},       // reel 1, row 2 of a 6-row window
        {6, 6, 5, {7, 8, 9, 10, 11}, {}},     // a top cell: nothing above
        {11, 6, 5, {}, {10, 9, 8, 7, 6}},     // a bottom cell: nothing below
        {4, 3, 5, {5}, {3}},                  // a 3-row window
    };
    for (const auto& c : cases) {
        const auto r = DareZuduzaGiveWild::ReachOf(c.k, c.rows, c.columns);
        EXPECT_EQ(r.up, c.up) << c.k;
        EXPECT_EQ(r.down, c.down) << c.k;
    }
}

TEST(TrainRowsRulesTest, BurnPausesAfterEveryReelCountPlusOneCells) {
    // With five reels the pause comes after every sixth cell: at 6 and 12 out of 15. Out of 12
    // cells only 6 remains, because a pause after the very last cell is not listed.
    EXPECT_EQ(Verure_FireDragonPlayer::BurnPauses(15, 5), (std::vector<int32_t>{6, 12}));
    EXPECT_EQ(Verure_FireDragonPlayer::BurnPauses(12, 5), (std::vector<int32_t>{6}));
}

// ---- components ----

class TrainRowsTest : public present_test::PresentFixture {
  protected:
    // Gives a case the object its component sits on, so that a second component can be put on the
    // same object.
    static platform::SceneObject* sceneObjectOf(platform::Component* c) { return c->sceneObject(); }
    // Makes a new object for the component and returns the component. The local pointer is
    // captured by reference, so this relies on Build running the lambda before it returns.
    template <class T>
    T* Add() {
        T* added = nullptr;
        Build([&added](platform::Scene& s) { added = s.CreateObject("Players")->AddComponent<T>(); });
        return added;
    }
};

TEST_F(TrainRowsTest, CoinsAreShotByKindAndAValueCoinShowsItsTextAgain) {
    auto* coins = Add<RevedoZidid_GetCoinPlayer>();
    // Coin, text, badge set and shot are matched by their position in four separate lists, so each
    // round of this loop must add one entry to every list.
    for (int i = 0; i < 3; ++i) {
        auto* coin = platform::SceneObject::Create("Coin" + std::to_string(i));
        coin->SetActive(false);
        coins->Coin.push_back(coin);
        coins->ScoreText.push_back(platform::SceneObject::Create("Text", coin->transform())->AddComponent<platform::Text>());
        auto* badges = coin->AddComponent<RevedoZidid_SetOnCoinJP>();
        for (int jp = 2; jp <= 5; ++jp)
            badges->Jp.push_back({static_cast<REVEDOZIDID_PRIZE_TYPE>(jp),
                                  platform::SceneObject::Create("Jp" + std::to_string(jp), coin->transform())});
        // All badges start hidden, so one that is visible later can only have been shown by Play.
        for (auto& b : badges->Jp) b.Object->SetActive(false);
        coins->ScoreJP.push_back(badges);
        // each shot's flight ends by its animation
        auto* shot = platform::SceneObject::Create("Shot" + std::to_string(i));
        // The state lasts 0.2 seconds and then calls CoinShotAniEnd, as the shot's own animation
        // would. Without that call the player would not learn that the flight is over.
        big_reels::AddBigReelTimedState(*shot, {"Shot", "", "Shot", 0.2f, "CoinShotAniEnd"},
                                        [coins] { coins->CoinShotAniEnd(); });
        shot->SetActive(false);
        coins->CoinShot.push_back(shot);
    }
    // Only the prize kinds listed here are shot: 1 is a coin with a value, and 3 is a jackpot coin
    // in this case.
    coins->NeedGetScore = {1, 3};
    std::vector<double> added;
    int ends = 0;
    coins->AddScore.AddListener([&](double v) { added.push_back(v); });
    coins->OnEnd.AddListener([&](const Response&) { ++ends; });
    // Prize and win are matched by index. The middle coin is a jackpot with a win of 0, and it
    // still raises AddScore, so the listener is expected to see three values and not two.
    coins->Play(TrainRowsResult({{"score_obj_prize", Json{1, 3, 1}}, {"score_obj_win", Json{500, 0, 1200}}}));
    Advance(3);
    EXPECT_EQ(added, (std::vector<double>{500, 0, 1200}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(coins->ScoreText[0]->text(), "500");
    EXPECT_EQ(coins->ScoreText[2]->text(), "1.2K");
    // A jackpot coin hides its text, which is the state the second Play below has to undo.
    EXPECT_FALSE(coins->ScoreText[1]->sceneObject()->activeSelf());
    // coin 1 carries JP2: its own badge shows, the others stay hidden
    for (auto& b : coins->ScoreJP[1]->Jp)
        EXPECT_EQ(b.Object->activeSelf(), b.Type == REVEDOZIDID_PRIZE_TYPE::JP2) << static_cast<int>(b.Type);
    // coin 1 now carries a value: its text shows again; a kind not shot (2) is skipped
    added.clear();
    // Only index 1 has a listed kind, so 40 is the one amount added, although the win list also
    // has a 9 at index 0. The win list is shorter than the prize list, which does no harm here
    // because the prize at index 2 is not shot.
    coins->Play(TrainRowsResult({{"score_obj_prize", Json{2, 1, 255}}, {"score_obj_win", Json{9, 40}}}));
    Advance(3);
    EXPECT_EQ(added, (std::vector<double>{40}));
    EXPECT_TRUE(coins->ScoreText[1]->sceneObject()->activeSelf());
    EXPECT_EQ(coins->ScoreText[1]->text(), "40");
    for (auto& b : coins->ScoreJP[1]->Jp) EXPECT_FALSE(b.Object->activeSelf());
}

TEST_F(TrainRowsTest, AnOpeningAnimationThatNeverEndsIsWaitedForBoundedly) {
    auto* coins = Add<RevedoZidid_GetCoinPlayer>();
    // With this flag Play holds back until IsBeforeAniEnd is called. The coin lists sent below are
    // empty, so the opening is the only thing that can delay the end.
    coins->HasBeforeCoinShotAni = true;
    int ends = 0;
    coins->OnEnd.AddListener([&](const Response&) { ++ends; });
    coins->Play(TrainRowsResult({{"score_obj_prize", Json::array()}, {"score_obj_win", Json::array()}}));
    Advance(1);
    EXPECT_EQ(ends, 0);
    coins->IsBeforeAniEnd();
    Advance(0.1);
    EXPECT_EQ(ends, 1);
    coins->Play(TrainRowsResult({}));
    // Nobody reports the end of the opening this time. 120 simulated seconds lie beyond the limit
    // of the wait, after which the player goes on and raises OnEnd, here for an answer that lacks
    // the coin lists altogether.
    Advance(120);
    EXPECT_EQ(ends, 2);
}

// ---- the train bonus: pooled templates that their animations drive ----

class TrainRowsTrainTest : public TrainRowsTest {
  protected:
    RevedoZidid_TrainController* trains = nullptr;

    void SetUp() override {
        Build([this](platform::Scene& s) {
            // The pool is looked up by name and used without a check, so it must already exist
            // when this step runs.
            platform::SceneObject* pool = platform::SceneObject::Find("EffectPool");
            for (const char* name : {"RevedoZidid_TrainHead", "RevedoZidid_TrainBody"})
                scenes::AddPoolTemplate(pool->transform(), name, [name](platform::SceneObject& o) {
                    // This effect ends only when the case calls End on it, which lets a case hold
                    // a template in the passing state for as long as it needs.
                    o.AddComponent<present_test::BeginningEffect>();
                    auto* t = o.AddComponent<RevedoZidid_TrainScore>();
                    t->Color = {{TRAIN_STATE::GREEN, "Green"}, {TRAIN_STATE::GOLD, "Gold"}};
                    auto* skin = o.AddComponent<platform::spine::SkeletonMecanim>();
                    // Skin names are put together from the colour's word and the part's name:
                    // "Green" from the table above and "Part" below make "GreenPart". A change to
                    // one of the three must be followed in the others, or the skin is not found.
                    skin->skeletonDataAsset = std::make_shared<platform::spine::SkeletonDataAsset>(
                        name, Json{{"name", name}, {"skins", {"default", "GreenPart", "GoldPart"}}});
                    skin->Initialize(true);
                    t->Spine.push_back({"Part", skin});
                    // This child starts hidden so that InitTrainObject has something to switch on.
                    o.CreateChild("Cars")->SetActive(false);
                });
            trains = s.CreateObject("Players")->AddComponent<RevedoZidid_TrainController>();
            trains->Root = s.CreateObject("Trains")->transform();
        });
    }
    // The templates passing now under the root, in spawn order.
    std::vector<RevedoZidid_TrainScore*> Passing() const {
        // A template counts as passing only while it is active, so one that went back to its pool
        // drops out even if its object still hangs under the root.
        std::vector<RevedoZidid_TrainScore*> out;
        for (int i = 0; i < trains->Root->childCount(); ++i) {
            platform::SceneObject* o = trains->Root->GetChild(i)->sceneObject();
            if (o->activeSelf()) out.push_back(o->GetComponent<RevedoZidid_TrainScore>());
        }
        return out;
    }
    // What a template's animation does: shows its objects, reveals each car, ends its effect, and
    // leaves (the last of a train hands itself back; the others go at their animation's end).
    void Pass(RevedoZidid_TrainScore& t) {
        // The messages are sent by method name, the way animation events arrive, so renaming one
        // of these methods breaks the cases at run time and not at compile time. Their order
        // matters: the reveals come before the effect's end, and the check for the end comes after
        // it.
        t.SendMessage("InitTrainObject");
        for (int32_t k = 0; k < t.TrainScore().MaxTrainLength(); ++k) t.SendMessage("SetScoreInvoke");
        t.GetComponent<present_test::BeginningEffect>()->End();
        Step();
        // The number passed is the template's own car count, for example 1 for the last template
        // of a seven-car train.
        t.SendMessage("CheckEnd", t.TrainScore().MaxTrainLength());
        Step();
        // the last template of a train has handed itself back by now
        if (t.IsLastTrain) EXPECT_FALSE(t.sceneObject()->activeSelf());
        t.SendMessage("TrainAniIsEnd");
        // The last template is already inactive here, and the check keeps it from being handed
        // back a second time.
        if (t.sceneObject()->activeSelf()) t.GetComponent<Effect>()->Despawn();
        Step();
    }
    // Win and TotalWin differ on purpose, so a case can tell which of them was used: 100 can only
    // be the total and 60 only the single win. The game number is a valid train colour, and the
    // remaining count decides whether a train ends with OnNext or with the closing total.
    BonusResponse Bonus(Json prize, Json score, int32_t remain) {
        auto bonus = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        bonus->BonusChooseData.game_no = static_cast<int32_t>(TRAIN_STATE::GREEN);
        bonus->BonusChooseData.Win = 60;
        bonus->BonusChooseData.TotalWin = 100;
        bonus->BonusChooseData.sp = {{"prize", prize}, {"score", score}, {"remain_times", remain}};
        return bonus;
    }
};

TEST_F(TrainRowsTrainTest, ATrainEndsWithNextOrWithItsTotalOnce) {
    // Sets the pause between the last train's total and OnEnd. The waits further down are chosen
    // around this half second.
    trains->DelayEndTime = 0.5f;
    int next = 0, ends = 0;
    std::vector<double> totals;
    trains->OnNext.AddListener([&] { ++next; });
    trains->OnEnd.AddListener([&](const BonusResponse&) { ++ends; });
    trains->OnLastGameTotalWin.AddListener([&](double v) { totals.push_back(v); });
    // Four cars need two templates, one with three cars and one with a single car, which is why
    // the loops below pass two of them.
    auto bonus = Bonus(Json{1, 1, 1, 1}, Json{10, 20, 20, 10}, 1);
    trains->Play(bonus);
    Step();
    for (int t = 0; t < 2; ++t) {
        ASSERT_EQ(Passing().size(), 1u) << t;
        Pass(*Passing()[0]);
    }
    EXPECT_EQ(next, 1);
    EXPECT_EQ(ends, 0);
    // The answer is shared and changed in place: the same train runs again, but now no train is
    // left after it, so it takes the closing path.
    bonus->BonusChooseData.sp["remain_times"] = 0;
    trains->Play(bonus);
    Step();
    for (int t = 0; t < 2; ++t) Pass(*Passing()[0]);
    // The total comes as soon as the last template is done, before the pause. It is the answer's
    // TotalWin of 100, not the 60 of Win.
    EXPECT_EQ(totals, (std::vector<double>{100}));
    EXPECT_EQ(ends, 0);  // the pause before the end
    Advance(0.6);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(bonus->TotalScore, 100);
    // every car on the head: OnNext right at its effect's stop; the last one keeps the summed total
    trains->Play(Bonus(Json{1}, Json{10}, 1));
    Step();
    Passing()[0]->GetComponent<present_test::BeginningEffect>()->End();
    // Next is expected within 0.1 seconds, well inside the half-second pause, so that pause
    // belongs to the closing path and does not slow down the change from one train to the next.
    Advance(0.1);
    EXPECT_EQ(next, 2);
    // game_no 0: the win is added and the run ends at once, with nothing spawned
    Pass(*Passing()[0]);
    // The head of the previous run was passed first, so the empty root at the end speaks for this
    // call alone. TotalScore was 100 and Win is 60, which gives 160, and no step is needed before
    // OnEnd.
    bonus->BonusChooseData.game_no = 0;
    trains->Play(bonus);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(bonus->TotalScore, 160);
    EXPECT_TRUE(Passing().empty());
}

TEST_F(TrainRowsTrainTest, SevenCarsTakeThreeTemplatesOnlyTheThirdLastAndEachGoesWhenDone) {
    std::vector<double> scores, board;
    std::vector<int32_t> jackpots;
    int ends = 0;
    trains->ScoreEvent.AddListener([&](double v) { scores.push_back(v); });
    trains->OnShowJp.AddListener([&](int32_t p) { jackpots.push_back(p); });
    trains->ScoreBoardEvent.AddListener([&](double v) { board.push_back(v); });
    trains->OnEnd.AddListener([&](const BonusResponse&) { ++ends; });
    // run twice: the pooled templates are taken again and add their reveals only once
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The records are cleared for each run, so a listener that was added again when a pooled
        // template was reused would show up in the second run as doubled amounts.
        scores.clear(), board.clear(), jackpots.clear();
        // The jackpot cars are those with the prizes 3, 0 and 5, at positions two, five and seven.
        // The third score is larger than 32 bits can hold, so it would be cut if any stage on its
        // way used a narrower type.
        trains->Play(Bonus(Json{1, 3, 1, 1, 0, 1, 5}, Json{10, 20, 5000000000, 40, 50, 60, 70}, 0));
        Step();
        std::vector<int32_t> carried;
        std::vector<bool> last;
        for (int t = 0; t < 3; ++t) {
            // Only one template may be on its way at a time: the next one appears after the last
            // has been passed.
            ASSERT_EQ(Passing().size(), 1u) << t;
            RevedoZidid_TrainScore* passing = Passing()[0];
            carried.push_back(passing->TrainScore().MaxTrainLength());
            last.push_back(passing->IsLastTrain);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. An exact comparison would fail, because spawned objects carry a suffix after
            // the template's name.
            EXPECT_EQ(
                passing->sceneObject()->name().rfind(t == 0 ? "RevedoZidid_TrainHead" : "RevedoZidid_TrainBody", 0),
                0u);
            Pass(*passing);
        }
        EXPECT_EQ(carried, (std::vector<int32_t>{3, 3, 1}));
        EXPECT_EQ(last, (std::vector<bool>{false, false, true}));
        EXPECT_TRUE(Passing().empty());  // each template went back to its pool
        // Long enough for the board's delay of one second and for the end of the run after it.
        Advance(1.5);
        EXPECT_EQ(ends, run + 1);
        // score cars raise their score, jackpot cars their prize (0 too); the board gets every car's
        // score a second later, the whole 64 bits of it
        EXPECT_EQ(scores, (std::vector<double>{10, 5000000000, 40, 60}));
        EXPECT_EQ(jackpots, (std::vector<int32_t>{3, 0, 5}));
        EXPECT_EQ(board, (std::vector<double>{10, 20, 5000000000, 40, 50, 60, 70}));
    }
}

#ifdef GLIX_TESTER_TOOLS
TEST_F(TrainRowsTrainTest, ThePreviewPlaysTheHeadThenBodiesOneAfterAnother) {
    trains->Test();
    Step();
    std::vector<std::string> shown;
    for (int t = 0; t < 3; ++t) {
        ASSERT_EQ(Passing().size(), 1u) << t;  // the next waits for the last one's stop
        RevedoZidid_TrainScore* passing = Passing()[0];
        std::string name = passing->sceneObject()->name();
        // Cuts off the suffix that spawning adds, so the names can be compared with those of the
        // templates.
        shown.push_back(name.substr(0, name.find("(Clone)")));
        passing->GetComponent<present_test::BeginningEffect>()->End();
        passing->GetComponent<Effect>()->Despawn();
        Step();
        Step();
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"RevedoZidid_TrainHead", "RevedoZidid_TrainBody", "RevedoZidid_TrainBody"}));
}
#endif

TEST_F(TrainRowsTrainTest, ATemplateSetsUpItsCarsBadgesSkinAndLayoutOnInit) {
    // This template is built outside the pool and without a controller, so Init and the other
    // methods are called directly and nothing else can raise the events counted here.
    platform::SceneObject* holder = platform::SceneObject::Create("Template");
    auto* t = holder->AddComponent<RevedoZidid_TrainScore>();
    std::vector<std::string> shown;
    int twoCars = 0, threeCars = 0, inits = 0;
    t->InitTrain.AddListener([&] { ++inits; });
    // The entries with count 2 share one counter. Init runs with two cars, so a counter of 1 shows
    // that the search stops at the first match, and the entry for three cars stays silent.
    t->TrainInit.resize(3);
    t->TrainInit[0].TrainCount = 2;
    t->TrainInit[1].TrainCount = 3;
    t->TrainInit[2].TrainCount = 2;  // a second entry of a count is never raised
    t->TrainInit[0].TrainEvent.AddListener([&] { ++twoCars; });
    t->TrainInit[1].TrainEvent.AddListener([&] { ++threeCars; });
    t->TrainInit[2].TrainEvent.AddListener([&] { ++twoCars; });
    for (int32_t k = 0; k < 2; ++k) {
        t->Score.push_back({k, {}});
        // The index is captured by value, because the listener outlives the loop variable; the
        // list it writes to is captured by reference.
        t->Score.back().Score.AddListener([&, k](double v) {
            shown.push_back("score" + std::to_string(k) + "=" + std::to_string(static_cast<int64_t>(v)));
        });
        t->GameJp.push_back({k, {}});
        t->GameJp.back().Score.AddListener([&, k](double v) {
            shown.push_back("jp" + std::to_string(k) + "=" + std::to_string(static_cast<int64_t>(v)));
        });
    }
    auto* layout =
        platform::SceneObject::Create("Row", holder->transform())->AddComponent<platform::HorizontalLayoutGroup>();
    t->SortLayout.push_back(layout);
    // The first car is a plain one and raises its 40 on score entry 0. The second is a jackpot and
    // raises its prize 4 on jackpot entry 1, so its amount of 300 appears nowhere in the record.
    t->Init(TrainScoreData({{40, 1, false}, {300, 4, true}}, 2), true);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(twoCars, 1);
    EXPECT_EQ(threeCars, 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"score0=40", "jp1=4"}));
    // the rows lay out again: off now, on after a fixed step
    EXPECT_FALSE(layout->enabled());
    Advance(0.1);
    EXPECT_TRUE(layout->enabled());
    // the colour's skin on every part; a colour the table lacks keeps it
    t->Color = {{TRAIN_STATE::BLUE, "Blue"}};
    auto* skin = holder->AddComponent<platform::spine::SkeletonMecanim>();
    skin->skeletonDataAsset = std::make_shared<platform::spine::SkeletonDataAsset>(
        "t", Json{{"name", "t"}, {"skins", {"default", "BlueHead"}}});
    skin->Initialize(true);
    t->Spine.push_back({"Head", skin});
    t->TurnTrain(TRAIN_STATE::BLUE);
    EXPECT_EQ(skin->skeleton()->skinName(), "BlueHead");
    // The slots must be reset once after a skin change, since a skeleton otherwise keeps showing
    // the attachments of the skin it had before.
    EXPECT_EQ(skin->skeleton()->slotResets(), 1);
    // The colour table holds only BLUE at this point, so RED finds no word and the skin stays as
    // it was.
    t->TurnTrain(TRAIN_STATE::RED);
    EXPECT_EQ(skin->skeleton()->skinName(), "BlueHead");
    // the template's objects show as its animation starts
    holder->transform()->GetChild(0)->sceneObject()->SetActive(false);
    t->InitTrainObject();
    EXPECT_TRUE(holder->transform()->GetChild(0)->sceneObject()->activeSelf());
    // reveals past the cars raise nothing
    int reveals = 0;
    t->SetScore.AddListener([&](int32_t, int32_t, bool) { ++reveals; });
    // Two cars were set up, so the first two calls raise a reveal each and the other two run past
    // the end and must stay silent.
    for (int i = 0; i < 4; ++i) t->SetScoreInvoke();
    EXPECT_EQ(reveals, 2);
}

TEST_F(TrainRowsTest, TheBonusCountDecidesBetweenTrainsAndTheMainGame) {
    auto* check = Add<RevedoZidid_CheckBonusCount>();
    int bg = 0, mg = 0;
    check->OnGoBG.AddListener([&] { ++bg; });
    check->OnGoMG.AddListener([&] { ++mg; });
    // Nothing has been counted yet, so the first Play goes to the main game. After two additions
    // the same call goes to the trains.
    check->Play();
    EXPECT_EQ(mg, 1);
    check->AddBonusCount();
    check->AddBonusCount();
    check->Play();
    EXPECT_EQ(bg, 1);
}

TEST_F(TrainRowsTest, CellsOpenByLevel) {
    auto* rows = Add<DareZuduzaRowController>();
    // The position in the outer list gives the level: cells 0 and 3 open from level 1 on, cells 2
    // and 5 from level 2 on. Cell 7 is in neither list and is therefore open even at level 0. The
    // table is built from this data, so it must be filled in before BuildLockTable is called.
    rows->LockData = {{{0, 3}}, {{2, 5}}};
    rows->BuildLockTable();
    const struct {
        int level, cell;
        bool open;
    } cases[] = {{0, 2, false}, {1, 2, false}, {2, 2, true}, {0, 0, false}, {1, 0, true}, {0, 7, true}};
    for (const auto& c : cases) {
        rows->SetNowOpenRow(c.level);
        EXPECT_EQ(rows->IsOpenRow(c.cell), c.open) << c.level << "/" << c.cell;
    }
}

TEST_F(TrainRowsTest, ALevelStepWaitsForTheExpansionAndGoesUpOrDown) {
    auto* levels = Add<DareZuduzaScatterAni>();
    std::vector<std::string> seen;
    levels->_OnStart.AddListener([&](int32_t l) { seen.push_back("start" + std::to_string(l)); });
    levels->_OnPlayExpendUp.AddListener([&] { seen.push_back("up"); });
    levels->_OnPlayExpendDown.AddListener([&] { seen.push_back("down"); });
    levels->_OnCanSpin.AddListener([&] { seen.push_back("spin"); });
    // The start event carries the level being entered, here 2, and not the one being left.
    levels->AniPlay(TrainRowsResult({{"cur_state", 1}, {"next_state", 2}}));
    Advance(0.5);
    // Half a second passes without a direction event, so the step is held by the end of the
    // animation and not by a short timer.
    EXPECT_EQ(seen, (std::vector<std::string>{"start2"}));
    levels->_IsAniEnd(true);
    Advance(0.1);
    levels->AniPlay(TrainRowsResult({{"cur_state", 2}, {"next_state", 1}}));
    levels->_IsAniEnd(true);
    Advance(0.1);
    // An answer without a next state has nothing to open or close: the spin is released at once,
    // with no start event and no time step.
    levels->AniPlay(TrainRowsResult({{"cur_state", 1}}));
    EXPECT_EQ(seen, (std::vector<std::string>{"start2", "up", "start1", "down", "spin"}));
}

TEST_F(TrainRowsTest, BlockRankPlaysOnlyWhenItRises) {
    auto* block = Add<Verure_BlockRankPlayer>();
    block->_currentRank = 3;
    int played = 0, passed = 0;
    std::vector<int32_t> ranks;
    block->_OnRank.AddListener([&](int32_t r) { ranks.push_back(r); });
    block->_OnStop.AddListener([&](const Response&) { ++played; });
    block->_OnPass.AddListener([&](const Response&) { ++passed; });
    // Rank 3 equals the current rank and passes. The answer without a rank is reported as -1 and
    // passes as well. Only 4 is a rise, and it has to wait for its animation.
    block->Play(TrainRowsResult({{"rank", 3}}));
    block->Play(TrainRowsResult({}));
    block->Play(TrainRowsResult({{"rank", 4}}));
    Advance(1);
    EXPECT_EQ(played, 0);  // the rise's animation has not ended
    block->EndWait();
    Advance(0.1);
    EXPECT_EQ(ranks, (std::vector<int32_t>{3, -1, 4}));
    EXPECT_EQ(passed, 2);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(block->_currentRank, 4);
}

TEST_F(TrainRowsTest, CollectTakesOneLevelPerCheck) {
    auto* collect = Add<Verure_Collect>();
    collect->_typeAndCounts = {{1, 10}, {2, 20}};
    std::vector<int32_t> types;
    collect->_OnTypeChanged.AddListener([&](int32_t t) { types.push_back(t); });
    // 25 is beyond both limits, 10 and 20, yet each check moves up by one level only, so it takes
    // two calls to report type 1 and then type 2.
    collect->AddCollectCount(25);
    collect->CheckType();
    collect->CheckType();
    EXPECT_EQ(types, (std::vector<int32_t>{1, 2}));
    collect->ResetTypeAndCount();
    EXPECT_EQ(collect->_collectCount, 0);
}

TEST_F(TrainRowsTest, ThunderStrikesTheReelsAboveOneAndSkipsCellsPastTheTexts) {
    auto* thunder = Add<Verure_ThunderPlayer>();
    for (int i = 0; i < 3; ++i) thunder->_thunders.push_back(platform::SceneObject::Create("T" + std::to_string(i)));
    for (int c = 0; c < 5; ++c) {  // texts for cells 0..4 only
        thunder->_multiTextFormats.push_back(platform::SceneObject::Create("M")->AddComponent<platform::Text>());
        thunder->_winMultiTextFormats.push_back(platform::SceneObject::Create("W")->AddComponent<platform::Text>());
    }
    int stops = 0;
    thunder->_OnStop.AddListener([&](const Response&) { ++stops; });
    const int32_t row = static_cast<int32_t>(SlotModule::Scheme::Wild_Row);
    // The multipliers form one list per reel, and the cell number is the reel times three plus the
    // row. The wild reel holds cells 3, 4 and 5 with 2, 1 and 3. Cell 5 lies past the five texts,
    // as does the 4 at cell 7, so both must be skipped without reading beyond the lists.
    thunder->Play(TrainRowsResult({{"wild_multi", Json{{1, 1, 1}, {2, 1, 3}, {1, 4, 1}}}}, {0, 0, 0, row, row, row, 0, 0, 0}));
    Advance(1);
    EXPECT_EQ(stops, 0);  // the strike's animation has not ended
    thunder->EndWait();
    Advance(0.1);
    EXPECT_EQ(stops, 1);
    // Thunder 0 belongs to a reel that is not wild and must be off after the strike, while the one
    // for reel 1 is on.
    EXPECT_FALSE(thunder->_thunders[0]->activeSelf());
    EXPECT_TRUE(thunder->_thunders[1]->activeSelf());
    EXPECT_EQ(thunder->_multiTextFormats[3]->text(), "2");
    EXPECT_EQ(thunder->_winMultiTextFormats[3]->text(), "2");
    EXPECT_EQ(thunder->_multiTextFormats[4]->text(), "");  // multiplier 1
    // no Wild_Row: passes
    int passes = 0;
    thunder->_OnPass.AddListener([&](const Response&) { ++passes; });
    // The pass comes directly from Play, so no time has to go by before it is counted.
    thunder->Play(TrainRowsResult({}));
    EXPECT_EQ(passes, 1);
}

TEST_F(TrainRowsTest, TheDragonWaitsForTheScatterWinsAndTurnsTheShownCellsWildAsTheirBurnStarts) {
    auto* dragon = Add<Verure_FireDragonPlayer>();
    dragon->_effectRoot = root;
    dragon->_changeEffectName = "big1";
    dragon->_unchangeEffectName = "big2";
    // The time between the dragon's flight and the first burn. The waits below are chosen around
    // it.
    dragon->_waitSpitfire = 0.5f;
    FillWindow(present_test::Bit(1));
    int flights = 0, stops = 0;
    std::vector<int32_t> turned;
    dragon->_OnPlayAnimation.AddListener([&] { ++flights; });
    dragon->_OnEffectIndex.AddListener([&](int32_t cell) { turned.push_back(cell); });
    dragon->_OnStop.AddListener([&](const Response&) { ++stops; });
    const int32_t wild = static_cast<int32_t>(SlotModule::Scheme::Wild_Rand);
    std::vector<int32_t> scheme(15, 0);
    // Cell 3 is the first cell of reel 1 and cell 14 the last cell of reel 4. The two are far
    // apart, so the order in which they turn shows the direction of the burn.
    scheme[3] = scheme[14] = wild;
    auto r = TrainRowsResult({}, scheme);
    r->FeatureGameResult = {present_test::Feature(SlotModule::SlotModule_SymbolRank::ScatterB, {2, 7}),
                            present_test::Feature(SlotModule::SlotModule_SymbolRank::ScatterA, {4})};
    // the shown symbols that are told to turn wild
    std::vector<int32_t> wildCells;
    // The listeners sit on the symbols that are shown, not on the answer, because only the shown
    // cells may change. The ranks of the answer are checked separately at the end.
    const auto window = machine->SlotModule_GetWindowSymbols();
    for (int32_t cell = 0; cell < 15; ++cell)
        window[static_cast<size_t>(cell)]->_OnSetRank.AddListener(
            [&wildCells, cell](SlotModule::SlotModule_SymbolRank rank) {
                if (rank == SlotModule::SlotModule_SymbolRank::WildAll) wildCells.push_back(cell);
            });
    dragon->Play(r);
    Step();
    // the ScatterB positions' win effects play first, and the dragon waits for them
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"win1", "win1"}));
    // Two seconds are well past the half second set above, so a flight count of zero means that
    // the dragon is held by the win effects and not by its own timer.
    Advance(2);
    EXPECT_EQ(flights, 0);
    // Ending the win effects starts the flight without a further step, and no cell has turned yet,
    // because the burn still waits for its half second.
    EndAll();
    EXPECT_EQ(flights, 1);
    EXPECT_TRUE(turned.empty());
    Advance(0.6);
    // the burn runs from the last cell (row-major) to the first: cell 14, then cell 3 (reel 1, row 0)
    EXPECT_EQ(turned, (std::vector<int32_t>{14, 3}));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(wildCells, (std::vector<int32_t>{14, 3}));
    // the answer keeps the ranks it came with
    for (const auto& cell : r->WindowSymbolAndAttachementRanks)
        EXPECT_EQ(cell.Rank, SlotModule::SlotModule_SymbolRank::Two);
    // every burn stays until the next spin takes them all back
    EXPECT_EQ(dragon->_effectsList.size(), 17u);
    // The burns are kept in a list and have to be taken back through this call. The list is empty
    // at once, and one step later nothing is playing any more.
    dragon->StopAllEffect();
    Step();
    EXPECT_TRUE(dragon->_effectsList.empty());
    EXPECT_TRUE(Playing().empty());
}

}  // namespace

namespace {

class TrainRowsEngineTest : public present_test::PresentFixture {
  protected:
    void SetUp() override {
        PresentFixture::SetUp();
        StandInRandEngine::Reset();
        Build([this](platform::Scene& s) {
            auto* o = s.CreateObject("Engine");
            proxy = o->AddComponent<RandEngineProxy>();
            o->AddComponent<PayTable>()->SlotModule_Bets({{{10, 20}}, {{30, 60}}, {{50, 100, 200}}});
            o->AddComponent<PlayerProxy>();
            local = o->AddComponent<RevedoZidid_CustomizedRandEngine>();
        });
        proxy->_libRandEngineClassName = StandInRandEngine::kClassName;
        // Bet level 2 picks the third row of the bets, 50, 100, 200, and child level 1 the second
        // value in it, so the total bet is 100.
        PlayerProxy::Instance()->BetLevel(2);
        PlayerProxy::Instance()->ChildBetLevel(1);
        // InitRandEngine takes an index into this list, not a number of lines: index 1 means 25
        // lines. The zero at the end serves the case of a refused call.
        local->_betLines = {10, 25, 0};
    }
    RandEngineProxy* proxy = nullptr;
    RevedoZidid_CustomizedRandEngine* local = nullptr;
};

// A complete answer, with every table present even where one is empty. The keys must keep this
// exact spelling, since the proxy stores the tables under the same names.
const char* const kTrainRowsInitAnswer =
    R"({"prize_toint": 1, "prize_weight_table_mg": [[1]], "all_plate_przie_table_mg": [3, 255, 5],
        "reel_data_mg": [[[1, 2]]], "reel_data_count_mg": [[2]], "prize_weight_table_fg": [[2]],
        "all_plate_przie_table_fg": [], "reel_data_fg": [[[3]]], "reel_data_count_fg": [[1]]})";

TEST_F(TrainRowsEngineTest, TheEngineGetsTheLinesAndBetAndItsTablesAreStored) {
    // The answer must be queued before the call, because InitRandEngine returns its result
    // directly and has stored the tables by then.
    StandInRandEngine::Queue("Rand_InitRandomEngine", kTrainRowsInitAnswer);
    int inits = 0;
    local->_OnInit.AddListener([&](const Json&) { ++inits; });
    ASSERT_TRUE(local->InitRandEngine(1));
    const Json in = platform::ParseJson(StandInRandEngine::Inputs("Rand_InitRandomEngine").back());
    EXPECT_EQ(in["bet_lines"], 25);
    // The total bet of 100 over 25 lines gives 4 per line. The highest bet, 200, is the largest
    // value in the pay table's rows.
    EXPECT_DOUBLE_EQ(in["bet_per_line"].get<double>(), 4.0);
    EXPECT_DOUBLE_EQ(in["bet_rate"].get<double>(), 1.0);
    EXPECT_DOUBLE_EQ(in["max_bet"].get<double>(), 200.0);
    EXPECT_EQ(in["mg_setup_rate"], 0);
    EXPECT_EQ(in["mg_setup_rate_type"], 0);
    EXPECT_EQ(in["mode_index"], 2);
    // The filler 255 is dropped while the table is stored, so 3, 255, 5 becomes 3, 5.
    EXPECT_EQ(proxy->RandomEngine.all_plate_przie_table_mg, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(proxy->RandomEngine.max_line_num, 25);
    EXPECT_EQ(inits, 1);
}

TEST_F(TrainRowsEngineTest, RefusedCallsAndIncompleteAnswersKeepTheTables) {
    StandInRandEngine::Queue("Rand_InitRandomEngine", kTrainRowsInitAnswer);
    ASSERT_TRUE(local->InitRandEngine(0));
    // The count is taken after the good call, so the comparison below shows that the two refused
    // calls never reached the engine.
    const size_t calls = StandInRandEngine::Inputs("Rand_InitRandomEngine").size();
    EXPECT_FALSE(local->InitRandEngine(2));  // zero lines: no call
    EXPECT_FALSE(local->InitRandEngine(7));  // outside the line table
    EXPECT_EQ(StandInRandEngine::Inputs("Rand_InitRandomEngine").size(), calls);
    StandInRandEngine::Queue("Rand_InitRandomEngine", R"({"prize_toint": 1})");
    // This call reaches the engine, but its answer lacks the tables. Both the tables and the line
    // count must then stay as the first call left them: 10 lines from index 0, not 25 from the
    // index tried here.
    EXPECT_FALSE(local->InitRandEngine(1));
    EXPECT_EQ(proxy->RandomEngine.all_plate_przie_table_mg, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(proxy->RandomEngine.max_line_num, 10);
}

TEST_F(TrainRowsEngineTest, SoundCheckPlaysTheChangesSound) {
    local->_indexAndSounds.resize(1);
    local->_indexAndSounds[0].CurrentIndex = 1;
    local->_indexAndSounds[0].NextIndex = 2;
    int own = 0, fallback = 0;
    local->_indexAndSounds[0].OnChange.AddListener([&] { ++own; });
    local->_OnDefaultChange.AddListener([&] { ++fallback; });
    // Only the step from 1 to 2 has an entry, so it plays its own sound. The other three checks
    // together raise the default sound once, and the index ends at the last value checked.
    for (int index : {1, 1, 2, 0}) local->SoundCheck(index);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(fallback, 1);
    EXPECT_EQ(local->_currentIndex, 0);
}

}  // namespace

namespace {

TEST_F(TrainRowsTest, ScreenJackpotsPreferTheScreenListAndRestoresStopQuietly) {
    auto* jp = Add<RevedoZidid_SetGameJp>();
    jp->JPEvent.resize(2);
    std::vector<double> shown, totals;
    for (auto& e : jp->JPEvent) e.AddListener([&](double v) { shown.push_back(v); });
    jp->TotalScore.AddListener([&](double v) { totals.push_back(v); });
    // Both lists are present, and the screen's list wins over the current one. Its filler is
    // removed first, so 7 goes to the first event and 8 to the second instead of falling off the
    // end of the two events.
    jp->Play(Json{{"cur_screen_sp_awards", {1, 2}}, {"screen_sp_awards", {7, 255, 8}}, {"cur_screen_score", 30}});
    EXPECT_EQ(shown, (std::vector<double>{7, 8}));
    EXPECT_EQ(totals, (std::vector<double>{30}));
    shown.clear();
    // A restored total of zero is not raised, so the list of totals keeps its single entry, while
    // the jackpots of the bonus are shown again. The record in the last call is a number and not
    // an object, and it must be passed over without an error.
    jp->BGReconnect(Json{{"symbolRecord", {{"external", {{"bgTotalWin", 0}, {"bgSpAwards", {3, 4}}}}}}});
    jp->FGReconnect(Json{{"symbolRecord", {{"sp", {{"scoreObjTotalWin", 0}}}}}});
    jp->MGReconnect(Json{{"symbolRecord", 5}});
    EXPECT_EQ(shown, (std::vector<double>{3, 4}));
    EXPECT_EQ(totals.size(), 1u);
}

TEST_F(TrainRowsTest, TheCarBadgeShowsTheIntegerPartsJackpot) {
    auto* root = Add<RevedoZidid_JpRoot>();
    for (int jp = 2; jp <= 4; ++jp) root->Jp.push_back({jp, platform::SceneObject::Create("B" + std::to_string(jp))});
    // 3.7 is cut to 3 and not rounded to 4. The badges begin at 2, so number 3 is the entry at
    // index 1.
    root->SetJp(3.7);
    EXPECT_FALSE(root->Jp[0].second->activeSelf());
    EXPECT_TRUE(root->Jp[1].second->activeSelf());
    EXPECT_FALSE(root->Jp[2].second->activeSelf());
}

TEST_F(TrainRowsTest, FlowDecisionsOnBonusFeatureAndFreeGamesLeft) {
    auto* get = Add<RevedoZidid_CheckGetBonusGame>();
    get->DelayTime = 1;
    int won = 0, ends = 0;
    get->OnGetBonusGame.AddListener([&] { ++won; });
    get->OnEnd.AddListener([&](const Response&) { ++ends; });
    auto r = TrainRowsResult({});
    r->FeatureGameResult.resize(1);
    r->FeatureGameResult[0].FeatureID = 1;
    // A result that holds only feature 1 does not count as a bonus, so the end comes at once and
    // without the delay.
    get->Play(r);
    EXPECT_EQ(ends, 1);
    r->FeatureGameResult.resize(2);
    r->FeatureGameResult[1].FeatureID = 2;
    // Feature 2 is found although it is not the first result. The win is reported immediately, and
    // the end follows only after the delay of one second.
    get->Play(r);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(ends, 1);
    Advance(1.2);
    EXPECT_EQ(ends, 2);

    auto* fg = sceneObjectOf(get)->AddComponent<RevedoZidid_CheckFeatureGamePlayer>();
    fg->FgRemainder = 3;
    // Data without the free game part leaves the old count alone. Reading it as zero would send
    // the player back to the main game too early.
    fg->GetFGRemainTime(Json{{"other", 1}});
    EXPECT_EQ(fg->FgRemainder, 3);
    int on = 0, back = 0;
    fg->OnGoFG.AddListener([&] { ++on; });
    fg->OnBackMainGameEvent.AddListener([&] { ++back; });
    fg->Check();
    fg->GetFGRemainTime(Json{{"spinData", {{"fgRemainder", 0}}}});
    fg->Check();
    EXPECT_EQ(on, 1);
    EXPECT_EQ(back, 1);
}

TEST_F(TrainRowsTest, WonTrainsTakeTheNextSlotAndUnknownOnesNone) {
    auto* won = Add<RevedoZidid_FGTrainTypePlayer>();
    won->TrainEffect = {{TRAIN_STATE::GREEN, "big1"}, {TRAIN_STATE::GOLD, "big2"}};
    for (int k = 0; k < 2; ++k) won->Root.push_back(platform::SceneObject::Create("Slot" + std::to_string(k))->transform());
    // Type 4 is a valid train but has no effect in the table above, so it must not use up a slot.
    won->CheckTrainHead(TrainRowsResult({{"bonus_type", 4}}));
    EXPECT_EQ(won->EffectIndex, 0);
    // The record holds three trains, two green and one gold, but there are only two slots. The
    // index stops at 2, the size of the slot list, and the third train is left out.
    won->Reconnect(Json{{"symbolRecord", {{"external", {{"bgRemainType", {2, 0, 5, 2, 0}}}}}}});
    EXPECT_EQ(won->EffectIndex, 2);  // the third train finds no slot
}

TEST_F(TrainRowsTest, GivingCellsTakeTheirRowsEffectAndCoinsOutsideTheLineCount) {
    auto* wilds = Add<GoldenTraiin_GiveWildReel>();
    wilds->NeedGiveWildRank = SlotModule::SlotModule_SymbolRank::ScatterA;
    wilds->EffectData = {{0, "row0"}, {1, "row1"}};
    std::vector<SlotModule::SlotModule_SymbolRank> window(15, SlotModule::SlotModule_SymbolRank::Two);
    window[7] = SlotModule::SlotModule_SymbolRank::ScatterA;
    window[2] = SlotModule::SlotModule_SymbolRank::ScatterA;  // row 2: no effect, skipped
    const auto giving = wilds->GivingCells(window, 3);
    // Cell 7 is 2 times 3 plus 1, so reel 2 and row 1, which has the effect "row1". Cell 2 is reel
    // 0 and row 2, for which the table has no entry.
    ASSERT_EQ(giving.size(), 1u);
    EXPECT_EQ(giving[0].reel, 2);
    EXPECT_EQ(giving[0].effect, "row1");
    // a scheme without the whole Wild_Row value passes with the ranks unchanged
    int passes = 0;
    wilds->OnPass.AddListener([&](const Response&) { ++passes; });
    auto r = TrainRowsResult({}, std::vector<int32_t>(15, 2 | 64));
    wilds->Play(r);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(r->WindowSymbolAndAttachementRanks[0].Rank, SlotModule::SlotModule_SymbolRank::Two);

    auto* listen = sceneObjectOf(wilds)->AddComponent<RevedoZidid_ReelListen>();
    listen->OutLineSymbolIndex = {0};
    auto coins = TrainRowsResult({});
    // The four coins are on the first cells of reels 0 to 3. Cell 0 is listed as outside, which
    // leaves three.
    for (int cell : {0, 3, 6, 9}) coins->WindowSymbolAndAttachementRanks[static_cast<size_t>(cell)].Rank = listen->Rank;
    EXPECT_EQ(listen->CoinCount(*coins), 3);
}

}  // namespace

namespace {

TEST_F(TrainRowsTest, FreeGameRowsOpenOnlyThoseStillShownAndAReconnectTotalIsSixtyFourBit) {
    auto* rows = Add<DareZuduzaFreeGameExpendReel>();
    // each row's cover leaves by its "out" animation, with its sound, and is gone at the animation's end
    std::vector<platform::SceneObject*> covers;
    for (int i = 0; i < 3; ++i) {
        auto* cover = platform::SceneObject::Create("Row" + std::to_string(i));
        auto* animator = big_reels::AddBigReelTimedState(*cover, {"Row", "out", "Out", 0.3f, "End", "Begin"}, {});
        // The cover hides itself only when its animation stops, so whether it is active tells how
        // far the opening has come.
        cover->AddComponent<AnimationEffect>()->OnStop().AddListener([cover] { cover->SetActive(false); });
        rows->_ArrExpendAnimator.push_back({animator, cover->AddComponent<platform::AudioSource>()});
        covers.push_back(cover);
    }
    // The first row is already open, so only two of the three rows asked for still have to play.
    covers[0]->SetActive(false);
    int ends = 0;
    rows->_OnExtendEnd.AddListener([&] { ++ends; });
    rows->PlayExtendAni(3);
    // The rows leave one after the other, 0.3 seconds each. At 0.2 the second row is on its way
    // and the third still idle, at 0.4 the second is gone, and at 0.8 both are, which is when the
    // end is raised once.
    Advance(0.2);
    EXPECT_TRUE(covers[1]->activeSelf());  // its leaving still plays
    EXPECT_TRUE(rows->_ArrExpendAnimator[1]._ExpendAnimator->GetCurrentAnimatorStateInfo(0).IsName("Out"));
    EXPECT_TRUE(rows->_ArrExpendAnimator[2]._ExpendAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Advance(0.2);
    EXPECT_FALSE(covers[1]->activeSelf());
    EXPECT_TRUE(covers[2]->activeSelf());
    Advance(0.4);
    EXPECT_FALSE(covers[2]->activeSelf());
    EXPECT_EQ(ends, 1);
    // With no rows to open the end must still be raised, and directly, or whatever waits for it
    // would never go on.
    rows->PlayExtendAni(0);
    EXPECT_EQ(ends, 2);

    auto* reconnect = sceneObjectOf(rows)->AddComponent<DareZuduzaReconnect>();
    std::vector<int64_t> totals;
    std::vector<int32_t> levels;
    reconnect->TotalScore.AddListener([&](int64_t t) { totals.push_back(t); });
    reconnect->RowState.AddListener([&](int32_t, int32_t next) { levels.push_back(next); });
    // The first total needs more than 32 bits. The second record has no total and reports 0, and
    // the third has no external part and raises neither event, so two entries are expected in each
    // list.
    reconnect->ReconnectData(Json{{"symbolRecord", {{"external", {{"curState", 1}, {"nextState", 2}}}}}, {"allTotalWin", 6000000000LL}});
    reconnect->ReconnectData(Json{{"symbolRecord", {{"external", {{"curState", 0}, {"nextState", 1}}}}}});
    reconnect->ReconnectData(Json{{"symbolRecord", Json::object()}});
    Advance(0.1);
    EXPECT_EQ(totals, (std::vector<int64_t>{6000000000LL, 0}));
    EXPECT_EQ(levels, (std::vector<int32_t>{2, 1}));
}

TEST_F(TrainRowsTest, ANumberBeyondItsFieldTakesEachReadersFailurePathNeverACast) {
    struct Case {
        const char* value;
        int64_t asLong;  // what 64 bits read (0 where they cannot)
    };
    // The first two values fit 64 bits but not 32. 9223372036854775808 is one more than the signed
    // 64-bit maximum, and the last value is the unsigned maximum, which a plain cast would turn
    // into -1. The values with an exponent are parsed as floating point, so that route is covered
    // too.
    const Case cases[] = {{"3000000000", 3'000'000'000}, {"1e12", 1'000'000'000'000}, {"1e300", 0}, {"-1e300", 0},
                          {"9223372036854775808", 0},    {"18446744073709551615", 0}};
    auto* block = Add<Verure_BlockRankPlayer>();
    auto* fg = sceneObjectOf(block)->AddComponent<RevedoZidid_CheckFeatureGamePlayer>();
    auto* won = sceneObjectOf(block)->AddComponent<RevedoZidid_FGTrainTypePlayer>();
    won->TrainEffect = {{TRAIN_STATE::GREEN, "big1"}};
    won->Root.push_back(platform::SceneObject::Create("Slot")->transform());
    auto* reconnect = sceneObjectOf(block)->AddComponent<DareZuduzaReconnect>();
    std::vector<int32_t> ranks, levels;
    std::vector<int64_t> totals;
    block->_OnRank.AddListener([&](int32_t r) { ranks.push_back(r); });
    reconnect->TotalScore.AddListener([&](int64_t t) { totals.push_back(t); });
    reconnect->RowState.AddListener([&](int32_t cur, int32_t next) { levels.push_back(cur + next); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The value is parsed from text, so it gets the same number kind, floating or unsigned,
        // that a real answer with these digits would have.
        const Json v = Json::parse(c.value);
        // Verure: a multiplier beyond 32 bits refuses the list, a rank beyond is no rank
        EXPECT_TRUE(Verure_ThunderPlayer::ReadMulti(*TrainRowsResult({{"wild_multi", Json{{1, v}}}})).empty());
        ranks.clear();
        block->_currentRank = 3;
        block->Play(TrainRowsResult({{"rank", v}}));
        // An unreadable rank is reported as -1, the same as a missing one, and so cannot count as
        // a rise over 3.
        EXPECT_EQ(ranks, std::vector<int32_t>{-1});
        // RevedoZidid: a car whose prize 32 bits cannot hold is skipped; a score 64 bits cannot hold reads 0
        const auto d =
            RevedoZidid_SpData::From(Json{{"prize", {1, v}}, {"score", {100, 200}}, {"cur_screen_score", v}});
        EXPECT_EQ(std::vector<int32_t>(d.prize.begin(), d.prize.end()), std::vector<int32_t>{1});
        EXPECT_EQ(d.cur_screen_score, c.asLong);
        // In the list a score that cannot be read is left out, so only 7 remains, whereas the
        // single screen score above falls back to 0.
        const auto scores = RevedoZidid_SpData::From(Json{{"prize", {1, 2}}, {"score", {v, 7}}});
        EXPECT_EQ(std::vector<int64_t>(scores.score.begin(), scores.score.end()),
                  c.asLong ? (std::vector<int64_t>{c.asLong, 7}) : (std::vector<int64_t>{7}));
        fg->FgRemainder = 3;
        fg->GetFGRemainTime(Json{{"spinData", {{"fgRemainder", v}}}});
        // The count set just before must survive, exactly as it does when the field is missing.
        EXPECT_EQ(fg->FgRemainder, 3);
        won->EffectIndex = 0;
        won->CheckTrainHead(TrainRowsResult({{"bonus_type", v}}));
        EXPECT_EQ(won->EffectIndex, 0);
        // DareZuduza: states beyond 32 bits and a total beyond 64 read as none
        reconnect->ReconnectData(
            Json{{"symbolRecord", {{"external", {{"curState", v}, {"nextState", v}}}}}, {"allTotalWin", v}});
    }
    Advance(0.1);
    // Each of the six cases raises the row event once with both states read as 0, so their sum is
    // 0 as well. A missing entry would mean that the event was skipped, and any other sum that a
    // state was cut to fit.
    EXPECT_EQ(levels, std::vector<int32_t>(std::size(cases), 0));
    EXPECT_EQ(totals, (std::vector<int64_t>{3'000'000'000, 1'000'000'000'000, 0, 0, 0, 0}));
}

}  // namespace
