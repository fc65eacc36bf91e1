#include <gtest/gtest.h>

#include <functional>

#include "platform/testing/EngineFixture.h"

using namespace platform;

namespace {

class InvokeTest : public platform::testing::EngineFixture {};

// Counts into the test's own counters, which outlive it.
class Ticker : public Component {
  public:
    Ticker(int* ticks, int* others) {
        RegisterMessage("Tick", [ticks] { ++*ticks; });
        RegisterMessage("Other", [others] { ++*others; });
    }
};

// A repeating invoke ends when it is cancelled or its component destroyed. As in an engine, it outlives
// the component's disabling and its object's deactivation (which end routines); code that must stop it
// there cancels it itself.
TEST_F(InvokeTest, RepeatingInvokesEndByCancelOrDestructionOnly) {
    struct Case {
        const char* name;
        std::function<void(Ticker&)> interrupt;
        int ticks;  // after 1 s more
        bool invoking;
        int others;
    };
    const Case cases[] = {
        {"cancel by name", [](Ticker& t) { t.CancelInvoke("Tick"); }, 4, false, 2},
        {"cancel all", [](Ticker& t) { t.CancelInvoke(); }, 4, false, 0},
        {"destroy", [](Ticker& t) { Object::Destroy(&t); }, 4, false, 0},
        {"deactivate the object", [](Ticker& t) { t.sceneObject()->SetActive(false); }, 8, true, 2},
        {"disable the component", [](Ticker& t) { t.setEnabled(false); }, 8, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int ticks = 0, others = 0;
        LoadScene([&](Scene& s) { s.CreateObject("Lamp")->AddComponent<Ticker>(&ticks, &others); });
        Ref<Ticker> t = FindComponent<Ticker>("Lamp");
        t->InvokeRepeating("Tick", 0.25f, 0.25f);
        t->InvokeRepeating("Other", 1.5f, 0.5f);
        Advance(1.0);  // ticks at 0.25, 0.5, 0.75, 1.0
        ASSERT_EQ(ticks, 4);
        c.interrupt(*t);
        Advance(1.0);  // would tick at 1.25 ... 2.0; "Other" at 1.5 and 2.0
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(others, c.others);
        EXPECT_EQ(t && t->IsInvoking("Tick"), c.invoking);
    }
}

}  // namespace
