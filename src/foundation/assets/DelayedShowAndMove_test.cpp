/*
 * Tests three kinds of components in stepped frames: DelayShow's count, GameObjectMove's stepping
 * and the colour controls. The fixture's listeners write each event as a word into one shared log,
 * so a test compares both which events came and in what order. Tests clear the log between their
 * parts, while the components keep their state from one part to the next. The colour test loads a
 * scene of its own and does not use the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/assets/DelayShow.h"
#include "foundation/assets/GameObjectMove.h"
#include "foundation/assets/UIColorContorl.h"
#include "foundation/assets/UIColorContorller.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::Color;
using platform::Vector3;

namespace {

class DelayedShowTest : public platform::testing::EngineFixture {
  protected:
    // Builds the objects while the scene loads, then steps one frame before the listeners are
    // added, so the log holds only what the tests cause.
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            show = platform::SceneObject::Create("Waiting")->AddComponent<DelayShow>();
            auto* mover = platform::SceneObject::Create("Mover");
            move = mover->AddComponent<GameObjectMove>();
            weapon = platform::SceneObject::Create("Weapon");
        });
        Step();
        show->_OnStartEvent.AddListener([this] {
            log.push_back("start");
            startedAt = platform::Time::time();
        });
        show->_OnEndEvent.AddListener([this] { log.push_back("end"); });
        move->_object = weapon->transform();
        move->_OnPlay.AddListener([this] { log.push_back("play"); });
        move->_OnStop.AddListener([this] { log.push_back("stop"); });
    }

    // Distance of the weapon from the move's target.
    float Remaining() const { return Vector3::Distance(weapon->transform()->position(), move->_targetPos); }

    platform::Ref<DelayShow> show;
    platform::Ref<GameObjectMove> move;
    platform::Ref<platform::SceneObject> weapon;
    std::vector<std::string> log;
    double startedAt = -1;
};

using ShowLog = std::vector<std::string>;

}  // namespace

// The second Initialize sets the count back to 0. After 0.3 s and another 0.45 s, 0.75 s have
// passed but only 0.45 s are counted, below the delay of 0.5 s. The next 0.1 s crosses it, so the
// event comes about 0.3 + 0.5 = 0.8 s after the first Initialize.
TEST_F(DelayedShowTest, RestartingTheCountDelaysTheStartEvent) {
    show->delayTime = 0.5f;
    double first = platform::Time::time();
    show->Initialize();
    Advance(0.3);
    show->Initialize();
    Advance(0.45);
    EXPECT_TRUE(log.empty());
    Advance(0.1);
    EXPECT_EQ(log, ShowLog{"start"});
    // The tolerance of 0.025 s is needed because the count is compared only once per frame, so the
    // event falls on a frame after the exact moment.
    EXPECT_NEAR(startedAt - first, 0.8, 1.5 / 60);
    EXPECT_FALSE(show->counting());
    // A further second, twice the delay, shows that the replaced first count does not raise a
    // start event of its own.
    Advance(1.0);
    EXPECT_EQ(log, ShowLog{"start"});
}

TEST_F(DelayedShowTest, EndDropsTheCountAndAlwaysRaisesTheEndEvent) {
    struct Case {
        const char* name;
        float delay;
        bool initialize;
        double endAfter;  // seconds; negative: no End
        ShowLog raised;
    };
    // Each case lists the words expected in the log. End raises its event whether a count runs,
    // has finished or was never started; only a count that reached its delay adds "start" before
    // it.
    const std::vector<Case> cases = {
        {"end before the delay", 0.5f, true, 0.2, {"end"}},
        {"end without a count", 0.5f, false, 0.2, {"end"}},
        {"end after the start", 0.1f, true, 0.3, {"start", "end"}},
        {"negative delay starts at once", -1.0f, true, -1, {"start"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        show->delayTime = c.delay;
        if (c.initialize) show->Initialize();
        if (c.endAfter >= 0) {
            Advance(c.endAfter);
            show->End();
        }
        // Longer than the longest delay in the table, so a count that End failed to drop would
        // still show up as a late "start".
        Advance(1.0);
        EXPECT_EQ(log, c.raised);
    }

    // A delay of 0: one frame after Initialize.
    log.clear();
    // The countdown loop runs while the count is <= the delay, so 0 <= 0 waits for one frame, and
    // that frame's time then lifts the count above 0.
    show->delayTime = 0;
    show->Initialize();
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, ShowLog{"start"});

    // Deactivating the object ends the count.
    log.clear();
    show->delayTime = 0.2f;
    show->Initialize();
    // Switched off and on again within the same frame: the coroutine ends with the deactivation
    // and does not resume, so nothing comes even though 1.0 s is far beyond the 0.2 s delay.
    show->sceneObject()->SetActive(false);
    show->sceneObject()->SetActive(true);
    Advance(1.0);
    EXPECT_TRUE(log.empty());
}

// Play takes the first step itself, so 10 units at one unit a step need Play and nine frames: 9
// are left after Play, 1 after eight frames, and the ninth reaches the target and raises the stop
// event.
TEST_F(DelayedShowTest, MoveStepsAFixedDistancePerFrame) {
    move->SetCurrentPos(Vector3{0, 0, 0});
    move->SetTargetPos(Vector3{10, 0, 0});
    move->Play();
    EXPECT_EQ(log, ShowLog{"play"});
    EXPECT_NEAR(Remaining(), 9.0f, 1e-4f);
    Step(8);
    EXPECT_NEAR(Remaining(), 1.0f, 1e-4f);
    EXPECT_TRUE(move->moving());
    Step();
    EXPECT_EQ(log, (ShowLog{"play", "stop"}));  // the 10th step
    EXPECT_EQ(weapon->transform()->position(), (Vector3{10, 0, 0}));
    EXPECT_FALSE(move->moving());

    // Frame time does not pace it.
    log.clear();
    // At a quarter of the normal time scale, 3 units still take Play and two frames, so the step
    // does not depend on delta time.
    platform::Time::setTimeScale(0.25f);
    move->SetTargetPos(Vector3{10, 3, 0});
    move->Play();
    Step(2);
    EXPECT_EQ(log, (ShowLog{"play", "stop"}));
    platform::Time::setTimeScale(1.0f);

    // Within 0.1 units: put on the target during Play.
    log.clear();
    auto* target = platform::SceneObject::Create("Target");
    target->transform()->setPosition({10.05f, 3, 0});
    move->SetTargetPos(target);
    // At 0.01 a step the remaining 0.05 units would take several frames, so a stop during Play can
    // only come from being put on the target.
    move->_speed = 0.01f;
    move->Play();
    EXPECT_EQ(log, (ShowLog{"play", "stop"}));
    EXPECT_EQ(weapon->transform()->position(), (Vector3{10.05f, 3, 0}));
}

// At 2 units a step, Play and three frames make four steps, which is 8 units. The second Play
// heads back from there without a jump: its own step leads to 6, and three frames later the object
// is at 0.
TEST_F(DelayedShowTest, PlayDuringAMoveRestartsFromWhereTheObjectIs) {
    move->SetCurrentPos(Vector3{0, 0, 0});
    move->_targetPos = {0, 20, 0};
    move->_speed = 2;
    move->Play();
    Step(3);  // 8 units on
    EXPECT_NEAR(weapon->transform()->position().y, 8.0f, 1e-4f);
    move->SetTargetPos(Vector3{0, 0, 0});
    move->Play();
    EXPECT_EQ(log, (ShowLog{"play", "play"}));
    EXPECT_NEAR(weapon->transform()->position().y, 6.0f, 1e-4f);
    Step(3);
    EXPECT_EQ(log, (ShowLog{"play", "play", "stop"}));  // the first move never stops

    // A negative speed moves away from the target, and the move ends with its object.
    log.clear();
    // The target is still the origin. From y = 1, Play and four frames make five steps away from
    // it, so the distance grows to 6.
    move->_speed = -1;
    move->SetCurrentPos(Vector3{0, 1, 0});
    move->Play();
    Step(4);
    EXPECT_NEAR(Remaining(), 6.0f, 1e-4f);
    // Deactivation ends the move without a stop event; the log keeps only "play".
    move->sceneObject()->SetActive(false);
    EXPECT_FALSE(move->moving());
    EXPECT_EQ(log, ShowLog{"play"});
}

// Play(true) sets all alphas to 0, and Play(false) sets them to the controller's own _textAlpha
// and _imageAlpha, not to what the controls had before. Red, green and blue stay as they were.
TEST_F(DelayedShowTest, ColourControllerSetsAlphasOfEveryControlIncludingInactiveOnes) {
    struct Shown {
        platform::Text* text;
        platform::Image* image;
    };
    std::vector<Shown> shown;
    UIColorContorller* controller = nullptr;
    LoadScene(
        [&](platform::Scene&) {
            // One object stays active and one is switched off after its components are added; the
            // controller has to reach both.
            for (bool active : {true, false}) {
                auto* o = platform::SceneObject::Create(active ? "Shown" : "Hidden");
                auto* t = o->AddComponent<platform::Text>();
                t->setColor(Color(0.2f, 0.4f, 0.6f, 0.8f));
                auto* i = o->AddComponent<platform::Image>();
                i->setColor(Color(0.1f, 0.3f, 0.5f, 0.7f));
                o->AddComponent<UIColorContorl>();
                o->SetActive(active);
                shown.push_back({t, i});
            }
            // A control with a text but no image, so that Play also meets an object lacking one of
            // the two.
            auto* textOnly = platform::SceneObject::Create("TextOnly");
            textOnly->AddComponent<platform::Text>();
            textOnly->AddComponent<UIColorContorl>();
            controller = platform::SceneObject::Create("Switch")->AddComponent<UIColorContorller>();
            controller->_imageAlpha = 0.5f;
            controller->_textAlpha = 0.9f;
        },
        "Colours", platform::LoadSceneMode::Additive);
    Step();

    controller->Play(true);
    for (const auto& s : shown) {
        EXPECT_EQ(s.text->color(), Color(0.2f, 0.4f, 0.6f, 0));
        EXPECT_EQ(s.image->color(), Color(0.1f, 0.3f, 0.5f, 0));
    }
    controller->Play(false);
    for (const auto& s : shown) {
        EXPECT_EQ(s.text->color(), Color(0.2f, 0.4f, 0.6f, 0.9f));
        EXPECT_EQ(s.image->color(), Color(0.1f, 0.3f, 0.5f, 0.5f));
    }

    // Single-channel calls leave the other channels alone: the text goes from (0.2, 0.4, 0.6, 0.9)
    // to (1, 0, 0.6, 0.9). A whole-colour call replaces all four, so the image keeps nothing of
    // the blue set before it, and the last call then changes only its alpha.
    auto* control = shown[0].text->GetComponent<UIColorContorl>();
    control->ChangeTextColorRedModel(1);
    control->ChangeTextColorGreenModel(0);
    control->ChangeImageColorBlueModel(1);
    control->ChangeImageColor(Color(0, 0, 0, 1));
    control->ChangeImageColorAlphaModel(0.25f);
    EXPECT_EQ(shown[0].text->color(), Color(1, 0, 0.6f, 0.9f));
    EXPECT_EQ(shown[0].image->color(), Color(0, 0, 0, 0.25f));
    control->ChangeTextColor(Color(1, 1, 1, 1));
    EXPECT_EQ(shown[0].text->color(), Color(1, 1, 1, 1));
}
