// PageIndexItem: one page indicator; its events let the scene show it selected or not, and titled.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class PageIndexItem : public platform::Component {
  public:
    PageIndexItem() = default;

    // ---- editor data ----
    IntEvent _OnIndex;     // with the new index, before it is stored
    IntEvent _OnSelect;    // with the index, when selected
    IntEvent _NotSelect;   // with the index, when deselected
    StringEvent _OnTitle;  // with the title

    int32_t Index() const { return _index; }
    void setIndex(int32_t value);

    void SelectPage();
    void NotSelect();
    void SetTitle(const std::string& content);

  private:
    int32_t _index = 0;
};
