/*
 * Spawns page items from a pool, puts them between the fixed head and last items, and passes
 * selection on to them. Making a row first returns the former one, so page numbers match positions
 * in the list. Selecting runs in two halves: some methods ask an item to select itself, the others
 * only deselect the rest, and nothing here remembers which page is current.
 */
#include "foundation/widgets/DynamicPageController.h"

#include "foundation/effects/PrefabPool.h"
#include "platform/core/SceneObject.h"

void DynamicPageController::CreatePages(int32_t count) {
    CreatePages(count, {});
}

void DynamicPageController::CreatePages(int32_t count, const std::vector<std::string>& titles) {
    DespawnItems();
    for (int32_t i = 0; i < count && _pageIndexItemSample; ++i) {
        PageIndexItem* item =
            PrefabPool::Spawn(_pageIndexItemSample.get(), platform::Vector3{}, platform::Quaternion{}, _root.get());
        if (!item) break;
        item->setIndex(i);
        _selectIndexItems.push_back(item);
    }
    // Done after spawning, since the last item has to move behind the items just added.
    if (_headItem) _headItem->transform()->SetAsFirstSibling();
    if (_lastItem) _lastItem->transform()->SetAsLastSibling();
    SetPageTitle(titles);
}

void DynamicPageController::DespawnItems() {
    for (const auto& item : _selectIndexItems) {
        if (item) PrefabPool::Despawn(item->sceneObject());
    }
    _selectIndexItems.clear();
}

void DynamicPageController::SetPageTitle(const std::vector<std::string>& titles) {
    // Surplus titles are ignored, and items beyond the titles are left as they are.
    for (size_t i = 0; i < titles.size() && i < _selectIndexItems.size(); ++i) {
        if (_selectIndexItems[i]) _selectIndexItems[i]->SetTitle(titles[i]);
    }
}

void DynamicPageController::SelectFirstPage() {
    if (_headItem) {
        _headItem->SelectPage();
    } else if (!_selectIndexItems.empty() && _selectIndexItems.front()) {
        _selectIndexItems.front()->SelectPage();
    }
}

void DynamicPageController::SelectPage(int32_t index) {
    SelectPage(index, true, true);
}

void DynamicPageController::SelectPage(int32_t index, bool headNotSelect, bool lastNotSelect) {
    for (size_t i = 0; i < _selectIndexItems.size(); ++i) {
        if (static_cast<int32_t>(i) != index && _selectIndexItems[i]) _selectIndexItems[i]->NotSelect();
    }
    if (_headItem && headNotSelect) _headItem->NotSelect();
    if (_lastItem && lastNotSelect) _lastItem->NotSelect();
}

void DynamicPageController::HeadSelect() {
    // No item has the index -1, so the whole made row is deselected along with the last item.
    SelectPage(-1, false, true);
}

void DynamicPageController::LastSelect() {
    SelectPage(-1, true, false);
}

void DynamicPageController::IndexItemSelect(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _selectIndexItems.size()) return;
    if (_selectIndexItems[static_cast<size_t>(index)]) _selectIndexItems[static_cast<size_t>(index)]->SelectPage();
}
