/*
 * Drives both hold components by calling their press and release methods directly and moving the
 * fixture's clock. They share one object, but such a call reaches only the component it is made
 * on.
 */
#include "classic_slot/core/LongClick.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "slot/present/hud/ButtonSwitcher.h"

namespace {

class ClassicLongClick : public platform::testing::EngineFixture {};

TEST_F(ClassicLongClick, AHeldPressBecomesALongPressAndAHeldFreeGameButtonClicksAgainAndAgain) {
    LongClick* press = nullptr;
    LongClickFreeGame* repeat = nullptr;
    ButtonSwitcher* switcher = nullptr;
    LoadScene([&](platform::Scene& s) {
        auto* o = s.CreateObject("Button");
        press = o->AddComponent<LongClick>();
        repeat = o->AddComponent<LongClickFreeGame>();
        switcher = o->AddComponent<ButtonSwitcher>();
    });
    Step();
    int starts = 0, ends = 0, clicks = 0;
    press->_longStart.AddListener([&] { ++starts; });
    press->_longEnd.AddListener([&] { ++ends; });
    struct Case {
        double held;
        // The two durations lie on either side of the default _pressSec of 1, so only the second
        // raises _longStart.
        int starts;
    } cases[] = {{0.5, 0}, {1.2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        // The listeners stay attached for both cases, so the counters have to start again from
        // zero.
        starts = ends = 0;
        press->OnMouseDown();
        Advance(c.held);
        press->OnMouseUp();
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(ends, 1);  // a release always ends the press
    }

    switcher->_StateEvents.push_back({ButtonSwitcher::kSpin, {}, {}});
    switcher->_StateEvents[0].OnClick.AddListener([&] { ++clicks; });
    switcher->State(ButtonSwitcher::kSpin);
    repeat->_buttonSwitcher = switcher;
    repeat->OnMouseDown();
    EXPECT_EQ(clicks, 1);  // at once
    // Clicks fall at 0, 0.25 and 0.5 seconds; the next would be due at 0.75, so 0.6 leaves three.
    Advance(0.6);
    repeat->OnMouseUp();
    EXPECT_EQ(clicks, 3);  // and every quarter of a second
    // The loop still waiting at the release wakes during this second, finds _click false and ends
    // without a click.
    Advance(1);
    EXPECT_EQ(clicks, 3);
}

}  // namespace
