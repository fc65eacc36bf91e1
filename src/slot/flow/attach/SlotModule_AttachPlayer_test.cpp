/*
 * Plays hand-made spins through SlotModule_AttachPlayer in a small scene and checks which road
 * each takes, what it shows and when the chain goes on. Build makes the scene objects and hooks
 * the player's events to one log, so the order of different events can be compared as a list of
 * strings. A test sets the platform data, builds a spin, calls Play and then either reads the log
 * at once or steps frames until "stop" or "pass" arrives. The activity fixture adds team and tier
 * views on top and writes their events to the same log.
 */
#include "slot/flow/attach/SlotModule_AttachPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/effects/DynamicEffect.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/widgets/MonoAttachRectTransform.h"
#include "hall/DartBoardProxy.h"
#include "hall/TeamInfoItems.h"
#include "hall/TeamInfoProxy.h"
#include "hall/TierSystemProxy.h"
#include "platform/core/SceneObject.h"
#include "scenes/PoolTemplates.h"
#include "scenes/PooledAnimationEffect.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "slot/present/pay/KindOfKindEffect.h"

namespace {

using slot_flow_test::Response;
using SlotModule::SlotModule_AttachPlayer;
using Rank = SlotModule::SlotModule_SymbolRank;

// Build has to run first: the component pointers are null until then, and a further Build points
// them at the newly made components. The log and the records carry over between Builds, so a test
// with several cases clears them itself.
class AttachPlayerTest : public slot_flow_test::SlotFlowFixture {
  protected:
    // The player with its platform data, a card of `cardSeconds` (none: no card in the pool) and a dart
    // board.
    void Build(float cardSeconds = 1.0f, std::function<void(platform::Scene&)> more = {}) {
        BuildSlot([&](platform::Scene& s, SlotsMachine*) {
            if (more) more(s);
            auto* poolObject = s.CreateObject("GameObjectPool");
            poolObject->AddComponent<GameObjectPool>();
            // Only the game jackpot card gets a template, so the tests here use type 2 when they
            // need a card. With cardSeconds 0 the pool exists but has nothing under that name.
            if (cardSeconds > 0)
                scenes::AddPoolTemplate(
                    poolObject->transform(), "GameJackpotEffect", [cardSeconds](platform::SceneObject& root) {
                        root.AddComponent<SlotModule::KindOfKindEffect>()->_TimeDuration = cardSeconds;
                    });
            s.CreateObject("DartBoard")->AddComponent<DartBoardProxy>();
            platformData = s.CreateObject("PlatformData")->AddComponent<ServerPlatformBackend>();
            attach = s.CreateObject("Attach")->AddComponent<SlotModule_AttachPlayer>();
            attach->_ServerPlatformBackend = platformData;
            attach->_EffectRoot = s.CreateObject("EffectRoot")->transform();
        });
        // attachments of rank bit 3 (hit effect "hit3") on cells 2 and 5, the dart on cell 9
        std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> window(15, {Rank::One, {}});
        window[2].AttachementRank = window[5].AttachementRank = static_cast<Rank>(1 << 3);
        // The machine's window and the response's window are set apart from each other: the hit
        // attachments on cells 2 and 5 live here, while Spin puts the dart on cell 9 of the
        // response.
        machine->SlotModule_Initialize(window);
        attach->_OnStop.AddListener([this](const Response&) { log.push_back("stop"); });
        attach->_OnPass.AddListener([this](const Response&) { log.push_back("pass"); });
        attach->_NormalJackpotPlay.AddListener([this](double v) { log.push_back("card " + std::to_string(v)); });
        attach->_JackpotScoreEvent.AddListener([this](const Jackpot& j) { records.push_back(j); });
    }
    // A spin whose cells 2 and 5 carry marker `marker` and that won `score` on a scored scheme.
    Response Spin(int32_t marker, double score, bool scored = true) {
        // 65 is 64 plus kSchemeScore (1), so 65 & 1 gives 1 and the cells count as scored; 64 & 1
        // gives 0 and closes the jackpot road whatever the score is.
        auto r = slot_flow_test::MakeResponse({{slot_flow_test::Cells(scored ? 65 : 64), slot_flow_test::Cells(2)}});
        r->JackpotPayResult.Position = std::vector<int32_t>(15, 0);
        // A cell joins the jackpot when its entry equals the jackpot type, so marker 2 with type 2
        // yields cells {2, 5}.
        r->JackpotPayResult.Position[2] = r->JackpotPayResult.Position[5] = marker;
        r->JackpotPayResult.Score = score;
        r->WindowSymbolAndAttachementRanks = std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>(15);
        // Each spin from here carries the dart, so one that fails the jackpot checks falls to the
        // dart road and still ends with "stop", not "pass".
        r->WindowSymbolAndAttachementRanks[9].AttachementRank = Rank::Dart;
        // A start other than 0 tells adding from overwriting: a credited win of 500 gives 510, an
        // uncredited one leaves 10.
        r->CurrentScore = 10;
        return r;
    }
    // The cells whose hit effects play under the effect root.
    std::vector<int32_t> HitCells() {
        std::vector<int32_t> out;
        // The effects are told apart by their Zorder, which the test expects to be the cell's
        // index; effects that are not in the Play state are left out.
        for (auto* e : attach->_EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>())
            if (e->Status() == EffectStatus::Play) out.push_back(e->Zorder());
        return out;
    }
    // Steps until the newest log entry is "stop" or "pass", or the budget runs out: 40 * 60 = 2400
    // steps by default. If the log already ends that way it does not step at all, so clear it
    // between spins. Running out of budget raises no failure here; the caller has to check the
    // log.
    void RunToEnd(double seconds = 40) {
        for (int f = 0; f < seconds * 60 && (log.empty() || (log.back() != "stop" && log.back() != "pass")); ++f)
            Step();
    }

    ServerPlatformBackend* platformData = nullptr;
    SlotModule_AttachPlayer* attach = nullptr;
    std::vector<std::string> log;
    std::vector<Jackpot> records;
};

TEST_F(AttachPlayerTest, AGameJackpotOutranksTheDartAndIsCreditedOnceAfterItsCard) {
    Build();
    platformData->JpType(SlotModule_AttachPlayer::kGameJackpot);
    // The dart is set to win as well, so the spin qualifies for both roads and only the priority
    // decides.
    platformData->DartStatusWin(true);
    // Six billion does not fit in 32 bits, so a narrowing anywhere on the way to the score or the
    // card's event would show in the expected values.
    auto r = Spin(2, 6'000'000'000.0);
    attach->Play(r);
    // credited before the card starts, so later players see it
    EXPECT_DOUBLE_EQ(r->CurrentScore, 6'000'000'010.0);
    Step();
    EXPECT_EQ(HitCells(), (std::vector<int32_t>{2, 5}));
    // Two seconds are longer than the card's _TimeDuration of 1, yet "stop" must still be absent.
    Advance(2);
    // the card counts until the player collects it
    EXPECT_EQ(log, std::vector<std::string>{"card 6000000000.000000"});
    auto* card = attach->_EffectRoot->sceneObject()->GetComponentInChildren<SlotModule::KindOfKindEffect>();
    ASSERT_TRUE(card);
    // Skip stands in for the player's collecting; without it the chain would go on only at the
    // 30-second bound.
    card->Skip(true);
    RunToEnd();
    EXPECT_EQ(log.back(), "stop");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].gameId, "9001");
    // Read again after the end: a second credit would make it 12,000,000,010.
    EXPECT_DOUBLE_EQ(r->CurrentScore, 6'000'000'010.0);
}

TEST_F(AttachPlayerTest, RoadsOtherThanTheJackpotsCard) {
    struct Case {
        const char* name;
        int32_t type, marker;
        double score;
        bool scored;
        float cardSeconds;
        std::string end;
        size_t records;
        double current;
    };
    // The end column is "stop" throughout, so the roads are told apart by the other two: a jackpot
    // road leaves one record, the dart road none, and only a type with a card raises the score
    // from 10 to 510. The 100-second card outlasts RunToEnd's 40 seconds, so its "stop" has to
    // come from the 30-second bound.
    const Case cases[] = {
        {"another jackpot type shows no card and waits on none", 3, 3, 500, true, 1, "stop", 1, 10},
        {"a score of 0 takes the dart road", 2, 2, 0, true, 1, "stop", 0, 10},
        {"no scored cell takes the dart road", 2, 2, 500, false, 1, "stop", 0, 10},
        {"a card the pool lacks does not hold the chain", 2, 2, 500, true, 0, "stop", 1, 510},
        {"a card that never ends is released after the bound", 2, 2, 500, true, 100, "stop", 1, 510},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.cardSeconds);
        log.clear();
        records.clear();
        platformData->JpType(c.type);
        auto r = Spin(c.marker, c.score, c.scored);
        attach->Play(r);
        RunToEnd();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), c.end);
        EXPECT_EQ(records.size(), c.records);
        // A type without a pool of its own still raises the score event, but with an empty gameId.
        if (!records.empty()) EXPECT_EQ(records[0].gameId, c.type == 2 ? "9001" : "");
        EXPECT_DOUBLE_EQ(r->CurrentScore, c.current);
    }
}

// The dart's effect is a value effect of the effect pool, on the attachment layer's cell when the scene
// has the layer (else on its symbol under the board's EffectPlayRoot), played with the dart's win; the
// board learns of the dart at the effect's end.
TEST_F(AttachPlayerTest, TheDartFliesAsAValueEffectOntoItsCellAndTheBoardShowsItAtTheEffectsEnd) {
    // Both passes share one set of expectations; only the effect's parent, and the position check
    // that needs the layer, differ.
    for (bool layer : {true, false}) {
        SCOPED_TRACE(layer ? "on the attachment layer" : "on the symbol");
        log.clear();
        platform::Transform* marker = nullptr;
        platform::Transform* playRoot = nullptr;
        Build(1.0f, [&](platform::Scene& s) {
            scenes::AddPoolTemplate(pool->transform(), "DartItAll_Symbol_Get", [](platform::SceneObject& root) {
                scenes::AddPooledAnimationEffect<DynamicEffect>(root, slot_flow_test::HalfSecondEffectController());
            });
            if (layer) {
                marker = s.CreateObject("AttachLayer")->AddComponent<MonoAttachRectTransform>()->transform();
                for (int k = 0; k < 15; ++k) {
                    auto* cell = platform::SceneObject::Create("Cell" + std::to_string(k), marker);
                    // Cell k stands at x = 100 + k, so a position names its cell: 109 is cell 9,
                    // where Spin puts the dart.
                    cell->transform()->setPosition({100.0f + k, 7.0f, 0});
                }
            }
            playRoot = s.CreateObject("PlayRoot")->transform();
        });
        DartBoardProxy::Instance()->_effectPlayRoot = playRoot;
        // Type 0 with no marked cell and a score of 0 keeps the spin off the jackpot road.
        platformData->JpType(0);
        platformData->DartStatusWin(true);
        platformData->DartWinScore(3000000000LL);
        // The flag is raised beforehand so that finding it false after Play proves that the road
        // lowered it; starting from false would prove nothing.
        DartBoardProxy::Instance()->DartGetPlayFinish(true);
        attach->Play(Spin(0, 0));
        EXPECT_EQ(log, std::vector<std::string>{"stop"});  // the chain goes on at once
        DynamicEffect* dart = nullptr;
        for (auto* e : platform::Object::FindObjectsOfType<DynamicEffect>()) dart = e;
        ASSERT_NE(dart, nullptr);
        EXPECT_EQ(dart->transform()->parent(), layer ? marker : playRoot);
        if (layer) EXPECT_EQ(dart->transform()->position().x, 109.0f);  // the layer's cell 9
        // The win of three billion is beyond a signed 32-bit integer and has to reach the effect
        // whole.
        EXPECT_EQ(dart->_Value, 3000000000.0);
        EXPECT_FALSE(DartBoardProxy::Instance()->DartGetPlayFinish());
        // 0.4 seconds is short of the effect's half second, and the 0.3 that follow bring it to
        // 0.7, so the two checks enclose the effect's end.
        Advance(0.4);
        EXPECT_FALSE(DartBoardProxy::Instance()->DartGetPlayFinish());
        Advance(0.3);  // the effect's half second is over
        EXPECT_TRUE(DartBoardProxy::Instance()->DartGetPlayFinish());
    }
}

TEST_F(AttachPlayerTest, AnEntryThePlayerDoesNotServePassesUnlessOnlySchemeAndScoreCount) {
    Build();
    platformData->JpType(SlotModule_AttachPlayer::kGameJackpot);
    // The player serves entry 1 and the spin names entry 0. Both entries are scored, each cell is
    // marked and the score is 100, so the entry is the one condition that fails.
    attach->_dllIndex = 1;
    auto r = slot_flow_test::MakeResponse(
        {{slot_flow_test::Cells(65), slot_flow_test::Cells(2)}, {slot_flow_test::Cells(65), slot_flow_test::Cells(2)}});
    r->JackpotPayResult.Position = std::vector<int32_t>(15, 2);
    r->JackpotPayResult.Score = 100;
    r->DllIndex = 0;
    int starts = 0;
    attach->_OnStart.AddListener([&](const Response&) { ++starts; });
    attach->Play(r);
    EXPECT_EQ(log, std::vector<std::string>{"pass"});
    // A pass raises _OnPass alone; _OnStart belongs to spins that take a road.
    EXPECT_EQ(starts, 0);
    log.clear();
    // The flag drops the entry check, so the same response now takes the jackpot road.
    attach->_onlyCheckSchemeAndScore = true;
    attach->Play(r);
    RunToEnd();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(log.back(), "stop");
    EXPECT_EQ(SlotModule_AttachPlayer::ServerTransformToClinet({0, 1, 2, 1}, 1), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(SlotModule_AttachPlayer::ServerTransformToClinet({}, 1).empty());
}

// The team and tier roads: the own team object and the tier objects ride on window cells as attachments.
class AttachPlayerActivityTest : public AttachPlayerTest {
  protected:
    // Makes only the views asked for and leaves the other pointer as it was, so a test that builds
    // more than once resets both first.
    void BuildActivities(bool team, bool tier) {
        Build();
        platform::Scene& s = *attach->sceneObject()->scene();
        if (team) {
            auto* groupObject = s.CreateObject("TeamGroup");
            group = groupObject->AddComponent<TeamInfoSlotGameGroupUI>();
            auto* collect = groupObject->AddComponent<TeamInfoGetCollectEffect>();
            group->_TeamInfoGetCollectEffect = collect;
            // The result is read when the event fires, so the log tells whether the spin had got
            // the object by then.
            collect->_OnIntialEvent.AddListener(
                [this] { log.push_back(std::string("team") + (group->getTeamInfoObject ? " got" : " missed")); });
        }
        if (tier) {
            s.CreateObject("TierPool")->AddComponent<TierBundlePool>();
            strip = s.CreateObject("TierStrip")->AddComponent<TierSlotMacController>();
            strip->_OnGetCount.AddListener([this](int32_t n) { log.push_back("tier " + std::to_string(n)); });
            // the scene ends the hold when the objects' show ends
            strip->_OnEndShowMechInfo.AddListener([this] { log.push_back("shown"); });
        }
        Step();  // the views start (and read no seat entry of their own)
        if (group) group->_selfSlotGameRankData.Rank = Rank::Temp1;
        // Temp2 is listed twice on purpose: a cell that carries it is handed over twice, which the
        // counts in the tier log depend on.
        if (strip) TierBundlePool::Instance()->_ranks = {Rank::Temp2, Rank::Extra1, Rank::Temp2};
    }
    // A spin without a jackpot whose cells carry `attachments` ({cell, rank}).
    Response ActivitySpin(const std::vector<std::pair<int, Rank>>& attachments, int32_t entries = 1,
                          int32_t dllIndex = 0) {
        std::vector<std::pair<std::vector<int32_t>, std::vector<int32_t>>> script;
        // The cells are 64, without the score bit, so the jackpot road stays closed and the
        // attachments decide.
        for (int32_t i = 0; i < entries; ++i) script.push_back({slot_flow_test::Cells(64), slot_flow_test::Cells(2)});
        auto r = slot_flow_test::MakeResponse(script);
        r->DllIndex = dllIndex;
        r->WindowSymbolAndAttachementRanks = std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>(15);
        for (const auto& [cell, rank] : attachments) r->WindowSymbolAndAttachementRanks[cell].AttachementRank = rank;
        return r;
    }

    TeamInfoSlotGameGroupUI* group = nullptr;
    TierSlotMacController* strip = nullptr;
};

TEST_F(AttachPlayerActivityTest, TheRoadsTakeTheirTurnsAfterTheDart) {
    struct Case {
        const char* name;
        bool team, tier;
        std::vector<std::pair<int, Rank>> cells;
        int32_t entries, dllIndex;
        std::vector<std::string> log;
    };
    // The log is compared right after Play, without a step, so it holds what happens inside the
    // call. The tier case therefore ends at "shown" with no "stop": the chain is still held. Its
    // count is 3 because cell 3 matches Temp2 twice and cell 8 matches Extra1 once. In the first
    // case the tier object sits on the lower cell (4 before 6), so priority decides and not cell
    // order. Temp1 | Temp2 equals neither rank, which shows that attachments are compared whole
    // and not bit by bit.
    const Case cases[] = {
        {"the own object outranks the tier objects",
         true,
         true,
         {{4, Rank::Temp2}, {6, Rank::Temp1}},
         1,
         0,
         {"team missed", "stop"}},
        {"the dart outranks the own object", true, true, {{6, Rank::Temp1}, {9, Rank::Dart}}, 1, 0, {"stop"}},
        {"a listed rank twice hands its cell over twice",
         true,
         true,
         {{3, Rank::Temp2}, {8, Rank::Extra1}},
         1,
         0,
         {"tier 3", "shown"}},
        {"without the group view the own rank is no road", false, true, {{6, Rank::Temp1}}, 1, 0, {"pass"}},
        {"without the tier strip the tier objects are no road", true, false, {{3, Rank::Temp2}}, 1, 0, {"pass"}},
        {"an entry the player does not serve shows no object",
         true,
         true,
         {{6, Rank::Temp1}, {3, Rank::Temp2}},
         2,
         1,
         {"pass"}},
        {"no object on the window passes", true, true, {{3, Rank::Temp1 | Rank::Temp2}}, 1, 0, {"pass"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, a case that lacks a view would find the earlier case's pointer and
        // BuildActivities would write a rank through it.
        group = nullptr;
        strip = nullptr;
        BuildActivities(c.team, c.tier);
        log.clear();
        attach->Play(ActivitySpin(c.cells, c.entries, c.dllIndex));
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(AttachPlayerActivityTest, TheTierShowHoldsTheChainUntilItsWaitIsReleasedUnlessItSkips) {
    BuildActivities(false, true);
    // the hold lasts until the scene releases it, not merely until the objects' show has ended
    attach->Play(ActivitySpin({{2, Rank::Temp2}}));
    Advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"tier 2", "shown"}));
    // Clears the hold; the chain notices at the next step, not inside this call.
    strip->StopWaitGetObj();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"tier 2", "shown", "stop"}));

    // a show that skips the hold lets the chain go on at once
    log.clear();
    strip->isSkipProcess = true;
    attach->Play(ActivitySpin({{2, Rank::Temp2}}));
    EXPECT_EQ(log, (std::vector<std::string>{"tier 2", "shown", "stop"}));

    // a hold that is never released costs the bound, not the game
    log.clear();
    strip->isSkipProcess = false;
    attach->Play(ActivitySpin({{2, Rank::Temp2}}));
    // 29 seconds in, the hold must still stand; the two further seconds allowed below take it past
    // the bound of 30.
    Advance(SlotModule_AttachPlayer::kTierShowWaitSeconds - 1);
    EXPECT_EQ(log.back(), "shown");
    RunToEnd(2);
    EXPECT_EQ(log.back(), "stop");
}

TEST_F(AttachPlayerActivityTest, RankIndices) {
    using SlotModule::SlotModule_SymbolAndAttachementRank;
    std::vector<SlotModule_SymbolAndAttachementRank> window(6);
    window[1].AttachementRank = window[4].AttachementRank = Rank::Temp1;
    window[2].AttachementRank = Rank::Temp2;
    EXPECT_EQ(SlotModule_AttachPlayer::GetRankIndex(window, Rank::Temp1), 1);
    // Cells 0, 3 and 5 have an empty attachment, so a plain comparison would have returned 0.
    EXPECT_EQ(SlotModule_AttachPlayer::GetRankIndex(window, Rank{}), -1);  // an empty own rank never matches
    EXPECT_EQ(SlotModule_AttachPlayer::GetRankIndex(window, Rank::Extra2), -1);
    // The result follows the cells, not the order of the rank list: cell 1 once, cell 2 once for
    // each of the two Temp2 entries, then cell 4.
    EXPECT_EQ(SlotModule_AttachPlayer::GetRanksIndex(window, {Rank::Temp2, Rank::Temp1, Rank::Temp2}),
              (std::vector<int32_t>{1, 2, 2, 4}));
    EXPECT_TRUE(SlotModule_AttachPlayer::GetRanksIndex(window, {}).empty());
}

}  // namespace
