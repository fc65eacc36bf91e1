#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/FloatCounter.h"
#include "foundation/effects/IntCounter.h"
#include "platform/core/Scene.h"
#include "platform/testing/EngineFixture.h"

using platform::SceneObject;

namespace {

// A scene with one counter of each kind; every event of a counter is written into `log` as
// "<event> <payload>" in the order raised.
class NumberCounterTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            dbl = SceneObject::Create("Double")->AddComponent<DoubleCounter>();
            flt = SceneObject::Create("Float")->AddComponent<FloatCounter>();
            itg = SceneObject::Create("Int")->AddComponent<IntCounter>();
        });
        Step();
        Watch(*dbl);
        Watch(*flt);
        Watch(*itg);
        itg->_OnPlusValueAudio.AddListener([this] { log.push_back("plus"); });
        itg->_OnMinusValueAudio.AddListener([this] { log.push_back("minus"); });
    }

    template <class C>
    void Watch(C& c) {
        auto note = [this](const char* what) {
            return [this, what](const auto& v) { log.push_back(std::string(what) + " " + Text(v)); };
        };
        c._OnPlayEffect.AddListener(note("effect"));
        c._OnPlayValue.AddListener(note("rise"));
        c._OnValue.AddListener(note("value"));
        c._OnStop.AddListener(note("stop"));
        c._OnClear.AddListener(note("clear"));
    }
    static std::string Text(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    static std::string Text(float v) { return Text(static_cast<double>(v)); }
    static std::string Text(int32_t v) { return std::to_string(v); }

    // Frames of `seconds` from now on; one is stepped at once, so that the frame before a Play has that
    // length too (a count adds the game time of the frame it is in).
    void Frames(double seconds) {
        setFrameSeconds(seconds);
        Step();
        Take();
    }

    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    DoubleCounter* dbl = nullptr;
    FloatCounter* flt = nullptr;
    IntCounter* itg = nullptr;
    std::vector<std::string> log;
};

using CounterLog = std::vector<std::string>;

TEST_F(NumberCounterTest, PlayCountsOverFramesOfGameTimeAndEndsAtTheDestination) {
    Frames(0.25);
    dbl->Duration(1.0f);
    dbl->Play(100);
    EXPECT_EQ(Take(), (CounterLog{"rise 100", "effect 0", "value 0"}));
    EXPECT_TRUE(dbl->IsCounting());
    Step();
    EXPECT_EQ(Take(), (CounterLog{"value 25"}));
    Step(2);
    EXPECT_EQ(Take(), (CounterLog{"value 50", "value 75"}));
    Step();
    EXPECT_EQ(Take(), (CounterLog{"value 100", "stop 100"}));
    EXPECT_FALSE(dbl->IsCounting());
    Step(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(dbl->GetCurrentValue(), 100);
}

TEST_F(NumberCounterTest, ADelayComesFirstExceptOnTheFloatCounter) {
    Frames(0.25);
    dbl->Duration(1.0f);
    dbl->DelayDuration(1.0f);
    dbl->EffectType(3);
    dbl->Value(100);
    Take();
    dbl->Play(50);  // down: no rise
    EXPECT_EQ(Take(), (CounterLog{"effect 3"}));
    EXPECT_EQ(dbl->EffectType(), 0);
    Step(3);
    EXPECT_TRUE(Take().empty());
    Step(2);
    CounterLog counted = Take();
    ASSERT_FALSE(counted.empty());
    EXPECT_EQ(counted.front(), "value 100");  // the origin is read once the delay is over
    Advance(2.0);
    counted = Take();
    ASSERT_GE(counted.size(), 2u);
    EXPECT_EQ(CounterLog(counted.end() - 2, counted.end()), (CounterLog{"value 50", "stop 50"}));

    flt->Duration(1.0f);
    flt->DelayDuration(1.0f);
    flt->Play(10);
    EXPECT_EQ(Take(), (CounterLog{"rise 10", "effect 0", "value 0"}));
    Step();
    EXPECT_EQ(Take(), (CounterLog{"value 2.5"}));
}

TEST_F(NumberCounterTest, StoppingAMiddleCountJumpsOrStaysAsSet) {
    Frames(0.25);
    dbl->Duration(1.0f);
    dbl->Play(100);
    Step();
    Take();
    EXPECT_EQ(dbl->Value(), 100);  // reading ends the count at the destination
    EXPECT_EQ(Take(), (CounterLog{"value 100", "stop 100"}));
    EXPECT_FALSE(dbl->IsCounting());

    dbl->_JumpDestination = false;
    dbl->Play(200);
    Step();
    Take();
    dbl->Stop();
    EXPECT_EQ(Take(), (CounterLog{"stop 125"}));
    dbl->Stop();  // idle: nothing
    EXPECT_TRUE(Take().empty());

    // Skip finishes at the next frame.
    dbl->Play(300);
    Take();
    dbl->Skip(true);
    Step();
    EXPECT_EQ(Take(), (CounterLog{"value 300", "stop 300"}));
    EXPECT_FALSE(dbl->Skip());
}

TEST_F(NumberCounterTest, AtOnceOperationsAndTheirEvents) {
    struct Case {
        const char* name;
        double start;
        void (*act)(DoubleCounter&);
        CounterLog events;
        double value;
    };
    const Case cases[] = {
        // A Duration of 0 finishes a count at once.
        {"AddValue raises the start events and a stop",
         10,
         [](DoubleCounter& c) { c.AddValue(5); },
         {"rise 5", "effect 0", "value 15", "stop 15"},
         15},
        {"AddValue of a negative goes below 0",
         10,
         [](DoubleCounter& c) { c.AddValue(-30); },
         {"effect 0", "value -20", "stop -20"},
         -20},
        {"SubValue stops at 0", 20, [](DoubleCounter& c) { c.SubValue(30); }, {"value 0", "stop 0"}, 0},
        {"Clear remembers the value", 20, [](DoubleCounter& c) { c.Clear(); }, {"value 0", "clear 20"}, 0},
        {"Clear of 0 raises nothing", 0, [](DoubleCounter& c) { c.Clear(); }, {}, 0},
        {"Clear of a negative raises nothing", -5, [](DoubleCounter& c) { c.Clear(); }, {}, -5},
        {"PlaySub below 0 counts to 0",
         20,
         [](DoubleCounter& c) { c.PlaySub(30); },
         {"effect 0", "value 0", "stop 0"},
         0},
        {"PlayMulti", 20, [](DoubleCounter& c) { c.PlayMulti(3); }, {"rise 40", "effect 0", "value 60", "stop 60"}, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dbl->Duration(0.0f);
        dbl->Value(c.start);
        Take();
        c.act(*dbl);
        Step();
        EXPECT_EQ(Take(), c.events);
        EXPECT_EQ(dbl->GetCurrentValue(), c.value);
    }
}

TEST_F(NumberCounterTest, AnInactiveCounterSetsTheDestinationAtOnce) {
    dbl->Duration(1.0f);
    dbl->sceneObject()->SetActive(false);
    dbl->Play(7);
    EXPECT_EQ(Take(), (CounterLog{"rise 7", "effect 0", "value 7"}));
    EXPECT_FALSE(dbl->IsCounting());
}

TEST_F(NumberCounterTest, PlayWhileCountingEndsTheRunningCountFirst) {
    Frames(0.25);
    dbl->Duration(0.5f);
    dbl->Play(100);
    Take();
    dbl->PlayAdd(10);  // ends at 100, then counts from 100 to 110
    EXPECT_EQ(Take(), (CounterLog{"value 100", "stop 100", "rise 10", "effect 0", "value 100"}));
    Step(2);
    EXPECT_EQ(Take(), (CounterLog{"value 105", "value 110", "stop 110"}));
}

TEST_F(NumberCounterTest, AListenerOfTheEndMayStartTheNextCount) {
    Frames(0.5);
    dbl->Duration(0.0f);
    bool chained = false;
    dbl->_OnStop.AddListener([&](double v) {
        if (chained || v != 5) return;
        chained = true;
        dbl->Duration(1.0f);
        dbl->Play(9);
    });
    dbl->Play(5);  // ends at once; the listener's count must survive
    EXPECT_TRUE(dbl->IsCounting());
    Step(3);
    EXPECT_EQ(dbl->GetCurrentValue(), 9);
}

TEST_F(NumberCounterTest, IntCounterShowsWholeNumbersRoundedHalfToEven) {
    Frames(0.125);
    itg->Duration(1.0f);
    itg->Play(4);
    EXPECT_EQ(Take(), (CounterLog{"rise 4", "effect 0", "value 0"}));
    Step(8);
    // 0.5, 1, 1.5, 2, 2.5, 3, 3.5 round to 0, 1, 2, 2, 2, 3, 4; a rise is heard before it is shown.
    EXPECT_EQ(Take(), (CounterLog{"value 0", "plus", "value 1", "plus", "value 2", "value 2", "value 2", "plus",
                                  "value 3", "plus", "value 4", "value 4", "stop 4"}));
    itg->SubValue(1);
    EXPECT_EQ(Take(), (CounterLog{"minus", "value 3", "stop 3"}));
}

TEST_F(NumberCounterTest, IntCounterSteppedModePassesTheDestinationThenSetsIt) {
    itg->Duration(0.5f);
    itg->AddAverage(2);
    itg->IsAverage(true);
    itg->DelayDuration(3.0f);  // the stepped mode has no start delay
    itg->Play(5);
    EXPECT_EQ(Take(), (CounterLog{"rise 5", "effect 0", "plus", "value 2"}));
    Advance(0.5);
    EXPECT_EQ(Take(), (CounterLog{"plus", "value 4"}));
    Advance(0.5);
    EXPECT_EQ(Take(), (CounterLog{"plus", "value 6"}));
    EXPECT_TRUE(itg->IsAverage());
    Advance(0.5);
    EXPECT_EQ(Take(), (CounterLog{"minus", "value 5", "stop 5"}));
    EXPECT_FALSE(itg->IsAverage());
    EXPECT_FALSE(itg->IsCounting());
}

TEST_F(NumberCounterTest, IntCounterSteppedModeEndsAtOnceWithoutAForwardStep) {
    struct Case {
        const char* name;
        int32_t step;
        int32_t destination;
    };
    const Case cases[] = {{"a step of 0", 0, 10}, {"a negative step", -2, 10}, {"a destination below", 2, -4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        itg->Value(0);
        itg->Duration(0.5f);
        itg->AddAverage(c.step);
        itg->IsAverage(true);
        itg->Play(c.destination);
        EXPECT_FALSE(itg->IsCounting());
        EXPECT_EQ(itg->_Value, c.destination);
        EXPECT_FALSE(itg->IsAverage());
        Take();
    }
}

TEST_F(NumberCounterTest, IntCounterStaysInside32Bits) {
    itg->Value(2147483000);
    itg->AddValue(1000);
    EXPECT_EQ(itg->_Value, 2147483647);
    itg->Value(-2147483000);
    itg->PlaySub(1000);  // counts to 0, as every PlaySub below 0
    EXPECT_EQ(itg->_Value, 0);
}

}  // namespace
