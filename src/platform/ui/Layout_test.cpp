/*
 * Checks text measuring, layout groups, grids and layout elements by exact numbers. Each test
 * builds a small tree under the fixture's canvas, gets it laid out, and compares sizes and
 * anchored positions with sums that can be redone by hand. Most call ForceRebuildLayoutImmediate
 * for this; one uses Step to show when marked layouts are rebuilt, and bare elements are read
 * straight through LayoutUtility. The expected values rest on the glyph widths listed in the first
 * test, so a change to that model shifts sums in the later tests too.
 */
#include <gtest/gtest.h>

#include "platform/testing/EngineFixture.h"
#include "platform/testing/UIBuilder.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace platform {
namespace {

using testing::EngineFixture;

class LayoutTest : public EngineFixture {
  protected:
    // Filled by the scene callback in SetUp, which must have run before a test body uses it.
    // GoogleTest makes a new fixture object for each test, so no canvas carries over.
    Canvas* canvas = nullptr;
    void SetUp() override {
        LoadScene([this](Scene&) { canvas = testing::MakeCanvas(); });
    }
};

// The preferred width ignores the rectangle and is that of the widest unwrapped line, while the
// preferred height counts the lines after wrapping at the rectangle's width.
TEST_F(LayoutTest, TextMeasuresWithTheGlyphModelAndWrapsAtItsWidth) {
    struct Case {
        const char* name;
        std::string text;
        float width;  // of its rectangle
        float preferredWidth, preferredHeight;
    };
    // At size 20: lower-case letters 10 px, 'H' 12, 'l' 6, a space 6, a CJK character 20; lines 23 px.
    const Case cases[] = {
        {"one line", "Hello", 200, 44, 23},
        {"wraps at a space", "aaaa bbbb cccc", 100, 132, 46},
        {"line breaks", "ab\nabcd", 200, 40, 46},
        {"wide characters break anywhere", "中文中文中文", 50, 120, 69},
        {"rich-text tags are not measured", "<b>ab</b><color=#ff0000>cd</color>", 200, 40, 23},
        {"a word longer than the line is cut", "aaaaaaaaaa", 45, 100, 69},
        {"empty", "", 200, 0, 0},
    };
    // Two of the sums: "aaaa bbbb cccc" is 12 letters and 2 spaces, 120 + 12 = 132; at width 100
    // "aaaa bbbb" (86) fills the first line and "cccc" the second, so 2 * 23 = 46. Ten letters at
    // width 45 go 4, 4 and 2 to a line, so 3 * 23 = 69, while the preferred width stays 100.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Text* t = testing::MakeText(canvas->transform(), c.name, c.text, 20);
        t->rectTransform()->setSizeDelta({c.width, 30});
        EXPECT_FLOAT_EQ(t->preferredWidth(), c.preferredWidth);
        EXPECT_FLOAT_EQ(t->preferredHeight(), c.preferredHeight);
    }
}

// Covers three sources of a preferred size (text, a sprite's 80 by 40, a LayoutElement's 120 by
// 30) and an inactive child that must count for nothing.
TEST_F(LayoutTest, VerticalGroupAsksForItsChildrenAndPlacesThem) {
    RectTransform* list = testing::MakeRect(canvas->transform(), "List", {0, 0}, {10, 10});
    auto* group = list->sceneObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: 20 across in total and 10 down.
    group->setPadding({10, 10, 5, 5});
    group->setSpacing(4);
    // With both expansions off the label keeps its own 44 although the content area is 120 wide.
    group->setChildForceExpandWidth(false);
    group->setChildForceExpandHeight(false);
    auto* fitter = list->sceneObject()->AddComponent<ContentSizeFitter>();
    fitter->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    Text* label = testing::MakeText(list, "Label", "Hello", 20);
    Image* icon = testing::MakeImage(list, "Icon", {0, 0}, {10, 10});
    icon->setSprite(Sprite::Create("coin", 80, 40));
    RectTransform* fixed = testing::MakeRect(list, "Fixed", {0, 0}, {10, 10});
    auto* element = fixed->sceneObject()->AddComponent<LayoutElement>();
    element->setPreferredWidth(120);
    element->setPreferredHeight(30);
    // Were this child counted, its 500 by 500 rectangle or one more spacing of 4 could show up in
    // the sums below.
    testing::MakeRect(list, "Hidden", {0, 0}, {500, 500})->sceneObject()->SetActive(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(list);

    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(list, 0), 140);  // 20 of padding + the widest, 120
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(list, 1), 111);  // 10 + 23 + 4 + 40 + 4 + 30
    EXPECT_EQ(list->rect().size(), (Vector2{140, 111}));
    // Children hang from the top left, each at its preferred size.
    EXPECT_EQ(label->rectTransform()->rect().size(), (Vector2{44, 23}));
    // Anchored positions run from the parent's top left corner to the child's centre, with y
    // negative downwards: half of 44 after the left padding, half of 23 below the top padding.
    EXPECT_EQ(label->rectTransform()->anchoredPosition(), (Vector2{10 + 22, -5 - 11.5f}));
    // The icon's top edge is at 5 + 23 + 4 = 32, and its centre half of 40 further down.
    EXPECT_EQ(icon->rectTransform()->anchoredPosition(), (Vector2{10 + 40, -32 - 20}));
    // The last top edge is at 32 + 40 + 4 = 76, and half of 30 gives the centre.
    EXPECT_EQ(fixed->anchoredPosition(), (Vector2{10 + 60, -76 - 15}));
}

// Nothing here forces a rebuild: changes only mark the layout, and the new width appears after the
// next Step.
TEST_F(LayoutTest, ChangesAreLaidOutAtTheEndOfTheFrame) {
    RectTransform* row = testing::MakeRect(canvas->transform(), "Row", {0, 0}, {10, 10});
    row->sceneObject()->AddComponent<HorizontalLayoutGroup>()->setSpacing(10);
    auto* fitter = row->sceneObject()->AddComponent<ContentSizeFitter>();
    fitter->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Text* a = testing::MakeText(row, "A", "aa", 20);
    Step();
    EXPECT_FLOAT_EQ(row->rect().width, 20);

    a->setText("aaaa");
    testing::MakeText(row, "B", "bb", 20);
    // Both the longer text and the added child are still pending, so the width is that of "aa"
    // alone, 2 * 10.
    EXPECT_FLOAT_EQ(row->rect().width, 20);  // not yet
    Step();
    EXPECT_FLOAT_EQ(row->rect().width, 40 + 10 + 20);
    // The spacing goes along with the hidden child: 20 is left for "bb", not 30.
    a->sceneObject()->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(row->rect().width, 20);
}

TEST_F(LayoutTest, GridFillsCellsFromItsStartCorner) {
    struct Case {
        const char* name;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Constraint constraint;
        float width;
        std::vector<Vector2> cells;  // column and row of each child, from the upper left
    };
    // In the first case 1000 would hold nine columns (9 * 100 + 8 * 10 = 980), yet the constraint
    // keeps two. In the second, three columns need 320 of the 330 and a fourth would need 430;
    // five items then take two rows, and filling starts at column 2, row 1.
    const Case cases[] = {
        {"two fixed columns",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Constraint::FixedColumnCount,
         1000,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {"as many columns as fit, from the lower right",
         GridLayoutGroup::Corner::LowerRight,
         GridLayoutGroup::Constraint::Flexible,
         330,
         {{2, 1}, {1, 1}, {0, 1}, {2, 0}, {1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* grid = testing::MakeRect(canvas->transform(), c.name, {0, 0}, {c.width, 1000});
        auto* g = grid->sceneObject()->AddComponent<GridLayoutGroup>();
        g->setCellSize({100, 50});
        g->setSpacing({10, 10});
        g->setStartCorner(c.corner);
        g->setConstraint(c.constraint);
        // Set in both cases, but the flexible grid is expected to form three columns regardless.
        g->setConstraintCount(2);
        std::vector<RectTransform*> items;
        for (int i = 0; i < 5; ++i) items.push_back(testing::MakeRect(grid, "Item", {0, 0}, {1, 1}));
        LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(items[i]->rect().size(), (Vector2{100, 50}));
            // A step is cell plus spacing, 110 across and 60 down, and the centre lies half a cell
            // further on. Column 2, row 1 gives (270, -85).
            Vector2 want{110 * c.cells[i].x + 50, -(60 * c.cells[i].y + 25)};
            EXPECT_EQ(items[i]->anchoredPosition(), want);
        }
    }
    // The preferred size comes from the cells and not from the 10 by 10 rectangle: two columns
    // make 2 * 100 + 10 = 210, and five items need three rows, 3 * 50 + 2 * 10 = 170.
    RectTransform* fixed = testing::MakeRect(canvas->transform(), "Fixed", {0, 0}, {10, 10});
    auto* g = fixed->sceneObject()->AddComponent<GridLayoutGroup>();
    g->setCellSize({100, 50});
    g->setSpacing({10, 10});
    g->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->setConstraintCount(2);
    for (int i = 0; i < 5; ++i) testing::MakeRect(fixed, "Item", {0, 0}, {1, 1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(fixed);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(fixed), 210);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(fixed), 170);
}

TEST_F(LayoutTest, LayoutElementsWinByPriorityAndCanLeaveTheLayout) {
    Text* t = testing::MakeText(canvas->transform(), "Label", "aaaa", 20);  // prefers 40 wide
    RectTransform* rt = t->rectTransform();
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 40);
    auto* e = rt->sceneObject()->AddComponent<LayoutElement>();
    e->setPreferredWidth(25);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 25);  // priority 1 beats the text's 0
    e->setMinWidth(30);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 30);  // never below the minimum
    // A disabled element has no say, so neither its 25 nor its minimum of 30 remains and the
    // text's own width returns.
    e->setEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 40);

    RectTransform* row = testing::MakeRect(canvas->transform(), "Row", {0, 0}, {10, 10});
    row->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    RectTransform* kept = testing::MakeRect(row, "Kept", {0, 0}, {10, 10});
    kept->sceneObject()->AddComponent<LayoutElement>()->setPreferredWidth(50);
    // A child that ignores layout must neither add to the row's preferred width nor be moved,
    // hence the uneven position to compare with.
    RectTransform* left = testing::MakeRect(row, "Left", {33, 44}, {10, 10});
    left->sceneObject()->AddComponent<LayoutElement>()->setIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(row), 50);
    EXPECT_EQ(left->anchoredPosition(), (Vector2{33, 44}));
}

}  // namespace
}  // namespace platform
