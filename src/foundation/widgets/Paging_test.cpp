/*
 * Drives the paging widgets in a test engine and compares what they do with tables of expected
 * results. The fixtures for page control, indicators and swipes build a scene first and then
 * attach listeners that log names or count calls; the shade and list tests read the components'
 * state after stepping the engine. Logs are cleared before a step so that only the events of that
 * step are compared. Some tables run in order on one object, so a case there can depend on the
 * state the case before it left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/effects/PrefabPool.h"
#include "foundation/widgets/DynamicPageController.h"
#include "foundation/widgets/MyListBox.h"
#include "foundation/widgets/PageControl.h"
#include "foundation/widgets/ScrollRectExpansion.h"
#include "foundation/widgets/SwipeGesture.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/UIBuilder.h"

using platform::RectTransform;
using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using platform::Vector2;
using Log = std::vector<std::string>;

namespace {

// ---- PageControl ----

// Three page buttons; every event of the control writes its name into the log.
class PageControlTest : public platform::testing::EngineFixture {
  protected:
    // Builds a control with start page 1, which differs from the field's default of 0, so a test
    // that opens it can tell that the configured page was used. The event arrays get their size
    // before the listeners are attached, because the listeners are added to the array elements in
    // place.
    void SetUp() override {
        LoadScene([this](Scene&) {
            platform::Canvas* canvas = platform::testing::MakeCanvas();
            pages = canvas->sceneObject()->AddComponent<PageControl>();
            for (int i = 0; i < 3; ++i) {
                pages->_button.push_back(
                    platform::testing::MakeButton(canvas->transform(), "Page" + std::to_string(i), {0, 0}));
            }
            pages->_startIndex = 1;
            pages->BunntoClickEvent.resize(3);
            pages->_OnBeforeClickClosePage.resize(3);
        });
        // The name is copied into the listener, since the string given to `record` is gone by the
        // time the event is raised.
        auto record = [this](Event<>& e, std::string name) { e.AddListener([this, name] { log.push_back(name); }); };
        for (int i = 0; i < 3; ++i) {
            record(pages->BunntoClickEvent[static_cast<size_t>(i)], "click" + std::to_string(i));
            record(pages->_OnBeforeClickClosePage[static_cast<size_t>(i)], "close" + std::to_string(i));
        }
        record(pages->_OnUpdatePageEvent, "update");
        record(pages->_OpenButtonEvent, "open");
        record(pages->_CloseButtonEvent, "closeGroup");
        record(pages->_OnPreOpenButtonEvent, "preOpen");
        pages->_OpenButtonIntEvent.AddListener([this](int32_t i) { log.push_back("openInt" + std::to_string(i)); });
    }
    // Which buttons can be pressed, as "ynn".
    std::string Buttons() const {
        std::string out;
        for (const auto& b : pages->_button) out += b->interactable() ? 'y' : 'n';
        return out;
    }

    Ref<PageControl> pages;
    Log log;
};

// Shows the order close, update, click. Page 5 lies outside the three entries: leaving page 2
// raises close2, but no click event exists for 5, and no button matches it, so all three are
// pressable. Going back to page 0 then raises no close event, because page 5 has none.
TEST_F(PageControlTest, ChoosingAPageClosesTheOneLeftAndRaisesItsClick) {
    struct Case {
        const char* name;
        int index;
        Log events;
        std::string buttons;
    };
    // Run in order on one control, starting at page 0.
    const std::vector<Case> cases = {
        {"another page", 2, {"close0", "update", "click2"}, "yyn"},
        {"the current page again", 2, {"close2", "update", "click2"}, "yyn"},
        {"a page without button or events", 5, {"close2", "update"}, "yyy"},
        {"back from there", 0, {"update", "click0"}, "nyy"},
    };
    // Sets page 0 without raising events, so the log must still be empty and the first case has a
    // page to leave.
    pages->PageButtonInit(0);
    EXPECT_TRUE(log.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        pages->ButtonClickAndRunEvent(c.index);
        EXPECT_EQ(log, c.events);
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_EQ(pages->CurrentIndex(), c.index);
    }
}

// OpenButton makes start page 1 current before it runs the click sequence, which is why close1 is
// logged although the index was -1 just before. Without the reset only the opening events remain,
// while the button row ends as "yny" either way.
TEST_F(PageControlTest, OpeningRaisesItsEventsInOrder) {
    struct Case {
        const char* name;
        bool reset;
        Log events;
    };
    const Case cases[] = {
        {"running the start page again", true, {"preOpen", "close1", "update", "click1", "open", "openInt1"}},
        {"without running it", false, {"preOpen", "open", "openInt1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Changes only the stored index; the buttons and the log are untouched.
        pages->setCurrentIndex(-1);
        pages->_ResetIndexPage = c.reset;
        log.clear();
        pages->OpenButton();
        EXPECT_EQ(log, c.events);
        EXPECT_EQ(Buttons(), "yny");
    }
    log.clear();
    pages->OpenButtonByIndex(2);
    EXPECT_EQ(log, (Log{"preOpen", "open", "openInt2"}));
    // Opening by index hands 2 to the listeners but does not choose that page, so the start page 1
    // is still current.
    EXPECT_EQ(pages->CurrentIndex(), 1);
    log.clear();
    pages->CloseButton();
    EXPECT_EQ(log, (Log{"close1", "closeGroup"}));
    // With no current page there is nothing to leave, so closing raises the group's own event
    // alone.
    pages->setCurrentIndex(-1);
    log.clear();
    pages->CloseButton();
    EXPECT_EQ(log, (Log{"closeGroup"}));
}

// ---- DynamicPageController ----

class PageIndicatorTest : public platform::testing::EngineFixture {
  protected:
    // Sets up a pool with an item template, and a row with a fixed first and last item between
    // which the controller makes its pages. The indexes -10 and 10 keep these two apart from the
    // made pages 0, 1, 2 in the logs.
    void SetUp() override {
        LoadScene([this](Scene&) {
            SceneObject* pool = SceneObject::Create("DotPool");
            SceneObject* dot = platform::BuildTemplate(
                "Dot", [](SceneObject& root) { root.AddComponent<PageIndexItem>(); }, pool->transform());
            dot->SetActive(false);
            pool->AddComponent<PrefabPool>()->Prefab = dot;
            SceneObject* row = SceneObject::Create("Dots");
            head = SceneObject::Create("First", row->transform())->AddComponent<PageIndexItem>();
            last = SceneObject::Create("Last", row->transform())->AddComponent<PageIndexItem>();
            controller = row->AddComponent<DynamicPageController>();
            controller->_pageIndexItemSample = dot->GetComponent<PageIndexItem>();
            controller->_headItem = head;
            controller->_lastItem = last;
            controller->_root = row->transform();
        });
        head->setIndex(-10);
        last->setIndex(10);
    }
    // Every item's selection events, as "+i" and "-i", in the log.
    void Watch() {
        // Each entry is a sign followed by the index, so deselecting the head, whose index is -10,
        // reads "--10", selecting it reads "+-10", and deselecting the last item reads "-10".
        auto watch = [this](PageIndexItem* item) {
            item->_OnSelect.AddListener([this](int32_t i) { log.push_back("+" + std::to_string(i)); });
            item->_NotSelect.AddListener([this](int32_t i) { log.push_back("-" + std::to_string(i)); });
            item->_OnTitle.AddListener([this](const std::string& t) { log.push_back("title " + t); });
        };
        // Covers only the items that exist at this moment, so the tests call Watch after
        // CreatePages.
        for (const auto& item : controller->Items()) watch(item.get());
        watch(head.get());
        watch(last.get());
    }
    // The names and indexes of the row's active children in sibling order.
    Log Row() const {
        Log out;
        platform::Transform* row = controller->transform();
        for (int i = 0; i < row->childCount(); ++i) {
            SceneObject* o = row->GetChild(i)->sceneObject();
            if (o->activeSelf()) out.push_back(o->name() + std::to_string(o->GetComponent<PageIndexItem>()->Index()));
        }
        return out;
    }

    Ref<DynamicPageController> controller;
    Ref<PageIndexItem> head, last;
    Log log;
};

// Five pages followed by three must leave just the indexes 0 to 2 active between the head and the
// last item. A title too many is harmless: the fourth one adds no item here, and "beyond" raises
// no title event below.
TEST_F(PageIndicatorTest, MakingPagesAgainLeavesExactlyTheNewOnesBetweenHeadAndLast) {
    controller->CreatePages(5);
    EXPECT_EQ(controller->Items().size(), 5u);
    controller->CreatePages(3, {"a", "b", "c", "d"});
    EXPECT_EQ(Row(), (Log{"First-10", "Dot(Clone)0", "Dot(Clone)1", "Dot(Clone)2", "Last10"}));
    // Listening starts after the pages are made, so the titles given to CreatePages are not in the
    // log.
    Watch();
    controller->SetPageTitle({"x", "y", "z", "beyond"});
    EXPECT_EQ(log, (Log{"title x", "title y", "title z"}));
}

// SelectPage, HeadSelect and LastSelect log only the deselection of the other items; the chosen
// one raises nothing itself. SelectFirstPage and IndexItemSelect log only a selection. With three
// items, the indexes -1 and 3 lie just outside the range 0 to 2 and raise nothing.
TEST_F(PageIndicatorTest, SelectionDeselectsTheOthersAndIgnoresIndexesOutside) {
    controller->CreatePages(3);
    Watch();
    struct Case {
        const char* name;
        std::function<void()> act;
        Log events;
    };
    const std::vector<Case> cases = {
        {"select page 1", [&] { controller->SelectPage(1); }, {"-0", "-2", "--10", "-10"}},
        {"head selected", [&] { controller->HeadSelect(); }, {"-0", "-1", "-2", "-10"}},
        {"last selected", [&] { controller->LastSelect(); }, {"-0", "-1", "-2", "--10"}},
        {"first page: the head", [&] { controller->SelectFirstPage(); }, {"+-10"}},
        {"item 2", [&] { controller->IndexItemSelect(2); }, {"+2"}},
        {"index -1", [&] { controller->IndexItemSelect(-1); }, {}},
        {"index of the count", [&] { controller->IndexItemSelect(3); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.act();
        EXPECT_EQ(log, c.events);
    }
    // Without a head item the first made item is the first page.
    controller->_headItem = nullptr;
    log.clear();
    controller->SelectFirstPage();
    EXPECT_EQ(log, (Log{"+0"}));
}

// ---- SwipeGesture ----

class SwipeGestureTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](Scene&) {
            platform::Canvas* canvas = platform::testing::MakeCanvas();
            platform::Image* area = platform::testing::MakeImage(canvas->transform(), "Area", {0, 0}, {1000, 600});
            swipe = area->sceneObject()->AddComponent<SwipeGesture>();
            // The distances in the cases below are measured against this threshold of 100.
            swipe->_length = 100;
        });
        swipe->_swipeSuccess.AddListener([this] { ++swipes; });
    }
    void Swipe(Vector2 from, Vector2 to) {
        platform::testing::PointerHarness pointer(*this);
        pointer.Drag(from, to);
    }
    Ref<SwipeGesture> swipe;
    int swipes = 0;
};

// A swipe counts towards lower x on the horizontal axis and towards lower y on the vertical one.
// From 700 to 600 is exactly 100 and counts, from 700 to 620 is only 80, and from 500 to 700 is
// long enough but goes the wrong way. A move down by 150 leaves x unchanged, so the horizontal
// axis ignores it.
TEST_F(SwipeGestureTest, CountsOnlyLongEnoughMovesTowardsTheStartOfItsAxis) {
    struct Case {
        const char* name;
        SwipeGesture::SwpieDirection axis;
        Vector2 from, to;
        bool counted;
    };
    using D = SwipeGesture::SwpieDirection;
    const Case cases[] = {
        {"left by 120", D::Horizontal, {700, 360}, {580, 360}, true},
        {"left by exactly the length", D::Horizontal, {700, 360}, {600, 360}, true},
        {"left by 80", D::Horizontal, {700, 360}, {620, 360}, false},
        {"right by 200", D::Horizontal, {500, 360}, {700, 360}, false},
        {"down the screen by 150", D::Vertical, {640, 500}, {640, 350}, true},
        {"up the screen by 150", D::Vertical, {640, 350}, {640, 500}, false},
        {"down, on the horizontal axis", D::Horizontal, {640, 500}, {640, 350}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        swipe->_swpieDirection = c.axis;
        // A counted swipe disarms the gesture, so it is armed again for each case; otherwise the
        // cases after the first counted one would not be judged by their own distance.
        swipe->setCanSwipe(true);
        swipes = 0;
        Swipe(c.from, c.to);
        EXPECT_EQ(swipes, c.counted ? 1 : 0);
        // A counted swipe leaves the gesture disarmed, a rejected one leaves it armed for the next
        // try.
        EXPECT_EQ(swipe->CanSwipe(), !c.counted);
    }
}

// All drags here are 200 long, twice the threshold, so the second is refused only because the
// first one disarmed the gesture.
TEST_F(SwipeGestureTest, DisarmsItselfUntilItsOwnerArmsItAgain) {
    Swipe({700, 360}, {500, 360});
    Swipe({700, 360}, {500, 360});
    EXPECT_EQ(swipes, 1);
    swipe->setCanSwipe(true);
    Swipe({700, 360}, {500, 360});
    EXPECT_EQ(swipes, 2);
}

// ---- ScrollRectExpansion ----

// A view 400 wide over a strip of the given width, with both shades transparent.
class EdgeShadeTest : public platform::testing::EngineFixture {
  protected:
    // The strip's width decides where its right end comes into view: a strip of 1000 under the
    // view of 400 has to scroll 1000 - 400 = 600. The left shade is due from a scroll of 100, the
    // gate set below.
    void Build(float stripWidth) {
        LoadScene([&](Scene&) {
            platform::Canvas* canvas = platform::testing::MakeCanvas();
            RectTransform* view = platform::testing::MakeRect(canvas->transform(), "View", {0, 0}, {400, 100});
            strip = platform::testing::MakeRect(view->transform(), "Strip", {0, 0}, {stripWidth, 100});
            left = platform::testing::MakeImage(view->transform(), "Left", {0, 0}, {20, 100});
            right = platform::testing::MakeImage(view->transform(), "Right", {0, 0}, {20, 100});
            left->setColor({0, 0, 0, 0});
            right->setColor({0, 0, 0, 0});
            shades = view->sceneObject()->AddComponent<ScrollRectExpansion>();
            shades->CloudRootParent = view;
            shades->ChildRoot = strip->sceneObject();
            shades->LeftBlackCloud = left->sceneObject();
            shades->RightBlackCloud = right->sceneObject();
            shades->LeftGate = 100;
        });
    }
    void ScrollTo(float scrolled) {
        platform::Vector3 p = strip->localPosition();
        // Scrolling forward moves the strip to the left, hence the minus: a scroll of 600 puts it
        // at x = -600. Its y and z are kept.
        strip->setLocalPosition({-scrolled, p.y, p.z});
    }
    Ref<RectTransform> strip;
    Ref<platform::Image> left, right;
    Ref<ScrollRectExpansion> shades;
};

// Follows the strip from its start past both marks, 100 on the left and 600 on the right, and
// back. A fade takes about 0.4 seconds, so the test looks at the alpha halfway and again at the
// end. The active flags change as soon as a fade begins, while the alpha needs the whole duration.
TEST_F(EdgeShadeTest, ShadesFadeOverTheirDurationAsTheStripReachesEachEdge) {
    Build(1000);
    Step();
    EXPECT_TRUE(shades->RightCloudActive);
    EXPECT_FALSE(shades->LeftCloudActive);
    Advance(0.2);
    // One Step has already run before these 0.2 seconds, so the midpoint is compared with a
    // tolerance.
    EXPECT_NEAR(right->color().a, 0.5f, 0.05f);
    Advance(0.2);
    EXPECT_FLOAT_EQ(right->color().a, 1);
    EXPECT_FLOAT_EQ(left->color().a, 0);

    ScrollTo(100);  // at the left gate
    Advance(0.4);
    EXPECT_TRUE(shades->LeftCloudActive);
    EXPECT_FLOAT_EQ(left->color().a, 1);
    ScrollTo(600);  // the strip's right end comes into view
    Advance(0.4);
    EXPECT_FALSE(shades->RightCloudActive);
    EXPECT_FLOAT_EQ(right->color().a, 0);
    // A scroll of 50 is below the left gate of 100 and short of the right mark at 600, so both
    // shades change at once.
    ScrollTo(50);
    Step();  // the left shade fades out, the right one in
    EXPECT_FALSE(shades->LeftCloudActive);
    EXPECT_TRUE(shades->RightCloudActive);
    // Turning back during the fades changes nothing until they end...
    ScrollTo(700);
    Step();
    EXPECT_FALSE(shades->LeftCloudActive);
    EXPECT_TRUE(shades->RightCloudActive);
    // ...then the shades follow the strip's new position.
    Advance(0.8);
    // The strip stands at 700, past both marks, so the left shade is shown and the right one gone.
    // The 0.8 seconds leave time for two fades in a row: the ones under way at the turn, and the
    // ones back that start after them.
    EXPECT_TRUE(shades->LeftCloudActive);
    EXPECT_FLOAT_EQ(left->color().a, 1);
    EXPECT_FALSE(shades->RightCloudActive);
    EXPECT_FLOAT_EQ(right->color().a, 0);
}

// A strip of 300 fits inside the view of 400, so its right end is in view without any scrolling
// and there is nothing more for the right shade to hint at.
TEST_F(EdgeShadeTest, StripNarrowerThanTheViewShowsNoRightShade) {
    Build(300);
    Advance(0.5);
    EXPECT_FALSE(shades->RightCloudActive);
    EXPECT_FLOAT_EQ(right->color().a, 0);
}

// ---- MyListBox ----

TEST(MyListBox, FeedsTheNumbersOneToTwentyOne) {
    // A plain TEST has no fixture, so the engine is a local object that has to outlive the scene
    // references used below.
    platform::testing::TestEngine t;
    Ref<platform::CircularScrollingList> list;
    std::vector<Ref<platform::Text>> boxes;
    t.LoadScene([&](Scene&) {
        platform::Canvas* canvas = platform::testing::MakeCanvas();
        SceneObject* o = SceneObject::Create("Numbers", canvas->transform());
        MyListBox* bank = o->AddComponent<MyListBox>();
        list = o->AddComponent<platform::CircularScrollingList>();
        list->setListBank(bank);
        std::vector<platform::Text*> texts;
        for (int i = 0; i < 3; ++i) texts.push_back(platform::testing::MakeText(o->transform(), "Box", ""));
        list->setListBoxes(texts);
        // The list takes plain pointers, while the test keeps references to read the texts after
        // the scene is loaded.
        for (auto* text : texts) boxes.push_back(text);
    });
    t.Step();
    MyListBox* bank = list->sceneObject()->GetComponent<MyListBox>();
    EXPECT_EQ(bank->GetListLength(), 21);
    EXPECT_EQ(bank->GetListContent(0), "1");
    EXPECT_EQ(bank->GetListContent(20), "21");
    // Valid indexes run from 0 to 20, so 21 is the first one outside and gives an empty text.
    EXPECT_EQ(bank->GetListContent(21), "");
    // The middle one of the three boxes shows the first entry at the start.
    EXPECT_EQ(boxes[1]->text(), "1");
    // One unit back from the first entry wraps round to the last: index 0 becomes index 20, shown
    // as "21".
    list->MoveOneUnit(-1);
    EXPECT_EQ(boxes[1]->text(), "21");
}

}  // namespace
