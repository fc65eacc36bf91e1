// DynamicScrollElementManager: measures a new row of a chat list. It takes a clone of the row template,
// lets the chat screen fill it (through _OnDynamicScrollElementEvent), reads the height its layout asks
// for, appends that height to the list engine and hands the clone back.
#pragma once

#include <cstdint>

#include "foundation/widgets/DynamicScrollElement.h"
#include "foundation/widgets/ScrollRectContentTool.h"
#include "platform/core/Component.h"

class DynamicScrollElementManager : public platform::Component {
  public:
    DynamicScrollElementManager() = default;

    // ---- editor data ----
    platform::Ref<platform::SceneObject> _elementPrefab;  // carries a DynamicScrollElement
    platform::Ref<platform::Transform> _root;             // where the measuring clone stands
    DynamicScrollElementEvent _OnDynamicScrollElementEvent;
    platform::Ref<::ScrollRectContentTool> _scrollRectContentTool;

    ::ScrollRectContentTool* ScrollRectContentTool() const { return _scrollRectContentTool.get(); }

    void Initialize(int32_t index);
    // As Initialize(index), without giving the clone an index.
    void Initialize();

  private:
    void Measure(const int32_t* index);
};
