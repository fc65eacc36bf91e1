/*
 * Shows a long list with only the rows near the view in existence, taking them from a pool and
 * returning them as the view scrolls. Measuring comes first, because the choice of rows depends on
 * the heights it derives. Enabling, scrolling and reloading then lead to the same step, which
 * turns the scrolled fraction into a range of indices, spawns the missing rows and returns those
 * well outside it. No list of shown rows is kept: they are found again among the children on each
 * pass.
 */
#include "foundation/widgets/DynamicScrollContent.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/widgets/ScrollRows.h"
#include "platform/core/SceneObject.h"

platform::ScrollRect* DynamicScrollContent::ScrollRect() {
    if (!scrollRect) scrollRect = GetComponent<platform::ScrollRect>();
    return scrollRect.get();
}

void DynamicScrollContent::Awake() {
    Measure();
    if (platform::ScrollRect* view = ScrollRect()) {
        scrolledListener_ = view->onValueChanged().AddListener([this](platform::Vector2 p) { Scrolled(p); });
    }
}

void DynamicScrollContent::OnDestroy() {
    if (scrollRect && scrolledListener_) scrollRect->onValueChanged().RemoveListener(scrolledListener_);
}

void DynamicScrollContent::Measure() {
    elementHeight = elementPrefab && elementPrefab->RectTransform() ? elementPrefab->ElementHeight() : 0.0f;
    contentHeight = elementHeight * static_cast<float>(elementCount);
    platform::ScrollRect* view = ScrollRect();
    scroll_rows::SetContentHeight(view, contentHeight);
    platform::RectTransform* viewport = view ? scroll_rows::ViewportOf(*view) : nullptr;
    viewHeight = viewport ? viewport->rect().height : 0.0f;
}

void DynamicScrollContent::OnEnable() {
    // The scroll position is 1 at the top, so 1 minus it is the fraction scrolled down.
    if (platform::ScrollRect* view = ScrollRect()) SpawnElements(1 - view->verticalNormalizedPosition());
}

void DynamicScrollContent::OnDisable() {
    ClearAllItems();
}

void DynamicScrollContent::SetGameObjects(std::vector<platform::Ref<DynamicScrollElement>> constPrefabs,
                                          std::vector<platform::Ref<DynamicScrollElement>> otherPrefabs) {
    _constPrefabs = std::move(constPrefabs);
    _otherPrefabs = std::move(otherPrefabs);
}

void DynamicScrollContent::ReloadItmes() {
    platform::ScrollRect* view = ScrollRect();
    if (view) view->setVerticalNormalizedPosition(1);
    Measure();
    // The old rows go back before spawning; otherwise rows with matching indices would count as
    // present and stay as they are.
    ClearAllItems();
    SpawnElements(view ? 1 - view->verticalNormalizedPosition() : 0.0f);
}

void DynamicScrollContent::ClearAllItems() {
    scroll_rows::HandBackRows(*this);
}

void DynamicScrollContent::Scrolled(platform::Vector2 position) {
    SpawnElements(1 - position.y);
}

DynamicScrollElement* DynamicScrollContent::TemplateOf(int32_t index) const {
    // The fixed templates serve the first indices. After them the others repeat by the full index:
    // with two fixed and three others, row 3 uses the first of the others and row 4 the second.
    if (index < static_cast<int32_t>(_constPrefabs.size())) return _constPrefabs[static_cast<size_t>(index)].get();
    if (!_otherPrefabs.empty()) return _otherPrefabs[static_cast<size_t>(index) % _otherPrefabs.size()].get();
    return elementPrefab.get();
}

void DynamicScrollContent::SpawnElements(float normalizedPosition) {
    if (elementCount <= 0) return;
    // Rows without height cannot be placed, and no count of them would ever fill the view.
    if (!(elementHeight > 0)) {
        Debug::LogError("[DynamicScrollContent] the row template has no height; no rows are shown");
        return;
    }
    platform::ScrollRect* view = ScrollRect();
    platform::RectTransform* content = view ? view->content() : nullptr;
    if (!content) return;

    float scrolled = (contentHeight - viewHeight) * normalizedPosition;
    if (!std::isfinite(scrolled)) scrolled = 0;
    // The first row whose bottom reaches the scrolled distance.
    // Counts are bounded by the rows there are, however small the height or far the position.
    const double count = static_cast<double>(elementCount);
    const double quotient = std::ceil(static_cast<double>(scrolled) / static_cast<double>(elementHeight));
    // k counts rows from 1. This starting value stands for a position past the end: first becomes
    // elementCount and nothing is spawned.
    int64_t k = elementCount + 1;
    if (quotient < count + 1) {
        // The division gives an estimate; the loops settle it with float products. With rows of
        // 100 and 2275 scrolled, k is 23 and first is 22.
        k = std::max<int64_t>(1, AnswerValueHeld<int64_t>(quotient));
        while (k > 1 && static_cast<float>(k - 1) * elementHeight >= scrolled) --k;
        while (k <= elementCount && static_cast<float>(k) * elementHeight < scrolled) ++k;
    }
    const int64_t first = k - 1;
    // With a view of 450 and rows of 100 this is 4, and first 22 gives last 27: rows spanning 2200
    // to 2800 cover the view from 2275 to 2725.
    const double inView = std::min(std::floor(static_cast<double>(viewHeight / elementHeight)), count);
    // the row count is 32 bits, so the last row always fits; past the count it is the count
    const int64_t last =
        AnswerValue::Sum(first, AnswerValueHeld<int64_t>(std::max(inView, 0.0)) + 1).value_or(elementCount);

    // Taken before spawning, so the removal at the end looks only at rows that were there before
    // this pass.
    std::vector<DynamicScrollElement*> existing = GetComponentsInChildren<DynamicScrollElement>();
    const int64_t lastSpawned = std::min<int64_t>(last, elementCount - 1);
    std::set<int64_t> present;
    for (DynamicScrollElement* row : existing) {
        const int64_t i = row->Index();
        if (i >= first && i <= lastSpawned) present.insert(i);
    }
    for (int64_t i = first; i <= lastSpawned; ++i) {
        if (present.count(i)) continue;
        DynamicScrollElement* pattern = TemplateOf(AnswerValueHeld<int32_t>(i));
        if (!pattern) continue;
        DynamicScrollElement* row = PrefabPool::Spawn(pattern, platform::Vector3{}, platform::Quaternion{}, content);
        if (row) row->setIndex(AnswerValueHeld<int32_t>(i));
    }
    // A row just past the last visible one is kept.
    for (DynamicScrollElement* row : existing) {
        if (row->Index() < first || row->Index() > last + 1) PrefabPool::Despawn(row->sceneObject());
    }
}
