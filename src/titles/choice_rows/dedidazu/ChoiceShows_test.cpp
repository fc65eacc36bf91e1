/*
 * Checks the visible and audible parts of the choice titles: multiplier pictures, listened reels,
 * win sounds and cells, a timed move, a ticking counter and language pictures. The two table tests
 * call static rules directly. The others call Build first, since the scene and `machine` come from
 * it, then add the component under test and, where time matters, let it pass with Advance or Step.
 * Checks made in the middle of a run allow a tolerance, because time moves in whole frames.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "titles/choice_rows/ChoiceRowsTestSupport.h"
#include "titles/choice_rows/dedidazu/ChoiceSmallParts.h"
#include "titles/choice_rows/dedidazu/ChoiceWildShows.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUPayPlayers.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUReelListen.h"
#include "titles/choice_rows/dragon_jackpot/DJPHighScore.h"

namespace {

using choice_rows_test::Rank;
using SlotModule::DEDIDAZUListenSymbolRankStruct;
using SlotModule::DEDIDAZUReelListenPlayer;
using Clip = std::shared_ptr<platform::AudioClip>;

class ChoiceShowsTest : public choice_rows_test::ChoiceRowsFixture {};

TEST(ChoiceShows, MultiplierPicturesByTheWildsMultiplier) {
    // The known multipliers 2, 3, 5, 8, 10, 15 and 30 map to 0 through 6 in that order. The other
    // numbers tried give 0 as well, so index 0 does not tell a multiplier of 2 from an unknown
    // one.
    const std::pair<int32_t, size_t> cases[] = {{2, 0},  {3, 1}, {5, 2}, {8, 3}, {10, 4}, {15, 5},
                                                {30, 6}, {4, 0}, {1, 0}, {0, 0}, {31, 0}, {-2, 0}};
    for (auto [multi, entry] : cases) EXPECT_EQ(SlotModule::ChoiceMultiTextureIndex(multi), entry) << multi;
}

TEST(ChoiceShows, ListenedReelsFollowTheScatterCounts) {
    auto rule = [](int32_t atLeast, int32_t start, bool continuous) {
        DEDIDAZUListenSymbolRankStruct r;
        r.AtLeastScatterCount = atLeast;
        r.StartReelIndex = start;
        r.ListenContinuou = continuous;
        return r;
    };
    // `counts` and `list` belong together by index, one scatter count for each rule, and `listen`
    // holds one flag for each of the five reels.
    struct Case {
        const char* name;
        std::vector<int32_t> counts;
        std::vector<DEDIDAZUListenSymbolRankStruct> list;
        std::vector<bool> listen;
    };
    // A plain rule listens from start + count to the last reel: start 0 with 2 scatters gives
    // reels 2 to 4, while start 2 with 3 gives 5, which is past the end. A continuous rule covers
    // start + least to start + count, both included: 0 + 1 to 0 + 3 gives reels 1 to 3, and 2 + 1
    // to 2 + 3 is cut to reels 3 and 4. In the last case the second rule alone gives only reel 4,
    // and the flags of the first remain.
    const std::vector<Case> cases = {
        {"two scatters: the reels after them", {2}, {rule(2, 0, false)}, {false, false, true, true, true}},
        {"below the least count", {1}, {rule(2, 0, false)}, {false, false, false, false, false}},
        {"no scatter", {0}, {rule(0, 0, false)}, {false, false, false, false, false}},
        {"past the last reel", {3}, {rule(1, 2, false)}, {false, false, false, false, false}},
        {"continuous from start + least to start + count", {3}, {rule(1, 0, true)}, {false, true, true, true, false}},
        {"continuous ending on the last reel", {3}, {rule(1, 2, true)}, {false, false, false, true, true}},
        {"counts of another length", {2, 2}, {rule(2, 0, false)}, {false, false, false, false, false}},
        {"no counts", {}, {rule(2, 0, false)}, {false, false, false, false, false}},
        {"a later count adds to the earlier",
         {2, 4},
         {rule(2, 0, false), rule(1, 0, false)},
         {false, false, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DEDIDAZUReelListenPlayer::ListenReels(c.counts, c.list, 5), c.listen);
    }
}

TEST_F(ChoiceShowsTest, TheWinPlayerRaisesItsThreeSoundsInOrderAndLightsScattersFirst) {
    Build();
    auto* win = machine->sceneObject()->AddComponent<SlotModule::DEDIDAZUWinPlayer>();
    const Clip wild = platform::AudioClip::Create("Wild", 1), scatter = platform::AudioClip::Create("Scatter", 1),
               g0 = platform::AudioClip::Create("G0", 1), g5 = platform::AudioClip::Create("G5", 1),
               five = platform::AudioClip::Create("Five", 1), fallback = platform::AudioClip::Create("Default", 1);
    win->_WinPlayType = 7;
    win->_SortDescends._DescendType = SlotModule::DEDIDAZUWinPlayer::Rank;
    win->_SortDescends._theSmallestPrizeCount = 3;
    win->_SortDescends._SymbolAudios = {{Rank::WildAll, wild}, {Rank::ScatterA, scatter}};
    win->_WinBetAudios = {{0, g0}, {5, g5}};
    win->_WinCountAudios = {{5, five}};
    win->_DefaultAudioClip = fallback;
    SlotModule::SlotModule_SlotsResponse r;
    // A score of 60 on a bet of 10 is a multiple of 6, so of the entries at 0 and 5 the one at 5
    // is expected, g5. The five cells of the line below bring `five`.
    r.Bet = 10;
    r.CurrentScore = 60;
    SlotModule::SlotModule_LinePayResult line;
    line.Rank = Rank::WildAll;
    line.Position = {0, 3, 6, 9, 12};
    line.LineSymbolRanks = std::vector<Rank>(5, Rank::WildAll);
    line.Prize = 0;  // a line that paid nothing is still lit
    r.LinePayResults = {line};
    EXPECT_EQ(win->ScatterLineSounds(r), (std::vector<Clip>{wild, g5, five}));
    // a qualifying scatter feature: the gates give the second pair's sound, and its cells come first
    SlotModule::SlotModule_FeatureGameResult feature;
    feature.Position = {14, 3, 7};
    feature.LineSymbolRanks = {Rank::ScatterA, Rank::ScatterA, Rank::ScatterA};
    feature.Prize = 20;
    r.FeatureGameResult = {feature};
    win->_SortDescends._addScatterOrderByDescend = true;
    // The order changes from Rank to Prize, with 20 on the feature against 0 on the line, and the
    // first sound goes from `wild` to `scatter`; the other two stay the same.
    win->_SortDescends._DescendType = SlotModule::DEDIDAZUWinPlayer::Prize;
    EXPECT_EQ(win->ScatterLineSounds(r), (std::vector<Clip>{scatter, g5, five}));
    // The feature's 14, 3, 7 lead, then the line's 0, 3, 6, 9, 12 follow without the 3 that is
    // already listed.
    EXPECT_EQ(win->WinCells(r), (std::vector<int32_t>{14, 3, 7, 0, 6, 9, 12}));
    // no bet: a multiple of 0, not a division
    r.Bet = 0;
    // The lowest entry moves to 1 so that a multiple of 0 reaches none and the default clip must
    // step in; an entry at 0 would have matched.
    win->_WinBetAudios = {{1, g0}};
    EXPECT_EQ(win->ScatterLineSounds(r)[1], fallback);
}

TEST_F(ChoiceShowsTest, ObjectMoveRunsFromItsEnablingAndRestsOnTheEnd) {
    platform::SceneObject* o = nullptr;
    Build([&o](platform::Scene& s) {
        o = s.CreateObject("Mover");
        auto* move = o->AddComponent<DEDIDAZUObjectMove>();
        move->_immediatelyStart = false;
        move->_spendTime = 1.0f;
        move->SetStartEnd(0, 0, 0, 100, 0, 0);
        // Left inactive during the build, so that the enabling happens at a known moment in the
        // test.
        o->SetActive(false);
    });
    auto* move = o->GetComponent<DEDIDAZUObjectMove>();
    o->SetActive(true);
    // Half of the one-second move passes, but the object must stay at 0 until StartMove is called.
    Advance(0.5);
    EXPECT_FLOAT_EQ(o->transform()->position().x, 0.0f);
    move->StartMove();  // the progress counts from the enabling
    // One frame after the start the object is already near 50 of 100, because the 0.5 seconds
    // before the call count too. A move timed from StartMove would still be close to 0.
    Step();
    EXPECT_NEAR(o->transform()->position().x, 50.0f, 3.0f);
    // Runs well past the end of the move, so the check for 100 shows that the position does not
    // overshoot.
    Advance(1.0);
    EXPECT_FLOAT_EQ(o->transform()->position().x, 100.0f);
}

TEST_F(ChoiceShowsTest, TheDragonCounterTicksAlongItsSoundCountAndClosesIt) {
    platform::SceneObject* o = nullptr;
    Build([&o](platform::Scene& s) { o = s.CreateObject("Counter"); });
    auto* player = o->AddComponent<DJPHighScoreEffectPlayer>();
    player->ScoreAudioSource = o->AddComponent<platform::AudioSource>();
    player->ScoreAudioClip = {platform::AudioClip::Create("Tick", 30.0f)};  // no closing sound: nothing plays
    player->NextTime = 0.1f;
    auto* counter = o->AddComponent<DJPDoubleCounter>();
    counter->DJPHighScoreEffectPlayer = player;
    counter->Duration(1.0f);
    std::vector<double> stops;
    counter->_OnStop.AddListener([&stops](double v) { stops.push_back(v); });
    // Too large for a 32-bit integer, so the exact value expected in `stops` fails if the count is
    // narrowed on its way.
    counter->PlaySound(5000000000.0);  // beyond 32 bits
    Advance(0.55);
    // Five full intervals of 0.1 seconds fit into 0.55, but each can stretch to the next frame, so
    // four ticks are accepted too.
    EXPECT_GE(player->ScoreAudioSource->oneShotCount(), 4);  // NextTime apart, at frame steps
    EXPECT_LE(player->ScoreAudioSource->oneShotCount(), 5);
    EXPECT_GT(counter->GetCurrentValue(), 0);
    // Brings the total to 1.15 seconds, past the duration of 1, so the count has ended; the single
    // element in `stops` also shows that the end is raised once.
    Advance(0.6);
    EXPECT_EQ(stops, (std::vector<double>{5000000000.0}));
    const int ticks = player->ScoreAudioSource->oneShotCount();
    Advance(0.5);
    EXPECT_EQ(player->ScoreAudioSource->oneShotCount(), ticks);  // the count's end stopped the ticks
    // a count below 0 stops at 0; a clear at 0 raises nothing
    int cleared = 0;
    counter->_OnClear.AddListener([&cleared](double) { ++cleared; });
    // 5000000000 less 9000000000 would be -4000000000; the counter is expected to rest at 0
    // instead.
    counter->PlaySub(9000000000.0);
    Advance(1.1);
    EXPECT_EQ(counter->Value(), 0);
    counter->Clear();
    EXPECT_EQ(cleared, 0);
}

TEST_F(ChoiceShowsTest, LanguagePicturesByRecordAndNoneOutsideTheDropDown) {
    Build();
    auto* info = machine->sceneObject()->AddComponent<MultiLanguageInfo>();
    // Two images, one for each of the two sprites that a language record carries.
    for (int k = 0; k < 2; ++k) {
        auto* o = platform::SceneObject::Create("Info" + std::to_string(k), machine->transform());
        info->Infotext.emplace_back(o->AddComponent<platform::Image>());
    }
    // The position in this list is the drop-down index, so DropSelect(1) means "es".
    for (const char* code : {"en", "es", "cn", "tw"})
        info->MultiSprite.push_back({code, platform::Sprite::Create(std::string("A_") + code, 1, 1),
                                     platform::Sprite::Create(std::string("B_") + code, 1, 1)});
    info->DropSelect(1);
    EXPECT_EQ(info->Infotext[0]->sprite()->name(), "A_es");
    EXPECT_EQ(info->Infotext[1]->sprite()->name(), "B_es");
    // With four records, 4 is the first index past the end and -1 lies before the start. Both must
    // leave the pictures of the last valid choice in place.
    info->DropSelect(4);
    info->DropSelect(-1);
    EXPECT_EQ(info->Infotext[0]->sprite()->name(), "A_es");
}

}  // namespace
