// DynamicPageController: a row of page indicators (dots or titled tabs) made at run time from a
// template through its pool (PrefabPool), between optional fixed head and last items, with a selection
// state. PageIndexItem is one indicator: its events let the scene show it selected or not and titled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

class DynamicPageController : public platform::Component {
  public:
    DynamicPageController() = default;

    // ---- editor data ----
    platform::Ref<PageIndexItem> _pageIndexItemSample;  // the indicator template
    platform::Ref<PageIndexItem> _headItem;             // kept first; may be empty
    platform::Ref<PageIndexItem> _lastItem;             // kept last; may be empty
    platform::Ref<platform::Transform> _root;           // the parent of the made items

    const std::vector<platform::Ref<PageIndexItem>>& Items() const { return _selectIndexItems; }

    // ---- making ----
    void CreatePages(int32_t count);
    void CreatePages(int32_t count, const std::vector<std::string>& titles);
    void DespawnItems();
    void SetPageTitle(const std::vector<std::string>& titles);

    // ---- selection ----
    void SelectFirstPage();
    void SelectPage(int32_t index);
    // Deselects every made item but the one at `index`, and the head and last items when asked.
    void SelectPage(int32_t index, bool headNotSelect, bool lastNotSelect);
    void HeadSelect();
    void LastSelect();
    void IndexItemSelect(int32_t index);

  private:
    std::vector<platform::Ref<PageIndexItem>> _selectIndexItems;  // in page order
};
