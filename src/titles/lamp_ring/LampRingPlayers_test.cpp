/*
 * Runs the lamp-ring players in a scene built by the slot-flow fixture and checks the clips they
 * start, the events they raise and the values they leave on the all-kind presentation. Build comes
 * first in each test, since the component pointers are null until then. The spin result is one
 * shared response, given to the GameProxy once and then changed in place, so a player sees new
 * values at its next call. The inner win's response goes straight to Play instead. Where an
 * outcome takes time, Step or Advance moves the clock between checks.
 */
#include "titles/lamp_ring/LampRingPlayers.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "foundation/effects/Effect.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"
#include "slot/flow/SlotFlowTestSupport.h"

namespace {

using namespace SlotModule;

// Names run from 0, so ("line", 4) gives line0 to line3. The tests tell clips apart by these names
// alone, so each list needs its own prefix.
std::vector<std::shared_ptr<platform::AudioClip>> LampRingPlayersTestClips(const std::string& prefix, int count) {
    std::vector<std::shared_ptr<platform::AudioClip>> clips;
    for (int c = 0; c < count; ++c)
        clips.push_back(std::make_shared<platform::AudioClip>(prefix + std::to_string(c), 0.1f, 44100, 1));
    return clips;
}

class LampRingPlayersTest : public slot_flow_test::SlotFlowFixture {
  protected:
    void Build() {
        // the identities' win effects are their hit effects, which play for half a second
        for (auto& id : parameter->_SymbolIdentities) id._WinEffectName = id._HitEffectName;
        // The pointers filled in here belong to the scene just built; a second Build in the same
        // test replaces them all.
        BuildSlot([&](platform::Scene& s, SlotsMachine*) {
            proxy = s.CreateObject("Game")->AddComponent<GameProxy>();
            platform::SceneObject* o = s.CreateObject("Players");
            source = o->AddComponent<platform::AudioSource>();
            lines = o->AddComponent<RandomLineAudios>();
            lines->AudioSource = source;
            lines->LineAudioClip = LampRingPlayersTestClips("line", 4);
            feature = o->AddComponent<WaterPlayEffectAudio>();
            feature->Audio = source;
            feature->AudioClip = LampRingPlayersTestClips("feature", 4);
            // _WindowSymbols stays empty, so the inner positions index the machine's own window
            // symbols, which the inner win test looks up as well.
            jp = o->AddComponent<DodirAdad_JpPayResult>();
            jp->_EffectRoot = s.CreateObject("JpEffects")->transform();
            jp->_SpecialAudioSource = source;
            jp->_SpecialJpAudio = LampRingPlayersTestClips("jp", 3);
            jp->_DelayTime = 0.25f;
        });
        // The tests keep changing this object after the proxy has been given it. Putting a new
        // response in `spin` without telling the proxy would leave the players reading the old
        // one.
        spin = std::make_shared<SlotModule_SlotsResponse>();
        proxy->SlotModule_Response(spin);
        // The log is shared by all sources, so whatever came before is dropped here; the inner win
        // test later compares the whole log with its own clips.
        platform::AudioLog::Clear();
    }
    // The effects under the inner win's root, in the order they were taken.
    std::vector<platform::Transform*> JpEffects() const {
        std::vector<platform::Transform*> out;
        for (int i = 0; i < jp->_EffectRoot->childCount(); ++i) {
            platform::Transform* c = jp->_EffectRoot->GetChild(i);
            auto* e = c->sceneObject()->GetComponent<Effect>();
            // A stopped or inactive effect can still be a child of the root. Leaving those out
            // keeps an earlier pass from being counted with the current one.
            if (e && c->sceneObject()->activeInHierarchy() && e->Status() != EffectStatus::Stop) out.push_back(c);
        }
        return out;
    }
    GameProxy* proxy = nullptr;
    platform::AudioSource* source = nullptr;
    RandomLineAudios* lines = nullptr;
    WaterPlayEffectAudio* feature = nullptr;
    DodirAdad_JpPayResult* jp = nullptr;
    std::shared_ptr<SlotModule_SlotsResponse> spin;
};

TEST_F(LampRingPlayersTest, LineSoundsDrawAmongFourClipsAndTheLastLineAmongThree) {
    Build();
    spin->LinePayResults.resize(3);
    std::set<std::string> early, last;
    // Enough spins for each clip to turn up: with even draws, the chance that a given one of three
    // clips is missed 120 times running is (2/3)^120, less than 1 in 10^21.
    for (int spinNo = 0; spinNo < 120; ++spinNo) {
        // The player knows the last line by its count. Without the reset the second spin would
        // begin at 3 instead of 0, and its calls would no longer stand for lines one to three.
        lines->ReSetLine();
        platform::AudioLog::Clear();
        for (int l = 0; l < 3; ++l) lines->RandomLineAudiosPlay();
        const auto started = platform::AudioLog::ClipsStarted();
        // An assertion that ends the test, because the next lines index three entries.
        ASSERT_EQ(started.size(), 3u);
        early.insert(started[0]);
        early.insert(started[1]);
        last.insert(started[2]);
    }
    EXPECT_EQ(early, (std::set<std::string>{"line0", "line1", "line2", "line3"}));
    EXPECT_EQ(last, (std::set<std::string>{"line0", "line1", "line2"}));
    // Three and not 360: the count starts again at each reset.
    EXPECT_EQ(lines->LineCount, 3);

    // no lines, or a clip list too short: nothing plays
    spin->LinePayResults.clear();
    // Cleared once for both silent cases, so the single check at the end covers the two calls
    // together.
    platform::AudioLog::Clear();
    lines->RandomLineAudiosPlay();
    spin->LinePayResults.resize(2);
    lines->LineAudioClip.pop_back();
    lines->RandomLineAudiosPlay();
    EXPECT_TRUE(platform::AudioLog::ClipsStarted().empty());
}

TEST_F(LampRingPlayersTest, FeatureSoundsPlayTheCallOfTheSymbolCountThenTheBaseCall) {
    struct Case {
        size_t symbols;
        std::vector<std::string> clips;
    };
    // The call's clip index is the symbol count less two: 3 symbols give feature1 and 5 give
    // feature3, each followed by the base call feature0. Counts of 2 and 6 lie just outside that
    // range and leave the base call alone.
    const Case cases[] = {{3, {"feature1", "feature0"}},
                          {4, {"feature2", "feature0"}},
                          {5, {"feature3", "feature0"}},
                          {2, {"feature0"}},
                          {6, {"feature0"}}};
    Build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbols);
        spin->FeatureGameResult.assign(1, {});
        // Only the number of cells matters, so they can all be cell 0.
        spin->FeatureGameResult[0].Position.assign(c.symbols, 0);
        platform::AudioLog::Clear();
        // 7 is past the end of the four clips and equals no count in the table, so a player that
        // used the argument would not give the expected clips.
        feature->PlayAudio(7);
        EXPECT_EQ(platform::AudioLog::ClipsStarted(), c.clips);
    }
    // With no feature result even the base call is left out, unlike a count outside 3 to 5.
    spin->FeatureGameResult.clear();
    platform::AudioLog::Clear();
    feature->PlayAudio(0);
    EXPECT_TRUE(platform::AudioLog::ClipsStarted().empty());
}

TEST_F(LampRingPlayersTest, InnerWinPassesPlayTheNamedCellsWithTheirDelaysAndAnnounceTheWin) {
    struct Case {
        int32_t passes;
        bool announce;
        std::vector<int32_t> innerPos;
        size_t effectsPerPass;
    };
    // 255 marks a place without a cell and starts no effect: {255, 2, 255, 0} gives two effects a
    // pass, on cell 2 and then on cell 0.
    const Case cases[] = {
        {1, false, {0, 1, 2, 255}, 3},
        {3, true, {255, 2, 255, 0}, 2},
        {2, true, {255, 255, 255, 255}, 0},  // an all-255 pass ends at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.passes);
        // Each case needs a new player: the listeners added below hold references to this case's
        // local variables, which are gone when the next case begins.
        Build();
        jp->_PlayEffectTime = c.passes;
        jp->_specailEffect = c.announce;
        // Set for the case without an announcement too, where it must add no wait: that case
        // expects _OnStop as soon as its last pass is over.
        jp->_SpecialDelayTime = 1.0f;
        auto bonus = std::make_shared<SlotModule_BonusResponse>();
        auto& wheel = bonus->WheelResultData;
        wheel.InnerObj = {SlotModule_SymbolRank::One, SlotModule_SymbolRank::Two, SlotModule_SymbolRank::Three,
                          SlotModule_SymbolRank::One};
        wheel.InnerPos = c.innerPos;
        // Too large for 32 bits but below 2^53, so it becomes a double exactly and can be compared
        // for equality.
        wheel.InnerWin = 4'000'000'000'000LL;
        std::vector<double> announced;
        int passStarts = 0, stops = 0;
        jp->_OnEffectStart.AddListener([&](const auto&) { ++passStarts; });
        jp->_OnEffectStop.AddListener([&](double v) { announced.push_back(v); });
        jp->_OnStop.AddListener([&](const auto& r) {
            EXPECT_EQ(r, bonus);
            ++stops;
        });
        const auto window = machine->SlotModule_GetWindowSymbols();
        std::vector<int32_t> cells;
        for (int32_t p : c.innerPos)
            if (p != 255) cells.push_back(p);
        jp->Play(bonus);
        // Without effects this loop is skipped and no time passes before the checks after it, so
        // both passes, their clips and the announcement must already have happened inside Play.
        for (int32_t r = 0; r < c.passes && c.effectsPerPass > 0; ++r) {
            SCOPED_TRACE(r);
            // For the first pass this holds right after Play, before any step: the pass starts
            // within the call.
            EXPECT_EQ(passStarts, r + 1);
            const auto effects = JpEffects();
            ASSERT_EQ(effects.size(), c.effectsPerPass);
            for (size_t e = 0; e < effects.size(); ++e) {
                auto* effect = effects[e]->sceneObject()->GetComponent<Effect>();
                // Only the last pass drops the delay. Three passes give 0.25, 0.25 and 0; a single
                // pass is also the last and gets 0.
                EXPECT_FLOAT_EQ(effect->DelaySecend(), r + 1 == c.passes ? 0.0f : 0.25f);
                // each effect stands on its cell; the cell's rank names the template
                const auto at = window[static_cast<size_t>(cells[e])]->sceneObject()->transform()->position();
                EXPECT_NEAR(effects[e]->position().x, at.x, 0.01);
                EXPECT_NEAR(effects[e]->position().y, at.y, 0.01);
                // The rank is looked up by cell, not by place in InnerPos: for {255, 2, 255, 0}
                // the first effect is on cell 2 and takes InnerObj[2], which is Three. The rank's
                // lowest set bit then gives the number in the template's name.
                const auto rank = static_cast<uint32_t>(wheel.InnerObj[static_cast<size_t>(cells[e])]);
                EXPECT_EQ(effects[e]->sceneObject()->name(),
                          "hit" + std::to_string(std::countr_zero(rank)) + "(Clone)");
            }
            EXPECT_EQ(stops, 0);
            EXPECT_TRUE(announced.empty());
            // Steps until the next pass starts or, after the last one, until the win is announced
            // or the player stops. The limit of five seconds turns a pass that never ends into a
            // failed check instead of a hang.
            const double end = platform::Time::time() + 5;
            while (passStarts == r + 1 && announced.empty() && stops == 0 && platform::Time::time() < end) Step();
        }
        std::vector<std::string> clips;
        // One clip a pass, in order, even for passes without effects. The fixture gives three
        // clips, so a case with more passes needs more of them.
        for (int32_t r = 0; r < c.passes; ++r) clips.push_back("jp" + std::to_string(r));
        EXPECT_EQ(platform::AudioLog::ClipsStarted(), clips);
        if (c.announce) {
            EXPECT_EQ(announced, std::vector<double>{4'000'000'000'000.0});
            EXPECT_EQ(stops, 0) << "the announcement is waited for";
            Advance(1.2);
        } else {
            EXPECT_TRUE(announced.empty());
        }
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(passStarts, c.passes);
    }
}

TEST_F(LampRingPlayersTest, AllKindRoutingAndTuningByKind) {
    struct Case {
        int32_t kind;
        bool allKind;
        int32_t normalTimes, mixTimes;  // PlayEffectTime after AllNormal, after AllMix (1: untouched)
        std::string normalEvent, mixEvent;
    };
    // Kinds 1 to 254 take the all-kind branch, while 0 and 255 take the ordinary one. Being routed
    // does not mean being tuned: 13, 16 and 254 take the all-kind branch yet leave the count
    // alone. AllNormal and AllMix also differ on the same kind, setting 5 and 6 for kind 3, and
    // only AllMix answers to 14 and 15.
    const Case cases[] = {
        {0, false, 1, 1, "", ""}, {3, true, 5, 6, "normal", "normal"}, {12, true, 5, 6, "normal", "normal"},
        {13, true, 1, 1, "", ""}, {14, true, 1, 4, "", "character"},   {15, true, 1, 4, "", "weapon"},
        {16, true, 1, 1, "", ""}, {254, true, 1, 1, "", ""},           {255, false, 1, 1, "", ""},
    };
    Build();
    platform::SceneObject* o = platform::SceneObject::Create("All");
    auto* kindPay = o->AddComponent<KindOfKindPayResultPlayer>();
    // The derived class adds nothing, so this exercises the code of AllHandle itself.
    auto* all = o->AddComponent<Radureride_AllHandle>();
    all->KindOfKindPayResultPlayer = kindPay;
    std::string event;
    int allword = 0, normal = 0;
    all->_OnAllNormal.AddListener([&] { event = "normal"; });
    all->_OnAllCharacter.AddListener([&] { event = "character"; });
    all->_OnAllＷeapon.AddListener([&] { event = "weapon"; });
    all->_Allword.AddListener([&](const auto&) { ++allword; });
    all->_Normal.AddListener([&](const auto&) { ++normal; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // CheckAll reads the response it is given, AllNormal and AllMix the proxy's current
        // result. Both are this one object, so a single assignment serves all three.
        spin->KindOfKindResult.KindID = c.kind;
        allword = normal = 0;
        all->CheckAll(spin);
        EXPECT_EQ(allword, c.allKind ? 1 : 0);
        EXPECT_EQ(normal, c.allKind ? 0 : 1);
        // 1 stands for untouched, which works because no tuned count is 1. It is set again before
        // AllMix so that the value from AllNormal cannot carry over.
        kindPay->PlayEffectTime = 1;
        event.clear();
        all->AllNormal();
        EXPECT_EQ(kindPay->PlayEffectTime, c.normalTimes);
        EXPECT_EQ(event, c.normalEvent);
        kindPay->PlayEffectTime = 1;
        event.clear();
        all->AllMix();
        EXPECT_EQ(kindPay->PlayEffectTime, c.mixTimes);
        EXPECT_EQ(event, c.mixEvent);
    }
}

class DodirAdadAllHandleTest : public LampRingPlayersTest {
  protected:
    void BuildAll() {
        Build();
        platform::SceneObject* o = platform::SceneObject::Create("DodirAll");
        kindPay = o->AddComponent<KindOfKindPayResultPlayer>();
        kindPay->_effectDelayTime = 0.5f;
        win = o->AddComponent<WinPlayer>();
        all = o->AddComponent<DodirAdad_AllHandle>();
        all->KindOfKindPayResultPlayer = kindPay;
        // Assigned by hand so that the tests can call CheckAll straight away, without relying on
        // start-up to find it.
        all->_WinPlayer = win;
        const auto clips = LampRingPlayersTestClips("all", 6);
        all->_BetAudio = clips[0];
        all->_SpecialAllNormal = clips[1];
        all->_OnAllNormal = clips[2];
        all->_OnAllCharacter = clips[3];
        all->_OnAllＷeapon = clips[4];
        all->_DelayTimeAudio = 1.5f;
        // Clips of the sound sequence are recorded as they are sent through the event, so these
        // tests compare `sent` and not the audio log.
        all->_OnAudio.AddListener([this](const auto& c) { sent.push_back(c ? c->name() : "none"); });
        win->_SortDescends._DescendType = WinPlayer::DescendType::Rank;
        // Ties rank One to all5. The lines in the tests below have that rank, so all5 in `sent` is
        // the top line's clip.
        win->_SortDescends._SymbolAudios = {{SlotModule_SymbolRank::One, clips[5]}};
        all->_Allword.AddListener([this](const auto&) { ++allword; });
        all->_Normal.AddListener([this](const auto&) { ++normal; });
        for (SlotModule_Symbol* symbol : machine->SlotModule_GetWindowSymbols())
            symbol->_WinEffectName = symbol->_HitEffectName;
    }
    KindOfKindPayResultPlayer* kindPay = nullptr;
    WinPlayer* win = nullptr;
    DodirAdad_AllHandle* all = nullptr;
    std::vector<std::string> sent;
    int allword = 0, normal = 0;
};

TEST_F(DodirAdadAllHandleTest, TuningByKind) {
    struct Case {
        int32_t kind;
        int32_t times;
        float delay;
        std::string clip;
    };
    // One-symbol kinds change the count and the clip but keep the delay; 14 and 15 also set the
    // delay to 0. Kind 13 changes nothing, so it must keep the 7 and the clip "old" set at the
    // start of the round.
    const Case cases[] = {{5, 2, 0.5f, "all2"}, {13, 7, 0.5f, "old"}, {14, 1, 0.0f, "all3"}, {15, 1, 0.0f, "all4"}};
    BuildAll();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        kindPay->PlayEffectTime = 7;
        // Kind 14 leaves the delay at 0, so it is put back each round; the saved copy is checked
        // against 0.5 for every kind.
        kindPay->_effectDelayTime = 0.5f;
        kindPay->KindOfKindClip = std::make_shared<platform::AudioClip>("old", 0.1f, 44100, 1);
        spin->KindOfKindResult.KindID = c.kind;
        all->SetKindOfKind(spin);
        EXPECT_EQ(kindPay->PlayEffectTime, c.times);
        EXPECT_FLOAT_EQ(kindPay->_effectDelayTime, c.delay);
        EXPECT_EQ(kindPay->KindOfKindClip->name(), c.clip);
        EXPECT_FLOAT_EQ(all->_effectDelayTimeData, 0.5f);
    }
    // outside 1..254 the ordinary branch, with nothing sent
    spin->KindOfKindResult.KindID = 0;
    // The counts also cover the rounds above: SetKindOfKind alone raises neither branch event and
    // sends no clip.
    all->CheckAll(spin);
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(allword, 0);
    EXPECT_TRUE(sent.empty());
}

// Kind 5 makes two sound steps. The first sends the bet call and the top line's clip at once; the
// second comes after _DelayTimeAudio, 1.5 seconds, and is led by the special clip all1.
TEST_F(DodirAdadAllHandleTest, OneSymbolSequenceZeroesTheDelayBeforeTheLastStepAndRestoresIt) {
    BuildAll();
    spin->KindOfKindResult.KindID = 5;
    spin->LinePayResults.assign(1, {});
    spin->LinePayResults[0].Rank = SlotModule_SymbolRank::One;
    spin->LinePayResults[0].Position = {0, 3, 6};
    all->CheckAll(spin);
    EXPECT_EQ(allword, 1) << "no win effects for one-symbol kinds: the branch follows at once";
    EXPECT_EQ(sent, (std::vector<std::string>{"all0", "all5"}));
    Advance(1.1);
    // At 1.1 seconds the second step is still to come, yet the delay is already 0.
    EXPECT_FLOAT_EQ(kindPay->_effectDelayTime, 0.0f);
    // Brings the clock to 1.7 seconds, just past the second step at 1.5.
    Advance(0.6);
    EXPECT_EQ(sent, (std::vector<std::string>{"all0", "all5", "all1", "all0", "all5"}));
    Advance(2.0);
    EXPECT_FALSE(all->SoundRunning());
    // The zero lasts only as long as the sequence; the presentation gets its own delay back at the
    // end.
    EXPECT_FLOAT_EQ(kindPay->_effectDelayTime, 0.5f);
}

TEST_F(DodirAdadAllHandleTest, CharacterWinPlaysEachLineSymbolOnceThenTheAllKindBranch) {
    BuildAll();
    // Without a root each effect would be a child of its symbol. This new one holds only what the
    // test starts, so its children can simply be counted.
    all->_EffectRoot = platform::SceneObject::Create("AllEffects")->transform();
    spin->KindOfKindResult.KindID = 14;
    spin->LinePayResults.assign(2, {});
    spin->LinePayResults[0].Position = {0, 3, 6};
    spin->LinePayResults[1].Position = {0, 4, 7};  // shares cell 0
    for (auto& line : spin->LinePayResults) line.Rank = SlotModule_SymbolRank::One;
    all->CheckAll(spin);
    int effects = 0;
    for (int i = 0; i < all->_EffectRoot->childCount(); ++i)
        if (auto* e = all->_EffectRoot->GetChild(i)->sceneObject()->GetComponent<Effect>()) {
            ++effects;
            EXPECT_FLOAT_EQ(e->DelaySecend(), 0.016f);
        }
    // The lines name six cells but share cell 0, which gets one effect: 0, 3, 6, 4 and 7.
    EXPECT_EQ(effects, 5);
    EXPECT_EQ(allword, 0) << "the branch waits for the effects";
    const double end = platform::Time::time() + 5;
    while (allword == 0 && platform::Time::time() < end) Step();
    EXPECT_EQ(allword, 1);
    // Longer than two steps of 1.5 seconds, so the sequence is over whatever time the effects
    // took.
    Advance(3.5);
    EXPECT_FALSE(all->SoundRunning());
    // PlayEffectTime 1 plus one step for the lines: two steps of the bet call and the top line's clip
    EXPECT_EQ(sent, (std::vector<std::string>{"all0", "all5", "all0", "all5"}));
    // Kind 14 had set this to 0, so the value shows that the end of the sequence restores it here
    // too.
    EXPECT_FLOAT_EQ(kindPay->_effectDelayTime, 0.5f);
}

}  // namespace
