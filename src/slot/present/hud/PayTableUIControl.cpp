/*
 * Keeps a row of pages in step with a list of picture addresses and moves the whole row by one
 * view step per turn. SetPayTableInfo fits the page and image lists to the addresses and restarts
 * the layout delay, after which Update runs ModifyScreenSize once. AddPage starts one Slide
 * coroutine per page, and the shared count _changing refuses further turns until all of them have
 * ended. The page number changes only when the last page's slide finishes.
 */
#include "slot/present/hud/PayTableUIControl.h"

#include <algorithm>
#include <cstddef>

#include "foundation/assets/SpriteParameter.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/pictures/PhotoSticker.h"

namespace {
constexpr float kPayTableUIControlLayoutDelay = 0.032f;
constexpr float kPayTableUIControlScaleDelay = 0.048f;
}  // namespace

void PayTableUIControl::Start() {
    if (isStart && PlayerProxy::IsExist()) SetPayTableInfo(PlayerProxy::Instance()->GetPlayerMachineInfo().paytableUrl);
}

void PayTableUIControl::Update() {
    // True means that no layout is pending. It starts out true, so nothing is laid out here until
    // SetPayTableInfo clears it.
    if (InitialScreenSize) return;
    ScreenSizeDuration += platform::Time::deltaTime();
    if (ScreenSizeDuration < kPayTableUIControlLayoutDelay) return;
    InitialScreenSize = true;
    ModifyScreenSize();
}

void PayTableUIControl::SetPayTableInfo(std::vector<std::string> urls) {
    _Page = 0;
    _PayTable = std::move(urls);
    // The slots a shorter list set aside come back first, so that a longer list of a later machine gets
    // its pages; more addresses than page slots: as many pages as there are slots.
    PageGird.insert(PageGird.end(), _sparePages.begin(), _sparePages.end());
    // Pages and images are rejoined and split in the same way, so an index names the same slot in
    // both lists whatever lengths came before.
    GameInfoImage.insert(GameInfoImage.end(), _spareImages.begin(), _spareImages.end());
    _sparePages.clear();
    _spareImages.clear();
    const size_t n = std::min({_PayTable.size(), PageGird.size(), GameInfoImage.size()});
    // The tail must be copied before the resize below drops it. With 4 slots, a list of 2 sets
    // slots 2 and 3 aside; a following list of 3 first restores all 4 and then sets aside only
    // slot 3.
    _sparePages.assign(PageGird.begin() + static_cast<std::ptrdiff_t>(n), PageGird.end());
    _spareImages.assign(GameInfoImage.begin() + static_cast<std::ptrdiff_t>(n), GameInfoImage.end());
    PageGird.resize(n);
    GameInfoImage.resize(n);
    if (ScreenCanvas) {
        const platform::Rect area = ScreenCanvas->rect();
        // An area of 800 by 400 gives 2, above the default normalRatio of 1.5, so opening does not
        // scale the pages. A height of 0 gives 0 instead of a division by zero.
        screenRatio = area.height > 0 ? area.width / area.height : 0;
    }
    ScreenSizeDuration = 0;
    InitialScreenSize = false;
    Page(0);
}

float PayTableUIControl::Step() const {
    if (!ScreenCanvas) return 0;
    const platform::Rect area = ScreenCanvas->rect();
    return isVertical ? area.height : area.width;
}

void PayTableUIControl::ModifyScreenSize() {
    // The positions set below put the first page at the origin, so the page number and the arrows
    // have to go back to 0 with them.
    Page(0);
    if (PageGird.empty()) return;
    const float step = Step();
    const float width = ScreenCanvas ? ScreenCanvas->rect().width : 0;
    for (size_t k = 0; k < PageGird.size(); ++k) {
        if (!PageGird[k]) continue;
        const platform::Vector2 size = PageGird[k]->sizeDelta();
        PageGird[k]->setSizeDelta({width, size.y});
        // With a step of 800, three pages stand at 0, 800 and 1600.
        PageGird[k]->setLocalPosition({static_cast<float>(k) * step, 0, 0});
    }
}

// Stores the value unchecked; AddPage keeps it in range by refusing turns past either end. The
// arrows follow from it: of three pages, page 0 shows only the right arrow, page 1 both, page 2
// only the left.
void PayTableUIControl::Page(int32_t value) {
    _Page = value;
    if (PageGird.empty()) return;
    const int32_t last = static_cast<int32_t>(PageGird.size()) - 1;
    if (RightArrowButton) RightArrowButton->sceneObject()->SetActive(_Page < last);
    if (LeftArrowButton) LeftArrowButton->sceneObject()->SetActive(_Page > 0);
}

void PayTableUIControl::OpenGameInfoPanel() {
    OnWatchPage.Invoke();
    // the page images load only web addresses; another kind of address leaves its page blank
    for (size_t k = 0; k < GameInfoImage.size() && k < _PayTable.size(); ++k)
        if (GameInfoImage[k]) GameInfoImage[k]->PhotoStickerUrl(_PayTable[k]);
    if (screenRatio <= normalRatio) StartCoroutine(ScaleAfterOpen());
    OpenPanel.Invoke();
}

void PayTableUIControl::ShowImage() {
    if (!SpriteParameter) return;
    // A negative count is raised to 0 before the conversion, which would otherwise turn it into a
    // huge unsigned number.
    const auto pictures = static_cast<size_t>(std::max(0, SpriteParameter->GetSpriteLengh()));
    for (size_t k = 0; k < GameInfoImage.size() && k < pictures; ++k) {
        if (!GameInfoImage[k]) continue;
        auto picture = SpriteParameter->GetSprite(static_cast<int32_t>(k));
        if (platform::Image* image = GameInfoImage[k]->_image.get()) {
            image->setSprite(picture);
        } else {
            GameInfoImage[k]->SetSprite(picture);
        }
    }
}

platform::Routine PayTableUIControl::ScaleAfterOpen() {
    co_await platform::WaitForSeconds{kPayTableUIControlScaleDelay};
    for (auto& page : PageGird)
        if (page) page->setLocalScale(vectorScale);
}

void PayTableUIControl::CloseGameInfoPanel() {
    ClosePanel.Invoke();
    ModifyScreenSize();
}

void PayTableUIControl::SetArrowsUsable(bool usable) {
    if (LeftArrowButton) LeftArrowButton->setInteractable(usable);
    if (RightArrowButton) RightArrowButton->setInteractable(usable);
}

void PayTableUIControl::AddPage(int32_t delta) {
    // Each slide takes its start from where the page stands, so a turn begun during another would
    // start from a position halfway between pages.
    if (isPageChanging() || delta == 0 || PageGird.empty()) return;
    const float step = Step();
    const int32_t last = static_cast<int32_t>(PageGird.size()) - 1;
    const bool forward = delta >= 1;
    if (forward ? _Page >= last : _Page <= 0) return;
    // Only the sign of delta counts: AddPage(3) still turns a single page. Going forward moves the
    // row towards negative x.
    const float shift = forward ? -step : step;
    for (size_t k = 0; k < PageGird.size(); ++k)
        StartCoroutine(Slide(k, shift, forward ? 1 : -1, k == 0, k + 1 == PageGird.size()));
}

// Moves one page by shift. The slides of a turn run side by side: the one marked first locks the
// arrows, the one marked last commits the new page number and unlocks them.
platform::Routine PayTableUIControl::Slide(size_t index, float shift, int32_t delta, bool first, bool last) {
    ++_changing;
    if (first) SetArrowsUsable(false);
    platform::Ref<platform::RectTransform> page = PageGird[index];
    const float start = page ? page->localPosition().x : 0;
    float elapsed = 0;
    // A duration of 0 skips the loop, and with it the division, and the page jumps straight to its
    // target.
    while (elapsed < PageChangeDuration) {
        if (page) page->setLocalPosition({start + elapsed / PageChangeDuration * shift, 0, 0});
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
    }
    // The loop's last position falls short of the full shift, so the exact target is set here and
    // no error is carried into the next turn.
    if (page) page->setLocalPosition({start + shift, 0, 0});
    if (last) {
        Page(_Page + delta);
        OnWatchPage.Invoke();
        SetArrowsUsable(true);
    }
    --_changing;
}

void PayTableUIControl::OnPointerDown(platform::PointerEventData& eventData) {
    _downPosition = eventData.position;
}

void PayTableUIControl::OnPointerUp(platform::PointerEventData& eventData) {
    // Pressed at x 300 and released at 200, d is 100, which exceeds the default width of 40 and
    // turns to the next page. A distance of exactly PageShiftWidth does not turn.
    const float d = isVertical ? _downPosition.y - eventData.position.y : _downPosition.x - eventData.position.x;
    if (d > PageShiftWidth)
        AddPage(1);
    else if (d < -PageShiftWidth)
        AddPage(-1);
}
