// PageControl: a row of page (or tab) buttons with one current page. Choosing a page disables its
// button, raises the close event of the page left and the chosen page's click event; the panels bind
// these events to show and hide their pages. Events are raised only for pages their arrays hold.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class PageControl : public platform::Component {
  public:
    // Declared for the scenes.
    struct PageInfo {
        platform::Ref<platform::Image> ButtonPicture;
    };

    PageControl() = default;

    // ---- editor data ----
    int32_t _startIndex = 0;                               // the page shown on opening
    bool _ResetIndexPage = true;                           // opening runs the start page's click again
    std::vector<platform::Ref<platform::Button>> _button;  // button i for page i
    Event<> _OpenButtonEvent;
    Event<> _CloseButtonEvent;
    Event<> _OnUpdatePageEvent;
    IntEvent _OpenButtonIntEvent;
    Event<> _OnPreOpenButtonEvent;                 // first on every opening
    std::vector<Event<>> BunntoClickEvent;         // page i chosen
    std::vector<Event<>> _OnBeforeClickClosePage;  // page i left

    int32_t StartIndex() const { return _startIndex; }
    void setStartIndex(int32_t value) { _startIndex = value; }
    int32_t CurrentIndex() const { return _currentIndex; }
    void setCurrentIndex(int32_t value) { _currentIndex = value; }

    // ---- pages ----
    void ButtonClickAndRunEvent(int32_t index);
    void ResetPageIndex();
    // The current page and the buttons, without events.
    void PageButtonInit(int32_t index);
    void _pageButtonState(int32_t index);
    void _updatePageButton();
    void _runPageCloseEvent(int32_t page);

    // ---- the group ----
    void OpenButton();
    void OpenButtonByIndex(int32_t index);
    void CloseButton();

  private:
    int32_t _currentIndex = -1;  // -1: none
};
