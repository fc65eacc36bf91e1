#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "foundation/effects/Effect.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "slot/flow/features/ReelFullPlayer.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/flow/features/SymbolChangePlayers.h"
#include "slot/flow/features/SymbolExpandPlayers.h"
#include "slot/flow/features/WildCellPlayers.h"
#include "slot/flow/features/WildReelPlayers.h"

namespace {

using slot_flow_test::Response;
using SlotModule::Scheme;
using SlotModule::SlotModule_SymbolRank;
using Rank = SlotModule::SlotModule_SymbolRank;

// A one-entry result on the 5 × 3 window: `flag` on the reel-major `cells` (StartRoll on all), symbol
// number 2 (rank One) everywhere.
Response SchemePlayersTestResult(Scheme flag, const std::vector<int>& cells, size_t length = 15) {
    std::vector<int32_t> scheme(length, 64);
    for (int c : cells) scheme[static_cast<size_t>(c)] |= static_cast<int32_t>(flag);
    auto r = slot_flow_test::MakeResponse({{scheme, std::vector<int32_t>(length, 2)}});
    r->WindowSymbolAndAttachementRanks.assign(15, {Rank::One, {}});
    r->UpdateScheme();
    return r;
}

class SchemePlayersTest : public slot_flow_test::SlotFlowFixture {
  protected:
    template <class T>
    T* Add(platform::Scene& s, const char* name) {
        return s.CreateObject(name)->AddComponent<T>();
    }
    // Steps until `done`, at most 600 frames; false when it never held.
    bool StepUntilDone(const std::function<bool()>& done) {
        for (int f = 0; f < 600 && !done(); ++f) Step();
        return done();
    }
};

// Each player's decision on a result that carries its flag on a window cell, none at all, or only past
// the window (a cell the player never reads): the pass comes in the same call; a run ends by itself.
TEST_F(SchemePlayersTest, EachPlayerPassesOrPlaysByItsFlag) {
    struct Player {
        const char* name;
        Scheme flag;
        std::function<void(const Response&)> play;
    };
    std::vector<Player> players;
    std::vector<std::string> log;  // "pass" or "stop" as a player ends
    platform::Transform* root = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        root = s.CreateObject("Effects")->transform();
        auto bind = [&log](auto& stop, auto& pass) {
            stop.AddListener([&log](const Response&) { log.push_back("stop"); });
            pass.AddListener([&log](const Response&) { log.push_back("pass"); });
        };
        auto* entrance = Add<SlotModule::SchemeEntrancePlayer>(s, "Entrance");
        entrance->OnPlay.AddListener([entrance](const Response&) { entrance->OnExtranceEffectStop(); });
        entrance->OnStop.AddListener([&log](const Response& r) {
            log.push_back(SlotModule::SchemeSteps::AnyCell(*r, Scheme::All_Same) ? "stop" : "pass");
        });
        auto* wild = Add<SlotModule::GiveWildPlayer>(s, "Wild");
        wild->_EffectName = "frame";
        wild->_EffectRoot = root;
        bind(wild->_OnStop, wild->_OnPass);
        auto* expand = Add<SlotModule::WildExpandPlayer>(s, "Expand");
        expand->_expandCountEffect = {{2, "frame"}};  // one expanding cell has no entry: skipped
        bind(expand->_OnStop, expand->_OnPass);
        auto* change = Add<SlotModule::GiveSymbolChangePlayer>(s, "Change");
        change->_SymbolChangeData = {{Rank::One, Rank::One, false, "frame"}};
        change->_EffectRoot = root;
        bind(change->_OnStop, change->_OnPass);
        auto* row = Add<SlotModule::SymbolRowPlayer>(s, "Row");
        row->_rowEffectName = "frame";
        bind(row->_OnStop, row->_OnPass);
        auto* symbolExpand = Add<SlotModule::SymbolExpandPlayer>(s, "SymbolExpand");
        symbolExpand->SetSymbolRank(Rank::One);
        symbolExpand->_SymbolChangeData = {{Rank::One, "nowhere"}};  // a name the pool lacks: skipped
        bind(symbolExpand->_OnStop, symbolExpand->_OnPass);
        players = {
            {"entrance", Scheme::All_Same, [entrance](const Response& r) { entrance->Play(r); }},
            {"random wilds", Scheme::Wild_Rand, [wild](const Response& r) { wild->Play(r); }},
            {"expanding wilds", Scheme::Wild_Expand, [expand](const Response& r) { expand->Play(r); }},
            {"symbol change", Scheme::Symbol_Change, [change](const Response& r) { change->Play(r); }},
            {"symbol row", Scheme::Symbol_Row, [row](const Response& r) { row->Play(r); }},
            {"symbol expand", Scheme::Symbol_Expand, [symbolExpand](const Response& r) { symbolExpand->Play(r); }},
        };
    });
    for (const Player& p : players) {
        SCOPED_TRACE(p.name);
        struct Case {
            const char* name;
            std::vector<int> cells;
            size_t length;
            const char* first;  // raised in the call (a run may end in it too)
            const char* end;    // the last event once it ran
        };
        const Case cases[] = {{"flag on cell 4", {4}, 15, nullptr, "stop"},
                              {"no flag", {}, 15, "pass", "pass"},
                              {"flag past the window only", {20}, 24, nullptr, "stop"}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            log.clear();
            p.play(SchemePlayersTestResult(p.flag, c.cells, c.length));
            // a pass comes in the call; a run never passes
            if (c.first) ASSERT_EQ(log, std::vector<std::string>{c.first});
            EXPECT_TRUE(std::find(log.begin(), log.end(), std::string("pass")) == log.end() || c.first);
            ASSERT_TRUE(StepUntilDone([&] { return !log.empty(); }));
            Step(3);
            EXPECT_EQ(log, std::vector<std::string>{c.end});
        }
    }
}

// The random wilds: one effect per flagged cell, a frame apart (the zero pause still lets the frame
// end), and the end only once all of them have ended.
TEST_F(SchemePlayersTest, RandomWildsPlayCellByCellAndEndWithTheirEffects) {
    SlotModule::GiveWildPlayer* wild = nullptr;
    platform::Transform* root = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        root = s.CreateObject("Effects")->transform();
        wild = Add<SlotModule::GiveWildPlayer>(s, "Wild");
        wild->_EffectName = "frame";
        wild->_EffectRoot = root;
    });
    bool stopped = false;
    wild->_OnStop.AddListener([&](const Response&) { stopped = true; });
    wild->Play(SchemePlayersTestResult(Scheme::Wild_Rand, {0, 5, 14}));
    EXPECT_EQ(root->childCount(), 1);
    Step();
    EXPECT_EQ(root->childCount(), 2);
    Step();
    EXPECT_EQ(root->childCount(), 3);
    EXPECT_FALSE(stopped);
    ASSERT_TRUE(StepUntilDone([&] { return stopped; }));
    EXPECT_GE(platform::Time::time(), 0.5);  // the half-second effects ended first
}

// An effect spawned at a place (a cell, a reel) stands at that place, under the root it is given or else
// under the place itself, never at the world's origin (the screen's corner).
TEST_F(SchemePlayersTest, AnEffectSpawnedAtAPlaceStandsThereUnderItsRootOrThePlace) {
    platform::Transform* at = nullptr;
    platform::Transform* root = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        at = s.CreateObject("Cell")->transform();
        at->setPosition({120, -40, 0});
        root = s.CreateObject("Effects")->transform();
    });
    for (bool rooted : {true, false}) {
        SCOPED_TRACE(rooted ? "under a root" : "under the place");
        Effect* effect = SlotModule::SchemeSteps::SpawnAt("frame", at, rooted ? root : nullptr);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->transform()->parent(), rooted ? root : at);
        EXPECT_FLOAT_EQ(effect->transform()->position().x, 120);
        EXPECT_FLOAT_EQ(effect->transform()->position().y, -40);
    }
}

// The change rule search and what reaches the record: both ranks, else the shown rank, else none.
TEST_F(SchemePlayersTest, TheChangeRuleMatchesBothRanksThenTheShownOne) {
    SlotModule::GiveSymbolChangePlayer* change = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        change = Add<SlotModule::GiveSymbolChangePlayer>(s, "Change");
        change->_SymbolChangeData = {{Rank::Seven, Rank::WildAll, true, "frame"},
                                     {Rank::Seven, Rank::King, false, "hit1"}};
    });
    struct Case {
        const char* name;
        Rank shown, server;
        const char* effect;
        bool immediate;
        Rank target;
    };
    const Case cases[] = {{"both match: the second rule", Rank::Seven, Rank::King, "hit1", false, Rank::King},
                          {"shown only: the first rule", Rank::Seven, Rank::Queen, "frame", true, Rank::WildAll},
                          {"a server rank of no row (0)", Rank::Seven, Rank{}, "frame", true, Rank::WildAll},
                          {"no rule for the shown rank", Rank::One, Rank::King, "", false, Rank{}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rule = change->FindRule(c.shown, c.server);
        EXPECT_EQ(rule.EffectName, c.effect);
        EXPECT_EQ(rule.ImmediatelyChanage, c.immediate);
        EXPECT_EQ(rule.TargetRank, c.target);
    }
    // a cell showing Seven whose server number (9) is King keeps its record rank; the cell whose number
    // (13: Queen) no rule names takes the shown rank's first rule, immediate: WildAll
    machine->SlotModule_GetWindowSymbols()[1]->Rank(Rank::Seven);
    machine->SlotModule_GetWindowSymbols()[2]->Rank(Rank::Seven);
    auto r = SchemePlayersTestResult(Scheme::Symbol_Change, {1, 2});
    (*r->SCRIPT_DATA_ST[0].symbol)[1] = 14;  // King
    (*r->SCRIPT_DATA_ST[0].symbol)[2] = 13;  // Queen
    std::vector<int32_t> cells;
    change->_OnEffectIndex.AddListener([&](int32_t c) { cells.push_back(c); });
    bool stopped = false;
    change->_OnStop.AddListener([&](const Response&) { stopped = true; });
    change->Play(r);
    EXPECT_EQ(cells, (std::vector<int32_t>{1, 2}));  // both in the same frame: no pause
    ASSERT_TRUE(StepUntilDone([&] { return stopped; }));
    EXPECT_EQ(r->WindowSymbolAndAttachementRanks[1].Rank, Rank::One);
    EXPECT_EQ(r->WindowSymbolAndAttachementRanks[2].Rank, Rank::WildAll);
    EXPECT_EQ(change->SymbolList(), (std::vector<int32_t>{1, 2}));
}

// The row player names each column once, before its cells, and writes the server's ranks.
TEST_F(SchemePlayersTest, TheRowPlayerNamesEachColumnOnceAndWritesTheServerRanks) {
    SlotModule::SymbolRowPlayer* row = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        row = Add<SlotModule::SymbolRowPlayer>(s, "Row");
        row->_rowEffectName = "frame";
        row->_immediatelyChanage = true;
    });
    auto r = SchemePlayersTestResult(Scheme::Symbol_Row, {0, 1, 7});
    (*r->SCRIPT_DATA_ST[0].symbol)[7] = 12;  // Jack
    std::vector<int32_t> columns;
    row->_OnRowIndex.AddListener([&](int32_t c) { columns.push_back(c); });
    bool stopped = false;
    row->_OnStop.AddListener([&](const Response&) { stopped = true; });
    row->Play(r);
    ASSERT_TRUE(StepUntilDone([&] { return stopped; }));
    EXPECT_EQ(columns, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(r->WindowSymbolAndAttachementRanks[7].Rank, Rank::Jack);
    EXPECT_EQ(r->WindowSymbolAndAttachementRanks[0].Rank, Rank::One);
}

// The wild reels' rule by the number of full-wild columns, whether they form one run, and their rank.
TEST_F(SchemePlayersTest, TheWildReelRuleGoesByCountRunAndRank) {
    SlotModule::GiveWildReelPlayer_V2* reels = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) { reels = Add<SlotModule::GiveWildReelPlayer_V2>(s, "Reels"); });
    auto rule = [](int32_t count, bool fallback, Rank rank = Rank::WildAll) {
        SlotModule::EffectEvents e;
        e._Count = count;
        e._SpawnSingleAndMoreEffect = fallback;
        e._EffectRank = rank;
        return e;
    };
    auto columns = [](const std::vector<int>& cs) {
        std::vector<int32_t> scheme(15, 64);
        for (int c : cs)
            for (int r = 0; r < 3; ++r) scheme[static_cast<size_t>(c * 3 + r)] |= 2;
        return scheme;
    };
    struct Case {
        const char* name;
        std::vector<int> wild;
        std::vector<SlotModule::EffectEvents> rules;
        bool checkRank;
        Rank shown;
        int32_t chosen;
    };
    const Case cases[] = {
        {"1 and 3, a rule of 2 first", {1, 3}, {rule(2, false), rule(1, true)}, false, Rank::WildAll, 0},
        {"1 and 3 (broken run), the fallback first", {1, 3}, {rule(1, true), rule(2, false)}, false, Rank::WildAll, 0},
        {"1, 2, 3 (one run) with a rule of 3", {1, 2, 3}, {rule(1, true), rule(3, false)}, false, Rank::WildAll, 1},
        {"a rank no rule names", {2}, {rule(1, false, Rank::WildAll)}, true, Rank::King, -1},
        {"the rank a rule names", {2}, {rule(1, false, Rank::King), rule(1, false)}, true, Rank::WildAll, 1},
        {"no full-wild column", {}, {rule(1, true)}, false, Rank::WildAll, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reels->_EffectNames = c.rules;
        reels->_CheckEffectRank = c.checkRank;
        reels->_currentEffectRank = c.shown;
        reels->reelCountCheck.assign(c.wild.begin(), c.wild.end());
        const auto scheme = columns(c.wild);
        EXPECT_EQ(reels->ChooseRule(&scheme, 3), c.chosen);
    }
}

// A wild column's reels spin until its effect stops, then stop; flags on a column but not all its cells,
// or no fitting rule, end the player at once with its stop.
TEST_F(SchemePlayersTest, TheWildColumnStopsUnderItsEffect) {
    SlotModule::GiveWildReelPlayer_V2* reels = nullptr;
    platform::Transform* root = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        root = s.CreateObject("Effects")->transform();
        reels = Add<SlotModule::GiveWildReelPlayer_V2>(s, "Reels");
        reels->_EffectRoot = root;
        SlotModule::EffectEvents e;
        e._EffectName = "frame";
        e._Count = 1;
        e._SpawnSingleAndMoreEffect = true;
        reels->_EffectNames = {e};
    });
    for (int r = 0; r < 5; ++r) ReelAt(r)->StartSpin();
    ASSERT_TRUE(StepUntilDone([&] { return ReelAt(2)->IsKeep(); }));
    std::vector<int32_t> stops;
    reels->_StopReelSpin.AddListener([&](int32_t order) { stops.push_back(order); });
    int ends = 0;
    reels->_OnStop.AddListener([&](const Response&) { ++ends; });
    auto wildColumn = SchemePlayersTestResult(Scheme::Wild_Row, {6, 7, 8});
    reels->Play(wildColumn);
    Step(5);
    EXPECT_TRUE(ReelAt(2)->IsSpin());  // held while the effect plays
    EXPECT_EQ(root->childCount(), 1);
    ASSERT_TRUE(StepUntilDone([&] { return ends == 1; }));
    EXPECT_EQ(stops, (std::vector<int32_t>{2}));
    EXPECT_FALSE(ReelAt(2)->IsSpin());
    EXPECT_TRUE(ReelAt(3)->IsSpin());

    reels->Play(SchemePlayersTestResult(Scheme::Wild_Row, {9, 10}));  // a column short of one cell
    Step(2);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(ReelAt(3)->IsSpin());
}

// The reels whose every cell carries the flag show their overlays; a start is raised even on a pass.
TEST_F(SchemePlayersTest, FullReelsShowTheirOverlaysAndOneSound) {
    SlotModule::ReelFullPlayer* full = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        full = Add<SlotModule::ReelFullPlayer>(s, "Full");
        full->_Scheme = Scheme::Score;
        full->FullSymbolHitEffectName = "frame";
        for (int r = 0; r < 5; ++r) {
            auto* overlay = s.CreateObject("Overlay" + std::to_string(r));
            full->_ReelFulls.emplace_back(overlay->AddComponent<SlotModule::ReelFull>());
            overlay->SetActive(false);
            full->_ReelPos.emplace_back(s.CreateObject("Pos" + std::to_string(r))->transform());
        }
    });
    std::vector<std::string> log;
    full->_OnStart.AddListener([&] { log.push_back("start"); });
    full->_OnAudio.AddListener([&] { log.push_back("audio"); });
    full->_OnStop.AddListener([&](const Response&) { log.push_back("stop"); });
    full->_OnPass.AddListener([&](const Response&) { log.push_back("pass"); });
    full->Play(SchemePlayersTestResult(Scheme::Score, {0, 1}));  // reel 0 short of one cell
    EXPECT_EQ(log, (std::vector<std::string>{"start", "pass"}));
    log.clear();
    full->Play(SchemePlayersTestResult(Scheme::Score, {3, 4, 5, 12, 13, 14}));
    ASSERT_TRUE(StepUntilDone([&] { return !log.empty() && log.back() == "stop"; }));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "audio", "stop"}));
    std::vector<bool> shown;
    for (const auto& o : full->_ReelFulls) shown.push_back(o->Shown() && o->IsShowFullWin());
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false, true}));
}

// The expanding symbol's pay: booked once its effects end, also when no cell shows it; an "sp" without
// "win" passes; the win sound by the multiple, a bet of 0 giving a multiple of 0.
TEST_F(SchemePlayersTest, TheExpandingSymbolsPayIsBookedAndItsSoundChosenByTheMultiple) {
    SlotModule::SymbolPayResultPlayer* pay = nullptr;
    SlotModule::SymbolWinPlayer* win = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        pay = Add<SlotModule::SymbolPayResultPlayer>(s, "Pay");
        win = Add<SlotModule::SymbolWinPlayer>(s, "Win");
    });
    struct Case {
        const char* name;
        platform::Json obj, winValue;  // null: left out
        double booked;
        const char* end;
    };
    const Case cases[] = {{"One (number 2) on the flagged cells", "2", 250.0, 250, "stop"},
                          {"a symbol no cell shows", "9", 100.0, 100, "stop"},
                          {"a number key", 2, 3000000000.0, 3000000000.0, "stop"},
                          {"no win", "2", nullptr, 0, "pass"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = SchemePlayersTestResult(Scheme::Symbol_Expand, {0, 4});
        if (!c.obj.is_null()) r->SCRIPT_DATA_ST[0].sp["obj"] = c.obj;
        if (!c.winValue.is_null()) r->SCRIPT_DATA_ST[0].sp["win"] = c.winValue;
        std::string end;
        double prize = -1;
        pay->_OnWinPrize.RemoveAllListeners();
        pay->_OnWinPrize.AddListener([&](double v) { prize = v; });
        pay->_OnStop.RemoveAllListeners();
        pay->_OnPass.RemoveAllListeners();
        pay->_OnStop.AddListener([&](const Response&) { end = "stop"; });
        pay->_OnPass.AddListener([&](const Response&) { end = "pass"; });
        pay->Play(r);
        ASSERT_TRUE(StepUntilDone([&] { return !end.empty(); }));
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(r->CurrentScore, c.booked);
        if (end == "stop") EXPECT_EQ(prize, c.booked);
    }
    using Type = SlotModule::WinPlayer::WinPlayType;
    win->_WinPlayType = Type::WinBet;
    auto clip = [](const char* n) { return platform::AudioClip::Create(n, 1.0f); };
    win->_WinBetAudios = {{5, clip("five")}, {10, clip("ten")}, {20, clip("twenty")}};
    win->_DefaultClip = clip("default");
    EXPECT_EQ(win->ChooseClip(12, Rank::One)->name(), "ten");
    EXPECT_EQ(win->ChooseClip(3, Rank::One)->name(), "default");
    // a bet of 0: multiple 0, below the smallest multiple of 1, so nothing starts and it ends
    win->_theSmallestWinBet = 1;
    auto r = SchemePlayersTestResult(Scheme::Symbol_Expand, {0});
    r->SCRIPT_DATA_ST[0].sp = {{"obj", "2"}, {"win", 500}};
    r->Bet = 0;
    std::vector<std::string> log;
    win->_OnStart.AddListener([&](const Response&) { log.push_back("start"); });
    win->_OnStop.AddListener([&](const Response&) { log.push_back("stop"); });
    win->Play(r);
    EXPECT_EQ(log, std::vector<std::string>{"stop"});
    EXPECT_TRUE(win->SkipAnimation());
}

// The laid-out random wilds: each effect takes its cell as z-order; with _IsEffectStop it is waited for
// and its play names its cell, without it the player ends after specialDelayTime; a second Play while it
// runs starts nothing.
TEST_F(SchemePlayersTest, TheLaidOutWildsWaitForTheirEffectsOrTheirDelay) {
    SlotModule::GiveWildPlayer_V2* wild = nullptr;
    SlotModule::ReSetSiblingIndexPlayer* rows = nullptr;
    platform::Transform* root = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        root = s.CreateObject("Effects")->transform();
        auto* layout = s.CreateObject("Layout");
        for (int c = 0; c < 15; ++c) platform::SceneObject::Create("Cell" + std::to_string(c), layout->transform());
        wild = Add<SlotModule::GiveWildPlayer_V2>(s, "Wild");
        wild->_EffectName = "frame";
        wild->_EffectRoot = root;
        wild->Layout = layout->transform();
        rows = Add<SlotModule::ReSetSiblingIndexPlayer>(s, "Rows");
        rows->_effectRoot = root;
        for (int r = 0; r < 3; ++r)
            rows->_ZorderRoot.emplace_back(s.CreateObject("Row" + std::to_string(r))->transform());
    });
    wild->Init();
    ASSERT_EQ(wild->_rectLayouts.size(), 15u);
    EXPECT_EQ(wild->_rectLayouts[4]->position(), machine->SlotModule_GetWindowSymbols()[4]->transform()->position());
    struct Case {
        const char* name;
        bool waitEffects;
        std::vector<int32_t> reels;  // what _OnStopReel said
    };
    for (const Case& c : {Case{"waiting for the effects", true, {1, 7}}, Case{"after the delay", false, {}}}) {
        SCOPED_TRACE(c.name);
        wild->_IsEffectStop = c.waitEffects;
        wild->specialDelayTime = 0.1f;
        std::vector<int32_t> reels;
        int stops = 0;
        wild->_OnStopReel.RemoveAllListeners();
        wild->_OnStopReel.AddListener([&](int32_t cell) { reels.push_back(cell); });
        wild->_OnStop.RemoveAllListeners();
        wild->_OnStop.AddListener([&](const Response&) { ++stops; });
        const double start = platform::Time::time();
        wild->Play(SchemePlayersTestResult(Scheme::Wild_Rand, {1, 7}));
        wild->Play(SchemePlayersTestResult(Scheme::Wild_Rand, {1, 7}));
        ASSERT_TRUE(StepUntilDone([&] { return stops > 0; }));
        Step(3);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(reels, c.reels);
        EXPECT_EQ(platform::Time::time() - start >= 0.5, c.waitEffects);
    }
    // the effects of the runs, regrouped by row
    wild->_IsEffectStop = false;
    wild->specialDelayTime = 0;
    platform::SceneObject::Create("Filler0", rows->_ZorderRoot[1].get());
    platform::SceneObject::Create("Filler1", rows->_ZorderRoot[1].get());
    Effect* newest = nullptr;
    wild->_OnEveryEffectStart.AddListener([&](Effect* e) { newest = e; });
    wild->Play(SchemePlayersTestResult(Scheme::Wild_Rand, {7}));
    ASSERT_TRUE(newest);
    rows->changeZorder();
    // every effect of a cell is under its row's node (cells 1 and 7 are both row 1), the newest, of
    // column 2, at index 2
    EXPECT_EQ(root->childCount(), 0);
    ASSERT_GE(rows->_ZorderRoot[1]->childCount(), 3);
    EXPECT_EQ(rows->_ZorderRoot[1]->GetChild(2), newest->transform());
    EXPECT_EQ(rows->_ZorderRoot[0]->childCount(), 0);
}

// The ribbons: one per reel position at its speed, none for a ribbon number outside the names (the
// player still ends); the plain wild reels with no full column end with no effect in between.
TEST_F(SchemePlayersTest, RibbonsAndPlainWildReelsEndWhateverTheyAreGiven) {
    SlotModule::AddRibbonsWildEffect* ribbons = nullptr;
    SlotModule::GiveWildReelPlayer* reels = nullptr;
    platform::Transform* root = nullptr;
    BuildSlot([&](platform::Scene& s, SlotsMachine*) {
        root = s.CreateObject("Effects")->transform();
        ribbons = Add<SlotModule::AddRibbonsWildEffect>(s, "Ribbons");
        ribbons->_EffectRoot = root;
        ribbons->EffectName = {"frame", "hit1"};
        for (int r = 0; r < 3; ++r)
            ribbons->_ReelPos.emplace_back(s.CreateObject("Pos" + std::to_string(r))->transform());
        reels = Add<SlotModule::GiveWildReelPlayer>(s, "Reels");
        reels->_EffectName = "frame";
        reels->_EffectRoot = root;
    });
    for (auto [number, spawned] : {std::pair{0, 0}, std::pair{3, 0}, std::pair{2, 3}}) {
        SCOPED_TRACE(number);
        std::vector<std::string> log;
        ribbons->_OnAudio.RemoveAllListeners();
        ribbons->_OnStop.RemoveAllListeners();
        ribbons->_OnAudio.AddListener([&] { log.push_back("audio " + std::to_string(root->childCount())); });
        ribbons->_OnStop.AddListener([&] { log.push_back("stop"); });
        const int before = root->childCount();
        ribbons->SpEffect(number);
        ribbons->WildPlay(nullptr);
        ASSERT_TRUE(StepUntilDone([&] { return !log.empty() && log.back() == "stop"; }));
        EXPECT_EQ(log, (std::vector<std::string>{"audio " + std::to_string(before + spawned), "stop"}));
    }
    std::vector<std::string> log;
    reels->_OnEffectStart.AddListener([&] { log.push_back("start"); });
    reels->_OnEffectEnd.AddListener([&] { log.push_back("end"); });
    reels->_OnStop.AddListener([&](const Response&) { log.push_back("stop"); });
    const int before = root->childCount();
    reels->Play(SchemePlayersTestResult(Scheme::Wild_Row, {0, 1, 4}));  // no column flagged in all its cells
    ASSERT_TRUE(StepUntilDone([&] { return !log.empty() && log.back() == "stop"; }));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end", "stop"}));
    EXPECT_EQ(root->childCount(), before);
}

}  // namespace
