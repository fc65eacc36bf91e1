// DynamicPageController: a row of page indicators (dots or titled tabs) made at run time from a
// template through its pool (PrefabPool), between optional fixed head and last items, with a selection
// state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/widgets/PageIndexItem.h"
#include "platform/core/Component.h"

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
