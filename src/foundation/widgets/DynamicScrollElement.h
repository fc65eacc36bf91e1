// DynamicScrollElement: a row of a recycling scroll list. Every take of a row from the pool gives it an
// index, which raises _gettingIndex (the row screen fills itself from its data) and places the row:
// its top at (0, -y) from the content's top, y from the index (rows of one height) or given (rows of
// their own heights).
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

class DynamicScrollElement : public platform::Component {
  public:
    DynamicScrollElement() = default;

    // ---- editor data ----
    IntEvent _gettingIndex;  // raised with the index whenever the row gets one

    // ---- index and place ----
    int32_t Index() const { return index; }
    // Stores the index, raises _gettingIndex and places the row by its index.
    void setIndex(int32_t value);
    // Stores the index, raises _gettingIndex and places the row's top `height` below the content's top.
    void InitElement(int32_t idx, float height);
    void UpdateElementHeight(float height);
    static void SetPositionByIndex(int32_t index, platform::RectTransform* rect);
    static void SetPositionByRect(float y, platform::RectTransform* rect);

    // ---- size ----
    platform::RectTransform* RectTransform();
    float ElementHeight();
    // Rebuilds the object's layout at once, then its size per axis: the layout minimum where its content
    // size fitter fits that axis to the minimum, the preferred size otherwise.
    static platform::Vector2 GetPreferredSize(platform::SceneObject* obj);
    // Rebuilds every object under the row (the row included) that carries a content size fitter.
    void UpdateContentFitter();
    platform::Vector2 GetObjectVec2();

  private:
    int32_t index = 0;
    platform::Ref<platform::RectTransform> rectTransform;
};

// An event carrying one row.
class DynamicScrollElementEvent : public Event<DynamicScrollElement*> {};
