// Internal to the core: the transitions of components (awake, enabled, started, destroyed) and of scene
// objects (activation, destruction), and the frame loop's call lists they keep up to date.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Component;
class SceneObject;
class Scene;
class Object;

namespace detail {

struct CallList;
struct EngineState;

class Lifecycle {
  public:
    // A component was attached to its object.
    static void Attached(Component* c);
    // The activity in hierarchy of these objects changed (their flags are already set).
    static void ActivityChanged(const std::vector<SceneObject*>& objects);
    // enabled, activity or awake changed: call OnEnable / OnDisable as needed.
    static void Refresh(Component* c);
    static void Awaken(Component* c);

    // While a builder runs, creation hooks wait; the outermost EndBuild runs them in order.
    static void BeginBuild();
    static void EndBuild();
    static bool building();

    static void DestroyNow(Object* obj);
    static void DestroySceneObject(SceneObject* o);
    static void DestroyComponent(Component* c);
    // Asks early for memory that destroying the object `o` will read, for a caller that destroys many
    // objects made long before (which have left the caches): stage 0 its anchor and list of components
    // (the object itself asked for before), stage 1 its components and their anchors.
    static void PrefetchForDestroy(const SceneObject* o, int stage);

    // Runs a hook, logging (not passing on) what it throws.
    template <class F>
    static void Guard(Component* c, const char* hook, F&& f) {
        try {
            f();
        } catch (...) {
            ReportHookFailure(c, hook);
        }
    }
    static void ReportHookFailure(Component* c, const char* hook);

    static void SetLive(Component* c, bool live);
    // Takes a component off the frame loop's lists without calling it (for components freed directly).
    static void Unlist(Component* c);
    // Unlist, and off the queue of components waiting for Start (for components being freed).
    static void Forget(Component* c);
    // Takes a component off one of the frame loop's lists for good: its class turned out not to have
    // the hook (the base version ran). Safe while the list is walked: it leaves a hole.
    static void DropHook(CallList EngineState::*list, Component* c, int32_t Component::*slot);
    // Closes the holes of a list once they are a quarter of it, renumbering the components' `slot`.
    static void Compact(CallList& list, int32_t Component::*slot);

    // While one lives, components taken off the lists between frames leave their holes; the last to end
    // closes them. For destroying many objects at once: each closing renumbers every component left in a
    // list, which in a large scene costs a trip to memory for each.
    class CompactionHold {
      public:
        CompactionHold();
        ~CompactionHold();
        CompactionHold(const CompactionHold&) = delete;
        CompactionHold& operator=(const CompactionHold&) = delete;
    };
};

}  // namespace detail
}  // namespace platform
