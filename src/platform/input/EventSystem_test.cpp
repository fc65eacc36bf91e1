/*
 * Raises fingers and keys in a running engine and checks which components hear of them, in what
 * order and in which frame. Each test starts from a loaded scene with one canvas, adds what it
 * needs, acts through the pointer harness or Input, and compares a recorded log, string or counter
 * with the expected one. Touches raised directly through Input are read only after Step has run a
 * frame, so that test alternates raising, stepping and reading.
 */
#include "platform/input/EventSystem.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/UIBuilder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"

namespace platform {
namespace {

using testing::EngineFixture;
using testing::PointerHarness;

// Writes every pointer event it receives as "<object>.<event>".
class PointerLog : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IDropHandler {
  public:
    // The vector is borrowed, so it must stay alive as long as events can reach the component.
    // Several components may share one vector, which puts the events of different objects into a
    // single order.
    explicit PointerLog(std::vector<std::string>* log) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(PointerEventData& e) override {
        Note("drag");
        lastDrag = e.position;
    }
    void OnEndDrag(PointerEventData&) override { Note("endDrag"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    // Position of the latest drag event, kept apart because the log holds names only.
    Vector2 lastDrag{};

  private:
    void Note(const char* what) { log_->push_back(name() + "." + what); }
    std::vector<std::string>* log_;
};

class EventSystemTest : public EngineFixture {
  protected:
    // Points into the scene loaded last; a test that loads another scene has to set it again.
    Canvas* canvas = nullptr;
    PointerHarness pointer{*this};
    void SetUp() override {
        LoadScene([this](Scene&) { canvas = testing::MakeCanvas(); });
        Step();
    }
    // Screen point of an anchored position on the full-screen canvas (1280 by 720, centre at the origin).
    static Vector2 At(float x, float y) { return {640 + x, 360 + y}; }
};

// Both buttons sit on the same spot and Upper is added last, so what a case's arrange step does
// decides which of them the tap reaches.
TEST_F(EventSystemTest, TapsReachTheTopmostElementUnderTheFinger) {
    struct Case {
        const char* name;
        std::function<void(Canvas&, Button& lower, Button& upper)> arrange;
        const char* clicked;  // "" for none
    };
    const Case cases[] = {
        {"the later sibling draws on top", [](Canvas&, Button&, Button&) {}, "Upper"},
        {"a graphic that is no raycast target lets the tap through",
         [](Canvas&, Button&, Button& upper) { upper.image()->setRaycastTarget(false); }, "Lower"},
        {"a canvas group that does not block raycasts lets it through",
         [](Canvas&, Button&, Button& upper) {
             upper.sceneObject()->AddComponent<CanvasGroup>()->setBlocksRaycasts(false);
         },
         "Lower"},
        {"a transparent graphic still catches it",
         [](Canvas&, Button&, Button& upper) { upper.image()->setColor(Color::clear()); }, "Upper"},
        {"a button that cannot be used blocks without clicking",
         [](Canvas&, Button&, Button& upper) { upper.setInteractable(false); }, ""},
        {"a group that is not interactable disables what is under it",
         [](Canvas&, Button&, Button& upper) {
             // Unlike a group that stops blocking raycasts, this one leaves Upper in the finger's
             // way: the tap neither clicks Upper nor falls through to Lower.
             upper.sceneObject()->AddComponent<CanvasGroup>()->setInteractable(false);
         },
         ""},
        {"an inactive element is not there",
         [](Canvas&, Button&, Button& upper) { upper.sceneObject()->SetActive(false); }, "Lower"},
        {"a canvas of a lower sorting order draws below, though made later",
         [](Canvas&, Button&, Button& upper) {
             Canvas* below = testing::MakeCanvas("Below", -1);
             upper.transform()->SetParent(below->transform(), false);
         },
         "Lower"},
        {"outside a mask's rectangle nothing under it is hit",
         [](Canvas& canvas, Button&, Button& upper) {
             // Clip is 100 wide and placed at x 300, so the tap at 0 lands outside it. Upper
             // itself has to stay under the tap, or the case would test its position and not the
             // mask.
             RectTransform* clip = testing::MakeRect(canvas.transform(), "Clip", {300, 0}, {100, 100});
             clip->sceneObject()->AddComponent<RectMask2D>();
             upper.transform()->SetParent(clip, true);
         },
         "Lower"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Button* lower = nullptr;
        Button* upper = nullptr;
        // The arrange steps change the buttons for good, so every case builds its own pair in a
        // newly loaded scene.
        LoadScene([&](Scene&) {
            canvas = testing::MakeCanvas();
            lower = testing::MakeButton(canvas->transform(), "Lower", {0, 0});
            upper = testing::MakeButton(canvas->transform(), "Upper", {0, 0});
        });
        Step();
        // Clicks are appended rather than assigned, so a tap that reached both buttons would read
        // "LowerUpper" and a double click "UpperUpper", and either would fail the comparison.
        std::string clicked;
        lower->onClick().AddListener([&] { clicked += "Lower"; });
        upper->onClick().AddListener([&] { clicked += "Upper"; });
        c.arrange(*canvas, *lower, *upper);
        pointer.TapAt(At(0, 0));
        EXPECT_EQ(clicked, c.clicked);
    }
}

// Source and Target write to one log, so the comparisons cover the order between the two objects
// as well as within each.
TEST_F(EventSystemTest, ATapAndADragRaiseTheirEventsInOrder) {
    std::vector<std::string> log;
    RectTransform* panel = testing::MakeStretched(canvas->transform(), "Panel");
    Image* source = testing::MakeImage(panel, "Source", {-200, 0}, {100, 100});
    source->sceneObject()->AddComponent<PointerLog>(&log);
    Image* target = testing::MakeImage(panel, "Target", {200, 0}, {100, 100});
    target->sceneObject()->AddComponent<PointerLog>(&log);

    pointer.TapAt(At(-200, 0));
    EXPECT_EQ(log,
              (std::vector<std::string>{"Source.enter", "Source.down", "Source.up", "Source.click", "Source.exit"}));

    log.clear();
    pointer.Down(At(-200, 0));
    // 5 pixels from the press, against a default threshold of 10, and still over Source, so
    // nothing is added to the log.
    pointer.Move(At(-195, 0));  // within the drag threshold: still a press
    EXPECT_EQ(log, (std::vector<std::string>{"Source.enter", "Source.down"}));
    // Now 200 pixels from the press and over neither square: Source gets its exit, then begin-drag
    // and the first drag. The drag stays with Source although the finger has left it.
    pointer.Move(At(0, 0));
    pointer.Move(At(200, 0));
    // Source is both the press handler and the dragged object, so its up waits until here. No
    // click follows, because the click handler under the finger is Target, not Source.
    pointer.Up(At(200, 0));
    // Each move first updates what the finger is over, then drags.
    EXPECT_EQ(log, (std::vector<std::string>{"Source.enter", "Source.down", "Source.exit", "Source.beginDrag",
                                             "Source.drag", "Target.enter", "Source.drag", "Source.up", "Target.drop",
                                             "Source.endDrag", "Target.exit"}));
    EXPECT_EQ(source->sceneObject()->GetComponent<PointerLog>()->lastDrag, At(200, 0));
}

TEST_F(EventSystemTest, EventsGoToTheFirstHandlerAboveTheHitObject) {
    Button* button = testing::MakeButton(canvas->transform(), "Button", {0, 0});
    Text* label = testing::MakeText(button->transform(), "Label", "OK");  // covers the button's centre
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    // The tap reports the object that was hit, the label, while the click climbs to the button
    // above it.
    EXPECT_EQ(pointer.TapAt(At(0, 0)), label->sceneObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(pointer.Tap("Canvas/Button"));
    EXPECT_EQ(clicks, 2);
    // Selection went to the button too, not to the label that the first tap hit.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), button->sceneObject());

    // Dragging off the button before letting go is no click.
    pointer.Drag(At(0, 0), At(400, 0));
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, TouchesReadAsPhasesFrameByFrame) {
    std::vector<std::string> frames;
    auto read = [&] {
        std::string s;
        for (const Touch& t : Input::touches()) {
            // Indexed by the phase's numeric value, so the names must keep the order of the enum.
            static const char* names[] = {"began", "moved", "stationary", "ended", "canceled"};
            s += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + " ";
        }
        if (Input::GetMouseButtonDown(0)) s += "mouseDown ";
        if (Input::GetMouseButtonUp(0)) s += "mouseUp ";
        frames.push_back(s);
    };
    Input::TouchDown(0, {10, 10});
    Input::TouchMove(0, {20, 10});  // waits for the frame after the press
    Input::TouchDown(1, {50, 50});
    Step();
    read();
    Input::TouchMove(1, {60, 50});
    // Finger 0 still has its earlier move waiting, so the next frame reads it as moved and the
    // lift shows one frame later, as ended.
    Input::TouchUp(0, {20, 10});
    Step();
    read();
    Step();
    read();
    Step();
    read();
    EXPECT_EQ(frames, (std::vector<std::string>{"0:began 1:began mouseDown ", "0:moved 1:moved ",
                                                "0:ended 1:stationary mouseUp ", "1:stationary "}));
    // The argument is an index, not a finger id: finger 0 is gone, so index 0 is now finger 1,
    // which stood still in this frame.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));

    // With multi-touch off only the first finger counts.
    Input::TouchUp(1, {60, 50});
    // One frame for finger 1 to read as ended and one for it to disappear, so the count below
    // covers new fingers only.
    Step(2);
    Input::setMultiTouchEnabled(false);
    Input::TouchDown(3, {1, 1});
    Input::TouchDown(4, {2, 2});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
}

TEST_F(EventSystemTest, TheBackKeyReadsDownForOneFrame) {
    int downs = 0;
    // Counts the frames in which the key reads as down, not the presses.
    class BackWatcher : public Component {
      public:
        explicit BackWatcher(int* n) : n_(n) {}

      protected:
        void Update() override {
            if (Input::GetKeyDown(KeyCode::Escape)) ++*n_;
        }

      private:
        int* n_;
    };
    canvas->sceneObject()->AddComponent<BackWatcher>(&downs);
    pointer.PressBack();
    // Several frames run so that a key that kept reading as down would count 2 or 3, and a missed
    // one 0.
    Step(3);
    EXPECT_EQ(downs, 1);
}

}  // namespace
}  // namespace platform
