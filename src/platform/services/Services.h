// Where the current engine's services are reached: one implementation of each service interface per
// engine (the harness makes a fresh engine per test, so every test starts with fresh stand-ins), the
// registry of stand-ins by name for script documents, and the main-thread delivery that service callbacks
// go through.
//
//   // in a service's source: the interface's accessor, with the local stand-in as the default
//   PushMessaging& PushMessaging::Current() {
//       return Services::Get<PushMessaging>([] { return std::make_unique<PushStandIn>(); });
//   }
//   // a test or the executable may put another implementation in place first:
//   Services::Install<PushMessaging>(std::make_unique<MyPush>());
//
// Without a running engine a process-wide set serves (code running outside any engine).
//
// Main thread: Services::After(seconds, fn) runs fn in the frame loop once that much of the engine's clock
// has passed (the next frame for 0); Services::MainThread() gives a queue that any thread may post to and
// that the frame loop drains (a background task's ending handed to the main thread). Both run in the frame
// hooks phase, in the order they became due; what is still waiting at shutdown is dropped.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/data/Json.h"

namespace platform::services {

class ServiceStandIn;

// A queue of work for the main thread that any thread may post to. It outlives the engine when a
// background thread still holds it; work posted after the engine is gone is never run.
class MainThreadQueue {
  public:
    void Post(std::function<void()> work);
    // Takes what was posted so far (main thread).
    std::vector<std::function<void()>> Take();

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> work_;
};

class Services {
  public:
    // ---- implementations of the service interfaces ----
    // The current engine's implementation of interface I: the one installed or made before, else the one
    // that `makeDefault()` returns (a std::unique_ptr<I>), kept from then on.
    template <class I, class Make>
    static I& Get(Make&& makeDefault) {
        if (void* p = Find(typeid(I))) return *static_cast<I*>(p);
        std::unique_ptr<I> made = makeDefault();
        I& ref = *made;
        Put(typeid(I), made.release(), [](void* p) { delete static_cast<I*>(p); });
        return ref;
    }
    // Puts `impl` in place of the current engine's implementation of I (the one it replaces is destroyed).
    template <class I>
    static void Install(std::unique_ptr<I> impl) {
        Put(typeid(I), impl.release(), [](void* p) { delete static_cast<I*>(p); });
    }

    // ---- stand-ins by name ----
    // Called by ServiceStandIn itself; registering applies what a loaded script document says of it.
    static void Register(ServiceStandIn& standIn);
    static void Unregister(ServiceStandIn& standIn);
    // The current engine's stand-in of that service name; null when none was made yet.
    static ServiceStandIn* FindStandIn(std::string_view service);
    // Every current stand-in, in the order they were made.
    static std::vector<ServiceStandIn*> StandIns();

    // ---- script documents ----
    // Applies a script document (see ServiceStandIn.h) to the stand-ins it names; for a stand-in not yet
    // made, its section waits and is applied when it is made. False (and `error` set) when the document is
    // malformed: then nothing of it is applied.
    static bool LoadScript(const Json& document, std::string& error);
    // Parses JSON text and applies it as above.
    static bool LoadScriptText(std::string_view text, std::string& error);

    // ---- the main thread ----
    static void After(double seconds, std::function<void()> work);
    static std::shared_ptr<MainThreadQueue> MainThread();

  private:
    static void* Find(std::type_index type);
    static void Put(std::type_index type, void* impl, void (*destroy)(void*));
};

}  // namespace platform::services
