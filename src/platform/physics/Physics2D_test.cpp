/*
 * Checks trigger callbacks, shape overlap and area queries by running small scenes through the
 * engine's fixed steps. Listeners on the objects write each callback as a line of text into one
 * shared log, so a test can compare both what was heard and in which order. Tests build a scene,
 * advance time, then read the log, clearing it between phases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/testing/EngineFixture.h"

using namespace platform;

namespace {

using Events = std::vector<std::string>;

// Writes "<object> <Hook> <other object>" for every trigger callback it hears.
class Listener : public Component, public TriggerHandler2D {
  public:
    explicit Listener(Events* log) : log_(log) {}
    void OnTriggerEnter2D(Collider2D* other) override { Note("enter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }

  private:
    void Note(const char* what, Collider2D* other) {
        log_->push_back(sceneObject()->name() + " " + what + " " + other->sceneObject()->name() + "/" + other->tag());
    }
    // Not owned: the log has to outlive the listener. The fixture passes the address of its own
    // events member.
    Events* log_;
};

class Physics2DTest : public platform::testing::EngineFixture {
  protected:
    // An eighth of a second is exact in binary, so advancing by multiples of it gives a whole
    // number of steps without rounding.
    void SetUp() override { Time::setFixedDeltaTime(0.125f); }

    template <class C>
    C* AddCollider(Scene& s, const char* name, Vector3 at, bool trigger) {
        SceneObject* o = s.CreateObject(name);
        o->transform()->setPosition(at);
        // Both objects of a pair get a listener, so a contact shows up as two lines, one from each
        // side.
        o->AddComponent<Listener>(&events);
        auto* c = o->AddComponent<C>();
        c->setIsTrigger(trigger);
        return c;
    }
    Events events;
};

// The fish spans x from 1.5 to 2.5 and the bullet's radius is 0.25, so they meet while the
// bullet's centre lies between 1.25 and 2.75. At one unit per step only x = 2 falls inside, which
// gives an enter and an exit with no stay between them. The fish was made first and is heard
// first.
TEST_F(Physics2DTest, MovingBodyEntersStaysAndLeavesATrigger) {
    LoadScene([&](Scene& s) {
        auto* fish = AddCollider<BoxCollider2D>(s, "Fish", {2, 0, 0}, true);
        fish->setSize({1, 1});
        fish->sceneObject()->setTag("Fish");
        auto* bullet = AddCollider<CircleCollider2D>(s, "Bullet", {0, 0, 0}, false);
        bullet->setRadius(0.25f);
        auto* body = bullet->sceneObject()->AddComponent<Rigidbody2D>();
        body->setBodyType(RigidbodyType2D::Kinematic);
        body->setVelocity({8, 0});  // one unit per fixed step
    });
    Step();
    Advance(0.5);  // x = 1 (apart), 2 (in), 3 (apart), 4
    // Stops the test here if lines are missing, since the checks below index into the log.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[0], "Fish enter Bullet/Untagged");
    EXPECT_EQ(events[1], "Bullet enter Fish/Fish");
    EXPECT_EQ(events[2], "Fish exit Bullet/Untagged");
    EXPECT_EQ(events[3], "Bullet exit Fish/Fish");
    EXPECT_EQ(events.size(), 4u);

    // Slower, the bullet stays inside for several steps.
    events.clear();
    auto* body = Find("Bullet")->GetComponent<Rigidbody2D>();
    body->setPosition({1.0f, 0});
    body->setVelocity({1.6f, 0});  // 0.2 per step: in from 1.4 to 2.6
    // Ten steps, from x = 1.2 to 3.0. The seven positions from 1.4 to 2.6 touch, giving one enter
    // and six stays, and 2.8 brings the exit.
    Advance(1.25);
    Events heard;
    // Keeps the bullet's side only. "Bullet " is seven characters long, and the next five hold the
    // hook's name, so the shorter "stay" and "exit" carry a trailing space.
    for (auto& e : events)
        if (e.rfind("Bullet", 0) == 0) heard.push_back(e.substr(7, 5));
    EXPECT_EQ(heard, (Events{"enter", "stay ", "stay ", "stay ", "stay ", "stay ", "stay ", "exit "}));
}

TEST_F(Physics2DTest, ShapesMeetWhereTheirTurnedAndScaledOutlinesOverlap) {
    struct Case {
        const char* name;
        bool boxB;    // the second collider is a box (else a circle)
        Vector3 at;   // where the second one stands; the first is a 2x2 box at the origin
        float turnA;  // degrees about z of the first
        Vector3 scaleB;
        bool touching;
    };
    // The first box reaches x = 1, and a unit box at 1.9 begins at 1.4. Turned by 45 degrees, the
    // corner reaches about 1.414 and closes the gap. A circle at {1.45, 1.45} is about 0.64 from
    // the corner at {1, 1}, beyond its radius of 0.5 until the scale of 2 on x enlarges it.
    const Case cases[] = {
        {"boxes side by side with a gap", true, {1.9f, 0, 0}, 0, {1, 1, 1}, false},
        {"a turned box reaches across the gap", true, {1.9f, 0, 0}, 45, {1, 1, 1}, true},
        {"a circle off the corner", false, {1.45f, 1.45f, 0}, 0, {1, 1, 1}, false},
        {"a circle on the edge", false, {1.4f, 0, 0}, 0, {1, 1, 1}, true},
        {"a scaled circle reaches the corner", false, {1.45f, 1.45f, 0}, 0, {2, 1, 1}, true},
        {"z does not part them", true, {1.4f, 0, 5}, 0, {1, 1, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider2D* a = nullptr;
        Collider2D* b = nullptr;
        LoadScene([&](Scene& s) {
            a = AddCollider<BoxCollider2D>(s, "A", {0, 0, 0}, true);
            a->setSize({2, 2});
            a->transform()->setEulerAngles({0, 0, c.turnA});
            if (c.boxB) {
                b = AddCollider<BoxCollider2D>(s, "B", c.at, false);  // 1x1
            } else {
                b = AddCollider<CircleCollider2D>(s, "B", c.at, false);  // radius 0.5
            }
            b->transform()->setLocalScale(c.scaleB);
        });
        EXPECT_EQ(a->IsTouching(*b), c.touching);
        // Drops lines logged before this step, which could otherwise pass for this case's enter.
        events.clear();
        Advance(0.125);
        bool entered = std::any_of(events.begin(), events.end(),
                                   [](const std::string& e) { return e.find(" enter ") != std::string::npos; });
        EXPECT_EQ(entered, c.touching) << "the fixed step reports what the shapes say";
    }
}

// Tick and Pin overlap each other as well as Wheel, but neither is a trigger, so only their pairs
// with Wheel are told. Those pairs come in the order in which Tick and Pin were made.
TEST_F(Physics2DTest, OnlyLiveTriggerPairsOfDifferentObjectsAreReported) {
    CircleCollider2D *trigger = nullptr, *solid = nullptr, *other = nullptr;
    LoadScene([&](Scene& s) {
        trigger = AddCollider<CircleCollider2D>(s, "Wheel", {0, 0, 0}, true);
        trigger->sceneObject()->AddComponent<CircleCollider2D>();  // its own second collider never meets it
        solid = AddCollider<CircleCollider2D>(s, "Tick", {0.5f, 0, 0}, false);
        other = AddCollider<CircleCollider2D>(s, "Pin", {0.5f, 0.2f, 0}, false);
    });
    Advance(0.125);
    EXPECT_EQ(events, (Events{"Wheel enter Tick/Untagged", "Tick enter Wheel/Untagged", "Wheel enter Pin/Untagged",
                              "Pin enter Wheel/Untagged"}))
        << "two solid colliders report nothing";

    events.clear();
    // Two ways to leave the live set, a disabled component and a deactivated object; both must
    // bring an exit on both sides, including the side that was switched off.
    solid->setEnabled(false);
    other->sceneObject()->SetActive(false);
    Advance(0.125);
    EXPECT_EQ(events, (Events{"Wheel exit Tick/Untagged", "Tick exit Wheel/Untagged", "Wheel exit Pin/Untagged",
                              "Pin exit Wheel/Untagged"}));
    events.clear();
    // Time for two more steps: an exit is told once and not repeated.
    Advance(0.3);
    EXPECT_TRUE(events.empty());
}

TEST_F(Physics2DTest, PointQueriesFindTheNearestLiveCollider) {
    LoadScene([&](Scene& s) {
        AddCollider<BoxCollider2D>(s, "Back", {0, 0, 1}, false)->setSize({4, 4});
        AddCollider<BoxCollider2D>(s, "Front", {0, 0, -1}, false);
        // Has the lowest z of the three and would come first in the results if inactive objects
        // were not left out.
        AddCollider<CircleCollider2D>(s, "Hidden", {0, 0, -2}, true)->sceneObject()->SetActive(false);
    });
    auto names = [](const std::vector<Collider2D*>& found) {
        std::vector<std::string> out;
        for (auto* c : found) out.push_back(c->sceneObject()->name());
        return out;
    };
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f})->sceneObject()->name(), "Front");
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.2f, 0.2f})), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(names(Physics2D::OverlapPointAll({1.5f, 0})), (std::vector<std::string>{"Back"}));
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
    // The circle reaches left to x = 1.9, just inside Back's edge at 2 and far from Front's at
    // 0.5.
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({3, 0}, 1.1f)), (std::vector<std::string>{"Back"}));
    // The box covers y from 1.5 to 4.5, so it meets Back, whose top is at 2, but not Front, whose
    // top is at 0.5.
    EXPECT_EQ(names(Physics2D::OverlapBoxAll({0, 3}, {1, 3}, 0)), (std::vector<std::string>{"Back"}));
}

}  // namespace
