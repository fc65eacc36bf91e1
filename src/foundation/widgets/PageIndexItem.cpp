/*
 * Keeps an indicator's index and forwards selection, deselection and titles to the scene's
 * listeners, without storing whether it is selected.
 */
#include "foundation/widgets/PageIndexItem.h"

void PageIndexItem::setIndex(int32_t value) {
    _OnIndex.Invoke(value);
    _index = value;
}

void PageIndexItem::SelectPage() {
    _OnSelect.Invoke(_index);
}

void PageIndexItem::NotSelect() {
    _NotSelect.Invoke(_index);
}

void PageIndexItem::SetTitle(const std::string& content) {
    _OnTitle.Invoke(content);
}
