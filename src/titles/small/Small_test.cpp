/*
 * Exercises the small titles' presentation components one at a time on live scene objects, with
 * engine time moved by hand. Each test builds an object, hooks listeners that write into locals,
 * drives the component by message or direct call, and steps or advances the fixture before reading
 * the outcome. The fixture keeps a GameProxy from its scene, through which the reconnect test
 * supplies the server record and the free game counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/data/Json.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/GameProxy.h"
#include "titles/small/ScoreTimesSelectPlayer.h"
#include "titles/small/SmallPresentation.h"

namespace {

class SmallPiecesTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) { game = s.CreateObject("Game")->AddComponent<GameProxy>(); });
        Step();
    }
    GameProxy* game = nullptr;
};

TEST_F(SmallPiecesTest, AReelAnimationEndsOnlyAfterItBeganAndKeepsNoListenersFromItsLastUse) {
    auto* o = platform::SceneObject::Create("Reel");
    o->AddComponent<platform::Animator>();
    auto* reel = o->AddComponent<ReelAnimation>();
    int stops = 0, plays = 0;
    reel->OnStop().AddListener([&] { ++stops; });
    reel->OnPlay().AddListener([&] { ++plays; });
    // An End with no Begin before it must not count as a stop.
    o->SendMessage("End");
    EXPECT_EQ(stops, 0);
    o->SendMessage("Begin");
    o->SendMessage("End");
    o->SendMessage("End");
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(stops, 1);
    // Despawning resets the status and drops both listeners, so the next Begin and End leave the
    // counters at 1. A reused reel therefore cannot call into its last user's captures, and
    // listeners must be added again after a despawn.
    o->SendMessage("OnDespawn");
    EXPECT_EQ(reel->Status(), EffectStatus::None);
    o->SendMessage("Begin");
    o->SendMessage("End");
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(stops, 1);
    // Spawning leaves the Animator disabled; Play is what enables it.
    o->SendMessage("OnSpawn");
    EXPECT_FALSE(o->GetComponent<platform::Animator>()->enabled());
    reel->Play();
    EXPECT_TRUE(o->GetComponent<platform::Animator>()->enabled());
}

TEST_F(SmallPiecesTest, AShakeStaysInsideItsQuakeAndComesBackHome) {
    auto* target = platform::SceneObject::Create("Target");
    target->transform()->setLocalPosition({3.0f, 4.0f, 5.0f});
    auto* shake = platform::SceneObject::Create("Shake")->AddComponent<CameraShake>();
    shake->_targetTransform = target->transform();
    shake->StartShack();
    std::set<float> xs;
    // The shake moves the target around the local origin, not around its home: starting from 3, 4,
    // 5, x and y stay within 0.2 of zero and z is 0. The set of distinct x values shows that it
    // really moves.
    for (int i = 0; i < 10; ++i) {
        const auto p = target->transform()->localPosition();
        EXPECT_LE(std::abs(p.x), 0.2f);
        EXPECT_LE(std::abs(p.y), 0.2f);
        EXPECT_EQ(p.z, 0.0f);
        xs.insert(p.x);
        Advance(0.1);
    }
    EXPECT_GT(xs.size(), 1u);
    // Reading the home again here would store a shaken spot near the origin, and the checks for 3,
    // 4, 5 would fail.
    shake->StartShack();  // a second start while shaking keeps the place to come back to
    shake->EndShack();
    Advance(0.3);
    EXPECT_FALSE(shake->Shaking());
    const auto home = target->transform()->localPosition();
    EXPECT_EQ(home.x, 3.0f);
    EXPECT_EQ(home.y, 4.0f);
    EXPECT_EQ(home.z, 5.0f);
}

TEST_F(SmallPiecesTest, AScoreTextHidesItselfAfterItsTime) {
    auto* o = platform::SceneObject::Create("Text");
    auto* close = o->AddComponent<ScoreTextClose>();
    close->TextClose(0.5f);
    // At 0.3 s the 0.5 s limit has not passed; the next advance brings the total to 0.7 s.
    Advance(0.3);
    EXPECT_TRUE(o->activeSelf());
    Advance(0.4);
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(SmallPiecesTest, ThePickShowsTheWonMultiplierOnTheTouchedBoxAndTheOthersElsewhere) {
    auto* pick = platform::SceneObject::Create("Pick")->AddComponent<ScoreTimesSelectPlayer>();
    pick->_scoreTimes = {2, 3, 5, 10};
    pick->_OnTimesEvents.resize(4);
    std::vector<int32_t> shown(4, 0);
    // The index is captured by value because the event fires after the loop variable is gone.
    for (int i = 0; i < 4; ++i) pick->_OnTimesEvents[i].AddListener([&shown, i](int32_t v) { shown[i] = v; });
    std::vector<std::string> texts;
    pick->_OnGetScoreTimes.AddListener([&](const std::string& t) { texts.push_back("get " + t); });
    pick->_OnScoreTimes.AddListener([&](const std::string& t) { texts.push_back("times " + t); });
    int stops = 0;
    pick->_OnStop.AddListener([&] { ++stops; });
    pick->SetScoreTimes(5);
    pick->Select(1);  // before the routine asks: ignored
    pick->Play();
    // Still all zeros after the routine has started, so the early Select(1) was dropped, not
    // queued.
    Step(2);
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 0, 0, 0}));
    pick->Select(2);
    Step(2);
    EXPECT_EQ(shown[2], 5);
    EXPECT_EQ(shown[0], 0);
    // The first EndWait releases the three untouched boxes. Their order is not fixed, hence the
    // multiset; the second EndWait lets the routine run to its stop.
    pick->EndWait();
    Step(2);
    std::multiset<int32_t> others{shown[0], shown[1], shown[3]};
    EXPECT_EQ(others, (std::multiset<int32_t>{2, 3, 10}));
    pick->EndWait();
    Advance(2.5);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"get 5", "times 5"}));
}

TEST_F(SmallPiecesTest, TheReconnectTakesTheLastMultiplier) {
    struct Case {
        const char* name;
        const char* lastRoll;
        int32_t current, total;
        int32_t multi;  // the record's only entry; -2: the record untouched
        bool shown;
    };
    // The last script entry counts, so 2 then 3 gives 3. An empty list gives 0 and an entry
    // without multi gives -1, which is why -2 marks an untouched record.
    const std::vector<Case> cases = {
        {"running", R"({"reel": {"script": [{"multi": 2}, {"multi": 3}]}})", 1, 5, 3, true},
        {"no games left", R"({"reel": {"script": [{"multi": 2}, {"multi": 3}]}})", 5, 5, 3, false},
        {"empty list", R"({"reel": {"script": []}})", 1, 5, 0, true},
        {"no multi", R"({"reel": {"script": [{}]}})", 1, 5, -1, true},
        {"no reel", R"({"script": [{"multi": 4}]})", 1, 5, -2, false},
        {"script null", R"({"reel": {"script": null}})", 1, 5, -2, false},
    };
    for (const Case& c : cases) {
        auto* pick = platform::SceneObject::Create("Pick")->AddComponent<ScoreTimesSelectPlayer>();
        auto record = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        // Starting with two entries tells the outcomes apart: one entry left means replaced, two
        // means untouched.
        record->SCRIPT_DATA_ST.resize(2);
        game->SlotModule_Response(record);
        game->FreeGameCurrentCount(c.current);
        game->FreeGameTotalCount(c.total);
        std::vector<std::string> texts;
        int exits = 0;
        pick->_OnScoreTimes.AddListener([&](const std::string& t) { texts.push_back(t); });
        pick->_ReconnectScoreExit.AddListener([&] { ++exits; });
        pick->ReconnectScoreExit(platform::Json::parse(c.lastRoll));
        if (c.multi == -2) {
            EXPECT_EQ(record->SCRIPT_DATA_ST.size(), 2u) << c.name;
        } else {
            // An assert, because the next line indexes entry 0.
            ASSERT_EQ(record->SCRIPT_DATA_ST.size(), 1u) << c.name;
            EXPECT_EQ(record->SCRIPT_DATA_ST[0].multi, c.multi) << c.name;
        }
        // With 5 of 5 games played the record is still rewritten, but the exit event stays silent.
        EXPECT_EQ(exits, c.shown ? 1 : 0) << c.name;
        if (c.shown) EXPECT_EQ(texts, (std::vector<std::string>{std::to_string(c.multi)})) << c.name;
    }
}

}  // namespace
