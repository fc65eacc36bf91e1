/*
 * Choosing a page runs in a fixed order: close event of the page left, new index and button
 * states, update event, click event of the chosen page. OpenButton makes the start page current
 * before it may run that sequence, whereas OpenButtonByIndex only raises events and leaves the
 * current page alone.
 */
#include "foundation/widgets/PageControl.h"

namespace {

Event<>* PageControlEntry(std::vector<Event<>>& events, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= events.size()) return nullptr;
    return &events[static_cast<size_t>(index)];
}

}  // namespace

void PageControl::ButtonClickAndRunEvent(int32_t index) {
    // The page being left hears of it, also when it is chosen again.
    _runPageCloseEvent(_currentIndex);
    if (index != _currentIndex) {
        _currentIndex = index;
        _updatePageButton();
    }
    _OnUpdatePageEvent.Invoke();
    if (Event<>* click = PageControlEntry(BunntoClickEvent, index)) click->Invoke();
}

void PageControl::ResetPageIndex() {
    ButtonClickAndRunEvent(_startIndex);
}

void PageControl::PageButtonInit(int32_t index) {
    _currentIndex = index;
    _updatePageButton();
}

void PageControl::_pageButtonState(int32_t index) {
    if (index != _currentIndex) PageButtonInit(index);
}

void PageControl::_updatePageButton() {
    for (size_t i = 0; i < _button.size(); ++i) {
        // An index that matches no button, such as -1 or 5 with three buttons, leaves the whole
        // row pressable.
        if (_button[i]) _button[i]->setInteractable(static_cast<int32_t>(i) != _currentIndex);
    }
}

void PageControl::_runPageCloseEvent(int32_t page) {
    if (page == -1) return;
    if (Event<>* close = PageControlEntry(_OnBeforeClickClosePage, page)) close->Invoke();
}

void PageControl::OpenButton() {
    _currentIndex = _startIndex;
    _updatePageButton();
    _OnPreOpenButtonEvent.Invoke();
    // The start page is already current here, so its own close event comes before its click event.
    if (_ResetIndexPage) ButtonClickAndRunEvent(_startIndex);
    _OpenButtonEvent.Invoke();
    _OpenButtonIntEvent.Invoke(_startIndex);
}

void PageControl::OpenButtonByIndex(int32_t index) {
    _OnPreOpenButtonEvent.Invoke();
    _OpenButtonEvent.Invoke();
    _OpenButtonIntEvent.Invoke(index);
}

void PageControl::CloseButton() {
    _runPageCloseEvent(_currentIndex);
    _CloseButtonEvent.Invoke();
}
