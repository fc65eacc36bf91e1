/*
 * Collects RaycastResults for a pointer by walking the object tree of each enabled root canvas.
 * CanvasRaycaster lists the roots, RaycastCanvas rejects a canvas whose camera does not see the
 * point, and Walk goes down from the canvas object, parents before children. All canvases append
 * to the same results vector, and the walk only fills in the ordering fields without sorting.
 */
#include "platform/ui/GraphicRaycaster.h"

#include <climits>

#include "platform/core/SceneObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIState.h"

namespace platform {

namespace {
struct Walk {
    const PointerEventData& data;
    const Camera* cam;
    Canvas& root;
    bool ignoreReversed;
    std::vector<RaycastResult>& results;
    // Shared by the whole walk of one root canvas, so numbers rise in hierarchy order, while
    // sortingOrder is passed by value and a nested canvas changes it only for its own subtree.
    int depth = 0;

    void Visit(SceneObject* o, int sortingOrder) {
        if (!o->activeInHierarchy()) return;
        const std::vector<UIBehaviour*>& ui = UIComponentsOf(o);
        // Canvases are handled before graphics, because a canvas on this object also sets the
        // sorting order of graphics on the same object.
        for (UIBehaviour* u : ui) {
            Canvas* c = u->roles().canvas;
            if (!c) continue;
            if (!c->enabled()) return;  // a disabled canvas hides what is under it
            if (c != &root) sortingOrder = c->effectiveSortingOrder();
        }
        for (UIBehaviour* u : ui) {
            Graphic* g = u->roles().graphic;
            if (!g) continue;
            // Counted before any test, so skipped graphics use up a number too: with three
            // graphics and the second disabled, the others get 0 and 2.
            int d = depth++;
            if (!g->enabled() || !g->raycastTarget()) continue;
            RectTransform* rt = g->rectTransform();
            Vector3 world;
            if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, data.position, cam, world)) continue;
            if (!RectTransformUtility::RectangleContainsScreenPoint(rt, data.position, cam, g->raycastPadding()))
                continue;
            Vector3 facing = rt->rotation() * Vector3::forward();
            Vector3 view = cam ? cam->transform()->rotation() * Vector3::forward() : Vector3::forward();
            // A graphic seen exactly edge-on gives a dot product of 0 and is dropped as well.
            if (ignoreReversed && Vector3::Dot(facing, view) <= 0) continue;
            float distance = 0;
            if (cam) {
                distance = Vector3::Dot(world - cam->transform()->position(), view);
                if (distance < 0) continue;  // behind the camera
            }
            if (!g->Raycast(data.position, cam)) continue;
            RaycastResult r;
            r.gameObject = o;
            r.eventCamera = cam;
            r.worldPosition = world;
            r.screenPosition = data.position;
            r.distance = distance;
            r.root = root.GetInstanceID();
            r.cameraDepth = cam ? cam->depth() : 0;
            // A camera-space canvas without a camera is ranked as an overlay. Other canvases get
            // INT_MIN in both priorities, which no overlay value can be below.
            bool overlay = root.renderMode() == RenderMode::ScreenSpaceOverlay ||
                           (root.renderMode() == RenderMode::ScreenSpaceCamera && !root.worldCamera());
            r.sortOrderPriority = overlay ? root.sortingOrder() : INT_MIN;
            r.renderOrderPriority = overlay ? static_cast<int>(root.enableOrder()) : INT_MIN;
            r.sortingOrder = sortingOrder;
            r.depth = d;
            r.index = static_cast<int>(results.size());
            results.push_back(std::move(r));
        }
        for (int i = 0; i < o->childCount(); ++i) Visit(o->child(i), sortingOrder);
    }
};
}  // namespace

void GraphicRaycaster::RaycastCanvas(Canvas& canvas, const PointerEventData& eventData,
                                     std::vector<RaycastResult>& results) {
    auto* gr = canvas.GetComponent<GraphicRaycaster>();
    if (gr && !gr->enabled()) return;
    const Camera* cam = canvas.eventCamera();
    if (cam) {
        Rect px = cam->pixelRect();
        if (!px.Contains(eventData.position)) return;
    }
    Walk walk{eventData, cam, canvas, gr ? gr->ignoreReversedGraphics_ : true, results};
    walk.Visit(canvas.sceneObject(), canvas.sortingOrder());
}

void detail::CanvasRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    UIState* s = UIState::Current();
    if (!s) return;
    Canvas::ForceUpdateCanvases();
    // The roots are copied out first, so the walks do not iterate over s->canvases, and each Ref
    // is tested again just before its canvas is used.
    std::vector<Ref<Canvas>> roots;
    for (Canvas* c : s->canvases)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.emplace_back(c);
    for (auto& c : roots)
        if (c) GraphicRaycaster::RaycastCanvas(*c, eventData, results);
}

}  // namespace platform
