// The test harness: a fresh engine for one test, on a manual clock, with a temporary data folder that is
// removed afterwards, the scene and prefab registries put back as they were, and the platform log
// recorded instead of printed.
//
//   platform::testing::TestEngine t;                         // or derive the test from EngineFixture
//   t.LoadScene([](Scene& s) { s.CreateObject("Main")->AddComponent<Starter>(); });
//   t.Step();                                                // one frame of 1/60 s: Start, Update, ...
//   t.Advance(2.0);                                          // 2 s of game time, frame by frame
//   EXPECT_EQ(t.Find("Main/Label")->activeSelf(), true);
//   std::cout << t.DumpTree();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AppFacts.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"

namespace platform::testing {

class TestEngine {
  public:
    struct Options {
        AppFacts facts;                    // the data folder is filled in by the harness
        uint64_t seed = 1;                 // of the engine's random numbers
        double frameSeconds = 1.0 / 60.0;  // length of one stepped frame
        // A data folder of the test's own, kept afterwards, so that a later engine starts on what this one
        // stored (an app started again); empty: a new temporary folder, removed afterwards.
        std::string dataPath;
    };

    TestEngine();
    explicit TestEngine(Options options);
    // Shuts the engine down (if not yet), restores the registries and removes the data folder.
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    Engine& engine() { return *engine_; }
    ManualClock& clock() { return *clock_; }
    // The temporary data folder (Application::persistentDataPath()).
    const std::string& dataPath() const { return dataPath_; }
    double frameSeconds() const { return frameSeconds_; }
    void setFrameSeconds(double seconds) { frameSeconds_ = seconds; }

    // ---- scenes (loaded at once; the components' Start runs in the next stepped frame) ----
    Scene* LoadScene(SceneBuilder builder, std::string name = "Test", LoadSceneMode mode = LoadSceneMode::Single);
    Scene* LoadScene(std::string_view nameOrAddress, LoadSceneMode mode = LoadSceneMode::Single);

    // ---- frames and time ----
    // Steps `frames` frames of frameSeconds() each.
    void Step(int frames = 1);
    void StepFrameOf(double seconds);
    // Steps frames until `seconds` of game time have passed (the last frame shortened to land on it);
    // with a time scale of 0 it steps that much real time instead. Returns the frames stepped.
    int Advance(double seconds);
    // Steps frames until `seconds` of real time have passed. Returns the frames stepped.
    int AdvanceRealtime(double seconds);

    // ---- reading the scene ----
    std::string DumpTree() const;
    // An object by its path from a root of any loaded scene ("Canvas/Panel/Button"), inactive ones
    // included; null when there is none.
    SceneObject* Find(std::string_view path) const;
    template <class T>
    T* FindComponent(std::string_view path) const {
        SceneObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // ---- the platform log ----
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& warnings() const { return warnings_; }
    // True when some recorded error contains `text`.
    bool LoggedError(std::string_view text) const;
    void ClearLog();

    // Destroys the engine now: every scene is unloaded (OnDisable, OnDestroy) and the shutdown hooks run.
    // EngineFixture does this in TearDown, while the test's fixture members still live.
    void Shutdown();

    // ---- application life cycle ----
    void Pause(bool paused) { engine_->SetPaused(paused); }
    void Focus(bool focused) { engine_->SetFocused(focused); }
    void LowMemory() { engine_->NotifyLowMemory(); }

  private:
    double frameSeconds_;
    std::string dataPath_;
    bool keepData_ = false;  // the folder is the test's own
    ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
    std::vector<SceneEntry> savedScenes_;
    std::vector<std::shared_ptr<const Prefab>> savedPrefabs_;
    std::vector<std::string> errors_, warnings_;
};

}  // namespace platform::testing
