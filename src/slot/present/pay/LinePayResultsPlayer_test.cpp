/*
 * Plays hand-built spin results through a LinePayResultsPlayer in a small scene and checks the
 * order of its events, the line objects lit, the effect clones spawned and the resulting score.
 * The fixture builds the scene, and its listeners append a short entry to `log` for each event, so
 * an expected log is an exact sequence. Checks made right after Play see what the show does before
 * its first wait; later ones advance frames first. A test that builds the player several times
 * must clear `log` itself, since BuildPlayer only adds listeners.
 */
#include "slot/present/pay/LinePayResultsPlayer.h"

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "slot/core/Line.h"
#include "slot/core/PayTable.h"
#include "slot/flow/SlotFlowTestSupport.h"

namespace {

using slot_flow_test::Response;
using SlotModule::LinePayResultsPlayer;
using SlotModule::SlotModule_LinePayResult;
using SlotModule::SlotModule_SymbolRank;

// Every cell gets rank One, with as many ranks as cells, so a test that needs a mismatch edits the
// result afterwards. `countType` is independent of the number of cells: three cells with type 2
// are logged as "count 2".
SlotModule_LinePayResult LinePlayerTestLine(int32_t lineIndex, double prize, std::vector<int32_t> cells,
                                            int32_t countType = 3) {
    SlotModule_LinePayResult l;
    l.LineIndex = lineIndex;
    l.Prize = prize;
    l.LineCountType = countType;
    // The size of `cells` is read here, before the vector is moved into Position.
    l.LineSymbolRanks = std::vector<SlotModule_SymbolRank>(cells.size(), SlotModule_SymbolRank::One);
    l.Position = std::move(cells);
    l.Rank = SlotModule_SymbolRank::One;
    return l;
}

class LinePayResultsPlayerTest : public slot_flow_test::SlotFlowFixture {
  protected:
    // The scatter rank gets an identity with a hit effect before a test builds its machine; a rank
    // without one would show nothing on the scatter cells.
    void SetUp() override {
        SlotFlowFixture::SetUp();
        SlotModule::SlotModule_SymbolIdentity scatter;
        scatter._Rank = SlotModule_SymbolRank::ScatterA;
        scatter._HitEffectName = "hit13";
        parameter->_SymbolIdentities.push_back(scatter);
    }
    // The machine, the player with five hidden line objects under it, an effect root and a balance frame.
    void BuildPlayer(std::function<void(LinePayResultsPlayer*)> settings = {}) {
        BuildSlot([this, settings](platform::Scene& s, SlotsMachine*) {
            auto table = std::make_shared<SlotModule::SlotModule_PayTableParameter>();
            table->_PayLines = {{{0, 4, 8}}, {{1, 4, 7}}};
            engine->_Parameter = table;
            s.CreateObject("PayTable")->AddComponent<PayTable>();
            effects = s.CreateObject("Effects");
            auto* playerObject = s.CreateObject("LinePlayer");
            // The line objects are created in index order, because the player matches them to pay
            // lines by their place in the scene tree. They start inactive, so a lit line can only
            // come from the show.
            for (int k = 0; k < 5; ++k) {
                auto* line = platform::SceneObject::Create("Line" + std::to_string(k), playerObject->transform());
                line->AddComponent<Line>()->_Index = k;
                line->SetActive(false);
            }
            player = playerObject->AddComponent<LinePayResultsPlayer>();
            player->_EffectRoot = effects->transform();
            player->_chipPoolFrame = s.CreateObject("ChipPoolFrame");
            // The settings run last, so a test can override the defaults above, and still before
            // Play.
            if (settings) settings(player);
        });
        // The log entries cut prizes and scores to whole numbers, so the tests use whole amounts.
        player->_OnPayLine.AddListener([this] { log.push_back("payLine"); });
        player->_OnPayLineIndex.AddListener([this](int32_t l) { log.push_back("index " + std::to_string(l)); });
        player->_OnLineWinPrize.AddListener([this](double p) { log.push_back("prize " + std::to_string(int(p))); });
        player->_OnPayLineCount.AddListener([this](int32_t n) { log.push_back("count " + std::to_string(n)); });
        player->_OnSkip.AddListener([this](double v) { log.push_back("skip " + std::to_string(int(v))); });
        player->_OnPayFeatureIndex.AddListener([this](int32_t f) { log.push_back("feature " + std::to_string(f)); });
        player->_OnPlayAllHitResponse.AddListener([this](const Response&) { log.push_back("allHit"); });
        player->_OnStop.AddListener([this](const Response&) {
            log.push_back("stop");
            stoppedAt = platform::Time::time();
        });
        player->_OnPass.AddListener([this](const Response&) { log.push_back("pass"); });
    }
    // Hit effects spawned so far (the clones under the effect root; none goes back during a test).
    size_t Effects() const { return effects->GetComponentsInChildren<AnimationEffect>(true).size(); }
    // Reads each line object's own active flag; entry k belongs to line object k.
    std::vector<bool> LinesShown() const {
        std::vector<bool> out;
        for (int k = 0; k < 5; ++k) out.push_back(Find("LinePlayer/Line" + std::to_string(k))->activeSelf());
        return out;
    }
    // The score starts at 5 rather than 0, so a check can tell prizes added to the score from
    // prizes that replace it.
    Response Lines(std::vector<SlotModule_LinePayResult> lines) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->LinePayResults = std::move(lines);
        r->CurrentScore = 5;
        return r;
    }
    // Gives up silently after `limit` frames. A show that never ends is therefore caught by the
    // log check that follows, not here.
    void StepUntilStopped(int limit = 600) {
        for (int f = 0; f < limit && std::find(log.begin(), log.end(), "stop") == log.end(); ++f) Step();
    }

    LinePayResultsPlayer* player = nullptr;
    platform::Ref<platform::SceneObject> effects;
    std::vector<std::string> log;
    // Stays at -1 until _OnStop is raised.
    double stoppedAt = -1;
};

// The middle line has prize 0: it raises _OnPayLine but lights nothing, spawns nothing and takes
// no time, so the log has two "payLine" entries in a row and line object 1 stays dark.
TEST_F(LinePayResultsPlayerTest, OneByOneEachLineLightsAndWaitsForItsOwnEffects) {
    BuildPlayer();
    player->UnnecessaryEffectPos({3});  // no frame effects: the cell keeps its hit effect
    auto r = Lines({LinePlayerTestLine(0, 10, {0, 3, 6}), LinePlayerTestLine(1, 0, {1, 4, 7}),
                    LinePlayerTestLine(2, 20, {0, 4, 7}, 2)});
    const double t0 = platform::Time::time();
    player->Play(r);
    // All prizes are added when the show starts, not line by line: 5 + 10 + 0 + 20 = 35 while only
    // the first line is lit.
    EXPECT_EQ(r->CurrentScore, 35);
    EXPECT_EQ(LinesShown(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(Effects(), 3u);
    Advance(0.3);
    EXPECT_EQ(Effects(), 3u);  // the second line waits for the first one's effects
    Advance(0.3);
    EXPECT_EQ(LinesShown(), (std::vector<bool>{false, false, true, false, false}));
    // a cell on both lines gets an effect from each
    EXPECT_EQ(Effects(), 6u);
    StepUntilStopped();
    EXPECT_EQ(log, (std::vector<std::string>{"payLine", "index 0", "prize 10", "count 3", "payLine", "payLine",
                                             "index 2", "prize 20", "count 2", "stop"}));
    // Two paid lines of about half a second each; the unpaid line adds nothing.
    EXPECT_NEAR(stoppedAt - t0, 1.0, 0.1);
    EXPECT_EQ(LinesShown(), std::vector<bool>(5, false));
    // The end of the show empties the list of unneeded cells set above, so it has to be set again
    // for each result.
    EXPECT_TRUE(player->UnnecessaryEffectPos().empty());
    EXPECT_TRUE(player->SkipAnimation());
}

// The paid lines cover cells 0, 3, 6 and 0, 4, 7. Cell 0 is shared, which leaves five distinct
// cells and five effects; the line with prize 0 adds none.
TEST_F(LinePayResultsPlayerTest, AllTogetherEveryLineLightsAtOnceAndASharedCellGetsOneEffect) {
    BuildPlayer([](LinePayResultsPlayer* p) { p->AllLinePlayAtSameTime(true); });
    auto r = Lines({LinePlayerTestLine(0, 10, {0, 3, 6}), LinePlayerTestLine(2, 20, {0, 4, 7}, 2),
                    LinePlayerTestLine(4, 0, {2, 5, 8}, 4)});
    // The skip event carries the win without the jackpot: 5 + 10 + 20 = 35, less 3, is the "skip
    // 32" below. The count of 4 comes from the unpaid line, which still takes part in the maximum.
    r->JackpotPayResult.Score = 3;
    player->Play(r);
    EXPECT_EQ(LinesShown(), (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(Effects(), 5u);
    StepUntilStopped();
    // the count is the largest of all results; no line prize is raised
    EXPECT_EQ(log, (std::vector<std::string>{"payLine", "skip 32", "allHit", "count 4", "stop"}));
    EXPECT_EQ(LinesShown(), std::vector<bool>(5, false));
}

// Lines rushed through after the skip still raise their line and index events but no prize or
// count. The skip value is the full score, 5 + 10 + 20 + 30 + 40 = 105.
TEST_F(LinePayResultsPlayerTest, ASkipDuringTheSecondLineFinishesTheRestAtOnceAndReplaysAllTogether) {
    BuildPlayer();
    auto r = Lines({LinePlayerTestLine(0, 10, {0, 3, 6}), LinePlayerTestLine(1, 20, {1, 4, 7}),
                    LinePlayerTestLine(2, 30, {2, 5, 8}), LinePlayerTestLine(3, 40, {9, 10, 11})});
    player->Play(r);
    // The first line ends after about half a second, so 0.6 seconds lands inside the second one.
    Advance(0.6);
    ASSERT_EQ(LinesShown(), (std::vector<bool>{false, true, false, false, false}));
    machine->Skip(true);
    // One frame is enough for the show to notice the skip, run through the remaining lines and
    // start the replay. The twelve replay effects are one for each of the distinct cells 0 to 11.
    Step();
    // lines 3 and 4 got their effects without waiting, then all four were replayed together
    EXPECT_EQ(Effects(), 6u + 6u + 12u);
    EXPECT_EQ(LinesShown(), (std::vector<bool>{true, true, true, true, false}));
    StepUntilStopped();
    EXPECT_EQ(log, (std::vector<std::string>{"payLine", "index 0", "prize 10", "count 3", "payLine", "index 1",
                                             "prize 20", "count 3", "payLine", "index 2", "payLine", "index 3",
                                             "skip 105", "allHit", "count 3", "stop"}));
    EXPECT_EQ(LinesShown(), std::vector<bool>(5, false));
}

// A feature cell is lit only when the window symbol there is a scatter, whatever rank the result
// lists. Cells 0, 4 and 8 are listed but only 0 and 4 are turned into scatters, hence two effects.
TEST_F(LinePayResultsPlayerTest, TheScatterLineShowLightsTheFeatureCellsAndEndsWithItsLastEffect) {
    struct Case {
        const char* name;
        bool scatters;  // cells 0 and 4 show the scatter symbol
        std::vector<std::string> log;
        size_t effects;
        bool lineLit;
    };
    const std::vector<Case> cases = {
        {"scatters on the window", true, {"feature 0", "allHit", "stop"}, 2, true},
        {"no scatter among the cells", false, {"feature 0", "allHit", "stop"}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        BuildPlayer([](LinePayResultsPlayer* p) { p->_scatterPlayLine = true; });
        // The vector is a copy, but it holds pointers to the machine's own symbols, so the rank
        // change reaches the window. It has to come before Play, which reads the ranks.
        auto window = machine->SlotModule_GetWindowSymbols();
        if (c.scatters)
            for (int cell : {0, 4}) window[static_cast<size_t>(cell)]->Rank(SlotModule_SymbolRank::ScatterA);
        auto r = Lines({});
        SlotModule::SlotModule_FeatureGameResult f;
        f.Position = {0, 4, 8};
        f.LineSymbolRanks = std::vector<SlotModule_SymbolRank>(3, SlotModule_SymbolRank::ScatterA);
        r->FeatureGameResult = {f};
        player->Play(r);
        EXPECT_EQ(Effects(), c.effects);
        EXPECT_EQ(LinesShown()[0], c.lineLit);  // the pay line on cells 0, 4, 8
        StepUntilStopped();
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(r->CurrentScore, 5);
        EXPECT_EQ(LinesShown(), std::vector<bool>(5, false));
    }
}

// Cell 4 is marked as unneeded, so line cells 1, 4, 7 give two hit effects. Its frame is kept:
// without sharing there are three frames, one per cell.
TEST_F(LinePayResultsPlayerTest, FrameEffectsGoUnderTheFrameRootOnePerCellOrOnePerLine) {
    struct Case {
        const char* name;
        bool shared;
        std::string verticalName;
        size_t frames;  // frame effects of line 2
        size_t hits;
    };
    const std::vector<Case> cases = {
        {"one frame per cell; the unneeded cell has no hit effect", false, "", 3, 2},
        {"one shared frame; an empty vertical name takes the frame effect", true, "", 1, 2},
        {"one shared vertical frame", true, "hit5", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Declared outside the settings callback so that the frames can be counted after Play.
        platform::Ref<platform::SceneObject> frames;
        BuildPlayer([&](LinePayResultsPlayer* p) {
            frames = platform::SceneObject::Create("Frames");
            p->hasFrameAndEffectDifferent = true;
            p->_LinePayStruct.FrameEffectName = "frame";
            p->_LinePayStruct.FrameRoot = frames->transform();
            p->_LinePayStruct.IsShareOneFrameEffect = c.shared;
            p->_LinePayStruct.ShareOneFrameEffect = {true, c.verticalName, {2}};
        });
        player->UnnecessaryEffectPos({4});
        player->Play(Lines({LinePlayerTestLine(2, 10, {1, 4, 7})}));
        auto spawned = frames->GetComponentsInChildren<AnimationEffect>(true);
        EXPECT_EQ(spawned.size(), c.frames);
        const std::string expectedName = c.verticalName.empty() ? "frame" : c.verticalName;
        // A clone's name begins with its template's name, so a match at position 0 tells which
        // template was used.
        for (auto* f : spawned)
            EXPECT_EQ(f->sceneObject()->name().rfind(expectedName, 0), 0u) << f->sceneObject()->name();
        EXPECT_EQ(Effects(), c.hits);
        StepUntilStopped();
        EXPECT_EQ(log.back(), "stop");
    }
}

// Each case runs in both modes and must spawn the same number of effects. A missing line object
// costs only the line itself: line index 7 still gets its three hit effects.
TEST_F(LinePayResultsPlayerTest, CellsThatCannotBeShownAreSkippedAndTheShowStillEnds) {
    struct Case {
        const char* name;
        SlotModule_LinePayResult line;
        size_t effects;
    };
    auto noIdentity = LinePlayerTestLine(1, 10, {0, 3, 6});
    // Only the middle cell loses its effect; the cells on either side are still shown.
    noIdentity.LineSymbolRanks[1] = SlotModule_SymbolRank::Exit;
    auto shortRanks = LinePlayerTestLine(1, 10, {0, 3, 6});
    // With two ranks for three positions, only cells 0 and 3 are shown.
    shortRanks.LineSymbolRanks.resize(2);
    const std::vector<Case> cases = {
        {"a line index without a line object", LinePlayerTestLine(7, 10, {0, 3, 6}), 3},
        {"a cell outside the window", LinePlayerTestLine(1, 10, {0, 99, -1}), 1},
        {"fewer ranks than cells", shortRanks, 2},
        {"a rank without an identity", noIdentity, 2},
        {"no cell can be shown", LinePlayerTestLine(1, 10, {99, 100}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool together : {false, true}) {
            SCOPED_TRACE(together ? "all together" : "one by one");
            log.clear();
            BuildPlayer([together](LinePayResultsPlayer* p) { p->AllLinePlayAtSameTime(together); });
            player->Play(Lines({c.line}));
            EXPECT_EQ(Effects(), c.effects);
            StepUntilStopped();
            EXPECT_EQ(log.back(), "stop");
            EXPECT_EQ(LinesShown(), std::vector<bool>(5, false));
        }
    }

    // A result without line wins or features raises _OnPass alone, with no stop event, and leaves
    // the score at 5.
    log.clear();
    BuildPlayer();
    auto none = Lines({});
    player->Play(none);
    EXPECT_EQ(log, (std::vector<std::string>{"pass"}));
    EXPECT_EQ(none->CurrentScore, 5);
}

}  // namespace
