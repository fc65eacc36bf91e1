/*
 * Drives the RerovOriz players in a small test scene and checks them through the events they raise
 * and the state they leave. Each fixture test calls Build first, adds listeners that count or
 * record, hands a player a made-up answer and moves time on with Advance or Step. The static
 * readings of the door and wild tables need no scene and are tested as plain functions. Much of
 * the weight lies on endings: a show with missing sounds, an unknown type or too few doors must
 * still raise its stop event.
 */
#include "titles/big_reels/rerovoriz/RerovOrizPlayers.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/flow/SlotFlowTestSupport.h"

namespace {

using namespace SlotModule;
using Response = std::shared_ptr<SlotModule_SlotsResponse>;

// Adds the title's players to the shared slot fixture. The raw pointers are null until Build has
// run and point at components that belong to the scene's objects.
class RerovOrizTest : public slot_flow_test::SlotFlowFixture {
  protected:
    // Puts the players on one object and the big symbol on another, then fills the rank table. The
    // components are made inside the BuildSlot callback because they need its scene; the table is
    // plain data and can follow later.
    void Build() {
        BuildSlot([&](platform::Scene& s, SlotsMachine*) {
            platform::SceneObject* o = s.CreateObject("Players");
            special = o->AddComponent<RerovOriz_SpecialPlayer>();
            listen = o->AddComponent<RerovOriz_ListenPlayer>();
            skip = o->AddComponent<RerovOriz_SkipStopAudioPlayer>();
            platform::SceneObject* bigObject = s.CreateObject("Big");
            platform::EnsureRectTransform(*bigObject);
            big = bigObject->AddComponent<RerovOriz_BigReelPlayer>();
            platform::SceneObject* image = bigObject->CreateChild("Image");
            // ImageSize reads the size back from this rect transform, so the picture's object must
            // have one.
            platform::EnsureRectTransform(*image);
            picture = image->AddComponent<platform::Image>();
            symbol = image->AddComponent<RerovOriz_BigSymbol>();
            // Without this link the symbol couldn't reach the table, the reel type or the size.
            symbol->BigReelPlayer = big;
            symbol->_Image = picture;
            for (const char* side : {"L", "R"}) {
                auto* img = bigObject->CreateChild(side)->AddComponent<platform::Image>();
                (std::string(side) == "L" ? symbol->_Image_L : symbol->_Image_R) = img;
            }
            big->bigSymbol = symbol;
        });
        auto table = std::make_shared<RerovOriz_BigRankParameter>();
        RerovOriz_BigSymbolIdentity both;
        both._Rank = SlotModule_SymbolRank::Two;
        both._Sprite3x3 = platform::Sprite::Create("Two3x3", 390, 390);
        // The 3x4 picture comes in three pieces: 260 in the middle and 130 on either side make the
        // full width of 520.
        both._Sprite3x4 = platform::Sprite::Create("Two3x4", 260, 390);
        both._Sprite3x4_L = platform::Sprite::Create("Two3x4L", 130, 390);
        both._Sprite3x4_R = platform::Sprite::Create("Two3x4R", 130, 390);
        both._Win3x3EffectName = "Win3x3";
        both._Win3x4EffectName = "Win3x4";
        // A copy of the first identity under another rank that lacks just the right side, so a
        // different result can come only from the missing sprite.
        RerovOriz_BigSymbolIdentity middle = both;
        middle._Rank = SlotModule_SymbolRank::Three;
        middle._Sprite3x4_R = nullptr;
        table->_BigSymbolIdentities = {both, middle};
        big->bigRankParameter = table;
        // Differs from the sprites' own sizes and from 512 x 480, so the size checks can tell
        // which source was used.
        big->bigSymbolSize = {300, 200};
    }
    platform::Vector2 ImageSize() const { return platform::RectTransform::Of(picture->sceneObject())->sizeDelta(); }
    RerovOriz_SpecialPlayer* special = nullptr;
    RerovOriz_ListenPlayer* listen = nullptr;
    RerovOriz_SkipStopAudioPlayer* skip = nullptr;
    RerovOriz_BigReelPlayer* big = nullptr;
    RerovOriz_BigSymbol* symbol = nullptr;
    platform::Image* picture = nullptr;
};

TEST_F(RerovOrizTest, TheBigSymbolTakesItsPicturesAndSizeByReelType) {
    Build();
    struct Case {
        const char* name;
        BigReelType type;
        SlotModule_SymbolRank rank;
        const char* sprite;
        bool sides;
        platform::Vector2 size;
    };
    // The same rank is tried in both widths, then a rank with one side missing. The second case
    // expects 512 x 480 although bigSymbolSize is 300 x 200; the third falls back to bigSymbolSize
    // and keeps the sides off.
    const Case cases[] = {
        {"3x3", BigReelType::ThreexThree, SlotModule_SymbolRank::Two, "Two3x3", false, {300, 200}},
        {"3x4 with both sides", BigReelType::ThreexFour, SlotModule_SymbolRank::Two, "Two3x4", true, {512, 480}},
        {"3x4 with one side missing",
         BigReelType::ThreexFour,
         SlotModule_SymbolRank::Three,
         "Two3x4",
         false,
         {300, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        big->bigReelType = c.type;
        // The first two cases use the same rank, so going through rank zero makes the next call a
        // real change and starts each case from a hidden symbol.
        symbol->Rank(SlotModule_SymbolRank{});
        // Switched off by hand, so an enabled side afterwards can come only from the Rank call
        // under test.
        symbol->_Image_L->setEnabled(false);
        symbol->Rank(c.rank);
        // An assert, as the next line reads through the sprite and would crash on null.
        ASSERT_TRUE(picture->sprite());
        EXPECT_EQ(picture->sprite()->name(), c.sprite);
        EXPECT_TRUE(picture->enabled());
        EXPECT_EQ(symbol->_Image_L->enabled(), c.sides);
        EXPECT_EQ(ImageSize().x, c.size.x);
        EXPECT_EQ(ImageSize().y, c.size.y);
        // The 3x3 name is expected in the 3x4 cases too: both names are taken with the rank,
        // whatever the width.
        EXPECT_EQ(symbol->Win3x3EffectName(), "Win3x3");
    }
    // rank 0 hides all three images and empties both names; the transparency then stays as it is
    symbol->Rank(SlotModule_SymbolRank{});
    EXPECT_FALSE(picture->enabled());
    EXPECT_FALSE(symbol->_Image_L->enabled());
    EXPECT_FALSE(symbol->_Image_R->enabled());
    EXPECT_TRUE(symbol->Win3x4EffectName().empty());
    // Switched on by hand while the rank is zero. If SymbolTransparent touched the image in that
    // state, the check after it would fail.
    picture->setEnabled(true);
    big->SymbolTransparent(true);
    EXPECT_TRUE(picture->enabled());
}

TEST_F(RerovOrizTest, TheBigReelStartsOncePerSpinOfFiveReelStarts) {
    Build();
    // One call for each of the five reels, which together make one spin.
    for (int i = 0; i < 5; ++i) big->StartSpin();
    EXPECT_EQ(big->SpinIndex(), 0);
    big->StartSpin();
    EXPECT_EQ(big->SpinIndex(), 1);
}

TEST(RerovOrizFeatureTables, NineGridWavesPlayIndexThreeLastInItsWave) {
    // row-major 5 x 3: reels 1-3 of each row; nine-grid index 3 is reel 2, row 0 (cell 2)
    std::vector<int32_t> pos(15, 0);
    // A cell is row * 5 + reel and its nine-grid index is (reel - 1) * 3 + row. Cell 11 is row 2,
    // reel 1 and gives index 2; cell 8 is row 1, reel 3 and gives index 7.
    pos[1] = 1;   // reel 1 row 0 -> 0
    pos[2] = 1;   // reel 2 row 0 -> 3
    pos[11] = 1;  // reel 1 row 2 -> 2
    pos[8] = 2;   // reel 3 row 1 -> 7
    // Read row by row, wave 1 meets the indexes 0, 3 and 2; index 3 goes behind 2, which gives 0,
    // 2, 3. The 2 in cell 8 belongs to the other wave and must not appear.
    EXPECT_EQ(RerovOriz_SpecialPlayer::NineGridOrder(pos, 1, 5, 3), (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(RerovOriz_SpecialPlayer::NineGridOrder(pos, 2, 5, 3), (std::vector<int32_t>{7}));
}

TEST(RerovOrizFeatureTables, TheBigSymbolsBlockStartsAtItsFirstCoveredReel) {
    struct Case {
        std::vector<int32_t> doors;
        BigReelType type;
        int32_t start;
    };
    // A covered reel is marked 2. In {0, 2, 2, 2, 1} the run starts at reel 1 and the 1 on the
    // last reel isn't part of it. An empty list gives 0 instead of reading past its end.
    const Case cases[] = {
        {{0, 2, 2, 2, 1}, BigReelType::ThreexThree, 1}, {{2, 2, 2, 0, 0}, BigReelType::ThreexThree, 0},
        {{0, 0, 2, 2, 2}, BigReelType::ThreexThree, 2}, {{2, 2, 2, 2, 0}, BigReelType::ThreexFour, 0},
        {{0, 2, 2, 2, 2}, BigReelType::ThreexFour, 1},  {{}, BigReelType::ThreexFour, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RerovOriz_SpecialPlayer::BlockStart(c.doors, c.type), c.start);
}

TEST_F(RerovOrizTest, EveryPlayFirstClearsTheBigWinCheckAndLaterEntriesOrUnknownTypesOnlyStop) {
    Build();
    std::vector<std::vector<int32_t>> checks;
    int stops = 0, starts = 0;
    special->OnBigWinCheck.AddListener([&](const std::vector<int32_t>& v) { checks.push_back(v); });
    special->OnStop.AddListener([&](const Response&) { ++stops; });
    special->OnStart.AddListener([&](const Response&) { ++starts; });
    struct Case {
        int32_t dll;
        platform::Json showType;
    };
    // types beyond 32 bits read as none (logged), never cast
    const Case cases[] = {{0, 0},
                          {0, nullptr},
                          {1, 3},
                          {0, 9},
                          {0, -1},
                          {0, platform::Json::parse("3000000000")},
                          {0, platform::Json::parse("1e300")},
                          {0, platform::Json::parse("-1e300")},
                          {0, platform::Json::parse("9223372036854775808")}};
    for (const auto& c : cases) {
        auto r = slot_flow_test::MakeResponse({{slot_flow_test::Cells(64), slot_flow_test::Cells(1)},
                                               {slot_flow_test::Cells(64), slot_flow_test::Cells(1)}});
        r->DllIndex = c.dll;
        // Both entries get the type. The case with DllIndex 1 would otherwise stop just because
        // its entry has no type, and wouldn't show that a later entry is passed over.
        r->SCRIPT_DATA_ST[0].sp["show_type"] = c.showType;
        r->SCRIPT_DATA_ST[1].sp["show_type"] = c.showType;
        special->Play(r);
        Advance(0.1);
        EXPECT_FALSE(special->IsRunning());
    }
    // Exactly one stop per case: none would hang the flow, two would carry it on twice.
    EXPECT_EQ(stops, static_cast<int>(std::size(cases)));
    EXPECT_EQ(starts, 0);
    // The sizes are asserted first because the next line reads the first element.
    ASSERT_EQ(checks.size(), std::size(cases));
    EXPECT_EQ(checks[0], std::vector<int32_t>(5, 0));
}

TEST_F(RerovOrizTest, ThePlainSpecialEffectAndRandomWildsEndWithOnStop) {
    Build();
    int stops = 0;
    special->OnStop.AddListener([&](const Response&) { ++stops; });
    RerovOrizSpecialName entry;
    entry._Key = "1";
    entry.IsInfo = false;  // no clips: nothing to wait for
    special->dudurodAzudSpecialNames = {entry};
    // The list keeps its single entry with key "1" for both types, so type 5 has to end without an
    // entry under its own key.
    for (int type : {1, 5}) {
        auto r = slot_flow_test::MakeResponse({{slot_flow_test::Cells(64), slot_flow_test::Cells(1)}});
        r->SCRIPT_DATA_ST[0].sp["show_type"] = type;
        // four marked cells: the chain does not wait for exactly three
        r->SCRIPT_DATA_ST[0].sp["rand_wild_pos"] = std::vector<int32_t>{1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 255};
        special->Play(r);
        Advance(1);
        EXPECT_FALSE(special->IsRunning());
    }
    EXPECT_EQ(stops, 2);
}

TEST_F(RerovOrizTest, ANineGridShowWithoutSoundsOrClipsStillEnds) {
    Build();
    int stops = 0;
    // Both stop events add to the same counter, so two shows may give two stops in total: each
    // show has to end through one of the events and not through both.
    special->OnStop.AddListener([&](const Response&) { ++stops; });
    special->OnNineWildStop.AddListener([&](const Response&) { ++stops; });
    for (bool info : {false, true}) {
        RerovOrizSpecialName entry;
        entry._Key = "2";
        entry.IsInfo = info;  // with IsInfo but no effect clip, and no wild clips
        special->dudurodAzudSpecialNames = {entry};
        auto r = slot_flow_test::MakeResponse({{slot_flow_test::Cells(64), slot_flow_test::Cells(1)}});
        r->SCRIPT_DATA_ST[0].sp["show_type"] = 2;
        // The middle three reels are all marked. Wave 1 has the nine-grid indexes 0, 2, 4, 5 and
        // 6, wave 2 has 1, 3, 7 and 8, so both waves have cells to play.
        r->SCRIPT_DATA_ST[0].sp["rand_wild_pos"] = std::vector<int32_t>{0, 1, 2, 1, 0, 0, 2, 1, 2, 0, 0, 1, 1, 2, 0};
        special->Play(r);
        Advance(2);
        EXPECT_FALSE(special->IsRunning());
    }
    EXPECT_EQ(stops, 2);
}

TEST_F(RerovOrizTest, TheListenNeedsFourDoorsAndCountsTheStoppedReels) {
    Build();
    int listenStops = 0;
    listen->OnListenStop.AddListener([&](const Response&) { ++listenStops; });
    struct Case {
        std::vector<int32_t> doors;
        bool listens;
    };
    // Three doors, four doors and no doors. The values 1 and 2 count alike, as what matters is
    // that they aren't zero.
    const Case cases[] = {{{1, 1, 0, 2, 0}, false}, {{1, 1, 2, 2, 0}, true}, {{}, false}};
    for (const auto& c : cases) {
        listen->ResetReelDoor();
        auto r = slot_flow_test::MakeResponse({{slot_flow_test::Cells(64), slot_flow_test::Cells(1)}});
        // The empty case leaves the key out altogether, so it covers an answer without
        // "reel_door_pos".
        if (!c.doors.empty()) r->sp["reel_door_pos"] = c.doors;
        const int before = listenStops;
        listen->ListenPlay(r);
        // Read straight after the call, with no time passed: without listening the stop event must
        // already have come, with listening it must not have come yet.
        EXPECT_EQ(listenStops - before, c.listens ? 0 : 1);
        if (c.listens) EXPECT_EQ(listen->ReelStopIndex(), 5);  // no reel spins here: all count as stopped
    }
}

// The listened reel in its loop is told to stop; a reel that stops on the answer's position is left to
// reach it (stopped at once it would stand on whatever its strip had turned to), any other stops now.
TEST_F(RerovOrizTest, AListenedReelInItsLoopStopsAtOnceUnlessItStopsOnTheAnswersPosition) {
    Build();
    // No listening time, so the few seconds advanced below are enough to reach the stop.
    listen->_ListenDuration = 0;
    listen->ReelMulti = 1;
    // Gives up after 600 steps, so a reel that never gets there fails the assert instead of
    // hanging the test.
    auto stepUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) Step();
        return done();
    };
    struct Case {
        ReelStopType type;
        bool spinsOn;
    } cases[] = {{ReelStopType::NormalStop, false}, {ReelStopType::CheckStopPos, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SlotModule_Reel* reel = ReelAt(0);
        reel->StopType(c.type);
        reel->AtleastRollCount(1000000);  // never at its position here
        reel->StartSpin();
        // Waits until the reel is in its loop; a listen begun during the start-up would test
        // another state.
        ASSERT_TRUE(stepUntil([&] { return reel->IsKeep(); }));
        std::vector<int32_t> told;
        // The id is kept because the listener refers to this round's list. Left in place, it would
        // write to a list that is gone in the next round.
        const int id = listen->_StopReelSpin.AddListener([&](const int32_t& r) { told.push_back(r); });
        listen->ResetReelDoor();
        auto r = slot_flow_test::MakeResponse({{slot_flow_test::Cells(64), slot_flow_test::Cells(1)}});
        r->sp["reel_door_pos"] = std::vector<int32_t>{1, 1, 1, 1, 0};
        listen->ListenPlay(r);  // the four other reels stand: reel 0 listens, then stops
        Advance(3);
        // Reel 0 is told once in both cases; only what it does afterwards depends on its stop
        // type.
        EXPECT_EQ(told, std::vector<int32_t>{0});
        EXPECT_EQ(reel->IsSpin(), c.spinsOn);
        listen->_StopReelSpin.RemoveListener(id);
        // The second case leaves the reel spinning towards a position it won't reach. Back on
        // NormalStop it can be stopped, so the test ends with a standing reel.
        reel->StopType(ReelStopType::NormalStop);
        reel->StopSpin();
        ASSERT_TRUE(stepUntil([&] { return !reel->IsSpin(); }));
    }
}

TEST_F(RerovOrizTest, SkipAudioChoosesTheStopSoundByTheSpinningReelsAndTheFullColumns) {
    Build();
    std::vector<std::string> heard;
    skip->_Special.AddListener([&](int32_t) { heard.push_back("special"); });
    skip->_Normal.AddListener([&](int32_t) { heard.push_back("normal"); });
    skip->_NormalSpecial.AddListener([&](int32_t) { heard.push_back("normalSpecial"); });
    // The listen player isn't linked yet, so the first two sounds also show that SkipAudio works
    // without it.
    skip->SkipAudio(0);  // no special show
    auto r = slot_flow_test::MakeResponse({{slot_flow_test::Cells(64 | 4), slot_flow_test::Cells(1)}});
    skip->CheckSpecial(r);
    EXPECT_TRUE(skip->IsSpecialIng());
    skip->SkipAudio(0);  // no reel spins: two or fewer
    skip->reelListenPlayer = listen;
    // Clears the flag set by CheckSpecial, so the third sound can come only from the listen
    // player's CanSkipStopSpin.
    skip->ResetBool();
    listen->CanSkipStopSpin(false);
    skip->SkipAudio(0);
    // One sound per call and in this order, so the list also shows that no call raised two events.
    EXPECT_EQ(heard, (std::vector<std::string>{"normal", "special", "normalSpecial"}));
}

}  // namespace
