// The wild-reel titles' tables and rules: the listened reels, the wild-row show's pauses, Duduv's locking
// reel and carried free games, ZaruRavi's rule order and spin calls, Pan's line calls, JungleIsland's
// wheel calls, Zezizode's win calls by the bet, the general sound players.
#include <gtest/gtest.h>

#include <set>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/GameProxy.h"
#include "titles/lamp_ring/WildReelSounds.h"
#include "titles/lamp_ring/duduv/DuduvGiveReel.h"
#include "titles/lamp_ring/jungleisland/JungleIslandSounds.h"
#include "titles/lamp_ring/pan/PanSounds.h"
#include "titles/lamp_ring/vevavadivez/VevavAdivezPlayers.h"
#include "titles/lamp_ring/zaruravi/ZaruRaviPlayers.h"
#include "titles/lamp_ring/zezizode/ZezizodeSounds.h"

namespace {

using namespace SlotModule;
using Rank = SlotModule_SymbolRank;
using Listen = VevavAdivezReelListenPlayer;

// The response holds one script entry. Passing nullopt for `scatters` leaves the entry without a
// count list, which is a different case from an empty list; the listen test uses both.
std::shared_ptr<SlotModule_SlotsResponse> WildReelPlayersTestEntry(std::vector<int32_t> scheme,
                                                                   std::optional<std::vector<int32_t>> scatters) {
    auto r = std::make_shared<SlotModule_SlotsResponse>();
    SCRIPT_DATA_ST e;
    e.scheme = std::move(scheme);
    e.scatter_count = std::move(scatters);
    r->SCRIPT_DATA_ST.push_back(std::move(e));
    return r;
}

// Five reels of three cells; `wild` columns carry Wild_Row on every cell.
std::vector<int32_t> WildReelPlayersTestScheme(const std::set<int>& wild) {
    // Every cell starts at 64, where the bit of value 2 is clear, so a column left out of `wild`
    // is not wild.
    std::vector<int32_t> s(15, 64);
    // The layout is reel-major: column 2 owns cells 6, 7 and 8, and each goes from 64 to 66. The
    // bit is or-ed in, so the starting value stays. Columns must lie in 0 to 4.
    for (int c : wild)
        for (int r = 0; r < 3; ++r) s[static_cast<size_t>(c * 3 + r)] |= 2;
    return s;
}

// Each reel shows One, Two, Three, and a reel in `withScatter` has its middle cell replaced by
// ScatterA. The indexes must lie in 0 to 4.
std::vector<std::vector<Rank>> WildReelPlayersTestReels(const std::set<int>& withScatter) {
    std::vector<std::vector<Rank>> reels(5, {Rank::One, Rank::Two, Rank::Three});
    for (int r : withScatter) reels[static_cast<size_t>(r)][1] = Rank::ScatterA;
    return reels;
}

// A reel's flag depends on the reels before it. With the scatter on reels 0 and 1, listening
// begins at reel 2; reel 1, which brings the second scatter, is not listened itself.
TEST(VevavAdivezReelListen, ReelsAreListenedOnceEnoughEarlierReelsShowTheScatter) {
    // There is a single rule, so in the counts {0, 3} the 3 stands at a position that no rule
    // covers, and it must not start any listening.
    const std::vector<Listen::ListenSymbolRankStruct> rules = {{Rank::ScatterA, 0, 2, 3, 5}};
    struct Case {
        const char* name;
        std::set<int> scatterReels;
        std::optional<std::vector<int32_t>> counts;
        std::set<int> wild;
        std::vector<bool> listened;
    };
    // The first and third cases show the same reels and differ only in the entry's count, 2
    // against 1, so the visible scatters alone are not enough. The wild cases pass an empty count
    // list and no scatter reels, which leaves the wild columns alone to account for the result.
    const std::vector<Case> cases = {
        {"scatter on reels 0 and 1", {0, 1}, std::vector<int32_t>{2}, {}, {false, false, true, true, true}},
        {"scatter on reel 0 only", {0}, std::vector<int32_t>{2}, {}, {false, false, false, false, false}},
        {"engine count below the rule", {0, 1}, std::vector<int32_t>{1}, {}, {false, false, false, false, false}},
        {"no scatter counts", {0, 1}, std::nullopt, {}, {false, false, false, false, false}},
        // a scatter position without a rule is skipped
        {"count without a rule", {0, 1}, std::vector<int32_t>{0, 3}, {}, {false, false, false, false, false}},
        {"three wild reels listen on every reel",
         {},
         std::vector<int32_t>{},
         {0, 2, 4},
         {true, true, true, true, true}},
        {"two wild reels do not", {}, std::vector<int32_t>{}, {0, 2}, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = WildReelPlayersTestEntry(WildReelPlayersTestScheme(c.wild), c.counts);
        EXPECT_EQ(Listen::ListenSet(r.get(), rules, WildReelPlayersTestReels(c.scatterReels), 3), c.listened);
    }
}

TEST(VevavAdivezWildRow, ThePauseAfterEachReelGrowsWithTheWildReelsShown) {
    // The value for a reel is the number of wild columns up to and including it. For {0, 2}, reel
    // 0 gives 1, reel 1 adds none and stays at 1, reel 2 raises it to 2, and reels 3 and 4 keep 2.
    EXPECT_EQ(VevavAdivezWildRow::ReelPauses({0, 2}, 5), (std::vector<int32_t>{1, 1, 2, 2, 2}));
    EXPECT_EQ(VevavAdivezWildRow::ReelPauses({}, 3), (std::vector<int32_t>{0, 0, 0}));
}

TEST(DuduvGiveReel, TheLockingReelIsTheMeanOfTheGivenColumns) {
    EXPECT_EQ(Duduv_GiveReelSecMatch::LockingReel({1, 2, 3}), 2);
    // The mean 3 / 2 = 1.5 loses its fraction and gives reel 1.
    EXPECT_EQ(Duduv_GiveReelSecMatch::LockingReel({1, 2}), 1);
    // With no columns there is no mean; -1 stands for no locking reel, the same value ClearData
    // leaves in LockingReelIndex.
    EXPECT_EQ(Duduv_GiveReelSecMatch::LockingReel({}), -1);
}

// Gives each test a scene with the player under test, an audio source on the same object and a
// GameProxy on another, so that players which read the game's responses find one.
class WildReelPlayersTest : public platform::testing::EngineFixture {
  protected:
    // Call this before using `source` or `game`, since it fills both. A second call loads another
    // scene and replaces them, so a test that needs a further player adds it to the object of
    // `source` instead.
    template <class T>
    T* Add() {
        T* made = nullptr;
        LoadScene([&](platform::Scene& s) {
            auto* o = s.CreateObject("Players");
            made = o->AddComponent<T>();
            source = o->AddComponent<platform::AudioSource>();
            game = s.CreateObject("Game")->AddComponent<GameProxy>();
        });
        Step();
        // Cleared after the step, so the log the tests compare holds only the sounds they set off
        // themselves.
        platform::AudioLog::Clear();
        return made;
    }
    // Names count up from 0: Clips("spin", 3) gives spin0, spin1 and spin2. The tests recognise a
    // clip by this name.
    static std::vector<std::shared_ptr<platform::AudioClip>> Clips(const std::string& prefix, int n) {
        std::vector<std::shared_ptr<platform::AudioClip>> out;
        for (int i = 0; i < n; ++i)
            out.push_back(std::make_shared<platform::AudioClip>(prefix + std::to_string(i), 0.1f, 44100, 1));
        return out;
    }
    // Null until Add has run.
    platform::AudioSource* source = nullptr;
    GameProxy* game = nullptr;
};

TEST_F(WildReelPlayersTest, DuduvKeepsTheSecondMatchsOwnFreeGamesWhenTheHeldOnesDoNotFitTheSum) {
    struct Case {
        int32_t held, won, games;
    };
    // 10 + 8 fits and gives 18. INT32_MAX + 8 and 5 + INT32_MAX pass the upper limit and INT32_MIN
    // - 1 the lower one, so in those three cases the second match's own number stays: 8, INT32_MAX
    // and -1.
    const Case cases[] = {{10, 8, 18}, {INT32_MAX, 8, 8}, {5, INT32_MAX, INT32_MAX}, {INT32_MIN, -1, -1}};
    // One player serves all cases, so each first match must replace the result held from the case
    // before.
    auto* give = Add<Duduv_GiveReelSecMatch>();
    give->reelCountList = {1, 2, 3};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " held, " + std::to_string(c.won) + " won");
        auto r = std::make_shared<SlotModule_SlotsResponse>();
        // The values go in by position: the FeatureID is first, the cells are third and PlayTimes
        // is fifth.
        r->FeatureGameResult = {{1, 0, {0, 4, 10, 14}, {}, c.held, 0, {}}};
        give->FeatureGameResultDataChange(r);  // the first match holds its games back
        // Index 1 makes the next call count as the second match, the one that receives the held
        // games.
        r->DllIndex = 1;
        r->FeatureGameResult = {{1, 0, {0, 4, 10}, {}, c.won, 0, {}}};
        give->FeatureGameResultDataChange(r);
        EXPECT_EQ(r->FeatureGameResult[0].PlayTimes, c.games);
    }
    ClearLog();
}

TEST_F(WildReelPlayersTest, DuduvHoldsTheFirstMatchsFreeGamesBackAndAddsThemToTheSecond) {
    auto* give = Add<Duduv_GiveReelSecMatch>();
    int handed = 0;
    // Counts how often the response is handed on. Each of the four calls below must do so, also
    // the one without given reels and the one that takes the games away, or the chain behind the
    // player would stop.
    give->_FeatureGameResultDataChange.AddListener([&](const std::shared_ptr<SlotModule_SlotsResponse>&) { ++handed; });
    auto r = std::make_shared<SlotModule_SlotsResponse>();
    SlotModule_FeatureGameResult four{1, 0, {0, 4, 10, 14}, {}, 10, 0, {}};
    SlotModule_FeatureGameResult other{1, 0, {1}, {}, 5, 0, {}};
    r->FeatureGameResult = {four, other};
    // no given reels: the response is handed on as it is
    give->FeatureGameResultDataChange(r);
    EXPECT_EQ(r->FeatureGameResult[0].PlayTimes, 10);
    // the first match: both lose their games, the first is held back
    give->reelCountList = {1, 2, 3};
    give->FeatureGameResultDataChange(r);
    EXPECT_EQ(r->FeatureGameResult[0].PlayTimes, 0);
    EXPECT_EQ(r->FeatureGameResult[1].PlayTimes, 0);
    // An ASSERT, because the next line reads through the saved result and must not run without it.
    ASSERT_TRUE(give->SaveFeatureGameResult);
    // Of the two results only the first is kept; the 5 games of `other` are neither held nor added
    // later.
    ASSERT_EQ(give->SaveFeatureGameResult->size(), 1u);
    // the second match: 8 games on three cells become 18 on the held-back four
    r->DllIndex = 1;
    r->FeatureGameResult = {{1, 0, {0, 4, 10}, {}, 8, 0, {}}};
    give->FeatureGameResultDataChange(r);
    // 10 held + 8 won = 18. The cells checked next are the held result's four, not the three of
    // the second match.
    EXPECT_EQ(r->FeatureGameResult[0].PlayTimes, 18);
    EXPECT_EQ(r->FeatureGameResult[0].Position, (std::vector<int32_t>{0, 4, 10, 14}));
    // a second match that won none gets the held-back result
    r->FeatureGameResult.clear();
    give->FeatureGameResultDataChange(r);
    ASSERT_EQ(r->FeatureGameResult.size(), 1u);
    // Still 10 and not 18: adding the games in the step before left the held result itself
    // unchanged.
    EXPECT_EQ(r->FeatureGameResult[0].PlayTimes, 10);
    EXPECT_EQ(handed, 4);
    give->ClearData();
    EXPECT_TRUE(give->reelCountList.empty());
    EXPECT_EQ(give->LockingReelIndex, -1);
}

TEST_F(WildReelPlayersTest, DuduvsLaterEntryCountsTheFreeGamesOfTheFirst) {
    auto* change = Add<Duduv_FeatureGameDataChange>();
    int handed = 0;
    change->_ChangeFeatureResponseTimes.AddListener(
        [&](const std::shared_ptr<SlotModule_SlotsResponse>&) { ++handed; });
    auto r = std::make_shared<SlotModule_SlotsResponse>();
    // Two entries, of which only the first gets a free-game prize, so the 6 found later can come
    // from nowhere else.
    r->SCRIPT_DATA_ST.resize(2);
    FEATURE_GAME_DATA_ST six;
    six.times = 6;
    r->SCRIPT_DATA_ST[0].prize.featureGame = std::vector<FEATURE_GAME_DATA_ST>{six};
    // at the first entry nothing changes
    change->ChangeFeatureResponseTimes(r);
    EXPECT_TRUE(r->FeatureGameResult.empty());
    // at the later one: a result of the first entry's count, also where the later one won its own
    r->DllIndex = 1;
    change->ChangeFeatureResponseTimes(r);
    ASSERT_EQ(r->FeatureGameResult.size(), 1u);
    EXPECT_EQ(r->FeatureGameResult[0].PlayTimes, 6);
    EXPECT_EQ(r->FeatureGameResult[0].FeatureID, 1);
    // The later entry's own result differs in both checked values, FeatureID 2 and 2 games, so the
    // checks for 1 and 6 show that it is replaced and not added to, which would give 8.
    r->FeatureGameResult = {{2, 0, {0, 4, 10}, {}, 2, 0, {}}};
    change->ChangeFeatureResponseTimes(r);
    EXPECT_EQ(r->FeatureGameResult[0].PlayTimes, 6);
    EXPECT_EQ(r->FeatureGameResult[0].FeatureID, 1);
    // a one-entry response keeps its result
    r->SCRIPT_DATA_ST.resize(1);
    // DllIndex is still 1, so a later index alone does not bring in the first entry's count. The
    // value is set to 2 because a leftover 6 could not be told from a fresh replacement.
    r->FeatureGameResult[0].PlayTimes = 2;
    change->ChangeFeatureResponseTimes(r);
    EXPECT_EQ(r->FeatureGameResult[0].PlayTimes, 2);
    EXPECT_EQ(handed, 4);
}

TEST(ZaruRaviRuleBag, NoRuleRepeatsUntilAllWereUsedThenTheFirstComesBack) {
    // A fixed seed keeps the draws the same from run to run.
    platform::RandomStream random(7);
    for (int first = 0; first < 3; ++first) {
        SCOPED_TRACE(first);
        ZaruRaviRuleBag bag(3, first);
        // The starting rule counts as used, so a bag of three has only two draws left before it is
        // empty.
        std::vector<int32_t> order = {bag.Current()};
        for (int i = 0; i < 2; ++i) order.push_back(bag.Next(random));
        // Three draws with three different values mean that each rule came exactly once.
        EXPECT_EQ(std::set<int32_t>(order.begin(), order.end()).size(), 3u);
        EXPECT_EQ(bag.Next(random), first);  // the bag is used up: the first rule again
    }
    // With one rule there is nothing to alternate with, so every draw must return 0.
    ZaruRaviRuleBag one(1, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(one.Next(random), 0);
}

TEST_F(WildReelPlayersTest, ZaruRavisSpinCallPlaysTheAnnouncedClipAndNeverTheSameTwice) {
    auto* p = Add<ZaruRavi_SpinAudioPlayer>();
    p->_SpinAudios = Clips("spin", 3);
    std::vector<std::string> played;
    p->_ClipEvent.AddListener([&](const std::shared_ptr<platform::AudioClip>& c) { played.push_back(c->name()); });
    for (int i = 0; i < 20; ++i) {
        // Read before the call, because SpinAudio plays the announced clip and then NextIndex
        // stands for the following one.
        const int32_t announced = p->NextIndex;
        p->SpinAudio();
        // The first round is left out, so nothing is demanded of NextIndex before SpinAudio has
        // run once.
        if (i > 0) EXPECT_EQ(played.back(), "spin" + std::to_string(announced));
        if (i > 0) EXPECT_NE(played[played.size() - 2], played.back());
    }
    // NextIndex may still be 1 or 2 from the longer list, and a single clip has to repeat. The
    // player must cope with both and end on spin0.
    p->_SpinAudios.resize(1);
    p->SpinAudio();
    p->SpinAudio();
    EXPECT_EQ(played.back(), "spin0");
}

TEST(PanReelListen, EachStopTellsWhetherTheLineFromTheLeftHolds) {
    struct Case {
        const char* name;
        std::vector<Rank> first;
        bool allKind;
        std::vector<int32_t> calls;
    };
    // A call is the reel's own index while the line holds and -1 once it is broken. The wild takes
    // the place of A without becoming the line's symbol: A wild A holds to reel 2, while A wild B
    // breaks there.
    const std::vector<Case> cases = {
        {"A A B", {Rank::One, Rank::One, Rank::Two}, false, {0, 1, -1}},
        {"A wild A", {Rank::One, Rank::WildAll, Rank::One}, false, {0, 1, 2}},
        {"A wild B", {Rank::One, Rank::WildAll, Rank::Two}, false, {0, 1, -1}},
        {"an all-kind keeps every line", {Rank::One, Rank::Two, Rank::Three}, true, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pan_ReelListenAudioController::Calls(c.first, c.allKind), c.calls);
    }
}

TEST_F(WildReelPlayersTest, JungleIslandsWheelCallsWalkTheWildWinsOnce) {
    auto* p = Add<JungleIsland_BonusAudioPlayer>();
    p->audioClips = Clips("wheel", 2);
    auto bonus = std::make_shared<SlotModule_BonusResponse>();
    bonus->WheelResultData.OuterObj = Rank::WildAll;
    // Positions with a win of 0 are passed over, so the walk stops at 1 and 3 only. That is why
    // three plays give two calls.
    bonus->WheelResultData.OuterWildWin = {0, 30, 0, 50};
    bonus->WheelResultData.OuterWildObj = {Rank::Zero, Rank::Two, Rank::Zero, Rank::Zero};
    game->SlotModule_BonusGameResponse(bonus);
    std::vector<std::string> calls;
    p->_Audio.AddListener([&](const std::shared_ptr<platform::AudioClip>& c) { calls.push_back(c->name()); });
    for (int i = 0; i < 3; ++i) p->Play();
    // positions 1 (above the target: high) and 3 (the target: low), then nothing
    EXPECT_EQ(calls, (std::vector<std::string>{"wheel1", "wheel0"}));
    // The walk starts again at position 1, which makes the third call.
    p->ResetData();
    p->Play();
    EXPECT_EQ(calls.size(), 3u);
    // Position 3 would be next in the walk and would give wheel0. With an outer symbol other than
    // the wild, the walk no longer decides the call.
    bonus->WheelResultData.OuterObj = Rank::Three;
    p->Play();
    EXPECT_EQ(calls.back(), "wheel1");
}

TEST_F(WildReelPlayersTest, ZezizodesWinCallsGoByTheWinAsAMultipleOfTheBet) {
    auto* w = Add<Zezizode_WinAudio>();
    w->HitAudioSource = source;
    w->SmallHitClip = Clips("small", 1)[0];
    w->BigHitClip = Clips("big", 1)[0];
    auto spin = std::make_shared<SlotModule_SlotsResponse>();
    game->SlotModule_Response(spin);
    struct Case {
        double bet, win;
        const char* clip;
    };
    // 1499 / 100 = 14.99 is still small and 1500 / 100 = 15 is already big, so the limit of 15
    // belongs to the big clip. A bet of 0 gives no multiple and takes the small clip, however
    // large the win.
    for (const Case& c : {Case{100, 1499, "small0"}, Case{100, 1500, "big0"}, Case{0, 1e9, "small0"}}) {
        SCOPED_TRACE(c.win);
        // The bet is changed on the response the game already holds, which is where the player
        // finds it.
        spin->Bet = c.bet;
        w->PlayHitAudio(c.win);
        EXPECT_EQ(platform::AudioLog::ClipsStarted().back(), c.clip);
    }
}

TEST_F(WildReelPlayersTest, TheGeneralSoundPlayersPlayTheirOrder) {
    auto* spin = Add<SpinAudioPlayer>();
    spin->_audio = source;
    spin->_audionClip = Clips("turn", 2);
    for (int i = 0; i < 3; ++i) spin->PlaySpinAudio();
    // After the last clip the order wraps round to the first.
    EXPECT_EQ(platform::AudioLog::ClipsStarted(), (std::vector<std::string>{"turn0", "turn1", "turn0"}));

    platform::AudioLog::Clear();
    auto* change = source->sceneObject()->AddComponent<ChangeReelAudio>();
    change->_audio = source;
    change->_audioClip = Clips("reel", 2);
    change->delay = 0.1f;
    change->Play();
    Advance(2.0);
    // 4 × 2 + 1 = 9 starts.
    EXPECT_EQ(platform::AudioLog::ClipsStarted().size(), 9u);  // both, four times, then the first

    // twice, two seconds of real time apart, even while the game is paused
    platform::AudioLog::Clear();
    auto* effect = source->sceneObject()->AddComponent<PlayEffectAudio>();
    effect->_audio = source;
    effect->_audionClip = Clips("call", 2);
    // Clips are numbered from 1 here: PlayAudio(1) starts call0, and with two clips 3 is out of
    // range and must start nothing.
    effect->PlayAudio(3);  // no such clip
    platform::Time::setTimeScale(0);
    effect->PlayAudio(1);
    // 1.9 seconds stop just short of the two-second gap, so only the first start is logged; the
    // further 0.2 reach 2.1 and bring the second.
    AdvanceRealtime(1.9);
    EXPECT_EQ(platform::AudioLog::ClipsStarted().size(), 1u);
    AdvanceRealtime(0.2);
    EXPECT_EQ(platform::AudioLog::ClipsStarted(), (std::vector<std::string>{"call0", "call0"}));
    // The time scale is global, so it is put back for the tests that run afterwards.
    platform::Time::setTimeScale(1);
}

}  // namespace
