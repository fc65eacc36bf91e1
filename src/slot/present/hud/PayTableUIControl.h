// PayTableUIControl: the pay-table pages of a slot screen: a pager of pictures loaded from the addresses
// the machine entry gives, turned by its arrows or by a swipe, each turn sliding every page by the view
// area's width (height when vertical) over PageChangeDuration. The pages are laid out 0.032 seconds after
// the addresses are set, and again on every close.
//
//   control->SetPayTableInfo({"https://.../1.png", "https://.../2.png"});
//   control->OpenGameInfoPanel();   // the pictures load into the page images
//   control->AddPage(1);            // the next page slides in
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/input/PointerEvents.h"

namespace platform {
class Button;
class RectTransform;
}  // namespace platform
class PhotoSticker;
class SpriteParameter;

class PayTableUIControl : public platform::Component,
                          public platform::IPointerDownHandler,
                          public platform::IPointerUpHandler {
  public:
    // ---- scene data ----
    std::shared_ptr<::SpriteParameter> SpriteParameter;  // a picture table the pages may show instead
    bool isStart = true;                                 // load the machine's page addresses when the screen starts
    bool isVertical = false;                             // pages follow each other downwards
    Event<> OpenPanel;
    Event<> ClosePanel;
    Event<> OnWatchPage;
    platform::Ref<platform::RectTransform> ScreenCanvas;  // the view area
    std::vector<platform::Ref<platform::RectTransform>> PageGird;
    std::vector<platform::Ref<PhotoSticker>> GameInfoImage;
    platform::Ref<platform::Button> LeftArrowButton;
    platform::Ref<platform::Button> RightArrowButton;
    float PageChangeDuration = 0;  // seconds
    float PageShiftWidth = 40;     // least swipe distance, screen pixels
    float normalRatio = 1.5f;
    platform::Vector3 vectorScale{0.75f, 0.75f, 0.75f};

    // ---- pages ----
    int32_t Page() const { return _Page; }
    void Page(int32_t value);
    const std::vector<std::string>& PayTable() const { return _PayTable; }
    void PayTable(std::vector<std::string> urls) { _PayTable = std::move(urls); }
    bool isPageChanging() const { return _changing > 0; }

    // ---- operations ----
    void SetPayTableInfo(std::vector<std::string> urls);
    void OpenGameInfoPanel();
    void CloseGameInfoPanel();
    void AddPage(int32_t delta);
    void ModifyScreenSize();
    // The pages from a picture table instead of addresses: page image i shows the picture at index i of
    // the table's "Title" group (pages beyond the group's pictures keep theirs).
    void SetSpriteParameter(std::shared_ptr<::SpriteParameter> table) { SpriteParameter = std::move(table); }
    void ShowImage();
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    float Step() const;
    void SetArrowsUsable(bool usable);
    platform::Routine Slide(size_t index, float shift, int32_t delta, bool first, bool last);
    platform::Routine ScaleAfterOpen();

    int32_t _Page = 0;
    std::vector<std::string> _PayTable;
    // the slots beyond the current list's length, kept for a longer list
    std::vector<platform::Ref<platform::RectTransform>> _sparePages;
    std::vector<platform::Ref<PhotoSticker>> _spareImages;
    platform::Vector2 _downPosition{};
    int32_t _changing = 0;  // slides running
    float ScreenSizeDuration = 0;
    bool InitialScreenSize = true;
    float screenRatio = 0;
};
