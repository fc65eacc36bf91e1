/*
 * Keeps a scroll view filled from a list of row heights. SpawnElements does the core work: it
 * turns a vertical position into a range of row indexes, moves the rows already there, spawns the
 * missing ones and hands back the rest. It is reached from the two reload methods, which clear the
 * rows first, and from Scrolled. It reads both the height list and the running total in
 * _curContentSize, so the two must agree before rows are placed; UpdateElementList brings both in
 * line in one call.
 */
#include "foundation/widgets/ScrollRectContentTool.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/widgets/ScrollRows.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Slider.h"

platform::ScrollRect* ScrollRectContentTool::scrollRect() {
    if (!_scrollRect) _scrollRect = GetComponent<platform::ScrollRect>();
    return _scrollRect.get();
}

void ScrollRectContentTool::SetContentHeight(float height) {
    scroll_rows::SetContentHeight(scrollRect(), height);
}

// Only the list grows here; the content keeps its size until AddContentRect is called with the
// same height.
void ScrollRectContentTool::UpdateElement(float height) {
    _ScrollRectElementToolList->push_back({height});
}

void ScrollRectContentTool::AddContentRect(float height) {
    _curContentSize += height;
    SetContentHeight(_curContentSize);
}

void ScrollRectContentTool::UpdateContentRect(float height) {
    _curContentSize = height;
    SetContentHeight(_curContentSize);
}

void ScrollRectContentTool::UpdateElementList(std::shared_ptr<ElementList> list) {
    // An empty pointer becomes a fresh empty list, since the other methods dereference the member
    // without a check.
    _ScrollRectElementToolList = list ? std::move(list) : std::make_shared<ElementList>();
    float sum = 0;
    for (const auto& e : *_ScrollRectElementToolList) sum += e.height;
    UpdateContentRect(sum);
}

void ScrollRectContentTool::ClearScrollRectElementToolList() {
    _ScrollRectElementToolList->clear();
    UpdateContentRect(0);
}

void ScrollRectContentTool::ReloadItmes() {
    ClearAllItems();
    SpawnElements(_InitPosition);
    UpdateScroll();
}

void ScrollRectContentTool::ReloadItmesWithOldPosition() {
    platform::ScrollRect* view = scrollRect();
    // The bar is read before the rows go; without a bar the value from the last such reload is
    // used again.
    if (view && view->verticalScrollbar()) _OriPosition = view->verticalScrollbar()->value();
    ClearAllItems();
    SpawnElements(_OriPosition);
}

void ScrollRectContentTool::UpdateScroll() {
    // a list filled while its window is closed (an answer that came after the close) takes its place at
    // once: an inactive object runs no routine, and nothing lays it out before it shows again
    if (!isActiveAndEnabled()) {
        PlaceAtStart();
        return;
    }
    StartCoroutine(ScrollToBottom());
}

platform::Routine ScrollRectContentTool::ScrollToBottom() {
    co_await platform::EndOfFrame{};
    PlaceAtStart();
}

void ScrollRectContentTool::PlaceAtStart() {
    platform::ScrollRect* view = scrollRect();
    if (!view) return;
    view->setVerticalNormalizedPosition(_InitPosition);
    if (view->verticalScrollbar()) view->verticalScrollbar()->setValue(_InitPosition);
}

void ScrollRectContentTool::ClearAllItems() {
    scroll_rows::HandBackRows(*this);
}

void ScrollRectContentTool::Scrolled(platform::Vector2 position) {
    SpawnElements(position.y);
}

void ScrollRectContentTool::SpawnElements(float normalizedPosition) {
    const ElementList& h = *_ScrollRectElementToolList;
    const int64_t n = static_cast<int64_t>(h.size());
    if (n == 0) return;
    // Rows that all lack height cannot be placed, and any number of them would count as visible.
    if (!(_curContentSize > 0)) {
        // A NaN total lands here as well, as the negated comparison is true for it.
        Debug::LogError("[ScrollRectContentTool] the rows have no height; no rows are shown");
        return;
    }
    platform::ScrollRect* view = scrollRect();
    platform::RectTransform* content = view ? view->content() : nullptr;
    if (!content) return;
    platform::RectTransform* viewport = scroll_rows::ViewportOf(*view);
    _viewHeight = viewport ? viewport->rect().height : 0.0f;

    // From the content's bottom up to the viewport's bottom edge.
    const float below = (_curContentSize - _viewHeight) * normalizedPosition;
    int64_t bottom = n - 1;
    float acc = h[static_cast<size_t>(bottom)].height;
    // Ten rows of 100 in a view of 300 at position 0.5 give below = 350: the sum passes 100, 200
    // and 300 and stops at 400, so bottom is row 6. An overscrolled position stays in range, as
    // bottom starts at the last row and stops at 0.
    while (acc < below && bottom > 0) {
        --bottom;
        acc += h[static_cast<size_t>(bottom)].height;
    }
    int64_t top = bottom;
    acc = h[static_cast<size_t>(bottom)].height;
    // In that example the sum starts anew at row 6 and reaches 300 at row 4; with three more rows
    // above, rows 1 to 6 are kept.
    while (top > 0 && acc < _viewHeight) {
        --top;
        acc += h[static_cast<size_t>(top)].height;
    }
    // Three rows above the visible ones are kept ready.
    const int64_t first = std::max<int64_t>(top - 3, 0);

    // Taken before anything is spawned, so the last loop judges only the rows that were there at
    // the start.
    std::vector<DynamicScrollElement*> existing = GetComponentsInChildren<DynamicScrollElement>();
    auto existingAt = [&existing](int64_t i) -> DynamicScrollElement* {
        for (DynamicScrollElement* row : existing) {
            if (row->Index() == i) return row;
        }
        return nullptr;
    };
    float y = 0;
    for (int64_t i = 0; i < first; ++i) y += h[static_cast<size_t>(i)].height;
    std::vector<float> tops;
    for (int64_t i = first; i <= bottom; ++i) {
        tops.push_back(y);
        y += h[static_cast<size_t>(i)].height;
    }
    for (int64_t i = bottom; i >= first; --i) {
        float rowTop = tops[static_cast<size_t>(i - first)];
        if (DynamicScrollElement* row = existingAt(i)) {
            row->UpdateElementHeight(rowTop);
            continue;
        }
        if (!_Prefab) continue;
        DynamicScrollElement* row =
            PrefabPool::Spawn(_Prefab.get(), platform::Vector3{}, platform::Quaternion{}, content);
        if (row) row->InitElement(static_cast<int32_t>(i), rowTop);
    }
    for (DynamicScrollElement* row : existing) {
        if (row->Index() > bottom || row->Index() < first) PrefabPool::Despawn(row->sceneObject());
    }
}
