// EventSystem: turns the fingers on the screen into pointer events for the components under them, and
// keeps the selected object. There is one per engine (EventSystem::current()); scenes need no object
// for it.
//
// Each frame, before the components' updates, every finger is raycast: each raycaster (the UI's canvases,
// and whatever else registers) reports what lies under the point, and the topmost result is the object
// the finger is over. Then, as a touch screen does:
//   press:   exit/enter as the hovered object changes, down (to the first handler upwards from the hit),
//            initialize-potential-drag to the drag handler;
//   move:    exit/enter; once the finger has moved pixelDragThreshold pixels from where it went down,
//            begin-drag, and drag on every later move (a press handler that is not the dragged object gets
//            up then, and the press can no longer click);
//   release: up to the press handler, click when the click handler under the finger is the press
//            handler, drop to the drop handler under the finger when dragging, end-drag, then exit from
//            everything hovered.
// Tests and play scripts raise fingers through Input (TouchDown/TouchMove/TouchUp) or the test harness.
#pragma once

#include <map>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/input/PointerEvents.h"

namespace platform {

// What finds things under a screen point for the event system.
class BaseRaycaster {
  public:
    virtual ~BaseRaycaster() = default;
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
};

// Delivering an event to the handlers of an object.
class ExecuteEvents {
  public:
    // True when `object` is active and has an enabled component implementing H.
    template <class H>
    static bool CanHandle(const SceneObject* object) {
        if (!object || !object->activeInHierarchy()) return false;
        for (int i = 0; i < object->componentCount(); ++i) {
            Component* c = object->componentAt(i);
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
        }
        return false;
    }
    // The first object from `root` upwards that can handle H (null when none).
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* root) {
        for (SceneObject* o = root; o; o = o->parent())
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }
    // Calls `call(handler)` on every enabled H of `object`; true when there was one.
    template <class H, class Fn>
    static bool Execute(SceneObject* object, Fn&& call) {
        if (!object || !object->activeInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (int i = 0; i < object->componentCount(); ++i) {
            Component* c = object->componentAt(i);
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c)) handlers.emplace_back(c);
        }
        for (auto& h : handlers)
            if (Component* c = h.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
        return !handlers.empty();
    }
    // Execute on the first object from `root` upwards that can handle H; returns that object.
    template <class H, class Fn>
    static SceneObject* ExecuteHierarchy(SceneObject* root, Fn&& call) {
        SceneObject* target = GetEventHandler<H>(root);
        if (target) Execute<H>(target, call);
        return target;
    }
};

class EventSystem {
  public:
    EventSystem() = default;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current engine's (null when no engine runs).
    static EventSystem* current();

    // ---- selection ----
    SceneObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the selected object and selects `object` (either may be null).
    void SetSelectedGameObject(SceneObject* object, PointerEventData* eventData = nullptr);

    // ---- settings ----
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void setPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }

    // ---- queries ----
    // Everything under the data's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // The topmost object under a screen point (null when none).
    SceneObject* ObjectAt(Vector2 screenPoint) const;
    // Whether a finger (any finger for -1) is over an object that a raycaster found.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The state of a finger that is down, null otherwise.
    const PointerEventData* pointerData(int pointerId) const;

    // ---- raycasters ----
    void AddRaycaster(BaseRaycaster* raycaster);
    void RemoveRaycaster(BaseRaycaster* raycaster);

    // ---- the input module ----
    // A finger went down, moved or went up this frame (called by the input at the start of the frame).
    void PointerPressed(int pointerId, Vector2 position);
    void PointerMoved(int pointerId, Vector2 position);
    void PointerReleased(int pointerId, Vector2 position);
    // The system took the finger away: up and end-drag, no click and no drop.
    void PointerCanceled(int pointerId);

  private:
    PointerEventData& Data(int pointerId);
    void Raycast(PointerEventData& data);
    void HandleExitAndEnter(PointerEventData& data, SceneObject* newEnter);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void DeselectIfSelectionChanged(SceneObject* currentOverGo, PointerEventData& data);
    void Release(int pointerId, Vector2 position, bool canceled);

    std::vector<BaseRaycaster*> raycasters_;
    std::map<int, PointerEventData> pointers_;
    struct Clicks {
        Ref<SceneObject> lastPress;
        double clickTime = 0;
        int clickCount = 0;
    };
    std::map<int, Clicks> history_;  // of fingers that went up, for counting quick presses
    Ref<SceneObject> selected_;
    bool selecting_ = false;
    int pixelDragThreshold_ = 10;
};

}  // namespace platform
