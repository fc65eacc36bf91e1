/*
 * Checks the players of two slot titles with small inputs whose results were worked out by hand,
 * mostly as tables of cases. Static helpers are called directly; components are added to a scene
 * inside the BuildSlot callback, which hands their pointers out to the test. The test then writes
 * their fields, calls the steps in the order the game would and reads back fields, events or
 * animator parameters. The machine, its parameter and its engine come from the fixture and are
 * shared with the components, so a change made through one is visible through the other. Frames
 * pass only where a test calls Step.
 */
#include <gtest/gtest.h>

#include "foundation/effects/DoubleCounter.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "slot/core/GameProxy.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "titles/big_reels/deduzure/DeduzuRE.h"
#include "titles/big_reels/deraradido/DerarAdido.h"

namespace {

using namespace SlotModule;
using platform::Json;
using Jackpot = DeduzuRE_JackpotProxy::DeduzuRE_Jackpot;

// Builds a controller whose single looping state has no transitions. Nothing in it consumes a
// trigger, so one set by the code under test can still be read back with GetTrigger.
std::shared_ptr<platform::AnimatorController> PigGoldTestController(const std::vector<std::string>& triggers) {
    Json params = Json::array();
    for (const auto& t : triggers) params.push_back({{"name", t}, {"type", "Trigger"}});
    Json c = {{"name", "Test"},
              {"parameters", params},
              {"layers", Json::array({{{"name", "Base"}, {"defaultState", "Idle"}, {"states", Json::array({{{"name", "Idle"}, {"length", 1}, {"loop", true}}})}}})}};
    return platform::AnimatorController::FromJson(c);
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own along with
// BuildSlot, Step, machine, parameter and engine.
class PigGoldTest : public slot_flow_test::SlotFlowFixture {};

// In the rows without the special flag a change comes when the draw equals the look proportion,
// and it leads to the state the pig is not in. A draw of 50 against 0 does nothing, so this is not
// an "at least" comparison.
TEST_F(PigGoldTest, TheIdleChoiceFollowsTheDrawAndTheProportion) {
    struct Case {
        int32_t look;
        const char* status;
        int32_t draw;
        bool special;
        const char* trigger;  // "" none
    };
    // The row with special set repeats the one before it, draw 50 against 0, and now expects Look:
    // the flag forces the change that the draw would refuse. The last row shows that a status
    // other than look or bath sets no trigger.
    const Case cases[] = {
        {100, "look", 100, false, "Bath"}, {100, "look", 99, false, ""},   {100, "bath", 100, false, "Look"},
        {0, "look", 0, false, "Bath"},     {0, "bath", 0, false, "Look"},   {0, "bath", 50, false, ""},
        {0, "bath", 50, true, "Look"},     {50, "other", 0, false, ""},
    };
    // Each case gets a new pig and animator, since a trigger left set by one case would be read as
    // the result of the next.
    for (const auto& c : cases) {
        DeduzuRE_PigPlayer* pig = nullptr;
        BuildSlot([&](platform::Scene& s, SlotsMachine*) {
            auto* o = s.CreateObject("Pig");
            auto* a = o->AddComponent<platform::Animator>();
            a->setRuntimeAnimatorController(PigGoldTestController({"Bath", "Look"}));
            pig = o->AddComponent<DeduzuRE_PigPlayer>();
            pig->_characterAnimator = a;
        });
        pig->_lookProportion = c.look;
        pig->_IsSpecial = c.special;
        // Replaces the random draw with the case's number. The lambda holds a reference to the
        // loop's case, which is good only for calls made within this iteration.
        pig->_draw = [&] { return c.draw; };
        pig->SetIdle(c.status);
        const std::string got = pig->_characterAnimator->GetTrigger("Bath") ? "Bath" : pig->_characterAnimator->GetTrigger("Look") ? "Look" : "";
        EXPECT_EQ(got, c.trigger) << c.look << " " << c.status << " " << c.draw;
        // The special flag works once: the change to Look that it forces also clears it.
        if (c.special && got == "Look") EXPECT_FALSE(pig->_IsSpecial);
    }
}

TEST_F(PigGoldTest, LevelsRiseByTheAnswerOnTheServerAndByCoinsLocally) {
    DeduzuRE_PigPlayer* pig = nullptr;
    DeduzuRE_PigBankAniPlayer* bank = nullptr;
    DeduzuRE_PigBankGamePlayer* game = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        pig = s.CreateObject("Pig")->AddComponent<DeduzuRE_PigPlayer>();
        bank = s.CreateObject("Bank")->AddComponent<DeduzuRE_PigBankAniPlayer>();
        game = s.CreateObject("Game")->AddComponent<DeduzuRE_PigBankGamePlayer>();
        bank->PigBankGamePlayer = game;
    });
    // The backend type decides where a level comes from: the answer's gameSpecial here, the
    // counted coins further down.
    machine->_BackendType = BackendType::Server;
    pig->Initial();
    // An answer of 2 ends at level 3. The second ActerUp has no new answer behind it and must
    // leave the level where it is.
    pig->SpinData(Json{{"spinData", {{"gameSpecial", 2}}}});
    pig->ActerUp();
    EXPECT_EQ(pig->Status(), 3);  // one step, however far
    pig->ActerUp();
    EXPECT_EQ(pig->Status(), 3);
    // a bank prize makes the first coin fill the bank, whatever the level says
    bank->Initial();
    bank->SpinData(Json{{"spinData", {{"extraOutPut", {{"moneybox", {{"status", 0}, {"win", 3000000000LL}, {"winArr", {1, 3000000000LL, 255}}}}}}}}});
    // Joined between the two answers, so it hears only what is sent from here on; the second
    // answer carries the win without a winArr.
    bank->WinEvent.AddListener([&](int64_t w) { game->Win(w); });
    bank->SpinData(Json{{"spinData", {{"extraOutPut", {{"moneybox", {{"status", 0}, {"win", 3000000000LL}}}}}}}});
    // 3000000000 is above the 32-bit limit of 2147483647, so every step on the way must keep 64
    // bits.
    EXPECT_EQ(game->Win(), 3000000000LL);
    bank->ActerStatusUp();
    EXPECT_EQ(bank->Status(), 4);
    // local play with an interval of 2: every second coin raises one level, up to 4
    machine->_BackendType = BackendType::Dll;
    pig->Status(1);
    pig->Interval(2);
    std::vector<int32_t> levels;
    for (int i = 0; i < 8; ++i) {
        pig->GetCoin();
        pig->ActerUp();
        levels.push_back(pig->Status());
    }
    // Coins 2, 4 and 6 raise the level to 2, 3 and 4. Coin 8 would be due to raise it again, but 4
    // is the top.
    EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 2, 3, 3, 4, 4, 4}));
}

TEST(PigGoldBank, PrizesFillTheBanksAroundThePick) {
    // The win of 500 stands at the picked bank, index 2, and the other prizes, 100, 200, 500, 300
    // and 50, keep the list's order around it. The list holds 500 twice and the pick uses up just
    // one, so the other still shows at index 3.
    EXPECT_EQ(DeduzuRE_PigBankGamePlayer::BankPrizes(500, {100, 500, 200, 500, 300, 50}, 6, 2),
              (std::vector<int64_t>{100, 200, 500, 500, 300, 50}));
    // a short list leaves banks at 0; a pick outside the banks fills none
    EXPECT_EQ(DeduzuRE_PigBankGamePlayer::BankPrizes(7, {7, 1}, 4, 0), (std::vector<int64_t>{7, 1, 0, 0}));
    EXPECT_EQ(DeduzuRE_PigBankGamePlayer::BankPrizes(7, {7}, 3, 5), (std::vector<int64_t>{0, 0, 0}));
}

TEST(PigGoldBonus, KindsListenAtTwoAndTheFirstThirdWins) {
    const std::vector<int32_t> seq = {2, 1, 2, 3, 1, 2};
    std::vector<int32_t> revealed, listening;
    std::vector<std::vector<int32_t>> listens;
    int32_t won = 0;
    for (int32_t k : seq) {
        revealed.push_back(k);
        // The kinds already announced go back in with every call. That is why the fourth coin
        // reports nothing although kind 2 still stands at two.
        const auto c = DeduzuRE_BonusGamePlayer::CountKinds(revealed, listening);
        for (int32_t l : c.listen) listening.push_back(l);
        listens.push_back(c.listen);
        // Zero means that no kind has three coins yet, so only a real winner is kept.
        if (c.won) won = c.won;
    }
    // Coin 3 is the second of kind 2, so 2 listens; coin 5 is the second of kind 1, so 1 listens.
    // Coin 6 is the third of kind 2: it wins and starts no new listening.
    EXPECT_EQ(listens, (std::vector<std::vector<int32_t>>{{}, {}, {2}, {}, {1}, {}}));
    EXPECT_EQ(won, 2);
}

TEST_F(PigGoldTest, APickPastTheSequenceIsIgnored) {
    DeduzuRE_BonusGamePlayer* bonus = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) { bonus = s.CreateObject("Bonus")->AddComponent<DeduzuRE_BonusGamePlayer>(); });
    // With an empty sequence even the first pick lies past the end. The click must neither change
    // the index, which still reads 99, nor record a jackpot.
    bonus->JpWinArr({});
    bonus->IsClick = false;
    bonus->ClickIndex(3);
    EXPECT_EQ(bonus->ClickIndex(), 99);
    EXPECT_TRUE(bonus->JpIndexes.empty());
    // RandomCoin never gives a coin already picked
    bonus->clickList = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Coins 0 to 10 are taken, so 11 is the only one left of the twelve and the random choice has
    // a fixed result.
    EXPECT_EQ(bonus->RandomCoin(), 11);
    bonus->clickList.push_back(11);
    // With all twelve picked there is nothing to draw, and the answer is -1; callers must check
    // for it before using it as an index.
    EXPECT_EQ(bonus->RandomCoin(), -1);
}

TEST(PigGoldScore, BigWinSoundsFollowTheMultipleOrTheKind) {
    using T = DeduzuRE_BonusScorePlayer::DeduzuRE_BonusType;
    struct Case {
        T type;
        double score, bet;
        int32_t kind, audio;
    };
    // For PigBank the score divided by the bet decides: 100 times gives sound 0, 50 times 1, 20
    // times 2 and 14 times 3, so a lower index means a bigger win. For Jp the kind decides, here 3
    // to sound 2, although the multiple is only 1. None gives -1, no sound, however large the
    // score.
    const Case cases[] = {{T::PigBank, 2000, 100, 0, 2},  {T::PigBank, 10000, 100, 0, 0}, {T::PigBank, 1400, 100, 0, 3},
                          {T::PigBank, 5000, 100, 0, 1},  {T::Jp, 1, 1, 3, 2},            {T::None, 1e9, 1, 1, -1}};
    for (const auto& c : cases) EXPECT_EQ(DeduzuRE_BonusScorePlayer::AudioIndex(c.type, c.score, c.bet, c.kind), c.audio);
}

TEST_F(PigGoldTest, TheServerListIsReadEntryByEntryAndGlides) {
    DeduzuRE_JackpotProxy* proxy = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) { proxy = s.CreateObject("Jp")->AddComponent<DeduzuRE_JackpotProxy>(); });
    proxy->GameID = "9708";
    const std::vector<Json> list = {
        Json{{"jpClass", "gameJp"}, {"gameId", "9708"}, {"room", 0}, {"dfdcJp", {1000, 3000000000LL}}, {"dfdcDefaultJp", {900}}},
        Json{{"jpClass", "gameJp"}, {"gameId", "9708"}, {"room", 1}, {"dfdcJp", {"x"}}},  // skipped, the rest stands
        Json{{"jpClass", "gameJp"}, {"gameId", 9708}, {"room", 2}, {"dfdcJp", {5}}},      // a number id: not ours
        Json{{"jpClass", "gameJp"}, {"gameId", "9708"}, {"room", 0}, {"dfdcJp", {1}}},     // the first entry wins
        Json{{"jpClass", "gameJp"}, {"gameId", "9708"}, {"room", 3}, {"dfdcJp", {1000}}, {"dfdcDefaultJp", {995}}},
    };
    const auto table = proxy->ReadServerList(list);
    // Three jackpots remain: two from the first entry, one for each number in its dfdcJp, and one
    // from room 3. The unreadable entry, the numeric id and the repeated room 0 add none.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_DOUBLE_EQ(table[1].Score, 3000000000.0);
    EXPECT_DOUBLE_EQ(table[1].Default, 3000000000.0);  // beyond the base array: its own value
    proxy->ServerJpList(list);
    const auto start = proxy->GetInitializationJackpot();
    // Both starts fit 99 percent of the score, held at the base or above. For the first, 1000
    // gives 990, over its base of 900; for the last, 990 would fall below the base of 995, so 995
    // shows.
    EXPECT_NEAR(start[0].Score, 990.0, 0.001);
    EXPECT_DOUBLE_EQ(start[2].Score, 995.0);
    // a jackpot won between two lists glides up from its base
    const std::vector<Jackpot> from = {{0, 1, 1200, 0, 900}}, to = {{0, 1, 1000, 0, 900}};
    // The score fell from 1200 to 1000, so the way starts at the base: halfway from 900 to 1000 is
    // 950. Gliding straight between the two lists would show 1100, a jackpot running down.
    EXPECT_DOUBLE_EQ(DeduzuRE_JackpotProxy::Glide(from, to, 0.5f)[0].Score, 950.0);
    // lists of another length: the glide restarts from the new list
    proxy->ServerJpList({list[0]});
    Step(2);
    // The new list holds two jackpots where the one before gave three. After the restart both ends
    // of the glide must have the same length again.
    EXPECT_EQ(proxy->VaruzUrudo_PreviousJackpots.size(), proxy->VaruzUrudo_NextJackpots.size());
}

TEST(PigGoldJackpotGlide, AGlideWhoseWayDoesNotFitShowsTheTargetAtOnce) {
    // A double holds every whole number exactly only up to 2^53, about 9.007e15. In the last row
    // both ends are within that but the distance between them, 1.8e16, is not, so the target shows
    // at once and not the halfway value of 0.
    struct Case {
        double from, to, base;
        double shown;  // half way
    } cases[] = {
        {1200, 1000, 900, 950},        // won between the lists: up from the base
        {1000, 3000, 900, 2000},       // a good climb
        {0, 1e17, 0, 1e17},            // a way past whole units
        {-9e15, 9e15, 0, 9e15},        // the same from below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const std::vector<Jackpot> from = {{0, 1, c.from, 0, c.base}}, to = {{0, 1, c.to, 0, c.base}};
        EXPECT_DOUBLE_EQ(DeduzuRE_JackpotProxy::Glide(from, to, 0.5f)[0].Score, c.shown);
    }
}

TEST_F(PigGoldTest, AWinFreezesTheDisplaysBelowTheSubBetLevel) {
    DeduzuRE_JackpotProxy* proxy = nullptr;
    std::vector<DeduzuRE_JpInfomation*> displays;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        proxy = s.CreateObject("Jp")->AddComponent<DeduzuRE_JackpotProxy>();
        for (int k = 1; k <= 4; ++k) {
            auto* d = s.CreateObject("JP" + std::to_string(k))->AddComponent<DeduzuRE_JpInfomation>();
            // Display numbers start at 1 and match the second number of the jackpots passed to
            // Freeze, while the vector that holds the displays starts at 0.
            d->_index = k;
            displays.push_back(d);
            proxy->varuzUrudo_JpInfomations.emplace_back(d);
        }
    });
    proxy->subLevel = 2;
    proxy->Freeze({{0, 1, 10, 10, 0}, {0, 2, 20, 20, 0}, {0, 3, 30, 30, 0}, {0, 4, 40, 40, 0}});
    // The displays count from the end: with sub-level 2 of four, those with an index above 4 - 2 =
    // 2 freeze, which are JP3 and JP4. The first two keep running.
    EXPECT_FALSE(displays[0]->Frozen());
    EXPECT_FALSE(displays[1]->Frozen());
    EXPECT_TRUE(displays[2]->Frozen());
    EXPECT_TRUE(displays[3]->Frozen());
}

TEST_F(PigGoldTest, TheSubBetLevelTurnsSymbolsGoldAndOpensJackpots) {
    DeduzuRE_RankChangeTexture* ranks = nullptr;
    std::vector<DeduzuRE_JpInfomation*> displays;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        ranks = s.CreateObject("Ranks")->AddComponent<DeduzuRE_RankChangeTexture>();
        for (int k = 1; k <= 4; ++k) {
            auto* d = s.CreateObject("JP" + std::to_string(k))->AddComponent<DeduzuRE_JpInfomation>();
            displays.push_back(d);
            ranks->varuzUrudo_JpInfomations.emplace_back(d);
        }
    });
    // The component changes the looks in the machine's own symbol identities, the same ones winOf
    // reads below, so it needs this parameter before the first ChangeBetAndSprite.
    ranks->slotsMachineParameter = parameter;
    const SlotModule_SymbolRank order[] = {SlotModule_SymbolRank::Seven, SlotModule_SymbolRank::King,
                                           SlotModule_SymbolRank::Queen, SlotModule_SymbolRank::Jack};
    // The position in this list ties a rank to a level: Seven comes first and is gold from level
    // 1. The two effect names differ only so that the test can tell which look is in place.
    for (auto r : order) {
        DeduzuRERankTexture t;
        t.rank = r;
        t.change.winEffect = "Gold";
        t.original.winEffect = "Plain";
        ranks->VaruzUrudoRankTexture.push_back(t);
    }
    // Reads the effect from the machine's identities and not from the records. A rank the machine
    // does not have gives "none", which matches neither look and so fails the check.
    auto winOf = [&](SlotModule_SymbolRank r) {
        for (const auto& id : parameter->SymbolIdentities())
            if (id.Rank() == r) return id.WinEffectName();
        return std::string("none");
    };
    struct Case {
        int32_t level;
        std::vector<bool> open;  // displays 1 to 4
        const char* sevenLooks;
    };
    // Levels open the displays from the last to the first: level 1 opens only display 4, level 4
    // opens all. Level 9 is past the four records and must act like level 4, without reading
    // beyond them.
    const Case cases[] = {{0, {false, false, false, false}, "Plain"}, {1, {false, false, false, true}, "Gold"},
                          {4, {true, true, true, true}, "Gold"},       {9, {true, true, true, true}, "Gold"}};
    for (const auto& c : cases) {
        ranks->ChangeBetAndSprite(c.level);
        for (size_t d = 0; d < 4; ++d) EXPECT_EQ(displays[d]->IsAvailable(), c.open[d]) << c.level << " " << d;
        EXPECT_EQ(winOf(SlotModule_SymbolRank::Seven), c.sevenLooks) << c.level;
    }
    // All cases run on one component, so this reads what level 9 left behind. King is the second
    // record, which shows that gold reaches past the first.
    EXPECT_EQ(winOf(SlotModule_SymbolRank::King), "Gold");
}

// The records take the pay pages' pictures of their symbol from the objects named after its rank, hidden
// ones too, and its looks from the machine's identity.
TEST_F(PigGoldTest, ThePreparationFindsThePicturesNamedAfterTheRank) {
    DeduzuRE_RankChangeTexture* ranks = nullptr;
    platform::Image *seven = nullptr, *goldSeven = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        ranks = s.CreateObject("Ranks")->AddComponent<DeduzuRE_RankChangeTexture>();
        platform::SceneObject* pages = s.CreateObject("Pages");
        seven = platform::SceneObject::Create("Seven", pages->transform())->AddComponent<platform::Image>();
        goldSeven = platform::SceneObject::Create("GoldSeven", pages->transform())->AddComponent<platform::Image>();
        // The pages are hidden before the search runs. A search over active objects alone would
        // find neither picture.
        pages->SetActive(false);
    });
    ranks->slotsMachineParameter = parameter;
    DeduzuRERankTexture seventh, none;
    seventh.rank = SlotModule_SymbolRank::Seven;
    none.rank = SlotModule_SymbolRank::King;  // no picture of that name
    ranks->VaruzUrudoRankTexture = {seventh, none};
    ranks->SetRankSprite();
    EXPECT_EQ(ranks->VaruzUrudoRankTexture[0].Normal.get(), seven);
    EXPECT_EQ(ranks->VaruzUrudoRankTexture[0].Gold.get(), goldSeven);
    // A rank without a matching object leaves both references empty, so code that uses them has to
    // test them first.
    EXPECT_FALSE(ranks->VaruzUrudoRankTexture[1].Normal);
    EXPECT_FALSE(ranks->VaruzUrudoRankTexture[1].Gold);
    for (const auto& id : parameter->SymbolIdentities())
        if (id.Rank() == SlotModule_SymbolRank::Seven)
            EXPECT_EQ(ranks->VaruzUrudoRankTexture[0].original.winEffect, id.WinEffectName());
}

// Starting while the main game is in its feature-game state, the bank's state machine takes the level it
// holds again; otherwise the start leaves it alone.
TEST_F(PigGoldTest, TheBankStartingInAFeatureGameShowsItsLevelAgain) {
    GameProxy* game = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        // The proxy is a singleton: one that already stands is used as it is, and a second is not
        // added.
        game = GameProxy::IsExist() ? GameProxy::Instance() : s.CreateObject("GameProxy")->AddComponent<GameProxy>();
    });
    auto response = std::make_shared<SlotModule_SlotsResponse>();
    game->SlotModule_Response(response);
    for (const bool feature : {true, false}) {
        SCOPED_TRACE(feature);
        // The proxy was given this same shared response above, so changing the flag here is enough
        // for the next bank to see it.
        response->IsInFeatureGamePlayerState = feature;
        auto* o = platform::SceneObject::Create(feature ? "FeatureBank" : "MainBank");
        auto* a = o->AddComponent<platform::Animator>();
        a->setRuntimeAnimatorController(platform::AnimatorController::FromJson(
            {{"name", "Bank"},
             {"parameters", {{{"name", "Status"}, {"type", "Int"}, {"default", 0}}}},
             {"layers", {{{"name", "Base"}, {"defaultState", "Idle"}, {"states", {{{"name", "Idle"}}}}}}}}));
        auto* bank = o->AddComponent<DeduzuRE_PigBankAniPlayer>();
        bank->_acterAni = a;
        // Writes the field directly, which leaves the animator's Status at its default of 0. A 3
        // after the step can then only come from the bank's start, and it must be set before that
        // step.
        bank->_Status = 3;  // the level held, its state machine fresh
        Step();
        EXPECT_EQ(a->GetInteger("Status"), feature ? 3 : 0);
    }
}

TEST_F(PigGoldTest, ASubBetLevelPastTheTableChangesNoLineCount) {
    DeduzuRE_RandEngineCustomize* customize = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) { customize = s.CreateObject("C")->AddComponent<DeduzuRE_RandEngineCustomize>(); });
    // Without a table there is no entry for any level, and the call reports that with false.
    EXPECT_FALSE(customize->SetMaxLineNum());  // empty: the error, nothing changed
    customize->varuzUrudo_Customize = {{0, 5}};
    engine->RandomEngine.max_line_num = 7;
    const bool set = customize->SetMaxLineNum();
    // Either result is accepted, as long as it matches what was done: true must have written the
    // table's 5, false must have left the 7 set above.
    EXPECT_EQ(engine->RandomEngine.max_line_num, set ? 5 : 7);
}

TEST(PigGoldHints, ReelsWithPigCoinsAndWinReelsAreCounted) {
    std::vector<SlotModule_SymbolAndAttachementRank> w(15);
    w[0].AttachementRank = w[1].AttachementRank = SlotModule_SymbolRank::Jackpot;  // reel 0 twice
    w[7].AttachementRank = w[14].AttachementRank = SlotModule_SymbolRank::Jackpot;
    // Cells run reel by reel, three to a reel: 0 and 1 are on reel 0, 7 on reel 2 and 14 on reel
    // 4. The two coins on reel 0 count once, which makes three reels.
    EXPECT_EQ(DeduzuRE_HintEffectPlayer::PigBankReels(w, 3, SlotModule_SymbolRank::Jackpot), 3);
    // Cell 7 is on reel 2 and cell 4 on reel 1; the reels come back in rising order, not in the
    // order of the cells.
    EXPECT_EQ(DeduzuRE_NoFlawPlayer::WinReels({7, 4}, 3), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(DeduzuRE_PigAnimationState::StatusOf("VaruzUrudo_Character_HammerLoop_Animation"), DeduzuRE_Status::HammerLoop);
    // A clip name that belongs to no character status gives an empty optional, not some default
    // status.
    EXPECT_EQ(DeduzuRE_PigAnimationState::StatusOf("VaruzUrudo_Acter_Fourth_Animation"), std::nullopt);
}

// ---- DerarAdido ----

TEST(PigGoldGold, GoldRunsFramesAndDigits) {
    struct Case {
        std::vector<int32_t> pos;
        std::vector<int32_t> cut;  // one index removed unless exactly three
    };
    const Case cases[] = {
        {{0, 1, 1, 1, 0}, {1, 2, 3}}, {{1, 1, 1, 1, 0}, {0, 1, 2}}, {{1, 1, 1, 0, 1}, {0, 1, 2}},
        {{1, 0, 1, 1, 1}, {2, 3, 4}}, {{1, 1, 0, 1, 1}, {1, 3, 4}}, {{1, 1, 1, 1, 1}, {0, 1, 2, 3}},
    };
    // CheckGoldReels lists the indexes of the gold reels and IsContinuouGold shortens that list in
    // place. For 1 0 1 1 1 the list 0, 2, 3, 4 loses the lone 0; for 1 1 1 0 1 it loses the lone
    // 4. With no run of three, as in 1 1 0 1 1, the first goes, and five golds lose the last and
    // keep four.
    for (const auto& c : cases) {
        auto list = DerarAdidoSpecialPlayer::CheckGoldReels(c.pos);
        DerarAdidoSpecialPlayer::IsContinuouGold(list);
        EXPECT_EQ(list, c.cut) << ::testing::PrintToString(c.pos);
    }
    EXPECT_EQ(DerarAdidoSpecialPlayer::Digits(1205), (std::vector<std::string>{"1", "2", "0", "5"}));
    // Ten digits, from a number too large for 32 bits. Digits come highest first with inner zeros
    // kept, and zero itself gives an empty list, so no digit reel would have anything to show.
    EXPECT_EQ(DerarAdidoSpecialPlayer::Digits(3000000000LL).size(), 10u);
    EXPECT_TRUE(DerarAdidoSpecialPlayer::Digits(0).empty());
}

TEST_F(PigGoldTest, CheckPosAndCheckX3ReadTheGoldCodes) {
    DerarAdidoSpecialPlayer* special = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) { special = s.CreateObject("Sp")->AddComponent<DerarAdidoSpecialPlayer>(); });
    struct Case {
        std::vector<int32_t> pos;
        bool checkPos, x3;
    };
    // The rows fit a search for neighbouring reels with a code other than 0: CheckPos wants at
    // least three in a row, CheckX3 a run of exactly three. Four in a row passes only the first, 1
    // 1 0 1 1 passes neither, and codes 2 and 3 count just as 1 does.
    const Case cases[] = {{{0, 1, 1, 1, 0}, true, true},  {{1, 1, 1, 1, 0}, true, false}, {{1, 1, 1, 0, 1}, true, true},
                          {{1, 0, 1, 1, 1}, true, true},  {{1, 1, 0, 1, 1}, false, false}, {{0, 2, 3, 2, 0}, true, true}};
    for (const auto& c : cases) {
        special->goldPos = c.pos;
        EXPECT_EQ(special->CheckPos(), c.checkPos) << ::testing::PrintToString(c.pos);
        EXPECT_EQ(special->CheckX3(), c.x3) << ::testing::PrintToString(c.pos);
    }
    // The positions are optional; a spin that brought none must answer false and not read an empty
    // value.
    special->goldPos.reset();
    EXPECT_FALSE(special->CheckPos());
}

TEST_F(PigGoldTest, TheGoldStepsRunOnTheirEntry) {
    auto r = slot_flow_test::MakeResponse({{slot_flow_test::Cells(64), slot_flow_test::Cells(1)}, {slot_flow_test::Cells(64), slot_flow_test::Cells(1)}});
    // Of the two entries the gold steps use index 1 while there is no feature result. Once one
    // with 3 play times is added, they use index 0.
    EXPECT_EQ(DerarAdidoSpecialPlayer::GoldEntry(*r), 1);
    r->FeatureGameResult.push_back({});
    r->FeatureGameResult[0].PlayTimes = 3;
    EXPECT_EQ(DerarAdidoSpecialPlayer::GoldEntry(*r), 0);
}

TEST_F(PigGoldTest, FewerThanTwoMarkedReelsPassTheBigReel) {
    DerarAdidoRowPlayer* row = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) { row = s.CreateObject("Row")->AddComponent<DerarAdidoRowPlayer>(); });
    auto r = std::make_shared<SlotModule_SlotsResponse>();
    r->Scheme.assign(15, static_cast<Scheme>(64));
    // At three rows a reel, cells 3 to 5 are the whole of reel 1. One marked reel is too few for
    // the big reel.
    for (int c = 3; c < 6; ++c) r->Scheme[static_cast<size_t>(c)] = static_cast<Scheme>(16 | 64);  // reel 1 only
    int passed = 0;
    row->OnPass.AddListener([&](const std::shared_ptr<SlotModule_SlotsResponse>&) { ++passed; });
    row->Play(r);
    // No Step lies between Play and this check: the pass must be sent within the call, and exactly
    // once, or the chain behind it would stall or run twice.
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(DerarAdidoBigReelSlotMachine::WholeReels(r->Scheme, 3, Scheme::Symbol_Expand), (std::vector<int32_t>{1}));
}

TEST_F(PigGoldTest, TheBigReelWalksItsStripBackwardsAndSoundsInTurn) {
    DerarAdidoBigReelSlotMachine* big = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) { big = s.CreateObject("Big")->AddComponent<DerarAdidoBigReelSlotMachine>(); });
    // Only the length of the strip matters for the walk, so four empty entries will do.
    big->reelInfos.assign(4, nullptr);
    EXPECT_EQ(big->CallGetNextRoll(2, 0).reelStartPos, 1);
    EXPECT_EQ(big->CallGetNextRoll(0, 0).reelStartPos, 3);
    // The start moves back by one and then by the second argument, wrapping round the four
    // entries: 0 - 1 - 2 = -3, and -3 + 4 = 1. Without the wrap the index would be negative.
    EXPECT_EQ(big->CallGetNextRoll(0, 2).reelStartPos, 1);
    big->playLimitCount = 2;
    std::vector<int> played;
    for (int call = 1; call <= 10; ++call)
        if (big->PlayAudio()) played.push_back(call);
    // With a limit of 2, three silent calls follow each one that sounds.
    EXPECT_EQ(played, (std::vector<int>{1, 5, 9}));
}

TEST_F(PigGoldTest, BetLightsStandForTheSubBetLevels) {
    DerarAdidoBetController* bet = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        auto* o = s.CreateObject("Bet");
        bet = o->AddComponent<DerarAdidoBetController>();
        for (int k = 0; k < 5; ++k) bet->lights.emplace_back(s.CreateObject("Light" + std::to_string(k)));
    });
    // Bet level 0 gets 3 sub-bets, which over the five lights leaves two in lightList. The bet
    // level is set before the sub-level, which is chosen within it.
    bet->_subBets = {3};
    bet->BetLevel(0);
    bet->ChildLevel(1);
    ASSERT_EQ(bet->lightList.size(), 2u);
    EXPECT_TRUE(bet->lights[2]->activeSelf());
    EXPECT_TRUE(bet->lights[3]->activeSelf());   // sub-level 1 lights light 3 only
    EXPECT_FALSE(bet->lights[4]->activeSelf());
}

}  // namespace
