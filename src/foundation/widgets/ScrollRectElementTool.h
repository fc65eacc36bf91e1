// ScrollRectElementTool: a row that only reports its height.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

class ScrollRectElementTool : public platform::Component {
  public:
    ScrollRectElementTool() = default;

    platform::RectTransform* RectTransform();
    float ElementHeight();

  private:
    platform::Ref<platform::RectTransform> rectTransform;
};
