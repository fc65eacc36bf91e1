// DropDownControl: a drop-down list filled from a string list asset. Without a parent drop-down it offers
// the asset's keys; with one it offers the values listed under the key that the parent shows, and follows
// the parent's choice (SetTitleList(index), bound to the parent's change). A choice is handed on as its
// index.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fish/table/FishTableParameters.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/ui/Dropdown.h"

class DropDownControl : public platform::Component {
  public:
    std::shared_ptr<const StringListParameter> _listParameter;
    platform::Ref<platform::Dropdown> parentDropDown;
    platform::Ref<platform::Dropdown> currentDropDown;
    IntEvent _OnSelectIndex;
    StringEvent _OnSelect;  // not raised

    // The asset's keys.
    void SetTitleList();
    // The values under `key`; a key the asset lacks, or an empty one, keeps the options.
    void SetTitleList(const std::string& key);
    // The values under the parent's option `keyInt`, when there is such an option.
    void SetTitleList(int32_t keyInt);
    void DoUpdateOptions(const std::vector<std::string>& listOptions);
    void DoSelect(bool isChange);

  protected:
    void Start() override;
};
