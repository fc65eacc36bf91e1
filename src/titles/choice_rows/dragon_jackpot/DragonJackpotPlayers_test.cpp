/*
 * Drives the change player and the logo player through simulated time and checks which events they
 * raise and when. The fixture builds both players on one effect root and counts their events. The
 * tests advance the clock to just before and just after an expected moment, so a changed wait in
 * either player shows up as a failed count.
 */
#include <gtest/gtest.h>

#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/choice_rows/ChoiceRowsTestSupport.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotChangePlayer.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotLogoPlayer.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotTemplates.h"

using choice_rows_test::Rank;
using choice_rows_test::Scheme;

namespace {

class DragonJackpotPlayersTest : public choice_rows_test::ChoiceRowsFixture {
  protected:
    void SetUp() override {
        Build([this](platform::Scene& s) {
            dragon_jackpot::AddDragonJackpotTemplates(pool.get());
            change = s.CreateObject("DragonJackpotChangePlayer")->AddComponent<DragonJackpotChangePlayer>();
            change->_EffectRoot = root;
            change->_Scheme = Scheme::Symbol_Change;
            change->DragonJackpotChange = dragon_jackpot::kDJPChange;
            change->_OnTexture.AddListener([this](const auto&) { ++textures; });
            // The logo player below raises the same stops counter, so a test that reads it should
            // run one of the two players.
            change->_OnStop.AddListener([this](const auto&) { ++stops; });
            change->_OnPass.AddListener([this](const auto&) { ++passes; });
            logo = s.CreateObject("DragonJackpotLogoPlayer")->AddComponent<DragonJackpotLogoPlayer>();
            logo->_EffectRoot = root;
            logo->DragonJackpotLogo = dragon_jackpot::kDJPLogo;
            logo->_OnCheck.AddListener([this](const auto&) { ++checks; });
            logo->_OnStop.AddListener([this](const auto&) { ++stops; });
        });
    }

    // Cells 4 (Nine, code 5) and 10 (Ten, code 3) marked for the change.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> ChangeResponse(int32_t codeAt4 = 5) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        std::vector<Rank> window(15, Rank::Two);
        window[4] = Rank::Nine;
        window[10] = Rank::Ten;
        Window(window);
        // The response repeats the ranks of the shown window: the player picks the fish from the
        // response but sets the dragon's rank on the shown symbol.
        for (Rank w : window) r->WindowSymbolAndAttachementRanks.push_back({w, {}});
        r->Scheme.assign(15, Scheme::None);
        r->Scheme[4] = r->Scheme[10] = Scheme::Symbol_Change;
        // Entry 0 stays empty because the dragon codes are read from the second entry.
        r->SCRIPT_DATA_ST.resize(2);
        std::vector<int32_t> codes(15, 3);
        codes[4] = codeAt4;
        codes[10] = 3;
        r->SCRIPT_DATA_ST[1].symbol = codes;
        return r;
    }

    // The tests index this list by start order: the effect of cell 4 is expected before that of
    // cell 10.
    std::vector<AnimationEffect*> Playing() {
        std::vector<AnimationEffect*> out;
        for (auto* e : root->sceneObject()->GetComponentsInChildren<AnimationEffect>())
            if (e->Status() == EffectStatus::Play) out.push_back(e);
        return out;
    }

    DragonJackpotChangePlayer* change = nullptr;
    DragonJackpotLogoPlayer* logo = nullptr;
    int textures = 0, stops = 0, passes = 0, checks = 0;
};

}  // namespace

TEST_F(DragonJackpotPlayersTest, MainGameChangeTurnsFishIntoDragonsAfterItsPause) {
    change->Play(ChangeResponse());
    // 0.55 s is still inside the 0.6 s pause of the main game; the next 0.1 s passes it.
    Advance(0.55);
    EXPECT_TRUE(Playing().empty());
    Advance(0.1);
    auto playing = Playing();
    ASSERT_EQ(playing.size(), 2u);
    // cell 4 first: FishB then DragonC, turned Jack; cell 10: FishA then DragonA, turned King
    auto* a4 = playing[0]->GetComponent<platform::Animator>();
    auto* a10 = playing[1]->GetComponent<platform::Animator>();
    EXPECT_TRUE(a4->GetBool("FishB"));
    EXPECT_TRUE(a4->GetBool("DragonC"));
    EXPECT_FALSE(a4->GetBool("DragonA"));
    EXPECT_TRUE(a10->GetBool("FishA"));
    EXPECT_TRUE(a10->GetBool("DragonA"));
    EXPECT_EQ(Shown()[4], Rank::Jack);
    EXPECT_EQ(Shown()[10], Rank::King);
    EXPECT_EQ(change->DragonColor, 0);  // the last cell decides: 4.3 s of dragon A's sound
    // The clock stands at 0.65 s, so this reaches 4.85 s, just short of 0.6 + 4.3 = 4.9 s. The
    // following 0.2 s goes beyond it.
    Advance(4.2);
    EXPECT_EQ(textures, 0);
    Advance(0.2);
    EXPECT_EQ(textures, 1);
    EXPECT_EQ(stops, 1);  // the effects ended long before
    EXPECT_EQ(passes, 0);
}

TEST_F(DragonJackpotPlayersTest, FreeGameStartsAtOnceAndUnknownCodesKeepTheRank) {
    engine->_GameSlotType = SlotModule::SlotType::FreeGame;
    change->DragonColor = 1;  // kept from an earlier spin when no cell matches
    // Neither 7 nor 9 names a dragon, so the effects run while the ranks and DragonColor stay as
    // they were.
    auto r = ChangeResponse(7);
    r->SCRIPT_DATA_ST[1].symbol->at(10) = 9;
    change->Play(r);
    Step();  // the effects begin with their animation's first update
    auto playing = Playing();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_FALSE(playing[0]->GetComponent<platform::Animator>()->GetBool("DragonC"));
    EXPECT_EQ(Shown()[4], Rank::Nine);
    EXPECT_EQ(Shown()[10], Rank::Ten);
    EXPECT_EQ(change->DragonColor, 1);
    // The kept colour 1 still selects its 4.0 s wait, and no pause comes before it in a free game,
    // so 4.1 s is enough.
    Advance(4.1);
    EXPECT_EQ(stops, 1);
}

TEST_F(DragonJackpotPlayersTest, NoChangeCellsPassAndAResultWithoutEntriesStillEnds) {
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    change->Play(r);
    EXPECT_EQ(passes, 1);
    // marked cells but no second entry and no window: nothing changes, the chain still ends
    r->Scheme = {Scheme::Symbol_Change};
    change->Play(r);
    // DragonColor is still 0 here, so the chain needs 0.6 + 4.3 = 4.9 s even though no effect was
    // started.
    Advance(6.0);
    EXPECT_EQ(stops, 1);
}

TEST_F(DragonJackpotPlayersTest, ChangeFinalRankTakesTheLastEntrysSymbols) {
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    r->SCRIPT_DATA_ST.resize(2);
    // The window starts empty and must take the size of this list, so the ranks are replaced as a
    // whole and not cell by cell.
    r->SCRIPT_DATA_ST[1].symbol = std::vector<int32_t>{1, 14};
    int raised = 0;
    change->_OnChangeRank.AddListener([&raised](const auto&) { ++raised; });
    change->ChangeFinalRank(r);
    ASSERT_EQ(r->WindowSymbolAndAttachementRanks.size(), 2u);
    EXPECT_EQ(r->WindowSymbolAndAttachementRanks[1].Rank, Rank::King);
    EXPECT_EQ(raised, 1);
}

TEST_F(DragonJackpotPlayersTest, CheckScatterWaitsByTheRightmostScatter) {
    struct Case {
        const char* name;
        std::vector<int32_t> scatters;
        bool skip;
        double wait;
    };
    // The expected waits are 0.1 s times the scatter factor: cell 7 gives 6, or 10 with the skip
    // on, and cell 0 gives 2. Cell 1 has no influence because cell 7 is further right.
    const std::vector<Case> cases = {{"cells 1 and 7", {1, 7}, false, 0.6},
                                     {"cells 1 and 7 skipped", {1, 7}, true, 1.0},
                                     {"cell 0", {0}, false, 0.2},
                                     {"none", {}, false, 0.0}};
    auto* spinObject = platform::SceneObject::Create("Spin");
    auto* spin = spinObject->AddComponent<SpinPlayer>();
    logo->SpinPlayer = spin;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spin->Skip(c.skip);
        checks = 0;
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->WindowSymbolAndAttachementRanks.assign(15, {Rank::Two, {}});
        for (int32_t cell : c.scatters)
            r->WindowSymbolAndAttachementRanks[static_cast<size_t>(cell)].Rank = Rank::ScatterA;
        logo->CheckScatter(r);
        // Without a scatter _OnCheck is raised inside the call, so there is no moment before it to
        // test.
        if (c.wait > 0) {
            Advance(c.wait - 0.05);
            EXPECT_EQ(checks, 0);
        }
        Advance(0.1);
        EXPECT_EQ(checks, 1);
        // The extra second shows that the event is not raised twice, and keeps a late one from
        // counting in the next case.
        Advance(1.0);
        EXPECT_EQ(checks, 1);
    }
}

TEST_F(DragonJackpotPlayersTest, LogoPlaysAfterItsPauseAndSetsTheSkip) {
    logo->_Scheme = static_cast<Scheme>(static_cast<int32_t>(Scheme::Score) | static_cast<int32_t>(Scheme::Wild_Rand));
    int passed = 0, logos = 0;
    logo->_OnPass.AddListener([&passed](const auto&) { ++passed; });
    logo->_OnDragonLogo.AddListener([&logos] { ++logos; });
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    // The two bits lie on different cells here. A logo cell needs both in one value, so this
    // result passes and sets Skip to true.
    r->Scheme = {Scheme::Score, Scheme::Wild_Rand};
    logo->Play(r);
    logo->CheckDragonJackpot(r);
    EXPECT_EQ(passed, 1);
    EXPECT_TRUE(logo->Skip);
    r->Scheme.push_back(static_cast<Scheme>(1 | 4 | 32));
    logo->CheckDragonJackpot(r);
    EXPECT_FALSE(logo->Skip);
    EXPECT_EQ(logos, 1);
    logo->Play(r);
    Advance(1.25);
    EXPECT_TRUE(Playing().empty());
    Advance(0.1);
    EXPECT_EQ(Playing().size(), 1u);
    // The effect's own stop must end the wait here, since the 12 s limit is still far away.
    Advance(2.5);
    EXPECT_EQ(stops, 1);
    // the line prizes of a scoring result
    r->LinePayResults.resize(2);
    r->LinePayResults[0].Prize = 30;
    r->LinePayResults[1].Prize = 12.5;
    logo->GetTotalScore(r);
    EXPECT_DOUBLE_EQ(logo->GetScore, 42.5);
    EXPECT_TRUE(logo->normal);
    // The line prizes are still in the response, so a score of 0 shows that the missing Score cell
    // blocks them.
    r->Scheme = {Scheme::Wild_Rand};
    logo->GetTotalScore(r);
    EXPECT_FALSE(logo->normal);
    EXPECT_DOUBLE_EQ(logo->GetScore, 0);
}
