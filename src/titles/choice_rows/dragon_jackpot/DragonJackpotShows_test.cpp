/*
 * Checks the jackpot's win sounds, win effects, dragon overlays, all-plate banner and effect
 * ordering against small hand-made results. The fixture registers effect templates that do not end
 * by themselves, so a test decides when a show is over or lets a time limit run out. Cells are
 * numbered reel by reel, three rows to a reel: cell 7 is reel 2, row 1. Most checks read the state
 * left on the effect objects, such as sibling index, tag, colour and enabled flag.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/effects/AnimationEffect.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Image.h"
#include "scenes/PoolTemplates.h"
#include "titles/choice_rows/ChoiceRowsTestSupport.h"
#include "titles/choice_rows/dragon_jackpot/DJPKindOfKind.h"
#include "titles/choice_rows/dragon_jackpot/DJPWinPlayer.h"
#include "titles/choice_rows/dragon_jackpot/SiblingIndexSet.h"
#include "titles/choice_rows/dragon_jackpot/Textureoverride.h"

using choice_rows_test::Rank;

namespace {

using Clip = std::shared_ptr<platform::AudioClip>;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// An effect template that plays until the test ends it.
void DragonShowsTemplate(platform::Transform* pool, const std::string& name) {
    scenes::AddPoolTemplate(pool, name, [](platform::SceneObject& root) {
        platform::EnsureRectTransform(root);
        root.AddComponent<platform::Image>();
        root.AddComponent<AnimationEffect>();
        // Carries the cell number that the overlay test reads back through Order().
        root.AddComponent<DJP_Symbols>();
    });
}

// The prize defaults to 10, so tests that care about ranks and cells can leave it out.
SlotModule::SlotModule_LinePayResult DragonShowsLine(Rank rank, std::vector<int32_t> cells, std::vector<Rank> ranks,
                                                     double prize = 10) {
    SlotModule::SlotModule_LinePayResult l;
    l.Rank = rank;
    l.Position = std::move(cells);
    l.LineSymbolRanks = std::move(ranks);
    l.Prize = prize;
    return l;
}

class DragonJackpotShowsTest : public choice_rows_test::ChoiceRowsFixture {
  protected:
    void SetUp() override {
        Build([this](platform::Scene& s) {
            // The names must match _TextureName and _WinEffectName below, because the effects are
            // requested from the pool by name.
            for (const char* n : {"A", "B", "C", "Win"}) DragonShowsTemplate(pool.get(), n);
            overlays = s.CreateObject("Textureoverride")->AddComponent<Textureoverride>();
            overlays->_TextureName = {"A", "B", "C"};
            overlays->_EffectRoot = root;
            win = s.CreateObject("DJPWinPlayer")->AddComponent<DJPWinPlayer>();
            win->_EffectRoot = root;
            // Row 0 is the top one. Cell 8 is column 2, row 2, which puts its effect at x 0, y
            // -140.
            win->_CellRowY = {140, 0, -140};
            win->_CellColumnX = {-300, -150, 0, 150, 300};
            win->_OnStop.AddListener([this](const auto&) { ++stops; });
        });
    }
    void WindowOf(std::vector<Rank> cells) {
        Window(cells);
        // The win effect's name is set on the shown symbols, so this has to follow Window.
        for (auto* symbol : machine->SlotModule_GetWindowSymbols()) symbol->_WinEffectName = "Win";
    }
    // Returns the effects under the root whatever their status, so a count taken from it also
    // includes effects that are not playing.
    std::vector<AnimationEffect*> Effects() const {
        return root->sceneObject()->GetComponentsInChildren<AnimationEffect>();
    }

    Textureoverride* overlays = nullptr;
    DJPWinPlayer* win = nullptr;
    int stops = 0;
};

TEST_F(DragonJackpotShowsTest, WinSoundsFollowTheSymbolTheMultipleAndTheLongestLine) {
    const Clip king = platform::AudioClip::Create("King", 1), scatter = platform::AudioClip::Create("Scatter", 1),
               fallback = platform::AudioClip::Create("Default", 1), g5 = platform::AudioClip::Create("G5", 1),
               g10 = platform::AudioClip::Create("G10", 1), g20 = platform::AudioClip::Create("G20", 1),
               five = platform::AudioClip::Create("Five", 1);
    win->_WinPlayType = DJPWinPlayer::WinBet | DJPWinPlayer::SymbolRank | DJPWinPlayer::LineType;
    win->_SymbolAudios = {{Rank::King, king}, {Rank::ScatterA, scatter}};
    win->_DefaultAudioClip = fallback;
    // Lines of fewer than three symbols do not qualify for a symbol sound; the second case checks
    // this with two Kings.
    win->_theSmallestPrizeCount = 3;
    win->_WinBetAudios = {{5, g5}, {10, g10}, {20, g20}};
    win->_WinCountAudios = {{5, five}};
    struct Case {
        const char* name;
        std::vector<SlotModule::SlotModule_LinePayResult> lines;
        bool scatter;
        double score, bet;
        // The three expected clips are the choice after the symbol, after the win multiple and
        // after the line length. A table without a matching row hands on the clip before it.
        std::vector<Clip> clips;
    };
    // In the first case 120 / 10 = 12 reaches the row for 10 but not the one for 20, and the
    // longest line has 5 symbols, which gives king, g10, five. In the second 30 / 10 = 3 is below
    // the lowest row, so the default clip stays.
    const std::vector<Case> cases = {
        {"King over a longer Ten",
         {DragonShowsLine(Rank::King, {0, 3, 6}, {Rank::King, Rank::King, Rank::King}),
          DragonShowsLine(Rank::Ten, {1, 4, 7, 10, 13}, std::vector<Rank>(5, Rank::Ten))},
         false,
         120,
         10,
         {king, g10, five}},
        {"a short line keeps the default",
         {DragonShowsLine(Rank::King, {0, 3}, {Rank::King, Rank::King})},
         false,
         30,
         10,
         {fallback, fallback, fallback}},
        {"a scatter feature's sound",
         {DragonShowsLine(Rank::King, {0, 3, 6}, std::vector<Rank>(3, Rank::King))},
         true,
         200,
         10,
         {scatter, g20, g20}},
        {"no bet, no multiple",
         {DragonShowsLine(Rank::King, {0, 3, 6}, std::vector<Rank>(3, Rank::King))},
         false,
         500,
         0,
         {king, king, king}},
        // a qualifying line of a symbol with no row, or a scatter with no scatter row: no clip at all, and the
        // tables under their gates keep that
        {"a symbol without a row has no sound",
         {DragonShowsLine(Rank::Queen, {0, 3, 6, 9}, std::vector<Rank>(4, Rank::Queen))},
         false,
         30,
         10,
         {nullptr, nullptr, nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotModule::SlotModule_SlotsResponse r;
        r.LinePayResults = c.lines;
        // One entry in the feature result, even an empty one, is what marks the result as a
        // scatter win.
        if (c.scatter) r.FeatureGameResult.emplace_back();
        r.CurrentScore = c.score;
        r.Bet = c.bet;
        EXPECT_EQ(win->LineSounds(r), c.clips);
    }
    // a scatter with no scatter row, and an all-plate window of a symbol with no row: no clip either
    win->_SymbolAudios = {{Rank::King, king}};
    SlotModule::SlotModule_SlotsResponse r;
    r.FeatureGameResult.emplace_back();
    r.LinePayResults = {DragonShowsLine(Rank::King, {0, 3, 6}, std::vector<Rank>(3, Rank::King))};
    // 30 / 10 = 3 stays below the lowest multiple row, so no later table can hide the missing
    // scatter clip.
    r.CurrentScore = 30;
    r.Bet = 10;
    EXPECT_EQ(win->LineSounds(r), (std::vector<Clip>{nullptr, nullptr, nullptr}));
    WindowOf(std::vector<Rank>(15, Rank::Ten));
    EXPECT_EQ(win->AllPlateSounds(r), (std::vector<Clip>{nullptr, nullptr, nullptr}));
    WindowOf(std::vector<Rank>(15, Rank::King));
    EXPECT_EQ(win->AllPlateSounds(r), (std::vector<Clip>{king, king, king}));
}

TEST_F(DragonJackpotShowsTest, WinEffectsDrawByCellAndAnEffectThatNeverStopsEndsTheWaitLater) {
    WindowOf(std::vector<Rank>(15, Rank::Ten));
    win->_MaxWaitSeconds = 1.0f;
    // the middle column bottom row first: cells 8 (row 2), 6 (row 0), 7 (row 1)
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    // The cells are given out of row order on purpose: the sibling order must come from the cell
    // and not from the place in the line.
    r->LinePayResults = {DragonShowsLine(Rank::Ten, {8, 6, 7}, std::vector<Rank>(3, Rank::Ten))};
    r->CurrentScore = 10;
    r->Bet = 10;
    win->Play(r);
    auto effects = Effects();
    ASSERT_EQ(effects.size(), 3u);
    // The three cells share a column but lie in different rows, so the y value identifies each
    // effect. Lower rows must have higher sibling indices.
    std::map<float, int> byRow;  // local y → sibling index
    for (auto* e : effects) byRow[e->transform()->localPosition().y] = e->transform()->GetSiblingIndex();
    EXPECT_LT(byRow[140], byRow[0]);
    EXPECT_LT(byRow[0], byRow[-140]);
    // the effects never end: the win player goes on after its bound
    Advance(0.5);
    EXPECT_EQ(stops, 0);
    Advance(0.6);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(win->SkipAnimation());
}

TEST_F(DragonJackpotShowsTest, OverlaysCoverTheDragonsAndStepAsideForTheirWinningLine) {
    std::vector<Rank> window(15, Rank::Ten);
    window[1] = window[4] = Rank::Queen;
    window[2] = Rank::King;
    window[9] = Rank::Jack;
    WindowOf(window);
    overlays->Override();
    ASSERT_EQ(overlays->effectPoint.size(), 4u);
    std::map<int32_t, std::string> orders;
    for (const auto& e : overlays->effectPoint) orders[e->GetComponent<DJP_Symbols>()->Order()] = e->name();
    // Four different keys show that the four overlays belong to four different cells; a repeated
    // cell would shrink the map.
    ASSERT_EQ(orders.size(), 4u);
    // Compares just the start of the name, so a suffix after the template's name does not matter.
    EXPECT_EQ(orders[2].rfind("A", 0), 0u);  // King: dragon A
    EXPECT_EQ(orders[1].rfind("B", 0), 0u);
    EXPECT_EQ(orders[9].rfind("C", 0), 0u);

    // a Queen line through 1, 4 and a wild on 7 hides the overlays of 1 and 4 only; a Ten line none
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    r->LinePayResults = {DragonShowsLine(Rank::Queen, {1, 4, 7}, {Rank::Queen, Rank::Queen, Rank::WildAll}),
                         DragonShowsLine(Rank::Ten, {0, 3, 6}, std::vector<Rank>(3, Rank::Ten))};
    // Darkening comes first, so the loop below can check that hiding an overlay leaves its colour
    // alone: all four keep 0.54.
    overlays->TextureDark();
    overlays->CheckDragonWinEffect(r);
    for (const auto& e : overlays->effectPoint) {
        const int32_t order = e->GetComponent<DJP_Symbols>()->Order();
        auto* image = e->GetComponent<platform::Image>();
        // Cell 7 is part of the Queen line too, but a wild there has no overlay to hide.
        EXPECT_EQ(image->enabled(), order != 1 && order != 4) << order;
        EXPECT_FLOAT_EQ(image->color().r, 0.54f);
    }
    overlays->DragonEffectEnable();
    for (const auto& e : overlays->effectPoint) EXPECT_TRUE(e->GetComponent<platform::Image>()->enabled());

    // the three lists: each clear empties its own; Clear lights its overlays first
    overlays->OverrideStart(0);  // reel 0 holds the Queen at row 1 and the King at row 2
    ASSERT_EQ(overlays->effectReelStartPoint.size(), 2u);
    EXPECT_EQ(overlays->effectReelStartPoint[0]->GetComponent<DJP_Symbols>()->Order(), 1);
    EXPECT_EQ(overlays->effectReelStartPoint[1]->GetComponent<DJP_Symbols>()->Order(), 2);
    // Copies the references, because Clear empties the list and the colours of the same overlays
    // are checked afterwards.
    std::vector<platform::Ref<Effect>> kept = overlays->effectPoint;
    // Without this the overlays might already be at full brightness, and the final colour check
    // would prove nothing about Clear.
    overlays->TextureDark();
    overlays->ClearStart();
    EXPECT_TRUE(overlays->effectReelStartPoint.empty());
    // ClearStart must leave the overlays of the whole window in place, even though cells 1 and 2
    // have one in both lists.
    EXPECT_EQ(overlays->effectPoint.size(), 4u);
    overlays->Clear();
    EXPECT_TRUE(overlays->effectPoint.empty());
    for (const auto& e : kept) EXPECT_FLOAT_EQ(e->GetComponent<platform::Image>()->color().r, 1.0f);
}

TEST_F(DragonJackpotShowsTest, TheAllPlateBannerStaysByKindAndThePrizeIsBookedWhenItHasGone) {
    EXPECT_FLOAT_EQ(DJPKindOfKindEffectControl::ShowSeconds(2), 7.11f);
    // Kinds 4 to 6 stay for twice the usual time, 2 × 7.11 = 14.22 s; the kinds on either side get
    // the single time.
    for (int kind : {4, 5, 6}) EXPECT_FLOAT_EQ(DJPKindOfKindEffectControl::ShowSeconds(kind), 14.22f);
    EXPECT_FLOAT_EQ(DJPKindOfKindEffectControl::ShowSeconds(7), 7.11f);
    EXPECT_EQ(DJPPlainNumber(350), "350");
    EXPECT_EQ(DJPPlainNumber(12.5), "12.5");
    // This value does not fit in 32 bits, and it must still be written out in full without an
    // exponent.
    EXPECT_EQ(DJPPlainNumber(5000000000.0), "5000000000");

    auto* kind = machine->sceneObject()->AddComponent<DJPKindOfKindPayResultPlayer>();
    kind->HasKindOfKindEffect = true;
    const Clip four = platform::AudioClip::Create("Kind4", 1), fallback = platform::AudioClip::Create("Kind", 1);
    // Both rows are needed for the check: a result with KindID 5 is expected to play the row keyed
    // 4, and the row keyed 5 would reveal a lookup by the unchanged id.
    kind->_SymbolAudios = {{5, platform::AudioClip::Create("Kind5", 1)}, {4, four}};
    kind->DefaultClip = fallback;
    std::vector<double> prizes;
    std::vector<Clip> clips;
    int stopped = 0, passed = 0;
    kind->_OnWinPrize.AddListener([&prizes](double p) { prizes.push_back(p); });
    kind->_AudioEvent.AddListener([&clips](const Clip& c) { clips.push_back(c); });
    kind->_OnStop.AddListener([&stopped](const auto&) { ++stopped; });
    kind->_OnPass.AddListener([&passed](const auto&) { ++passed; });
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    r->KindOfKindResult.KindID = 5;
    r->KindOfKindResult.Prize = 300;
    r->LinePayResults = {DragonShowsLine(Rank::Ten, {}, {}, 20), DragonShowsLine(Rank::Ten, {}, {}, 30)};
    kind->Play(r);
    Step(2);
    // The announced prize is the kind's own plus the line prizes: 300 + 20 + 30 = 350.
    EXPECT_EQ(prizes, (std::vector<double>{350}));
    EXPECT_EQ(clips, (std::vector<Clip>{four}));
    EXPECT_EQ(r->CurrentScore, 0);  // booked when the banner has gone
    // Ends the banner by hand. The score of 350 may enter the response after this point, together
    // with the stop event.
    kind->StopEffect();
    Step(2);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(r->CurrentScore, 350);

    // no all-plate kind: passed at once; a kind without its sound row takes the default
    for (int32_t id : {0, 255}) {
        r->KindOfKindResult.KindID = id;
        kind->Play(r);
    }
    // Ids 0 and 255 both mean no all-plate kind, and each passes inside Play without a step in
    // between.
    EXPECT_EQ(passed, 2);
    r->KindOfKindResult.KindID = 9;
    // With the banner switched off nothing has to be stopped by hand, so the chain must reach
    // _OnStop within the two steps.
    kind->HasKindOfKindEffect = false;
    kind->Play(r);
    Step(2);
    EXPECT_EQ(clips.back(), fallback);
    EXPECT_EQ(stopped, 2);
}

TEST_F(DragonJackpotShowsTest, ASkipOrdersNewEffectsByCellAfterTheMarkedOnes) {
    platform::SceneObject* layer = root->sceneObject();
    auto* order = layer->AddComponent<SiblingIndexSet>();
    order->_EffectLayer = layer;
    auto child = [layer](const std::string& name, bool effect, platform::Vector3 at) {
        platform::SceneObject* o = platform::SceneObject::Create(name, layer->transform());
        platform::EnsureRectTransform(*o);
        o->transform()->setLocalPosition(at);
        if (effect) o->AddComponent<AnimationEffect>();
        return o;
    };
    // The expected indices go up to 21, and the five effects alone could not fill that many
    // places. The plain children lie far outside the cell grid.
    for (int i = 0; i < 30; ++i) child("Plain" + std::to_string(i), false, {1000, 1000, 0});
    platform::SceneObject* early1 = child("Early1", true, {0, 152, 0});
    platform::SceneObject* early2 = child("Early2", true, {176, -8, 0});

    // no skip: the effects are marked, the others only counted; a second later all are untagged
    order->EffectSiblingIndexSet();
    EXPECT_EQ(early1->tag(), SiblingIndexSet::kHitAfter);
    EXPECT_EQ(layer->transform()->GetChild(0)->sceneObject()->tag(), SiblingIndexSet::kUntagged);
    // Slots count along the rows, unlike the window's cell numbers: row 1, column 4 gives 1 × 5 +
    // 4 = 9.
    platform::SceneObject* right = child("Right", true, {352, -8, 0});  // row 1, column 4: slot 9
    platform::SceneObject* left = child("Left", true, {-352, 152, 0});  // row 0, column 0: slot 0
    platform::SceneObject* off = child("Off", true, {100, 40, 0});      // no column: not moved
    // Taken after the last child is created and before the skip, so the comparison covers the
    // reordering alone.
    const int offBefore = off->transform()->GetSiblingIndex();

    machine->Skip(true);
    order->EffectSiblingIndexSet();
    EXPECT_EQ(left->transform()->GetSiblingIndex(), 12);  // 10 + 2 marked + slot 0
    // The same sum as for the left effect, with slot 9: 10 + 2 + 9 = 21.
    EXPECT_EQ(right->transform()->GetSiblingIndex(), 21);
    EXPECT_EQ(left->tag(), SiblingIndexSet::kHitEffect);
    EXPECT_EQ(off->transform()->GetSiblingIndex(), offBefore);
    // The marked effects must stay below 12, the index of slot 0, so the new effects come after
    // both of them.
    EXPECT_LE(early1->transform()->GetSiblingIndex(), 11);
    EXPECT_LE(early2->transform()->GetSiblingIndex(), 11);
    EXPECT_EQ(order->Hitcount, 0);
    // Goes past the one-second delay, after which the tags of the marked and the newly placed
    // effects are cleared and the temporary list is empty.
    Advance(1.1);
    for (auto* o : {early1, early2, left, right}) EXPECT_EQ(o->tag(), SiblingIndexSet::kUntagged);
    EXPECT_TRUE(order->EffectTempC.empty());
}

}  // namespace
