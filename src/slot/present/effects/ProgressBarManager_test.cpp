/*
 * Runs the bar frame by frame in a scene and checks where its value ends, which events it raises
 * and what it draws. Build() has to come first in a test that uses bar or image, which are null
 * until then. A play is a coroutine: a test starts it and steps frames until the stop listener has
 * filled stops, which must be cleared before another run is awaited. The segmented slider bar is
 * tested here as well, on a scene of its own without Build().
 */
#include "slot/present/effects/ProgressBarManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "slot/present/effects/MultiSliderBarController.h"

namespace {

class ProgressBarTest : public platform::testing::EngineFixture {
  protected:
    void Build() {
        LoadScene([this](platform::Scene& s) {
            platform::SceneObject* o = s.CreateObject("Bar");
            bar = o->AddComponent<ProgressBarManager>();
            platform::SceneObject* fill = o->CreateChild("Fill");
            auto* rect = platform::EnsureRectTransform(*fill);
            // The head's place follows from this width: a share of 0.5 puts it at x = 100.
            rect->setSizeDelta({200, 20});
            image = fill->AddComponent<platform::Image>();
            bar->_progressBar = rect;
            bar->_headObj = o->CreateChild("Head");
        });
        Step();
        // Only FullPause() raises the before-full event. AveragePlay() raises just the after-full
        // one, so an average-speed run adds nothing to fulls.
        bar->_OnBeforeFullDouble.AddListener([this](double v) { fulls.push_back(v); });
        bar->_OnStopDouble.AddListener([this](double v) { stops.push_back(v); });
        bar->_OnStopInt.AddListener([this](int64_t v) { stopInts.push_back(v); });
    }
    // Steps until the bar's stop has been raised (at most 20 s of frames).
    void RunToStop() {
        // The loop ends on the stop event, while MainPlay() still has one frame to wait. A new
        // play may start right away, because each start stops the routine before it.
        for (int f = 0; f < 1200 && stops.empty(); ++f) Step();
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_FALSE(stops.empty());
    }

    ProgressBarManager* bar = nullptr;
    platform::Image* image = nullptr;
    std::vector<double> fulls, stops;
    std::vector<int64_t> stopInts;
};

TEST_F(ProgressBarTest, EachModeEndsWhereItShouldWithItsFullPauses) {
    struct Case {
        const char* name;
        BarPlayType mode;
        double max, current, target;
        bool add;  // AddValuePlay instead of SetValuePlay
        double end;
        // Counts before-full events, which do not always mean a full bar: DecreaseToZero() also
        // pauses once on reaching a target above 0, as in the run from 853 to 300.
        size_t fullCount;
        // The stop events carry the value that was asked for, not where the bar ended. A target of
        // 10.5 on a maximum of 10 ends at 10 but reports 10.5, and 10 in the int form.
        double stop;
        int64_t stopInt;
    };
    // In the wrapping cases each full bar raises its event and restarts at 0: 55 is five bars of
    // 10 and a rest of 5. From 7, adding 4.5 would give 11.5, so the bar stops at 10 and the
    // excess of 1.5 goes on from 0.
    const Case cases[] = {
        {"a target above the bar fills it once", BarPlayType::ADD_TO_FULL, 10, 0, 10.5, false, 10, 1, 10.5, 10},
        {"a target below the value fills up to full", BarPlayType::ADD_TO_FULL, 10, 8, 3, false, 10, 1, 3, 3},
        {"an amount of 5.5 bars wraps five times", BarPlayType::ADD_CONTINUE, 10, 0, 55, true, 5, 5, 55, 55},
        {"a step that crosses full goes on with the excess", BarPlayType::ADD_CONTINUE, 10, 7, 4.5, true, 1.5, 1, 4.5,
         4},
        {"a run down to zero raises no full", BarPlayType::DECREASE_TO_ZERO, 1000, 853, 0, false, 0, 0, 0, 0},
        {"a run down to a value marks it", BarPlayType::DECREASE_TO_ZERO, 1000, 853, 300, false, 300, 1, 300, 300},
        {"half of 11.5 rounds to the even 12", BarPlayType::ADD_TO_FULL, 20, 0, 11.5, false, 11.5, 0, 11.5, 12},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fulls.clear();
        stops.clear();
        stopInts.clear();
        // The duration drives the two modes that run to a target, the speed the adding mode. A
        // speed of 2 on a maximum of 10 adds 20 per second, so 55 takes about 3 s, well within the
        // limit of RunToStop().
        bar->_PlayDuration = 1.0f;
        bar->_PlaySpeed = 2.0f;
        bar->PlayType(c.mode);
        bar->MaxValue(c.max);
        bar->CurrentValue(c.current);
        if (c.add)
            bar->AddValuePlay(c.target);
        else
            bar->SetValuePlay(c.target);
        RunToStop();
        // The wrapping mode sums many small steps, so its end carries rounding errors. The stop
        // value is passed through untouched and can be compared exactly.
        EXPECT_NEAR(bar->CurrentValue(), c.end, 1e-9);
        EXPECT_EQ(fulls.size(), c.fullCount);
        EXPECT_EQ(stops, std::vector<double>{c.stop});
        EXPECT_EQ(stopInts, std::vector<int64_t>{c.stopInt});
    }
}

TEST_F(ProgressBarTest, AddToFullTakesItsDurationAndDrawsFromTheEvents) {
    Build();
    bar->_PlayDuration = 1.5f;
    bar->MaxValue(10);
    bar->CurrentValue(0);
    bar->SetValuePlay(5);
    // Half of the 1.5 s brings the bar to about 2.5 of 5. The window from 2 to 3 leaves 0.15 s of
    // slack on either side.
    Advance(0.75);
    EXPECT_GT(bar->CurrentValue(), 2.0);
    EXPECT_LT(bar->CurrentValue(), 3.0);
    EXPECT_TRUE(stops.empty());
    RunToStop();
    EXPECT_DOUBLE_EQ(bar->CurrentValue(), 5);
    // AddToFull() changes the value and raises events but does not draw the fill, so the bar is
    // drawn here by hand: 5 of 10 gives a fill of 0.5 and the head at 0.5 * 200.
    bar->SetValueDirectly();
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar->_headObj->transform()->localPosition().x, 100.0f);
}

TEST_F(ProgressBarTest, ABarWithoutMaximumDrawsEmptyAndEnds) {
    Build();
    bar->_PlaySpeed = 1.0f;
    bar->MaxValue(0);
    bar->CurrentValue(0);
    std::vector<float> percents;
    bar->_OnSetPercentSingle.AddListener([&](float p) { percents.push_back(p); });
    // With a maximum of 0 there is no full to wrap at, so the whole 30 is added in one pass and
    // the full events stay silent.
    bar->AddValuePlay(30);
    RunToStop();
    EXPECT_TRUE(fulls.empty());
    EXPECT_DOUBLE_EQ(bar->CurrentValue(), 30);
    ASSERT_FALSE(percents.empty());
    for (float p : percents) EXPECT_EQ(p, 0.0f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    // an average-speed run without a speed lands on its target at once
    stops.clear();
    // AddValuePlay() has left the mode at ADD_CONTINUE. The value still stands at 30; without a
    // speed AveragePlay() takes the target itself as the next value, so the bar goes straight to
    // 7.
    bar->PlayType(BarPlayType::ADD_TO_FULL);
    bar->_PlaySpeed = 0;
    bar->AverageSpeedPlay(7);
    RunToStop();
    EXPECT_DOUBLE_EQ(bar->CurrentValue(), 7);
}

TEST_F(ProgressBarTest, AnInactiveBarStartsNoSetValuePlay) {
    Build();
    bar->_PlayDuration = 0.1f;
    bar->MaxValue(10);
    bar->sceneObject()->SetActive(false);
    // SetValuePlay() first stops a running play and then returns on an inactive bar, which leaves
    // no routine for IsPlaying() to report.
    bar->SetValuePlay(4);
    EXPECT_FALSE(bar->IsPlaying());
}

TEST_F(ProgressBarTest, MultiSliderShowsTheHeadOfTheSegmentHoldingTheValue) {
    MultiSliderBarController* multi = nullptr;
    LoadScene([&](platform::Scene& s) {
        platform::SceneObject* o = s.CreateObject("Multi");
        multi = o->AddComponent<MultiSliderBarController>();
        for (int i = 0; i < 3; ++i) {
            platform::SceneObject* slider = o->CreateChild("Slider" + std::to_string(i));
            multi->_sliders.emplace_back(slider->AddComponent<platform::Slider>());
            multi->_headObjs.emplace_back(slider->CreateChild("Head"));
        }
    });
    Step();
    multi->SetTargetValues({10, 20, 30});
    struct Case {
        int64_t value;
        std::vector<bool> heads;
        float middleSlider;
    };
    // The targets are running bounds, not lengths: the middle segment covers 10 to 20. Its slider
    // therefore rests at 10 for the value 0, shows 15 as it is, and stays at 20 for 30 and 45. A
    // value past the last bound keeps the last head.
    const Case cases[] = {{0, {true, false, false}, 10},
                          {15, {false, true, false}, 15},
                          {30, {false, false, true}, 20},
                          {45, {false, false, true}, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        multi->SetCurrentValue(c.value);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(multi->_headObjs[i]->activeSelf(), c.heads[i]) << i;
        EXPECT_EQ(multi->_sliders[1]->value(), c.middleSlider);
    }
}

}  // namespace

namespace {

TEST_F(ProgressBarTest, AValueIsRaisedOnlyInTheFormsThatHoldIt) {
    Build();
    std::vector<int64_t> ints;
    std::vector<float> floats;
    std::vector<double> doubles;
    bar->_OnMaxValueWithInt.AddListener([&](int64_t v) { ints.push_back(v); });
    bar->_OnMaxValueWithSingle.AddListener([&](float v) { floats.push_back(v); });
    bar->_OnMaxValueWithDouble.AddListener([&](double v) { doubles.push_back(v); });
    // 3e9 exceeds 32 bits but fits the 64-bit int form. The double form is expected for every
    // value.
    const struct {
        double value;
        std::vector<int64_t> ints;
        std::vector<float> floats;
    } cases[] = {
        {12.5, {12}, {12.5f}},  // halves to even
        {3e9, {3'000'000'000}, {3e9f}},
        {1e20, {}, {1e20f}},  // beyond 64 bits, but a float holds it
        {1e300, {}, {}},      // neither: an infinity or a cast of it would be shown
        {-1e300, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ints.clear();
        floats.clear();
        doubles.clear();
        // The setter only stores the value and raises the three forms, so no drawing or play takes
        // part in this check.
        bar->MaxValue(c.value);
        EXPECT_EQ(ints, c.ints);
        EXPECT_EQ(floats, c.floats);
        EXPECT_EQ(doubles, std::vector<double>{c.value});
    }
}

}  // namespace

namespace {

TEST_F(ProgressBarTest, AShareNoFloatHoldsKeepsTheBarAsDrawn) {
    Build();
    std::vector<float> percents;
    bar->_OnSetPercentSingle.AddListener([&](float p) { percents.push_back(p); });
    bar->MaxValue(1);
    bar->SetValueDirectly(0.5);
    // 3.5e38 lies just above the largest float, about 3.4e38, so it tests the limit itself and not
    // only values far beyond it.
    for (double v : {1e300, -1e300, 3.5e38}) {
        SCOPED_TRACE(v);
        bar->SetValueDirectly(v);
        EXPECT_EQ(image->fillAmount(), 0.5f);
    }
    // The one entry comes from the drawing of 0.5. The shares that do not fit return before the
    // percent event, so listeners and fill stay in step.
    EXPECT_EQ(percents, std::vector<float>{50.0f});
}

}  // namespace
