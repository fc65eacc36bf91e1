/*
 * Turns presses, moves, releases and cancels of pointers into events on scene objects, and keeps
 * one selected object. A press creates the pointer's entry in pointers_, moves update it, and a
 * release or cancel sends the closing events and erases it, so moves and releases of an unknown
 * pointer do nothing. Each of these steps raycasts through the registered raycasters and takes the
 * topmost hit as the object under the pointer. Click counts outlive the entry in history_, from
 * which the next press takes them back.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Camera.h"

namespace platform {

namespace {
// Whether `a` lies above `b`.
bool Above(const RaycastResult& a, const RaycastResult& b) {
    // Camera depth and the two priorities rank whole roots against each other, so they are skipped
    // for hits under the same root. Camera depth counts only when both hits have a camera.
    if (a.root != b.root) {
        if (a.eventCamera && b.eventCamera && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
        if (a.sortOrderPriority != b.sortOrderPriority) return a.sortOrderPriority > b.sortOrderPriority;
        if (a.renderOrderPriority != b.renderOrderPriority) return a.renderOrderPriority > b.renderOrderPriority;
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth is compared only within one root; hits from different roots fall through to distance,
    // nearer first, and then to index.
    if (a.depth != b.depth && a.root == b.root) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

// Nearest ancestor shared by both, where an object counts as its own ancestor: for a parent and
// its child the result is the parent. Null when either is null or they share no root.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x; x = x->parent())
        for (SceneObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

EventSystem* EventSystem::current() {
    Engine* e = Engine::Current();
    return e ? &e->Extension<EventSystem>() : nullptr;
}

// ---- selection ----

void EventSystem::SetSelectedGameObject(SceneObject* object, PointerEventData* eventData) {
    if (selecting_) return;  // a select or deselect handler choosing again is ignored, as it would recurse
    if (selected_.get() == object) return;
    selecting_ = true;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), [&](IDeselectHandler& h) { h.OnDeselect(eventData); });
    // Changed between the two events, so OnDeselect runs while the old object is still the
    // selected one and OnSelect when the new one already is.
    selected_ = object;
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(eventData); });
    selecting_ = false;
}

// Clears the selection when a press lands outside the selected object, for example on empty space.
// It never selects the object pressed; that is left to the handlers.
void EventSystem::DeselectIfSelectionChanged(SceneObject* currentOverGo, PointerEventData& data) {
    SceneObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != selected_.get()) SetSelectedGameObject(nullptr, &data);
}

// ---- queries ----

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    // Iterates over a copy, so a raycaster may be added or removed during the loop without
    // invalidating it.
    std::vector<BaseRaycaster*> casters = raycasters_;
    for (BaseRaycaster* r : casters) r->Raycast(eventData, results);
    std::erase_if(results, [](const RaycastResult& r) { return !r.isValid(); });
    // Topmost first, which is why callers take front(). The stable sort keeps raycaster order for
    // hits that tie on everything.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return Above(a, b); });
}

SceneObject* EventSystem::ObjectAt(Vector2 screenPoint) const {
    PointerEventData probe;
    probe.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(probe, results);
    return results.empty() ? nullptr : results.front().gameObject.get();
}

// A negative id asks about all pointers. Entries last only from press to release, so a released
// pointer no longer counts.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (auto& [id, data] : pointers_)
        if ((pointerId < 0 || id == pointerId) && data.pointerEnter) return true;
    return false;
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// Adding twice is ignored, since a second entry would report each hit twice. Only the raw pointer
// is kept, so a raycaster must be removed before it is destroyed.
void EventSystem::AddRaycaster(BaseRaycaster* raycaster) {
    if (raycaster && std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end())
        raycasters_.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(BaseRaycaster* raycaster) {
    std::erase(raycasters_, raycaster);
}

// ---- the input module ----

PointerEventData& EventSystem::Data(int pointerId) {
    auto [it, made] = pointers_.try_emplace(pointerId);
    if (made) it->second.pointerId = pointerId;
    return it->second;
}

void EventSystem::Raycast(PointerEventData& data) {
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    // A miss stores an empty result, so the previous hit does not linger.
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::HandleExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
    auto exit = [&](SceneObject* o) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    };
    if (!newEnter || !data.pointerEnter) {
        // Moved into a local list so that handlers touching data.hovered cannot disturb the loop.
        std::vector<Ref<SceneObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& o : hovered) exit(o.get());
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;
    // Objects above both the old and the new target stay hovered and get no event. Going from
    // A/B/C to A/D exits C, then B, and enters D; A is left alone. With no old target there is no
    // common object, and the whole chain up to the root is entered.
    SceneObject* common = CommonRoot(data.pointerEnter.get(), newEnter);
    for (SceneObject* t = data.pointerEnter.get(); t && t != common; t = t->parent()) {
        exit(t);
        std::erase_if(data.hovered, [&](const Ref<SceneObject>& h) { return h.get() == t || !h; });
    }
    data.pointerEnter = newEnter;
    // The chain is collected before any handler runs, so a handler that reparents an object does
    // not change who is entered.
    std::vector<SceneObject*> entering;
    for (SceneObject* t = newEnter; t && t != common; t = t->parent()) entering.push_back(t);
    for (SceneObject* t : entering) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(t);
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandleExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold_);
        // Measured from the press position, not from the last move, with both sides squared to
        // avoid a root: at a threshold of 10, an offset of (6, 8) gives 100 >= 100 and starts the
        // drag.
        bool far = (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (!data.useDragThreshold || far) {
            ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(),
                                                      [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // A drag handled by another object takes the pointer over: the pressed object gets its up
    // event now and loses its click. When one object handles both, the press stays and the release
    // can still click it.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerPressed(int pointerId, Vector2 position) {
    PointerEventData& data = Data(pointerId);
    // The release erased the old entry, so the data for counting repeated clicks is brought back
    // from history_.
    if (auto h = history_.find(pointerId); h != history_.end()) {
        data.lastPress = h->second.lastPress;
        data.clickTime = h->second.clickTime;
        data.clickCount = h->second.clickCount;
    }
    data.Reset();
    data.position = position;
    data.delta = {};
    Raycast(data);
    SceneObject* over = data.pointerCurrentRaycast.gameObject.get();

    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over, data);
    if (data.pointerEnter.get() != over) HandleExitAndEnter(data, over);

    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    SceneObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // An object with only a click handler still becomes the pressed object; without this the
    // release would have nothing to match its click against.
    if (!pressed) pressed = click;

    double now = Time::unscaledTime();
    // Each press is compared with the one before it: presses on one object at 1.0, 1.25 and 1.5
    // count 1, 2, 3, and the next at 2.0 starts again at 1.
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < 0.3)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerClick = click;
    data.lastPress = pressed;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    // Does nothing when the hit is already the entered object.
    ProcessMove(data);
}

void EventSystem::PointerMoved(int pointerId, Vector2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    PointerEventData& data = it->second;
    data.Reset();
    // Must come before position is overwritten, or the delta would be zero.
    data.delta = position - data.position;
    data.position = position;
    Raycast(data);
    ProcessMove(data);
    ProcessDrag(data);
}

void EventSystem::PointerReleased(int pointerId, Vector2 position) {
    Release(pointerId, position, false);
}

void EventSystem::PointerCanceled(int pointerId) {
    auto it = pointers_.find(pointerId);
    // Released at its last known position, so the delta is zero.
    if (it != pointers_.end()) Release(pointerId, it->second.position, true);
}

// Events go out in a fixed order: up, then click or drop, then end of drag, then exit. A click
// rules out a drop, and a cancel skips both but still sends the others.
void EventSystem::Release(int pointerId, Vector2 position, bool canceled) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    PointerEventData& data = it->second;
    data.Reset();
    data.delta = position - data.position;
    data.position = position;
    Raycast(data);
    SceneObject* over = data.pointerCurrentRaycast.gameObject.get();

    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click needs the handler under the pointer now to be the object pressed, so sliding off
    // before letting go gives no click.
    SceneObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (canceled) {
        // neither a click nor a drop
    } else if (data.pointerPress && data.pointerPress.get() == click && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.get(),
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // Runs after the drop, with dragging still set but the press already cleared.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A finger that leaves the glass leaves everything it was over.
    HandleExitAndEnter(data, nullptr);
    // Has to be saved before the erase, because data refers into the entry being removed.
    history_[pointerId] = {data.lastPress, data.clickTime, data.clickCount};
    pointers_.erase(pointerId);
}

}  // namespace platform
