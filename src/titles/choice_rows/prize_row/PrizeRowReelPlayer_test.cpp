/*
 * Drives the prize row of both titles through its sources (a result, a stored record, a last-roll
 * record and a bet change) and compares the events its cells raise with the expected ones. Rows
 * are chosen by game and bet index, so the test data gives each pair used a recognisable row. The
 * fixture collects the events in cellEvents, which a test clears between steps so that it compares
 * one draw at a time. Building a row again stands for loading the next scene.
 */
#include "titles/choice_rows/prize_row/PrizeRowReelPlayer.h"

#include <gtest/gtest.h>

#include "foundation/state/PlayerProxy.h"
#include "titles/choice_rows/prize_row/PrizeRowTestSupport.h"

namespace {

using SlotModule::RIraVedaz_SpecialReelPlayer;
using SlotModule::RIraVedaz_SpecialSymbol;
using SlotModule::SlotType;
using SlotModule::ZazIvurez_SpDataStorage;
using SlotModule::ZazIvurez_SpecialReelPlayer;
using SlotModule::ZazIvurez_SpecialSymbol;

// Main game: cells 0..2 pay 5, 6, 7; cells 3 and 4 give 8 and 9 free games (BetCount 2).
std::shared_ptr<ZazIvurez_SpecialParameter> ZazTables() {
    auto p = std::make_shared<ZazIvurez_SpecialParameter>();
    p->_MGData._Datas = {5, 6, 7, 8, 9};
    // In the free game, cell indices 3 and 4 hold the values 1 and 3, which this title turns into
    // its two wild kinds.
    p->_FGData._Datas = {5, 6, 7, 1, 3};
    return p;
}

// Outer index is the game, the next the bet index. Bet index 0 has zeros only, so a draw with the
// wrong bet shows cell index 0 everywhere. Six entries serve six cells: five for the first draw,
// the last for the final cell.
constexpr const char* kPrizeRowSp =
    R"({"special_prize_row": [[[0,0,0,0,0,0],[0,1,2,3,4,3]], [[0,0,0,0,0,0],[3,4,2,0,1,0]]]})";

class PrizeRowReelPlayerTest : public prize_row_test::PrizeRowFixture {
  protected:
    // Each call builds a new scene and returns a new row; pointers to an earlier row should not be
    // used after it.
    ZazIvurez_SpecialReelPlayer* Zaz(SlotType type) {
        return BuildRow<ZazIvurez_SpecialReelPlayer, ZazIvurez_SpecialSymbol>(
            type, [this](platform::Scene& s, ZazIvurez_SpecialReelPlayer* row) {
                row->_SpecialParameter = ZazTables();
                row->_PayTableParameter = prize_row_test::Bets({10, 20, 30});
                // Engine and row share one bet table, so the player's bet and the index lookup
                // work on the same list 10, 20, 30.
                engine->_Parameter = row->_PayTableParameter;
                s.CreateObject("Storage")->AddComponent<ZazIvurez_SpDataStorage>();
                s.CreateObject("Player")->AddComponent<PlayerProxy>();
                s.CreateObject("PayTable")->AddComponent<PayTable>();
            });
    }
};

TEST_F(PrizeRowReelPlayerTest, ResultDrawsEveryCellButTheLastThenTheLastFromTheRowsLastEntry) {
    auto* row = Zaz(SlotType::MainGame);
    Result(kPrizeRowSp, 20, false);
    row->SetInitialized();
    // Bet 20 is index 1, so the row is [0,1,2,3,4,3]. A bet cell raises one event and a free-game
    // cell two, caption then number: 3 + 2 * 2 = 7.
    EXPECT_EQ(cellEvents,
              (std::vector<std::string>{"cell0 bet 5", "cell1 bet 6", "cell2 bet 7", "cell3 caption Free\nGame\n + {0}",
                                        "cell3 free 8", "cell4 caption Free\nGame\n + {0}", "cell4 free 9"}));
    cellEvents.clear();
    row->SetFinalSymbolInitialized();
    // The last entry is 3, whose table value is 8, so cell 5 shows the same as cell 3.
    EXPECT_EQ(cellEvents, (std::vector<std::string>{"cell5 caption Free\nGame\n + {0}", "cell5 free 8"}));
    // Five of the six cells stand above reels; the final cell is not among them.
    ASSERT_EQ(row->FinalSymbol().size(), 5u);
    EXPECT_EQ(row->FinalSymbol()[4]->Data().value, 9);
    EXPECT_EQ(row->FinalReverseSymbol()[0], row->FinalSymbol()[4]);
}

TEST_F(PrizeRowReelPlayerTest, FreeGameCellsRaiseWildKindsAndBetNumbers) {
    auto* row = Zaz(SlotType::FreeGame);
    Result(kPrizeRowSp, 20, true);
    row->SetInitialized();
    // Game 1, bet index 1 is [3,4,2,0,1,0]: entry 3 has the value 1 and entry 4 the value 3, both
    // wild kinds, then come the bets 7, 5 and 6.
    EXPECT_EQ(cellEvents, (std::vector<std::string>{"cell0 wild 固定百變", "cell1 wild 分散百變", "cell2 freebet 7",
                                                    "cell3 freebet 5", "cell4 freebet 6"}));
}

TEST_F(PrizeRowReelPlayerTest, ResultsThatCannotBeDrawnDrawNothingAndAreLogged) {
    struct Case {
        const char* name;
        SlotType type;
        const char* sp;
        double bet;
        const char* logged;
    };
    // The value 99 stands in the last two entries, so it stops both draws: entry 4 belongs to the
    // first one and entry 5 to the final cell. The entries 0 to 3 before it are valid, so an event
    // from them would mean that a bad row was partly drawn.
    const Case cases[] = {
        {"no special_prize_row", SlotType::MainGame, R"({"other": 1})", 20, "no special_prize_row"},
        {"a null row", SlotType::MainGame, R"({"special_prize_row": null})", 20, "no special_prize_row"},
        {"a bet not in the list", SlotType::MainGame, kPrizeRowSp, 25, "has no prize row"},
        {"a short row", SlotType::MainGame, R"({"special_prize_row": [[[0],[0,1,2]]]})", 20, "entries for"},
        {"a cell index past the table", SlotType::MainGame, R"({"special_prize_row": [[[0],[0,1,2,3,99,99]]]})", 20,
         "outside its table"},
        {"no row of the free game", SlotType::FreeGame, R"({"special_prize_row": [[[0],[0,1,2,3,4,0]]]})", 20,
         "no row for game 1"},
        {"not a list of rows", SlotType::MainGame, R"({"special_prize_row": [1, 2]})", 20, "not a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cellEvents.clear();
        auto* row = Zaz(c.type);
        Result(c.sp, c.bet, c.type != SlotType::MainGame);
        row->SetInitialized();
        // Both draws run before the check, since each has to refuse the row by itself.
        row->SetFinalSymbolInitialized();
        EXPECT_TRUE(cellEvents.empty());
        EXPECT_TRUE(ErrorLogged(c.logged));
    }
}

TEST_F(PrizeRowReelPlayerTest, BonusGameScenesDrawNoCell) {
    auto* row = Zaz(SlotType::BonusGame);
    // The list does hold a row for game 1 and bet index 1, so only the check of the game type can
    // stop this draw.
    row->SetSpecialRowDate(platform::Json::parse(kPrizeRowSp)["special_prize_row"], 1);
    EXPECT_TRUE(cellEvents.empty());
}

TEST_F(PrizeRowReelPlayerTest, StoredResultDrawsTheNextSceneForThePlayersBet) {
    // The first scene is needed only for its storage and its result; the row under test is the one
    // built after the record is stored.
    Zaz(SlotType::MainGame);
    auto with = Result(kPrizeRowSp, 20, false);
    ZazIvurez_SpDataStorage::Instance()->SpinSetData(*with);
    // the next scene loads the record: the player's bet (room 0, sub-bet 1) is 20, bet index 1
    auto* row = Zaz(SlotType::MainGame);
    cellEvents.clear();
    row->InitialData();
    row->Initialized();
    // The same 7 events as a direct draw of this row for bet 20.
    ASSERT_EQ(cellEvents.size(), 7u);
    EXPECT_EQ(cellEvents[0], "cell0 bet 5");

    // a result without a row stores null, and the scene after it draws nothing
    ZazIvurez_SpDataStorage::Instance()->SpinSetData(*Result(R"({"x": 1})", 20, false));
    EXPECT_EQ(ZazIvurez_SpDataStorage::Instance()->_SpData._JsonData, "null");
    // A new row starts with a null `_list`, so an event here could come only from the stored
    // record.
    row = Zaz(SlotType::MainGame);
    cellEvents.clear();
    row->Initialized();
    EXPECT_TRUE(cellEvents.empty());
    EXPECT_TRUE(ZazIvurez_SpDataStorage::Instance()->SpDicData().is_null());
}

TEST_F(PrizeRowReelPlayerTest, LastRollDrawsFromItsFirstScriptEntryAndABetChangeRedraws) {
    auto* row = Zaz(SlotType::MainGame);
    // A null reel and an empty script both have to end quietly, without reaching for element 0.
    row->ServerInitializd(platform::Json::parse(R"({"reel": null})"));
    row->ServerInitializd(platform::Json::parse(R"({"reel": {"script": []}})"));
    EXPECT_TRUE(cellEvents.empty());
    platform::Json last = platform::Json::parse(R"({"reel": {"script": [{"sp": {}}]}})");
    last["reel"]["script"][0]["sp"] = platform::Json::parse(kPrizeRowSp);
    row->ServerInitializd(last);
    EXPECT_EQ(cellEvents.size(), 7u);
    // a new bet before any result draws from the row the last roll gave
    PlayerProxy::Instance()->ChildBetLevel(0);
    cellEvents.clear();
    // No result has been taken, so `sp` is still null and the row comes from `_list`.
    row->ChangeBetInitialized();
    ASSERT_EQ(cellEvents.size(), 5u);
    EXPECT_EQ(cellEvents[0], "cell0 bet 5");
}

TEST_F(PrizeRowReelPlayerTest, RIraVedazServerBetsRoundHalvesToEven) {
    auto* row = BuildRow<RIraVedaz_SpecialReelPlayer, RIraVedaz_SpecialSymbol>(
        SlotType::FreeGame, [](platform::Scene&, RIraVedaz_SpecialReelPlayer* r) {
            auto p = std::make_shared<RIraVedaz_SpecialParameter>();
            p->_FGData._Datas = {5, 6, 7, 0, 1};
            // Free-game table values pick from these keys: cell index 3 has the value 0, "fixed",
            // and cell index 4 the value 1, "expand".
            p->_FGData._KeyData = {"fixed", "expand"};
            // 2.5 rounds to 2 and finds index 1; rounding halves up would give 3, which has no
            // entry. 3.5 rounds to 4 and finds index 0.
            p->_BetIndexData = {{2, 1}, {4, 0}};
            r->_SpecialParameter = p;
        });
    Result(kPrizeRowSp, 2.5, true);
    row->SetInitialized();
    EXPECT_EQ(cellEvents, (std::vector<std::string>{"cell0 wild fixed", "cell1 wild expand", "cell2 freebet 7",
                                                    "cell3 freebet 5", "cell4 freebet 6"}));
    cellEvents.clear();
    Result(kPrizeRowSp, 3.5, true);  // 4: bet index 0, whose free-game row is all cell 0
    row->SetInitialized();
    EXPECT_EQ(cellEvents.size(), 5u);
    EXPECT_EQ(cellEvents[0], "cell0 freebet 5");
    // a client backend looks the bet up in the bet list instead
    row->_BackendType = BackendType::Clinet;
    // 3.5 is itself entry 0 of this list, so no rounding is needed. The result set above is still
    // the current one, and the same all-zero row is expected.
    row->_PayTableParameter = prize_row_test::Bets({3.5});
    cellEvents.clear();
    row->SetInitialized();
    EXPECT_EQ(cellEvents.size(), 5u);
    EXPECT_EQ(cellEvents[0], "cell0 freebet 5");
}

}  // namespace
