// Engine: the one running engine of the process (Engine::Current()). The executable makes one on the
// real clock; the test harness makes one per test on a manual clock. It owns the loaded scenes, the time,
// the routines and the frame loop, and the per-engine state of other facilities (Extension<T>()).
//
// How to use the core
// -------------------
//   platform::Engine engine;                       // becomes Engine::Current()
//   SceneRegistry::Register("Boot", [](Scene& s) { s.CreateObject("Main")->AddComponent<Starter>(); });
//   SceneManager::LoadSceneImmediate("Boot");
//   engine.Run([] { return stillWanted; });        // real-time loop at the target frame rate
//
// One frame (StepFrame):
//   1. time advances (delta from the clock, scaled, capped at maximumDeltaTime), frameCount + 1
//   2. requested scene loads and unloads
//   3. frame hooks (facilities' per-frame work: HTTP polling, socket queues, ...)
//   4. Start of components enabled since the last frame (before their first update)
//   5. fixed steps: FixedUpdate and fixed-step hooks, as many as the game time allows
//   6. Update of every active enabled component
//   7. routines that are due (next frame, game-time and real-time waits, predicates) and invokes
//   8. LateUpdate
//   9. routines waiting for the end of the frame
//  10. destructions asked for (and delayed ones that are due)
//
// Facilities keep per-engine state with Extension<T>() (made on first use, destroyed with the engine
// after the scenes, in reverse order of making) and release outside resources in shutdown hooks.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/AppFacts.h"
#include "platform/core/Clock.h"
#include "platform/core/Routine.h"

namespace platform {

class RandomStream;

namespace detail {
struct EngineState;
struct TimeState;
}  // namespace detail

class Engine {
  public:
    struct Options {
        std::unique_ptr<Clock> clock;  // the real clock when null
        AppFacts facts;
        uint64_t randomSeed = 0;  // 0: seeded from the device
    };

    Engine();
    explicit Engine(Options options);
    // Destroys every scene (OnDisable, OnDestroy), runs the shutdown hooks (last added first), then
    // destroys the extensions.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Null when no engine runs.
    static Engine* Current();

    // ---- frame loop ----
    void StepFrame();
    // Steps frames at the target frame rate until Application::Quit() is asked or `keepRunning`
    // returns false, then delivers OnApplicationQuit when quit was asked.
    void Run(const std::function<bool()>& keepRunning = {});
    bool inFrame() const;

    // ---- hooks (ids for removal; removing during a frame is safe) ----
    int AddFrameHook(std::function<void()> hook);
    void RemoveFrameHook(int id);
    int AddFixedStepHook(std::function<void()> hook);
    void RemoveFixedStepHook(int id);
    int AddShutdownHook(std::function<void()> hook);
    void RemoveShutdownHook(int id);

    // ---- application life cycle (delivered to every awake component of an active object) ----
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void NotifyLowMemory();
    void NotifyQuit();
    int AddLowMemoryListener(std::function<void()> listener);
    void RemoveLowMemoryListener(int id);

    // ---- routines that belong to no component (stopped at shutdown) ----
    Coroutine StartRoutine(Routine routine);
    void StopRoutine(const Coroutine& routine);

    // ---- state ----
    Clock& clock();
    AppFacts& facts();
    RandomStream& random();
    detail::TimeState& timeState();
    detail::EngineState& state() { return *state_; }

    template <class T>
    T& Extension() {
        if (void* p = FindExtension(typeid(T))) return *static_cast<T*>(p);
        auto holder = std::make_unique<Holder<T>>();
        T& value = holder->value;
        AddExtension(typeid(T), std::move(holder));
        return value;
    }

  private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual void* get() = 0;
    };
    template <class T>
    struct Holder : HolderBase {
        T value;
        void* get() override { return &value; }
    };
    void* FindExtension(std::type_index type);
    void AddExtension(std::type_index type, std::unique_ptr<HolderBase> holder);

    std::unique_ptr<detail::EngineState> state_;
    std::vector<std::pair<std::type_index, std::unique_ptr<HolderBase>>> extensions_;
    Engine* previous_ = nullptr;
};

}  // namespace platform
