// LayoutGroupResize: sizes a list's rectangle along one axis from the number of its children laid out
// in lines of GridColumnCount cells.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

class LayoutGroupResize : public platform::Component {
  public:
    enum class StartAxis { Horizontal = 0, Vertical = 1 };

    LayoutGroupResize() = default;

    // ---- editor data ----
    bool ResizeOnStart = true;
    platform::Ref<platform::SceneObject> ChildRoot;
    StartAxis Axis = StartAxis::Horizontal;
    float CellSize = 0;
    float SpacingSize = 0;
    int32_t GridColumnCount = 1;  // cells per line; taken as 1 when below
    int32_t BottomLine = 0;       // added at the end
    int32_t _ChildObjectCount = 0;

    void Resize();

  protected:
    void Start() override;
};
