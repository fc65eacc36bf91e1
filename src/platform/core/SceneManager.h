// SceneManager: loads and unloads scenes and says which are loaded and which is active.
//
// Loads requested with LoadScene / LoadSceneAsync happen at the start of a later frame, one operation
// after another in the order asked. A single load first unloads every loaded scene except the survivors'
// (their objects are disabled and destroyed, each scene's unloaded notification follows), then builds the
// new scene, runs the creation hooks (Awake, OnEnable) of its components in the order they were added,
// makes it active and sends the scene-loaded notification; the components' Start runs in that frame
// before the first Update. An additive load keeps the loaded scenes and the active one.
//
// An asynchronous load reaches progress 0.9 in the frame after it was asked and waits there while
// allowSceneActivation is false (and so do the operations asked after it); once allowed it activates
// at the start of the next frame, progress becomes 1 and isDone true.
//
// Objects marked with Object::DontDestroyOnLoad move to the survivors' scene ("DontDestroyOnLoad"), which
// no load unloads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"

namespace platform {

class AsyncOperation {
  public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void setAllowSceneActivation(bool value) { allowSceneActivation_ = value; }
    // The loaded scene once done (null for unloads and failed loads, or after it was unloaded again).
    Scene* scene() const { return scene_.get(); }
    // True when it ended without doing what it was asked (unknown scene, the last scene).
    bool failed() const { return failed_; }
    // Called once when done (at once when it already is).
    void AddCompleted(std::function<void(AsyncOperation&)> callback);

    // `co_await *operation;` inside a routine continues once it is done (keep the operation alive).
    struct Awaiter {
        AsyncOperation* op;
        bool await_ready() const noexcept { return op->done_; }
        void await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() noexcept { return Awaiter{this}; }

  private:
    friend class SceneManager;
    friend class Engine;
    void Finish(Scene* scene, bool failed);

    bool done_ = false;
    bool failed_ = false;
    bool allowSceneActivation_ = true;
    float progress_ = 0.0f;
    Ref<Scene> scene_;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

class SceneManager {
  public:
    // ---- loaded scenes ----
    static Scene* GetActiveScene();
    // Makes a loaded scene active (new objects go there); false for a scene that is not loaded.
    static bool SetActiveScene(Scene* scene);
    // The loaded scenes, in load order, not counting the survivors' scene.
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);
    // The scene that keeps the objects marked to survive loads.
    static Scene* dontDestroyOnLoadScene();
    // A text of the loaded scenes' trees: objects, active flags, components and their states.
    static std::string DumpTree(bool includeSurvivors = true);

    // ---- loading (by registered name, or by address) ----
    static void LoadScene(std::string_view nameOrAddress, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrAddress,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const SceneEntry& entry,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Unloading the last loaded scene is refused (logged; the operation ends failed).
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // Loads at once, outside the frame loop's order: for start-up and the test harness.
    static Scene* LoadSceneImmediate(std::string_view nameOrAddress, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene* LoadSceneImmediate(const SceneEntry& entry, LoadSceneMode mode = LoadSceneMode::Single);

    // ---- notifications (each returns an id for removal) ----
    static int AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> listener);
    static void RemoveSceneLoaded(int id);
    static int AddSceneUnloaded(std::function<void(Scene&)> listener);
    static void RemoveSceneUnloaded(int id);
    // (previous active scene or null, new active scene)
    static int AddActiveSceneChanged(std::function<void(Scene*, Scene&)> listener);
    static void RemoveActiveSceneChanged(int id);

    // Where SceneObject::Create puts a new root: the scene being built, else the active scene (an empty
    // scene "Untitled" is made when none is loaded yet). Null without an engine.
    static Scene* sceneForNewObjects();

  private:
    friend class Engine;
    static Scene* Load(const SceneEntry& entry, LoadSceneMode mode);
    static void Unload(Scene* scene);
    // Runs the operations asked for (at the start of a frame).
    static void ProcessOperations();
    // Unloads everything, the survivors too (at shutdown).
    static void UnloadAll();
};

}  // namespace platform
