/*
 * Drives the prize-row step of both titles through a window of five reels by three rows and checks
 * what it pays, collects and leaves standing. Scene comes first and builds the row and the step
 * with their tables and effects; Spin then sets the shown window and returns the matching result
 * for Play. After that the effects and the clock are moved by hand, with FinishEffects running a
 * step to its end and Advance or Step stopping in the middle. The step's events write into the
 * fixture's tallies, and the money is read from the main result in GameProxy, not from the result
 * that was played.
 */
#include "titles/choice_rows/prize_row/PrizeRowPayResultPlayer.h"

#include <gtest/gtest.h>

#include "scenes/PoolTemplates.h"
#include "titles/choice_rows/prize_row/PrizeRowData.h"
#include "titles/choice_rows/prize_row/PrizeRowTestSupport.h"

namespace {

using present_test::Bit;
using present_test::Rank;
using SlotModule::RIraVedaz_FeaturePayResultPlayer;
using SlotModule::RIraVedaz_IceSymbol;
using SlotModule::RIraVedaz_SpecialReelPlayer;
using SlotModule::RIraVedaz_SpecialSymbol;
using SlotModule::SlotType;
using SlotModule::ZazIvurez_FeaturePayResultPlayer;
using SlotModule::ZazIvurez_IceSymbol;
using SlotModule::ZazIvurez_SpecialReelPlayer;
using SlotModule::ZazIvurez_SpecialSymbol;

// Cells by index: 0..2 bet cells, 3 a special cell; free game: 3 "fixed", 4 "expand", 5 "random".
std::shared_ptr<RIraVedaz_SpecialParameter> PrizeRowPayTables() {
    // In the free game the last three values line up with _KeyData: cell 4 holds 1, and name 1 is
    // "expand". The bet key 10 is the bet Spin gives its results.
    auto p = std::make_shared<RIraVedaz_SpecialParameter>();
    p->_MGData._Datas = {1, 2, 3, 10};
    p->_FGData._Datas = {1, 2, 3, 0, 1, 2};
    p->_FGData._KeyData = {"fixed", "expand", "random"};
    p->_BetIndexData = {{10, 0}};
    return p;
}

// The tallies and iceRoot belong to the fixture, not to the scene, so a test that calls Scene in a
// loop keeps adding to the same counters unless it resets them.
class PrizeRowPayResultPlayerTest : public prize_row_test::PrizeRowFixture {
  protected:
    // Builds one title's row and step; row lists the cell index shown at each place of the prize
    // row, so a 3 in first place puts the special cell above reel 0. The title is chosen by the
    // four template types, which must belong together.
    template <class Row, class Cell, class Pay, class Ice>
    Pay* Scene(SlotType type, const std::vector<int>& row) {
        Pay* pay = nullptr;
        Row* made = BuildRow<Row, Cell>(type, [this, &pay](platform::Scene& s, Row* r) {
            // An empty parameter object of the row's own type stands in while BuildRow runs; the
            // filled tables replace it further down.
            r->_SpecialParameter = std::make_shared<typename decltype(r->_SpecialParameter)::element_type>();
            pay = s.CreateObject("Pay")->template AddComponent<Pay>();
            pay->_SpecialReelPlayer = r;
            pay->_rank = Rank::Zero;  // engine number 1
            pay->_lightDownEffectName = {"big1", "big2", "big3"};
            pay->_lightEffectRoots = std::vector<platform::Ref<platform::Transform>>(5, root);
            pay->_effectName = "big4";
            pay->_EffectRoot = root;
            // Each phase has an effect name of its own, so the names playing tell how far the step
            // has come. The fourth set has no kind name: its first effect is the light-down the
            // wild features share.
            pay->SpecialEffects = {
                {"fixed", {"big5", "ice"}, {}}, {"expand", {"win1"}, {}}, {"random", {"win2"}, {}}, {"", {"win3"}, {}}};
            pay->_SpecialEffectRoot = root;
            pay->_SpecialEffectWildRoot = root;
            // The ice gets a root that nothing else here is put under, so its child count is the
            // number of standing ices. Each Scene call makes a new one, which keeps the cases of a
            // loop apart.
            iceRoot = s.CreateObject("IceRoot")->transform();
            pay->_SpecialIceEffectWildRoot = iceRoot;
            pay->_SpecialTrigger = {"Paid", "Feature"};
            // The ice template must carry the title's own marker component, because the window
            // cell of an ice is stored there. Without the template the pool would give no ice, and
            // the step would run on without it.
            for (platform::SceneObject* o : s.GetRootGameObjects())
                if (o->name() == "EffectPool")
                    scenes::AddPoolTemplate(o->transform(), "ice", [](platform::SceneObject& e) {
                        e.AddComponent<present_test::BeginningEffect>();
                        e.AddComponent<Ice>();
                    });
        });
        // the row's own tables, drawn for the one bet
        auto tables = PrizeRowPayTables();
        // Each row accepts only its own title's parameter type, so the branch has to be settled at
        // compile time. ZazIvurez numbers its special cells 1, 2, 3 where RIraVedaz has 0, 1, 2,
        // and takes its bets from a separate pay table.
        if constexpr (std::is_same_v<Row, RIraVedaz_SpecialReelPlayer>) {
            made->_SpecialParameter = tables;
        } else {
            auto z = std::make_shared<ZazIvurez_SpecialParameter>();
            z->_MGData._Datas = tables->_MGData._Datas;
            z->_FGData._Datas = {1, 2, 3, 1, 2, 3};
            made->_SpecialParameter = z;
            made->_PayTableParameter = prize_row_test::Bets({10});
        }
        // Both outer entries hold the same single row, so a test need not care which of them is
        // read.
        platform::Json list = platform::Json::array({platform::Json::array({row}), platform::Json::array({row})});
        made->SetSpecialRowDate(list, 0);
        pay->OnFeaturePrize.AddListener([this](double w) { prizes.push_back(w); });
        pay->OnFeature.AddListener([this](int32_t p) { features.push_back(p); });
        pay->OnStop.AddListener([this](const auto&) { ++stops; });
        pay->OnPass.AddListener([this](const auto&) { ++passes; });
        pay->_SymbolAndAttachementRanksEvent.AddListener([this](const std::vector<int32_t>& r) { ranks = r; });
        return pay;
    }

    // A result whose window shows the scatter on the reels listed (row 0), "scatter_score" as given.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Spin(const std::vector<int>& scatterReels,
                                                               const std::string& score, bool freeGame,
                                                               std::vector<int32_t> scheme = {}) {
        // Cells are reel-major, reel * 3 + row, so the scatter of reel 2 goes to cell 6. The
        // window holds rank bits and the result holds engine ids, one higher than the bit: Bit(5)
        // is id 6. Both lists must describe the same symbols.
        std::vector<Rank> window(15, Bit(5));
        std::vector<int32_t> symbols(15, 6);
        for (int r : scatterReels) {
            window[static_cast<size_t>(r * 3)] = Rank::Zero;
            symbols[static_cast<size_t>(r * 3)] = 1;
        }
        Window(window);
        // An empty score leaves "scatter_score" out of the result altogether, which is a different
        // case from a list of zeros.
        auto response = Result(score.empty() ? "{}" : R"({"scatter_score": )" + score + "}", 10, freeGame);
        response->SCRIPT_DATA_ST[0].symbol = symbols;
        response->SCRIPT_DATA_ST[0].scheme = scheme.empty() ? std::vector<int32_t>(15, 0) : scheme;
        // The second entry differs from the first in every cell, so a window of 7s proves that the
        // step has applied it.
        SlotModule::SCRIPT_DATA_ST second;
        second.symbol = std::vector<int32_t>(15, 7);
        response->SCRIPT_DATA_ST.push_back(second);
        response->WindowSymbolAndAttachementRanks.resize(15);
        // In the free game the main result is a different object from the spin's result returned
        // here, so Booked does not read the played one.
        if (freeGame)
            GameProxy::Instance()->SlotModule_Response(std::make_shared<SlotModule::SlotModule_SlotsResponse>());
        return response;
    }

    double Booked() const { return GameProxy::Instance()->SlotModule_Response()->CurrentScore; }

    std::vector<double> prizes;
    std::vector<int32_t> features;
    std::vector<int32_t> ranks;
    int stops = 0;
    int passes = 0;
    platform::Ref<platform::Transform> iceRoot;
};

TEST_F(PrizeRowPayResultPlayerTest, AFillerIsNoWinOnItsReelSoOnlyTheReelsWithWinsPay) {
    auto* pay = Scene<RIraVedaz_SpecialReelPlayer, RIraVedaz_SpecialSymbol, RIraVedaz_FeaturePayResultPlayer,
                      RIraVedaz_IceSymbol>(SlotType::MainGame, {0, 1, 2, 0, 0, 0});
    // The 255 keeps its place in the list: 50 is still entry 2 and so belongs to reel 2. Dropping
    // the filler would move that win to reel 1.
    auto response = Spin({0, 1, 2}, "[100, 255, 50]", false);
    pay->Play(response);
    FinishEffects();
    EXPECT_EQ(prizes, (std::vector<double>{100, 50}));
    EXPECT_EQ(Booked(), 150);
    // reel 1's bet cell had no win: not collected, so the main game ends without a feature
    EXPECT_EQ(features, (std::vector<int32_t>{0, 2}));
    // The list of collected cells is empty again once the step has ended, so nothing is carried
    // into the next spin.
    EXPECT_TRUE(pay->specialScatterSymbolCount.empty());
    EXPECT_EQ(stops, 1);
}

TEST_F(PrizeRowPayResultPlayerTest, ZazIvurezPaysFromTheLastReelDown) {
    auto* pay = Scene<ZazIvurez_SpecialReelPlayer, ZazIvurez_SpecialSymbol, ZazIvurez_FeaturePayResultPlayer,
                      ZazIvurez_IceSymbol>(SlotType::MainGame, {0, 1, 2, 0, 1, 0});
    // Reel 0 shows the scatter too, but its entry is 0 and raises no prize. Reel 4's 50 comes
    // before reel 2's 30, and together they book 80.
    pay->Play(Spin({0, 2, 4}, "[0, 0, 30, 0, 50]", false));
    FinishEffects();
    EXPECT_EQ(prizes, (std::vector<double>{50, 30}));
    EXPECT_EQ(Booked(), 80);
}

TEST_F(PrizeRowPayResultPlayerTest, WinsAbove32BitsAreBookedWhole) {
    auto* pay = Scene<RIraVedaz_SpecialReelPlayer, RIraVedaz_SpecialSymbol, RIraVedaz_FeaturePayResultPlayer,
                      RIraVedaz_IceSymbol>(SlotType::MainGame, {0, 1, 2, 0, 0, 0});
    // 5000000000 is beyond the unsigned 32-bit limit of 4294967295; cut to 32 bits it would be
    // booked as 705032704.
    pay->Play(Spin({0}, "[5000000000]", false));
    FinishEffects();
    EXPECT_EQ(Booked(), 5000000000.0);
}

TEST_F(PrizeRowPayResultPlayerTest, AHitSpecialCellWithoutAWinIsCollectedAndEndsTheMainGameWithItsFeature) {
    auto* pay = Scene<RIraVedaz_SpecialReelPlayer, RIraVedaz_SpecialSymbol, RIraVedaz_FeaturePayResultPlayer,
                      RIraVedaz_IceSymbol>(SlotType::MainGame, {0, 3, 2, 0, 0, 0});
    // No count-up effect runs without a win, so _DelayTime is what holds the end back: the step is
    // still open at 0.5 seconds and closed at 1.1.
    pay->_DelayTime = 1.0f;
    pay->Play(Spin({1}, "", false));  // no "scatter_score" at all
    Advance(0.5);
    EXPECT_EQ(stops, 0);
    Advance(0.6);
    EXPECT_EQ(features, (std::vector<int32_t>{1}));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Booked(), 0);
}

TEST_F(PrizeRowPayResultPlayerTest, WithoutTheScatterTheStepPassesAndALaterEntryPassesOnce) {
    auto* pay = Scene<RIraVedaz_SpecialReelPlayer, RIraVedaz_SpecialSymbol, RIraVedaz_FeaturePayResultPlayer,
                      RIraVedaz_IceSymbol>(SlotType::MainGame, {0, 1, 2, 0, 0, 0});
    pay->Play(Spin({}, "[1]", false));
    EXPECT_EQ(passes, 1);
    auto response = Spin({0}, "[10]", false);
    pay->Play(response);
    FinishEffects();
    // The scatter is still in the first entry, yet at entry 1 the step only passes. The count of 2
    // also shows that the paying run in between raised no pass.
    response->DllIndex = 1;
    pay->Play(response);
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(pay->_IsEffect);
}

TEST_F(PrizeRowPayResultPlayerTest, FreeGameFixedWildsStandAsIceOnTheirCellsOncePerCell) {
    auto* pay = Scene<RIraVedaz_SpecialReelPlayer, RIraVedaz_SpecialSymbol, RIraVedaz_FeaturePayResultPlayer,
                      RIraVedaz_IceSymbol>(SlotType::FreeGame, {3, 0, 0, 0, 0, 0});
    pay->_isSpecialEffect = true;
    std::vector<int32_t> scheme(15, 0);
    // Cell 3 is reel 1, row 0 and cell 7 is reel 2, row 1; neither is the scatter cell, so the ice
    // can only come from the flag 32.
    scheme[3] = 32;
    scheme[7] = 32;
    pay->Play(Spin({0}, "", true, scheme));
    FinishEffects();
    EXPECT_EQ(stops, 1);
    ASSERT_EQ(pay->IceEffect.size(), 2u);
    // Play leaves the new ices in IceEffect; this call puts them under the ice root and notes
    // their cells in IceIndex. Cells that already hold ice are sorted out here, so it has to
    // follow each spin.
    pay->IceEffectSetParent();
    EXPECT_EQ(pay->IceIndex, (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(iceRoot->childCount(), 2);
    EXPECT_EQ(ranks, std::vector<int32_t>(15, 7));  // the second entry's window
    // a later spin marking cell 3 again: that ice goes back to the pool
    scheme[7] = 0;
    pay->Play(Spin({0}, "", true, scheme));
    FinishEffects();
    pay->IceEffectSetParent();
    EXPECT_EQ(pay->IceIndex, (std::vector<int32_t>{3, 7}));
    // The surplus ice leaves the root only with the next frame, so the children are counted after
    // it.
    Step();
    EXPECT_EQ(iceRoot->childCount(), 2);
}

TEST_F(PrizeRowPayResultPlayerTest, ReconnectRestoresIceWhereTheRowMajorListHoldsOne) {
    struct Case {
        const char* name;
        bool zazIvurez;
        SlotType type;
        std::vector<int32_t> cells;
    };
    // row-major position 1 (row 0, column 1) is reel-major cell 3; a 2 makes no ice
    const Case cases[] = {{"RIraVedaz", false, SlotType::FreeGame, {3}},
                          {"ZazIvurez", true, SlotType::FreeGame, {3}},
                          {"outside the free game", false, SlotType::MainGame, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotModule::PrizeRowPayResultPlayer* pay = nullptr;
        if (c.zazIvurez)
            pay = Scene<ZazIvurez_SpecialReelPlayer, ZazIvurez_SpecialSymbol, ZazIvurez_FeaturePayResultPlayer,
                        ZazIvurez_IceSymbol>(c.type, {0, 0, 0, 0, 0, 0});
        else
            pay = Scene<RIraVedaz_SpecialReelPlayer, RIraVedaz_SpecialSymbol, RIraVedaz_FeaturePayResultPlayer,
                        RIraVedaz_IceSymbol>(c.type, {0, 0, 0, 0, 0, 0});
        FillWindow(Bit(5));
        // Position p lies in row p / 5 and column p % 5, and becomes cell column * 3 + row.
        // Position 1 therefore gives 1 * 3 + 0 = 3, while reading the list as reel-major would put
        // the ice on cell 1.
        platform::Json pos = platform::Json::array({2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        platform::Json sp = {{"specialFixedWildPos", pos}};
        // The titles keep the same list at different depths of the record: ZazIvurez has one more
        // level, "fg", above "sp".
        platform::Json last = c.zazIvurez ? platform::Json{{"symbolRecord", {{"fg", {{"sp", sp}}}}}}
                                          : platform::Json{{"symbolRecord", {{"sp", sp}}}};
        pay->ReconnectIceWildEffect(last);
        std::vector<int32_t> cells;
        // Each ice carries the marker of one title only, so one of the two lookups finds it. With
        // no ice the list stays empty, as the main-game case expects.
        for (int k = 0; k < iceRoot->childCount(); ++k) {
            auto* o = iceRoot->GetChild(k)->sceneObject();
            if (auto* ice = o->GetComponent<RIraVedaz_IceSymbol>()) cells.push_back(ice->_OrderIndex);
            if (auto* ice = o->GetComponent<ZazIvurez_IceSymbol>()) cells.push_back(ice->_OrderIndex);
        }
        EXPECT_EQ(cells, c.cells);
    }
}

TEST_F(PrizeRowPayResultPlayerTest, AWindowIdListShorterThanTheWindowChangesNothing) {
    auto* pay = Scene<RIraVedaz_SpecialReelPlayer, RIraVedaz_SpecialSymbol, RIraVedaz_FeaturePayResultPlayer,
                      RIraVedaz_IceSymbol>(SlotType::MainGame, {0, 0, 0, 0, 0, 0});
    pay->_Scheme = SlotModule::Scheme::Wild_Rand;
    std::vector<int32_t> scheme(15, 0);
    scheme[14] = 4;
    auto response = Spin({}, "", false, scheme);
    // One id too few is refused as a whole: even the flagged cell 14 keeps its default rank, and
    // an error is logged.
    EXPECT_FALSE(pay->ChangeSymbolRank(std::vector<int32_t>(14, 3), *response));
    EXPECT_TRUE(ErrorLogged("symbol ids for 15 cells"));
    EXPECT_EQ(response->WindowSymbolAndAttachementRanks[14].Rank, Rank{});
    EXPECT_TRUE(pay->ChangeSymbolRank(std::vector<int32_t>(15, 3), *response));
    // Id 3 becomes Bit(2), and only on the cell whose flag matches _Scheme; cell 13 has no flag
    // and keeps its old rank.
    EXPECT_EQ(response->WindowSymbolAndAttachementRanks[14].Rank, Bit(2));
    EXPECT_EQ(response->WindowSymbolAndAttachementRanks[13].Rank, Rank{});
}

}  // namespace

namespace {

TEST_F(PrizeRowPayResultPlayerTest, FreeGameExpandingAndRandomWildsLightTheirCellBeforeTheirWilds) {
    struct Case {
        const char* name;
        int cell;          // the row's cell index above reel 0: its wild kind
        int32_t flag;      // the scheme flag of the window cell 7
        size_t set;        // the effect set of the kind
        const char* wild;  // the effect of the wild itself
    };
    const Case cases[] = {{"expanding", 4, 8, 1, "win1"}, {"random", 5, 4, 2, "win2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* pay = Scene<RIraVedaz_SpecialReelPlayer, RIraVedaz_SpecialSymbol, RIraVedaz_FeaturePayResultPlayer,
                          RIraVedaz_IceSymbol>(SlotType::FreeGame, {c.cell, 0, 0, 0, 0, 0});
        pay->_isSpecialEffect = true;
        // Scene runs once per case while the counter lives in the fixture, so it is set back here.
        stops = 0;
        std::vector<int> setStops(4, 0);
        for (size_t k = 0; k < 4; ++k)
            pay->SpecialEffects[k].OnEffectStop.AddListener([&setStops, k] { ++setStops[k]; });
        std::vector<int32_t> scheme(15, 0);
        scheme[7] = c.flag;
        pay->Play(Spin({0}, "", true, scheme));
        Step();
        // the collected cell's light-down (the fourth set's effect) plays first; the step waits for it
        std::vector<int> expected(4, 0);
        // OnEffectStop is raised when the light-downs have been started, not when they end, so the
        // count is already 1 while "win3" plays. The sets of the other kinds must stay silent.
        expected[c.set] = 1;
        EXPECT_EQ(setStops, expected);
        // Reel 0 shows the scatter in one row, which makes exactly one light-down.
        EXPECT_EQ(PlayingNames(), std::vector<std::string>{"win3"});
        EXPECT_EQ(stops, 0);
        // The effects are ended by hand because FinishEffects would run the whole step, and the
        // moment when the wild plays alone could not be seen.
        for (auto* e : Playing()) {
            e->AnimationEnd();
            e->End();
        }
        Advance(0.1);
        EXPECT_EQ(PlayingNames(), std::vector<std::string>{c.wild});
        FinishEffects();
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(setStops, expected);
    }
}

// ZazIvurez's beams of every wild feature light the special cell they leave ("Feature"); RIraVedaz's do not.
TEST_F(PrizeRowPayResultPlayerTest, ZazIvurezBeamsLightTheirSpecialCell) {
    struct Case {
        const char* name;
        int cell;      // the row's cell index above reel 0: its wild kind
        int32_t flag;  // the scheme flag of the window cell 7
    };
    const Case cases[] = {{"fixed", 3, 32}, {"expanding", 4, 8}, {"random", 5, 4}};
    for (bool zazIvurez : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(zazIvurez ? "ZazIvurez " : "RIraVedaz ") + c.name);
            SlotModule::PrizeRowPayResultPlayer* pay = nullptr;
            if (zazIvurez) {
                pay = Scene<ZazIvurez_SpecialReelPlayer, ZazIvurez_SpecialSymbol, ZazIvurez_FeaturePayResultPlayer,
                            ZazIvurez_IceSymbol>(SlotType::FreeGame, {c.cell, 0, 0, 0, 0, 0});
                // A set is matched to a cell by its name. Scene gives ZazIvurez's tables no
                // _KeyData, so its sets must take the names from the shared constants.
                pay->SpecialEffects[0].Name = prize_row::kFixedWild;
                pay->SpecialEffects[1].Name = prize_row::kExpandWild;
                pay->SpecialEffects[2].Name = prize_row::kScatterWild;
            } else {
                pay = Scene<RIraVedaz_SpecialReelPlayer, RIraVedaz_SpecialSymbol, RIraVedaz_FeaturePayResultPlayer,
                            RIraVedaz_IceSymbol>(SlotType::FreeGame, {c.cell, 0, 0, 0, 0, 0});
            }
            pay->_isSpecialEffect = true;
            auto* cell = FindComponent<platform::Animator>("Row/H0/C0");
            ASSERT_NE(cell, nullptr);
            bool lit = false;  // "Feature" on the cell while the beams start
            // The trigger is read at the moment the beams have started, since the cell has moved
            // on to "Paid" by the end of the step. The or keeps a hit even if another set reports
            // later.
            for (auto& set : pay->SpecialEffects)
                set.OnEffectStop.AddListener([&lit, cell] { lit = lit || cell->GetTrigger("Feature"); });
            std::vector<int32_t> scheme(15, 0);
            scheme[7] = c.flag;
            pay->Play(Spin({0}, "", true, scheme));
            Step(3);
            EXPECT_EQ(lit, zazIvurez);
            FinishEffects();
            EXPECT_EQ(cell->GetTrigger("Paid"), true);  // the feature's wild stands
        }
    }
}

}  // namespace
