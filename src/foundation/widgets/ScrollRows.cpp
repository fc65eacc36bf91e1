/*
 * Stateless helpers that work only on the scroll view or the list component passed to them.
 */
#include "foundation/widgets/ScrollRows.h"

#include "foundation/effects/PrefabPool.h"
#include "foundation/widgets/DynamicScrollElement.h"
#include "platform/core/SceneObject.h"

namespace scroll_rows {

platform::RectTransform* ViewportOf(const platform::ScrollRect& view) {
    return view.viewport() ? view.viewport() : platform::RectTransform::Of(view.sceneObject());
}

void SetContentHeight(platform::ScrollRect* view, float height) {
    if (!view || !view->content()) return;
    // The size is set as a pair, so the present width is read first and written back.
    platform::Vector2 size = view->content()->sizeDelta();
    view->content()->setSizeDelta({size.x, height});
}

void HandBackRows(const platform::Component& list) {
    for (DynamicScrollElement* row : list.GetComponentsInChildren<DynamicScrollElement>()) {
        PrefabPool::Despawn(row->sceneObject());
    }
}

}  // namespace scroll_rows
