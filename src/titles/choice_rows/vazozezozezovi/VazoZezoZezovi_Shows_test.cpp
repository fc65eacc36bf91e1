/*
 * Checks the presentation steps in two groups. The plain tests build a component directly, listen
 * to its events and need no scene. The flight tests go through a fixture that builds a small
 * scene, starts the flight as a coroutine and moves time forward to see where the picture is and
 * whether the flight has ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "titles/choice_rows/dedidazu/ChoiceWildShows.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_Shows.h"

namespace {

TEST(VazoZezoZezoviShowsTest, MultiTexturePictures) {
    // The last two pairs are multipliers without a picture of their own: 4 and 1 fall back to
    // picture 0, the one for 2.
    const std::pair<int32_t, size_t> cases[] = {{2, 0}, {3, 1}, {5, 2}, {8, 3}, {10, 4}, {15, 5}, {30, 6}, {4, 0}, {1, 0}};
    for (auto [multi, picture] : cases) EXPECT_EQ(SlotModule::ChoiceMultiTextureIndex(multi), picture) << multi;
}

TEST(VazoZezoZezoviShowsTest, RandTriggerNeverRepeatsTheCurrentWalk) {
    SlotModule::VazoZezoZezovi_RandWalkPlayer walk;
    walk.AnimatorState = {"A", "B", "C"};
    std::set<std::string> raised;
    walk._SetTrigger.AddListener([&](const std::string& t) { raised.insert(t); });
    // With two names left to draw from, the chance that 60 draws miss one of them is about 2 in
    // 2^60, so the random test is stable in practice.
    for (int i = 0; i < 60; ++i) walk.RandTrigger("A");
    EXPECT_EQ(raised, (std::set<std::string>{"B", "C"}));
    // With one name there is nothing else to draw, so the current walk is raised again.
    walk.AnimatorState = {"A"};
    raised.clear();
    walk.RandTrigger("A");
    EXPECT_EQ(raised, (std::set<std::string>{"A"}));
    walk.AnimatorState.clear();
    raised.clear();
    walk.RandTrigger("A");
    EXPECT_TRUE(raised.empty());
}

TEST(VazoZezoZezoviShowsTest, FewScattersPassTheWait) {
    SlotModule::VazoZezoZezovi_WaitSec wait;
    wait._SymbolRamkNum = 3;
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    SlotModule::SCRIPT_DATA_ST entry;
    entry.scatter_count = std::vector<int32_t>{2};
    r->SCRIPT_DATA_ST.push_back(entry);
    int passed = 0, stopped = 0;
    wait._OnPass.AddListener([&] { ++passed; });
    wait._OnStop.AddListener([&] { ++stopped; });
    // The count 2 is below 3, so Waits returns before it asks for the machine; that is why no
    // machine is set up here.
    EXPECT_FALSE(wait.Waits(*r));
    wait.Play(r);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(stopped, 0);
}

}  // namespace

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RectTransform.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_SmallParts.h"

namespace {

class VazoZezoZezoviFlyTest : public platform::testing::EngineFixture {
  protected:
    // The step on a screen-wide rectangle, the flown picture on it at (0, 0), the target at (300, 400).
    void Make(float speed) {
        LoadScene([this, speed](platform::Scene& s) {
            platform::SceneObject* space = s.CreateObject("Space");
            platform::EnsureRectTransform(*space)->setSizeDelta({1280, 720});
            multi = space->AddComponent<SlotModule::VazoZezoZezovi_WildMultiShow>();
            multi->Speed = speed;
            picture = platform::EnsureRectTransform(*space->CreateChild("Picture"));
            target = platform::EnsureRectTransform(*space->CreateChild("Target"));
            target->setAnchoredPosition({300, 400});
        });
        Step();
    }
    void Fly() {
        // The lambda captures nothing and takes its values as parameters, because those are copied
        // into the coroutine's frame, while captures would die with the temporary lambda at the
        // first suspension.
        multi->StartCoroutine([](SlotModule::VazoZezoZezovi_WildMultiShow* m, platform::Ref<platform::RectTransform> o,
                                 platform::Ref<platform::RectTransform> t, bool* done) -> platform::Routine {
            co_await m->Fly(o, t);
            *done = true;
        }(multi, picture, target, &done));
    }
    SlotModule::VazoZezoZezovi_WildMultiShow* multi = nullptr;
    platform::Ref<platform::RectTransform> picture, target;
    // Set only once the awaited Fly has returned, whether it arrived or gave up, so the position
    // and the log must tell the two apart.
    bool done = false;
};

}  // namespace

TEST_F(VazoZezoZezoviFlyTest, FliesAtMostSpeedAStepAndLandsOnTheTarget) {
    Make(50.0f);
    Fly();
    Step();
    // After one move of 50 out of 500 units the picture should be at (30, 40), whose length is 50.
    const platform::Vector2 first = picture->anchoredPosition();
    EXPECT_NEAR(std::sqrt(first.x * first.x + first.y * first.y), 50.0f, 0.01f);  // along the line to the target
    EXPECT_NEAR(first.y / first.x, 400.0f / 300.0f, 0.01f);
    EXPECT_FALSE(done);
    // Ten moves are needed, at least 0.2 s of waiting, so half a second leaves room for waits that
    // end on a later frame.
    Advance(0.5);  // 500 units at 50 a step of 0.02 s
    EXPECT_TRUE(done);
    EXPECT_NEAR(picture->anchoredPosition().x, 300.0f, 0.01f);
    EXPECT_NEAR(picture->anchoredPosition().y, 400.0f, 0.01f);
    EXPECT_FALSE(LoggedError("flight"));
}

TEST_F(VazoZezoZezoviFlyTest, AFlightAtSpeedZeroEndsAtItsLimit) {
    Make(0.0f);
    Fly();
    // At Speed 0 each move covers nothing, so only the limit of 5 s can end the flight: it is
    // still running at 4.5 s and over at 5.5 s.
    Advance(SlotModule::VazoZezoZezovi_WildMultiShow::kFlyWaitLimit - 0.5);
    EXPECT_FALSE(done);
    Advance(1.0);
    EXPECT_TRUE(done);
    EXPECT_TRUE(LoggedError("flight did not arrive"));
    EXPECT_EQ(picture->anchoredPosition().x, 0.0f);
}
