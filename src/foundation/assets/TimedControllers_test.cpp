#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/assets/DelayInvokeController.h"
#include "foundation/assets/DrawLotsEvent.h"
#include "foundation/assets/MultiplyEvent.h"
#include "foundation/assets/RandomSelectInvoke.h"
#include "foundation/assets/StatusDelayInvokeController.h"
#include "foundation/assets/TimesControl.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineFixture.h"

namespace {

class TimedControllersTest : public platform::testing::EngineFixture {
  protected:
    // A component on a fresh object of the loaded scene.
    template <class C>
    C* Add(const char* name = "Controller") {
        if (!scene_) scene_ = LoadScene([](platform::Scene&) {});
        return platform::SceneObject::Create(name)->AddComponent<C>();
    }

    // The draw the engine's random numbers will give next, without taking it.
    static int32_t NextDraw(int32_t maxExclusive) {
        platform::RandomStream copy = platform::Random::stream();
        return copy.Range(0, maxExclusive);
    }

    std::vector<std::string> log;

  private:
    platform::Scene* scene_ = nullptr;
};

using TimedLog = std::vector<std::string>;

}  // namespace

TEST_F(TimedControllersTest, DelayedInvokesEachRunTheirOwnWaitOnGameTime) {
    auto* c = Add<DelayInvokeController>();
    c->_keyAndInvokes.resize(2);
    c->_keyAndInvokes[0] = {1.0f, "win", {}};
    c->_keyAndInvokes[1] = {0.1f, "win", {}};  // a later entry with the same key is never used
    std::vector<double> raisedAt;
    c->_keyAndInvokes[0].Invoke.AddListener([&] { raisedAt.push_back(platform::Time::time()); });
    c->_keyAndInvokes[1].Invoke.AddListener([&] { raisedAt.push_back(-1); });

    c->PlayDelayInvoke("win");
    Advance(0.5);
    c->PlayDelayInvoke("win");
    c->PlayDelayInvoke("lose");  // no entry
    Advance(0.45);
    EXPECT_TRUE(raisedAt.empty());
    Advance(0.1);
    ASSERT_EQ(raisedAt.size(), 1u);
    Advance(0.5);
    ASSERT_EQ(raisedAt.size(), 2u);
    EXPECT_NEAR(raisedAt[1] - raisedAt[0], 0.5, 1.5 / 60);

    // The time scale paces the waits; deactivating the object ends them.
    auto* times = Add<TimesControl>("Times");
    times->Times(2.0f);
    EXPECT_EQ(times->Times(), 2.0f);
    EXPECT_EQ(platform::Time::timeScale(), 2.0f);
    c->PlayDelayInvoke("win");
    Step(28);  // 28 frames of 1/60 s are 0.93 s of game time
    EXPECT_EQ(raisedAt.size(), 2u);
    Step(2);
    EXPECT_EQ(raisedAt.size(), 3u);
    c->PlayDelayInvoke("win");
    c->sceneObject()->SetActive(false);
    c->sceneObject()->SetActive(true);
    Advance(2.0);
    EXPECT_EQ(raisedAt.size(), 3u);
    times->Times(-1.0f);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
}

TEST_F(TimedControllersTest, StatusChangesExitAtOnceAndEnterAfterDelayDone) {
    auto* c = Add<StatusDelayInvokeController>();
    c->_StatusEvent.resize(3);
    const char* names[] = {"A", "B", "C"};
    for (size_t i = 0; i < 3; ++i) {
        auto& e = c->_StatusEvent[i];
        e.Status = names[i];
        std::string n = names[i];
        e.EnterEvent.AddListener([this, n] { log.push_back(n + ".enter"); });
        e.DoEvent.AddListener([this, n] { log.push_back(n + ".do"); });
        e.ExitEvent.AddListener([this, n] { log.push_back(n + ".exit"); });
    }

    c->Status("A");  // from "" (no entry): nothing to exit
    EXPECT_EQ(c->Status(), "A");
    EXPECT_FALSE(c->DelayDone());
    Step(3);
    EXPECT_TRUE(log.empty());
    c->DelayDone(true);
    Step();
    EXPECT_EQ(log, TimedLog{"A.enter"});

    log.clear();
    c->Status("A");
    EXPECT_EQ(log, TimedLog{"A.do"});

    log.clear();
    c->Status("B");
    c->DelayDone(true);
    Step();
    c->Status("C");
    EXPECT_EQ(c->Status(), "C");
    Step();
    c->DelayDone(true);
    Step();
    EXPECT_EQ(log, (TimedLog{"A.exit", "B.enter", "B.exit", "C.enter"}));
    EXPECT_EQ(c->_StatusEvent[0].Status, "A");
    EXPECT_EQ(c->_StatusEvent[1].Status, "B");
    EXPECT_EQ(c->_StatusEvent[2].Status, "C");

    // A name no entry has: the old exit, then nothing after DelayDone.
    log.clear();
    c->Status("Z");
    c->DelayDone(true);
    Step();
    EXPECT_EQ(log, TimedLog{"C.exit"});
    EXPECT_EQ(c->Status(), "Z");

    // A change while another waits: both enter the status current when DelayDone comes.
    log.clear();
    c->Status("A");
    c->Status("B");
    c->DelayDone(true);
    Step();
    EXPECT_EQ(log, (TimedLog{"A.exit", "B.enter", "B.enter"}));
}

TEST_F(TimedControllersTest, DrawLotsDrawsByWeightAndAnnouncesOnce) {
    auto* c = Add<DrawLotsEvent>();
    c->_OnKey.AddListener([this](int32_t k) { log.push_back(std::to_string(k)); });

    struct Case {
        const char* name;
        std::vector<DrawLotData> table;
        uint64_t seed;
    };
    const std::vector<Case> cases = {
        {"even weights", {{10, 1}, {20, 1}}, 1},
        {"even weights, another draw", {{10, 1}, {20, 1}}, 2},
        {"weight 0 is never drawn", {{10, 0}, {20, 5}}, 3},
        {"three weights", {{1, 2}, {2, 3}, {3, 5}}, 4},
    };
    for (const auto& c2 : cases) {
        SCOPED_TRACE(c2.name);
        c->_probabilitiesDrawLot = c2.table;
        c->setEnabled(false);
        c->setEnabled(true);  // rebuilds the totals
        for (int round = 0; round < 20; ++round) {
            platform::Random::stream().Seed(c2.seed * 100 + static_cast<uint64_t>(round));
            int32_t r = NextDraw(c->_totalProbability);
            int32_t expected = -1;
            for (size_t i = 0; i < c2.table.size(); ++i) {
                if (c->_drawlotRange[i] > r) {
                    expected = c2.table[i].key;
                    break;
                }
            }
            c->DrawLot();
            EXPECT_EQ(c->_tmpProbabilityKey, expected);
            if (c2.table[0].probability == 0) EXPECT_EQ(c->_tmpProbabilityKey, 20);
        }
    }
    c->_probabilitiesDrawLot = {{10, 1}, {20, 1}};
    c->setEnabled(false);
    c->setEnabled(true);
    EXPECT_EQ(c->_drawlotRange, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(c->_totalProbability, 2);

    // r 0 gives the first entry, r 1 the second.
    uint64_t seed = 0;
    for (int want : {0, 1}) {
        while (true) {
            platform::Random::stream().Seed(++seed);
            if (NextDraw(2) == want) break;
        }
        log.clear();
        c->DrawLot();
        c->SetKey();
        c->SetKey();  // the key was announced already
        EXPECT_EQ(log, TimedLog{want == 0 ? "10" : "20"});
    }

    // Nothing to draw from: the kept key is -1 and nothing is announced.
    log.clear();
    c->_probabilitiesDrawLot = {{10, 0}, {20, -3}};
    c->setEnabled(false);
    c->setEnabled(true);
    platform::RandomStream before = platform::Random::stream();
    c->DrawLot();
    c->SetKey();
    EXPECT_EQ(c->_tmpProbabilityKey, -1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(platform::Random::stream().NextU64(), before.NextU64());  // no number was drawn
}

TEST_F(TimedControllersTest, RandomSelectUsesEachPositionOnceWithoutRepeats) {
    auto* c = Add<RandomSelectInvoke>();
    c->_intEvents.resize(3);
    for (auto& e : c->_intEvents) e.AddListener([this](int32_t i) { log.push_back(std::to_string(i)); });
    c->_OnOutOfRange.AddListener([this] { log.push_back("out"); });

    for (int i = 0; i < 4; ++i) c->Select();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[3], "out");
    std::vector<std::string> picked(log.begin(), log.begin() + 3);
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (TimedLog{"0", "1", "2"}));

    // A used position outside the events still counts.
    log.clear();
    c->ClearUsedList();
    c->AddUsed(99);
    c->AddUsed(99);  // duplicates are removed before counting
    for (int i = 0; i < 3; ++i) c->Select();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0], "out");
    EXPECT_NE(log[1], "out");
    EXPECT_EQ(log[2], "out");

    // With repeats any position may come again and the used list is left alone.
    log.clear();
    c->_canRepeat = true;
    size_t used = c->_usedIndexList.size();
    for (int i = 0; i < 30; ++i) c->Select();
    EXPECT_EQ(log.size(), 30u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "out"), 0);
    EXPECT_EQ(c->_usedIndexList.size(), used);

    // No events: nothing with repeats, out of range without.
    log.clear();
    c->_intEvents.clear();
    c->Select();
    EXPECT_TRUE(log.empty());
    c->_canRepeat = false;
    c->ClearUsedList();
    c->Select();
    EXPECT_EQ(log, TimedLog{"out"});
}

TEST_F(TimedControllersTest, MultiplyRaisesSixtyFourBitProducts) {
    auto* c = Add<MultiplyEvent>();
    int drawn = 0;
    std::vector<double> results;
    c->_OnDrawlot.AddListener([&] { ++drawn; });
    c->_OnResult.AddListener([&](double v) { results.push_back(v); });
    c->SetBaseValue(200);
    c->Multiply(3);
    c->SetBaseValue(100000);
    c->Multiply(100000);
    c->Multiply(-3);
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(results, (std::vector<double>{600.0, 10000000000.0, -300000.0}));
}
