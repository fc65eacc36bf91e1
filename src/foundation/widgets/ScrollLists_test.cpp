/*
 * Checks three users of pooled scroll rows: a list of equal rows, a chat list whose heights come
 * from a shared list, and the manager that measures a message row and adds its height to the chat
 * list. The base fixture builds the view and the row templates, and each derived fixture attaches
 * its own component. Tests then move the view and compare the indexes and positions of the rows
 * found under it, and in places how many clones the pool has out. The scroll position runs in
 * opposite directions in the two lists, so their test values cannot be swapped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/effects/PrefabPool.h"
#include "foundation/widgets/DynamicScrollContent.h"
#include "foundation/widgets/DynamicScrollElement.h"
#include "foundation/widgets/DynamicScrollElementManager.h"
#include "foundation/widgets/ScrollRectContentTool.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/UIBuilder.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"

using platform::RectTransform;
using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using platform::ScrollRect;
using platform::Vector2;

namespace {

// A scroll view of 400 by `viewHeight` over a content rectangle anchored at its top, and pools of row
// templates (each an inactive template of the given height under its own pool).
class ScrollListTest : public platform::testing::EngineFixture {
  protected:
    void BuildView(float viewHeight) {
        platform::Canvas* canvas = platform::testing::MakeCanvas();
        RectTransform* view = platform::testing::MakeRect(canvas->transform(), "List", {0, 0}, {400, viewHeight});
        RectTransform* content = platform::EnsureRectTransform(*SceneObject::Create("Content", view->transform()));
        // The content stretches across the view and hangs from its top edge. Its sizeDelta.y is
        // therefore the full content height, and a row's y is minus its distance from the top.
        content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        scroll = view->sceneObject()->AddComponent<ScrollRect>();
        scroll->setContent(content);
        scroll->setViewport(view);
        scroll->setHorizontal(false);
        scroll->setMovementType(ScrollRect::MovementType::Clamped);
        listObject = view->sceneObject();
    }
    // The pool's holder stands outside the list object, so the template itself is never counted by
    // Rows or found by Row.
    DynamicScrollElement* MakeRowTemplate(const std::string& name, float height) {
        SceneObject* holder = SceneObject::Create(name + "Pool");
        SceneObject* row = platform::BuildTemplate(
            name,
            [height](SceneObject& root) {
                platform::EnsureRectTransform(root)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, height});
                root.AddComponent<DynamicScrollElement>();
            },
            holder->transform());
        row->SetActive(false);
        holder->AddComponent<PrefabPool>()->Prefab = row;
        return row->GetComponent<DynamicScrollElement>();
    }
    // The indexes of the rows shown, in order.
    std::vector<int> Rows() const {
        std::vector<int> out;
        for (auto* row : listObject->GetComponentsInChildren<DynamicScrollElement>()) out.push_back(row->Index());
        // Sorted because child order need not follow the index. Repeats are kept, so a row spawned
        // twice shows up as a mismatch with Span.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Null when the index is not shown; tests that use the result directly check the shown rows
    // first.
    DynamicScrollElement* Row(int index) const {
        for (auto* row : listObject->GetComponentsInChildren<DynamicScrollElement>()) {
            if (row->Index() == index) return row;
        }
        return nullptr;
    }
    // Both ends are included: Span(0, 5) is six rows.
    static std::vector<int> Span(int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i) out.push_back(i);
        return out;
    }

    Ref<ScrollRect> scroll;
    Ref<SceneObject> listObject;
};

// Rows of one fixed height. SpawnElements takes 0 for the top and 1 for the bottom here, the
// reverse of the scroll view's own normalized position.
class FixedRowsTest : public ScrollListTest {
  protected:
    void Build(int count, float rowHeight, float viewHeight = 450) {
        LoadScene([&](Scene&) {
            BuildView(viewHeight);
            DynamicScrollElement* pattern = MakeRowTemplate("Row", rowHeight);
            list = listObject->AddComponent<DynamicScrollContent>();
            list->elementPrefab = pattern;
            // The template and count are given while the scene loads, so the first rows are there
            // as soon as Build returns.
            list->setElementCount(count);
        });
    }
    Ref<DynamicScrollContent> list;
};

// 100 rows of 100 make 10000 units; with 450 in view, 9550 can be scrolled, which is the divisor
// below.
TEST_F(FixedRowsTest, KeepsTheVisibleRowsAndOnePastThemAtEachPosition) {
    Build(100, 100);
    EXPECT_FLOAT_EQ(scroll->content()->sizeDelta().y, 10000);
    EXPECT_FLOAT_EQ(list->viewHeight, 450);
    struct Case {
        const char* name;
        float scrolled;  // units from the top
        std::vector<int> rows;
    };
    // The cases run on one list, each from where the last one stopped, so their order counts. At
    // 250 the view covers 250 to 700: rows 2 to 6 are visible and 7 is the one past them. At 200
    // row 1 is expected too, as its lower edge touches the top of the view. At the bottom nothing
    // lies beyond row 99.
    const std::vector<Case> cases = {
        {"at the top", 0, Span(0, 5)},         {"down by 250", 250, Span(2, 7)},
        {"down by 301", 301, Span(3, 8)},      {"up to 200: the row just past the last stays", 200, Span(1, 7)},
        {"at the bottom", 9550, Span(95, 99)}, {"back at the top", 0, Span(0, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->SpawnElements(c.scrolled / 9550.0f);
        EXPECT_EQ(Rows(), c.rows);
        DynamicScrollElement* row = Row(c.rows.front());
        // Guards the pointer for the checks that follow; a missing row ends the test here.
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->RectTransform()->anchoredPosition().y, -100.0f * static_cast<float>(c.rows.front()));
        EXPECT_EQ(row->name(), "Row(Clone)");
        // Only the rows kept are out of the pool.
        EXPECT_EQ(PrefabPool::PoolFor(list->elementPrefab->sceneObject())->spawnedCount(),
                  static_cast<int>(c.rows.size()));
    }
}

// Listeners go on the first six rows before the view moves, so a row that is kept but given its
// index again would be recorded.
TEST_F(FixedRowsTest, ScrollingTheViewSpawnsOnlyTheMissingRows) {
    Build(100, 100);
    Step();
    std::vector<int> raised;
    for (auto* row : listObject->GetComponentsInChildren<DynamicScrollElement>()) {
        row->_gettingIndex.AddListener([&raised](int32_t i) { raised.push_back(i); });
    }
    PrefabPool* pool = PrefabPool::PoolFor(list->elementPrefab->sceneObject());
    // The scroll view counts from the bottom, so 250 units down is one minus 250 / 9550.
    scroll->setVerticalNormalizedPosition(1 - 250.0f / 9550.0f);
    Step();
    EXPECT_EQ(Rows(), Span(2, 7));
    // Rows 2 to 5 stayed as they were (no new index); rows 6 and 7 are new clones, 0 and 1 went back.
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(pool->spawnedCount(), 6);
}

TEST_F(FixedRowsTest, TemplatesFollowTheFixedHeadThenTheCycle) {
    struct Case {
        const char* name;
        int others;
        std::vector<std::string> names;  // of rows 0 to 5
    };
    // The cycle goes by the row's own index, not by its distance from the head: row 2 takes 2 % 3,
    // Other2, and row 3 starts again at Other0. With an empty cycle the rows after the head use
    // elementPrefab.
    const std::vector<Case> cases = {
        {"two fixed, three in the cycle", 3, {"Head0", "Head1", "Other2", "Other0", "Other1", "Other2"}},
        {"two fixed, no cycle", 0, {"Head0", "Head1", "Row", "Row", "Row", "Row"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadScene([&](Scene&) {
            BuildView(450);
            list = listObject->AddComponent<DynamicScrollContent>();
            list->elementPrefab = MakeRowTemplate("Row", 100);
            std::vector<Ref<DynamicScrollElement>> head = {MakeRowTemplate("Head0", 100),
                                                           MakeRowTemplate("Head1", 100)};
            std::vector<Ref<DynamicScrollElement>> others;
            for (int i = 0; i < c.others; ++i) others.push_back(MakeRowTemplate("Other" + std::to_string(i), 100));
            list->SetGameObjects(head, others);
            list->setElementCount(10);
        });
        ASSERT_EQ(Rows(), Span(0, 5));
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Row(i)->name(), c.names[static_cast<size_t>(i)] + "(Clone)") << i;
    }
}

TEST_F(FixedRowsTest, DisablingHandsEveryRowBackAndReloadStartsAtTheTop) {
    Build(3, 100);
    // Three rows fill only 300 of the 450 units, so the row past the visible ones does not exist
    // and must not be spawned.
    EXPECT_EQ(Rows(), Span(0, 2));  // never an index at or beyond the count
    list->setEnabled(false);
    EXPECT_TRUE(Rows().empty());
    list->setEnabled(true);
    EXPECT_EQ(Rows(), Span(0, 2));

    list->setElementCount(50);
    list->ReloadItmes();
    // 50 rows of 100 give 5000. The reload has to resize the content, return to the top and fill
    // the view without a frame in between.
    EXPECT_FLOAT_EQ(scroll->content()->sizeDelta().y, 5000);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    EXPECT_EQ(Rows(), Span(0, 5));
    list->setElementCount(0);
    list->ReloadItmes();
    EXPECT_TRUE(Rows().empty());
}

// A height of zero gives no way to tell which rows are in view, so the list stays empty, also when
// it is asked for a position later.
TEST_F(FixedRowsTest, RowTemplateWithoutHeightShowsNothingAndLogs) {
    Build(100, 0);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(LoggedError("no height"));
    list->SpawnElements(0.5f);
    EXPECT_TRUE(Rows().empty());
}

// 100 rows of 0.5 take 50 units, far less than the view's 450. All of them fit at either end, and
// a list equal to Span(0, 99) also proves that none appears twice.
TEST_F(FixedRowsTest, RowsFarSmallerThanTheViewAllShowOnce) {
    Build(100, 0.5f);
    EXPECT_EQ(Rows(), Span(0, 99));
    list->SpawnElements(1);
    EXPECT_EQ(Rows(), Span(0, 99));
}

// Rows of differing heights. SpawnElements follows the scroll view's direction here: 1 is the top
// and 0 the bottom.
class ChatRowsTest : public ScrollListTest {
  protected:
    void Build(const std::vector<float>& heights, float viewHeight) {
        LoadScene([&](Scene&) {
            BuildView(viewHeight);
            list = listObject->AddComponent<ScrollRectContentTool>();
            // The template's own height of 10 differs from the heights the tests use, so positions
            // worked out from the template would not pass.
            list->_Prefab = MakeRowTemplate("Message", 10);
        });
        auto kept = std::make_shared<ScrollRectContentTool::ElementList>();
        for (float h : heights) kept->push_back({h});
        list->UpdateElementList(kept);
    }
    // Turns the negative y into a distance from the content's top. The row must be shown, since
    // Row's result is not checked.
    float TopOf(int index) const { return -Row(index)->RectTransform()->anchoredPosition().y; }
    Ref<ScrollRectContentTool> list;
};

TEST_F(ChatRowsTest, KeepsTheVisibleRowsAndThreeAbove) {
    struct Case {
        const char* name;
        std::vector<float> heights;
        float view, position;
        std::vector<int> rows;
    };
    // Ten rows of 50 make 500 units, of which 400 scroll. At the bottom the view covers 400 to
    // 500: rows 8 and 9 are visible and 5 to 7 are the three above. Half way it covers 200 to 300,
    // and the kept range ends with row 6, which starts on the lower edge. At the top row 2 starts
    // on that edge at 100.
    const std::vector<Case> cases = {
        {"three rows at the bottom", {40, 60, 80}, 100, 0, {0, 1, 2}},
        {"three rows at the top", {40, 60, 80}, 100, 1, {0, 1, 2}},
        {"ten rows at the bottom", std::vector<float>(10, 50), 100, 0, Span(5, 9)},
        {"ten rows at the top: the walk goes up until it reaches the view's edge", std::vector<float>(10, 50), 100, 1,
         Span(0, 2)},
        {"ten rows half way", std::vector<float>(10, 50), 100, 0.5f, Span(2, 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.heights, c.view);
        list->SpawnElements(c.position);
        ASSERT_EQ(Rows(), c.rows);
        // Starts at the summed heights of the rows before the first one shown, then adds each
        // height in turn, so the rows must be stacked without gaps.
        float y = 0;
        for (int i = 0; i < c.rows.front(); ++i) y += c.heights[static_cast<size_t>(i)];
        for (int i : c.rows) {
            EXPECT_FLOAT_EQ(TopOf(i), y) << i;
            y += c.heights[static_cast<size_t>(i)];
        }
    }
}

TEST_F(ChatRowsTest, MovingOnHandsBackRowsOutsideTheKeptRangeAndPlacesTheOthersAgain) {
    Build(std::vector<float>(10, 50), 100);
    list->SpawnElements(0);
    EXPECT_EQ(Rows(), Span(5, 9));
    list->SpawnElements(1);
    EXPECT_EQ(Rows(), Span(0, 2));
    // Heights that change move the rows kept.
    (*list->ScrollRectElementToolList())[0].height = 70;
    // The same position is asked for again, so only the new height can move anything: row 1 starts
    // at 70 and row 2 at 70 + 50 = 120.
    list->SpawnElements(1);
    EXPECT_FLOAT_EQ(TopOf(1), 70);
    EXPECT_FLOAT_EQ(TopOf(2), 120);
}

// An empty list and a list of zero heights are different inputs with the same result; the log is
// checked for the zero heights.
TEST_F(ChatRowsTest, ListsWithoutHeightShowNothing) {
    Build({}, 100);
    list->SpawnElements(0);
    EXPECT_TRUE(Rows().empty());
    Build({0, 0, 0}, 100);
    list->SpawnElements(0);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(LoggedError("no height"));
}

TEST_F(ChatRowsTest, ReloadShowsTheInitialPositionOnlyAfterTheFrameEnds) {
    Build({40, 60, 80}, 100);
    list->_InitPosition = 0;
    // Put at the top first, so that arriving at the initial position, the bottom, is a visible
    // change.
    scroll->setVerticalNormalizedPosition(1);
    list->ReloadItmes();
    EXPECT_EQ(Rows(), Span(0, 2));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // The rows are already there, but the scroll position may move only once this frame has run.
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5);
}

TEST_F(ChatRowsTest, AReloadWhileTheListIsClosedTakesTheInitialPositionAtOnce) {
    // an answer that fills the list after its window closed
    Build({40, 60, 80}, 100);
    list->_InitPosition = 0;
    scroll->setVerticalNormalizedPosition(1);
    list->sceneObject()->SetActive(false);
    list->ReloadItmes();
    // No Step comes before this check: an inactive list cannot count on a later frame to finish
    // the reload, so the position has to be set within the call.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5);
    EXPECT_FALSE(LoggedError("inactive"));
}

TEST_F(ChatRowsTest, ClearingTheListEmptiesTheSharedHeightsAndTheContent) {
    Build({40, 60}, 100);
    // Held from before the clearing, so the test sees whether this very list is emptied and not
    // merely replaced by a new one.
    std::shared_ptr<ScrollRectContentTool::ElementList> shared = list->ScrollRectElementToolList();
    EXPECT_FLOAT_EQ(list->CurContentSize(), 100);
    EXPECT_FLOAT_EQ(scroll->content()->sizeDelta().y, 100);
    list->UpdateElement(30);
    // The two calls together append a row of 30: a third entry in the list, and content of 100 +
    // 30 = 130.
    list->AddContentRect(30);
    EXPECT_EQ(shared->size(), 3u);
    EXPECT_FLOAT_EQ(scroll->content()->sizeDelta().y, 130);
    list->ClearScrollRectElementToolList();
    EXPECT_TRUE(shared->empty());
    EXPECT_FLOAT_EQ(scroll->content()->sizeDelta().y, 0);
}

// A chat message row whose height its layout asks for (a layout element), fitted by a content size fitter.
class MeasureRowsTest : public ScrollListTest {
  protected:
    void Build(platform::ContentSizeFitter::FitMode mode) {
        LoadScene([&](Scene&) {
            BuildView(100);
            tool = listObject->AddComponent<ScrollRectContentTool>();
            SceneObject* holder = SceneObject::Create("MessagePool");
            SceneObject* row = platform::BuildTemplate(
                "Message",
                [mode](SceneObject& root) {
                    // Neither 400 nor 10 is an expected size, so reading the rectangle instead of
                    // asking the layout would fail. The preferred height is left out here and
                    // comes from the listener below.
                    platform::EnsureRectTransform(root)->setSizeDelta({400, 10});
                    root.AddComponent<DynamicScrollElement>();
                    auto* layout = root.AddComponent<platform::LayoutElement>();
                    layout->setMinWidth(200);
                    layout->setPreferredWidth(300);
                    layout->setMinHeight(30);
                    auto* fitter = root.AddComponent<platform::ContentSizeFitter>();
                    fitter->setHorizontalFit(mode);
                    fitter->setVerticalFit(mode);
                },
                holder->transform());
            row->SetActive(false);
            holder->AddComponent<PrefabPool>()->Prefab = row;
            SceneObject* measure = SceneObject::Create("Measure", listObject->transform());
            manager = measure->AddComponent<DynamicScrollElementManager>();
            manager->_elementPrefab = row;
            manager->_root = measure->transform();
            manager->_scrollRectContentTool = tool;
            pool = holder->GetComponent<PrefabPool>();
        });
        // The chat screen fills the row with its message: here, a preferred height.
        manager->_OnDynamicScrollElementEvent.AddListener([this](DynamicScrollElement* row) {
            seenIndex = row->Index();
            // Set while the row is being measured: under PreferredSize the result is 70 only if
            // the event is raised before the size is read.
            row->GetComponent<platform::LayoutElement>()->setPreferredHeight(70);
        });
    }
    Ref<ScrollRectContentTool> tool;
    Ref<DynamicScrollElementManager> manager;
    Ref<PrefabPool> pool;
    int seenIndex = -1;
};

// MinSize must ignore the preferred values and give 200 by 30; the other two modes give 300 by 70.
TEST_F(MeasureRowsTest, PreferredSizeFollowsEachAxisFitMode) {
    using Mode = platform::ContentSizeFitter::FitMode;
    struct Case {
        const char* name;
        Mode mode;
        Vector2 size;
    };
    const Case cases[] = {
        {"minimum size", Mode::MinSize, {200, 30}},
        {"preferred size", Mode::PreferredSize, {300, 70}},
        {"unconstrained counts as preferred", Mode::Unconstrained, {300, 70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.mode);
        manager->Initialize(4);
        EXPECT_EQ(seenIndex, 4);
        ASSERT_EQ(tool->ScrollRectElementToolList()->size(), 1u);
        EXPECT_FLOAT_EQ((*tool->ScrollRectElementToolList())[0].height, c.size.y);
        EXPECT_FLOAT_EQ(tool->CurContentSize(), c.size.y);
        // The measuring clone went back to its pool.
        EXPECT_EQ(pool->spawnedCount(), 0);
        // A second call appends another height and does not replace the first: 30 + 30 = 60, or 70
        // + 70 = 140.
        manager->Initialize();
        EXPECT_FLOAT_EQ(tool->CurContentSize(), 2 * c.size.y);

        SceneObject* clone = PrefabPool::Spawn(pool->Prefab.get(), {}, {}, nullptr);
        // This clone is spawned directly, without the manager and its event, so the test sets the
        // preferred height itself before measuring.
        clone->GetComponent<platform::LayoutElement>()->setPreferredHeight(70);
        Vector2 size = DynamicScrollElement::GetPreferredSize(clone);
        EXPECT_FLOAT_EQ(size.x, c.size.x);
        EXPECT_FLOAT_EQ(size.y, c.size.y);
    }
}

}  // namespace
