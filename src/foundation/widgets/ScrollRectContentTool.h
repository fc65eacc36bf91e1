// ScrollRectContentTool: a vertical list of rows of their own heights on a scroll view (the chat rooms),
// of which only the visible rows and three above them exist. The heights are kept as a list, one entry
// per row; rows are clones of one template taken from its pool (PrefabPool), placed at the sum of the
// heights above them, and handed back when they leave the kept range.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/widgets/DynamicScrollElement.h"
#include "platform/core/Component.h"
#include "platform/ui/ScrollRect.h"

struct ScrollElementInfo {
    float height = 0;
};

class ScrollRectContentTool : public platform::Component {
  public:
    using ElementList = std::vector<ScrollElementInfo>;

    ScrollRectContentTool() = default;

    // ---- editor data ----
    float _InitPosition = 0;  // the vertical position shown after a reload (0: the bottom)
    float _OriPosition = 0;   // the scroll bar value kept by the last reload at the old position
    platform::Ref<DynamicScrollElement> _Prefab;

    // ---- the heights ----
    // Shared with the caller that handed it over through UpdateElementList.
    const std::shared_ptr<ElementList>& ScrollRectElementToolList() const { return _ScrollRectElementToolList; }
    void UpdateElement(float height);
    void AddContentRect(float height);
    void UpdateContentRect(float height);
    // Takes the caller's list (shared from now on) and sizes the content to the sum of its heights.
    void UpdateElementList(std::shared_ptr<ElementList> list);
    void ClearScrollRectElementToolList();
    float CurContentSize() const { return _curContentSize; }
    int32_t ElementCount() const { return elementCount; }
    void setElementCount(int32_t value) { elementCount = value; }

    // ---- rows ----
    void ReloadItmes();
    void ReloadItmesWithOldPosition();
    // At the end of this frame, shows the list at _InitPosition.
    void UpdateScroll();
    void ClearAllItems();
    // Spawns the rows around a vertical position (1 top, 0 bottom) and hands back those outside.
    void SpawnElements(float normalizedPosition);
    void Scrolled(platform::Vector2 position);

    platform::ScrollRect* scrollRect();

  private:
    platform::Routine ScrollToBottom();
    // The view at its start place (`_InitPosition`), the scroll bar with it.
    void PlaceAtStart();
    void SetContentHeight(float height);

    std::shared_ptr<ElementList> _ScrollRectElementToolList = std::make_shared<ElementList>();
    platform::Ref<platform::ScrollRect> _scrollRect;
    int32_t elementCount = 0;
    float _curContentSize = 0;
    float _viewHeight = 0;
};
