/*
 * Builds a vertically scrolling list in code and refreshes it on demand. The masked view with its
 * content rect and scroll component comes first; an inactive row template is then handed both to a
 * pool and to the list. Showing rows comes last: it sets a count and reloads, so the template has
 * to be in place by then.
 */
#include "scenes/ScrollRows.h"

#include <utility>

#include "foundation/effects/PrefabPool.h"
#include "foundation/widgets/DynamicScrollContent.h"
#include "foundation/widgets/DynamicScrollElement.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace scenes {

DynamicScrollContent* ScrollRowsView(platform::SceneObject& panel, platform::Vector2 at, platform::Vector2 size) {
    platform::SceneObject* view = panel.CreateChild("List");
    platform::RectTransform* viewRect = platform::EnsureRectTransform(*view);
    viewRect->setSizeDelta(size);
    viewRect->setAnchoredPosition(at);
    // the rows past the view are clipped, not drawn over what lies below the list (a note under it)
    view->AddComponent<platform::RectMask2D>();
    platform::SceneObject* content = view->CreateChild("Content");
    platform::RectTransform* contentRect = platform::EnsureRectTransform(*content);
    // Anchored along the view's top edge with its pivot there, the content takes the view's full
    // width at a size delta of 0 and grows downward.
    contentRect->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    scroll->setContent(contentRect);
    scroll->setViewport(viewRect);
    scroll->setHorizontal(false);
    scroll->setMovementType(platform::ScrollRect::MovementType::Clamped);
    return view->AddComponent<DynamicScrollContent>();
}

DynamicScrollContent* ScrollRowsList(platform::SceneObject& panel, const std::string& name, platform::Vector2 at,
                                     platform::Vector2 size, platform::Vector2 rowSize,
                                     std::function<void(platform::SceneObject&)> fill) {
    DynamicScrollContent* list = ScrollRowsView(panel, at, size);
    platform::SceneObject* holder = panel.CreateChild("RowTemplates");
    platform::SceneObject* row = platform::BuildTemplate(
        name,
        [rowSize, fill = std::move(fill)](platform::SceneObject& root) {
            // Both anchors meet at the top centre, so `rowSize` is the row's real size and not a
            // difference from its parent's.
            platform::EnsureRectTransform(root)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, rowSize);
            // a row is named by its index in the list
            root.AddComponent<DynamicScrollElement>()->_gettingIndex.AddPersistentListener(
                &root, [](platform::SceneObject& o, int32_t index) { o.setName("Row" + std::to_string(index)); });
            // `fill` runs after the element component is added, so it can find it and add its own
            // index listener.
            fill(root);
        },
        holder->transform());
    row->SetActive(false);
    holder->AddComponent<PrefabPool>()->Prefab = row;
    // The list and the pool point at the same template, the list by its element component and the
    // pool by its object.
    list->elementPrefab = row->GetComponent<DynamicScrollElement>();
    return list;
}

void ScrollRowsShow(DynamicScrollContent& list, int32_t count) {
    // A negative count gives an empty list: -1 becomes 0. The count is set first because the
    // reload works from it.
    list.setElementCount(count < 0 ? 0 : count);
    list.ReloadItmes();
}

}  // namespace scenes
