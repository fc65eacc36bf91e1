/*
 * Turns a key, or the parent's option index, into a list of strings that replaces the options of
 * currentDropDown. A missing asset, key or option ends the call early and leaves the shown options
 * alone.
 */
#include "fish/table/DropDownControl.h"

void DropDownControl::Start() {
    if (!parentDropDown) {
        SetTitleList();
        return;
    }
    const auto& options = parentDropDown->options();
    int index = parentDropDown->value();
    if (index >= 0 && static_cast<size_t>(index) < options.size() && !options[index].text.empty())
        SetTitleList(options[index].text);
}

void DropDownControl::SetTitleList() {
    if (_listParameter) DoUpdateOptions(_listParameter->GetKeys());
}

void DropDownControl::SetTitleList(const std::string& key) {
    if (!_listParameter || key.empty()) return;
    if (auto values = _listParameter->GetValues(key)) DoUpdateOptions(*values);
}

void DropDownControl::SetTitleList(int32_t keyInt) {
    if (!parentDropDown) return;
    const auto& options = parentDropDown->options();
    // The index is first turned into the parent's option text, which then serves as the key.
    if (keyInt >= 0 && static_cast<size_t>(keyInt) < options.size()) SetTitleList(options[keyInt].text);
}

void DropDownControl::DoUpdateOptions(const std::vector<std::string>& listOptions) {
    if (!currentDropDown) return;
    currentDropDown->ClearOptions();
    currentDropDown->AddOptions(listOptions);
}

// Called with false, it passes nothing on.
void DropDownControl::DoSelect(bool isChange) {
    if (isChange && currentDropDown) _OnSelectIndex.Invoke(currentDropDown->value());
}
