/*
 * Builds a looping strip of news pages and moves it by timer or by drag. Initialize() clears what
 * an earlier build left, spawns pages and lights from the pools, places the strip and ends in
 * Page(0). Page changes go through Page(), which sets the lights and starts Slide(); Slide() moves
 * the strip over several frames and brings _Page back into range after a wrap. Update() and the
 * pointer handlers share MouseDown, _IsPageOnShift and timer_f, so that dragging, sliding and
 * automatic advance do not compete for the strip.
 */
#include "lobby/LobbyNewsPanelUIControl.h"

#include <algorithm>
#include <cmath>

#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "services/FirebaseAnalyticsManager.h"

// ---- one page ----

void NewsSampleItem::Initial(const NewsListData& data) {
    _newListData = data;
    _OnSetImage.Invoke(data.picNews);
}

void NewsSampleItem::OnPointerDown() {
    MouseDown = true;
    MouseDownPlace = platform::Input::mousePosition();
}

void NewsSampleItem::OnPointerUp() {
    // Only horizontal travel counts: with the default range of 15, a release 10 units aside is a
    // click and one 15 or more aside is a swipe. MouseDown rules out a release whose press began
    // elsewhere.
    if (MouseDown && std::fabs(platform::Input::mousePosition().x - MouseDownPlace.x) < MouseClickRange) ClickPanel();
    MouseDown = false;
}

// ---- the carousel ----

float LobbyNewsPanelUIControl::PageWidth() const {
    return SampleWidth ? SampleWidth->rect().width : 0.0f;
}

float LobbyNewsPanelUIControl::StripX() const {
    auto* rect = PageRoot ? PageRoot->GetComponent<platform::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition().x : 0.0f;
}

void LobbyNewsPanelUIControl::SetStripX(float x) {
    auto* rect = PageRoot ? PageRoot->GetComponent<platform::RectTransform>() : nullptr;
    if (rect) rect->setAnchoredPosition({x, 0.0f});
}

void LobbyNewsPanelUIControl::Initialize() {
    // A slide left running would go on moving the strip and could set _Page after its pages are
    // gone.
    if (_slide.isRunning()) StopCoroutine(_slide);
    _IsPageOnShift = false;
    MouseDown = false;
    PageGird.clear();
    Light.clear();
    for (platform::SceneObject* root : {PageRoot.get(), PageLightRoot.get()}) {
        if (!root) continue;
        // The children are gathered first, because despawning may change the child list and an
        // index loop over it would then skip some.
        std::vector<platform::SceneObject*> children;
        for (int i = 0; i < root->transform()->childCount(); ++i)
            children.push_back(root->transform()->GetChild(i)->sceneObject());
        for (platform::SceneObject* child : children) PrefabPool::Despawn(child, 0);
    }
    HeadPageGridScrollRect = TailPageGridScrollRect = {};
    sceneObject()->SetActive(true);

    std::vector<NewsListData> items;
    if (NewsListProxy::IsExist()) items = NewsListProxy::Instance()->GetEventData("News");
    const int32_t n = static_cast<int32_t>(items.size());
    if (n > 0 && PageRoot && _newsItem && GameObjectPool::IsExist()) {
        GameObjectPool* pool = GameObjectPool::Instance();
        auto spawnPage = [&](const NewsListData& data) {
            platform::SceneObject* page = pool->GetGameObject(_newsItem->name(), platform::Vector3{},
                                                              platform::Quaternion{}, PageRoot->transform());
            if (!page) return;
            page->SetActive(true);
            // A pooled page may come back at any place among the children, so it goes last to make
            // child order follow spawn order.
            page->transform()->SetAsLastSibling();
            if (auto* item = page->GetComponent<NewsSampleItem>()) item->Initial(data);
        };
        spawnPage(items.back());
        for (const NewsListData& item : items) spawnPage(item);
        spawnPage(items.front());
        PageGird = items;
        for (int32_t i = 0; i < n && PageLightRoot; ++i) {
            platform::SceneObject* light = pool->GetGameObject(_lightTemplate, platform::Vector3{},
                                                               platform::Quaternion{}, PageLightRoot->transform());
            if (!light) continue;
            light->SetActive(true);
            light->transform()->SetAsLastSibling();
            platform::Transform* first =
                light->transform()->childCount() > 0 ? light->transform()->GetChild(0) : nullptr;
            Light.emplace_back(first ? first->sceneObject() : light);
        }
        const float w = PageWidth();
        const float a = SpacingWidth;
        auto* strip = PageRoot->GetComponent<platform::RectTransform>();
        // With w = 300, a = 30 and three items the strip is 10 + 1500 + 120 = 1630 wide, page 0
        // rests at -330 and page 2 at -990. A single item keeps both rests at 0.
        if (n == 1) {
            if (strip) strip->setSizeDelta({w, strip->sizeDelta().y});
        } else {
            if (strip) strip->setSizeDelta({a / 3 + w * (n + 2) + a * (n + 1), strip->sizeDelta().y});
            HeadPageGridScrollRect = {-(w + a), 0, 0};
            TailPageGridScrollRect = {-(w * n + a * n), 0, 0};
        }
        // The strip must stand on page 0 before Page(0), since Slide() starts from the current
        // place and would otherwise scroll in from wherever the strip was.
        SetStripX(HeadPageGridScrollRect.x);
        Page(0);
        _OnShowEvent.Invoke(true);
    }
    _IsGetLobbyNewsPanelAPI = true;
}

// p may be one past either end, -1 or n: the slide then goes onto a copy and _Page stays out of
// range until Slide() ends. For w = 300, a = 30 and n = 3, Page(1) aims at -660, Page(3) at -1320
// and Page(-1) at 0.
void LobbyNewsPanelUIControl::Page(int32_t p) {
    const int32_t n = static_cast<int32_t>(PageGird.size());
    if (n == 0) return;
    _Page = p;
    for (auto& light : Light)
        if (light) light->SetActive(false);
    auto lightOn = [this](int32_t i) {
        if (i >= 0 && static_cast<size_t>(i) < Light.size() && Light[static_cast<size_t>(i)])
            Light[static_cast<size_t>(i)]->SetActive(true);
    };
    const float w = PageWidth();
    const float a = SpacingWidth;
    if (_slide.isRunning()) StopCoroutine(_slide);
    _IsPageOnShift = false;
    if (n == 1) {
        lightOn(0);
    } else if (p >= n) {
        lightOn(0);
        _slide = StartCoroutine(Slide(-(w * (n + 1) + a * (n + 1)), true, false));
    } else if (p < 0) {
        lightOn(n - 1);
        _slide = StartCoroutine(Slide(0, false, true));
    } else {
        _slide = StartCoroutine(Slide(-(w * (p + 1) + a * (p + 1)), false, false));
        lightOn(p);
    }
    timer_f = 0;
}

platform::Routine LobbyNewsPanelUIControl::Slide(float target, bool wrapToHead, bool wrapToTail) {
    _IsPageOnShift = true;
    const float start = StripX();
    if (start != target && PageChangeDuration > 0) {
        float elapsed = 0;
        while (elapsed < PageChangeDuration) {
            co_await platform::NextFrame{};
            elapsed += platform::Time::deltaTime();
            float t = std::min(1.0f, elapsed / PageChangeDuration);
            SetStripX(start + (target - start) * t);
        }
    }
    SetStripX(target);
    if (wrapToHead) {
        SetStripX(HeadPageGridScrollRect.x);
        _Page = 0;
    } else if (wrapToTail) {
        SetStripX(TailPageGridScrollRect.x);
        _Page = static_cast<int32_t>(PageGird.size()) - 1;
    }
    _IsPageOnShift = false;
}

void LobbyNewsPanelUIControl::Update() {
    const int32_t n = static_cast<int32_t>(PageGird.size());
    if (!_IsGetLobbyNewsPanelAPI || n == 0) return;
    timer_f += platform::Time::deltaTime();
    if (MouseDown) {
        timer_f = 0;
        const float pointer = platform::Input::mousePosition().x;
        if (pointer > MouseDownPlace.x)
            SetStripX(StripX() + MouseSensity);
        else if (pointer < MouseDownPlace.x)
            SetStripX(StripX() - MouseSensity);
        const float moved = StripX() - GetPageRootPlace_X;
        if (std::fabs(moved) > PageWidth() + SpacingWidth) {
            // Ending the drag here keeps the next frames from dragging against the slide that
            // Page() starts.
            MouseDown = false;
            Page(moved > 0 ? _Page - 1 : _Page + 1);
        }
    } else if (_IsPageOnShift) {
        // The wait starts anew when a slide ends, so a page rests for the full NewsPlayDuration.
        timer_f = 0;
    }
    if (timer_f >= NewsPlayDuration && n > 1) Page(_Page + 1);
}

void LobbyNewsPanelUIControl::OnPointerDown() {
    if (MouseDown || _IsPageOnShift || PageGird.size() < 2) return;
    MouseDown = true;
    MouseDownPlace = platform::Input::mousePosition();
    GetPageRootPlace_X = StripX();
}

void LobbyNewsPanelUIControl::OnPointerUp() {
    if (PageGird.empty()) return;
    const float travel = platform::Input::mousePosition().x - MouseDownPlace.x;
    if (MouseDown && std::fabs(travel) >= MouseClickRange) {
        const float shift = StripX() - GetPageRootPlace_X;
        // Moving the strip right uncovers the previous page, so a positive shift goes back by one.
        Page(shift > 0 ? _Page - 1 : _Page + 1);
        FirebaseAnalyticsManager::SendLogEvent(
            "banner_control",
            {{"shift_range", platform::Format(platform::CultureInfo::InvariantCulture(), "{0}", shift)}});
    } else {
        // A short tap may have nudged the strip, and a drag already ended by Update() also arrives
        // here; sliding to _Page again brings the strip to rest on its page.
        Page(_Page);
    }
    MouseDown = false;
}
