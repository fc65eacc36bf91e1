// MonoSingletonDontDestroyOnLoad<ChildType>: a singleton that survives scene loads and discards later
// copies. The first copy becomes Instance, its scene object's name gets "DT" appended, it is kept across
// loads and hears every scene load (Sceneloaded) and unload (SceneUnloaded). A later copy destroys its
// whole scene object, silently. Only destroying the Instance clears it.
#pragma once

#include "content/MonoSingletonBase.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"

template <class ChildType>
class MonoSingletonDontDestroyOnLoad : public MonoSingletonBase {
  public:
    static ChildType* Instance() { return _Instance.get(); }
    static bool IsExist() { return static_cast<bool>(_Instance); }

  protected:
    MonoSingletonDontDestroyOnLoad() = default;

    // ---- scene notifications (empty here) ----
    virtual void SceneUnloaded(platform::Scene& scene) { (void)scene; }
    virtual void Sceneloaded(platform::Scene& scene, platform::LoadSceneMode mode) {
        (void)scene;
        (void)mode;
    }

    // ---- creation and destruction hooks ----
    void Awake() override {
        if (IsExist()) {
            platform::Object::Destroy(sceneObject());
            return;
        }
        // Through a handle, so that a subclass that skips the base's destruction hook leaves a harmless
        // registration behind.
        platform::Ref<MonoSingletonDontDestroyOnLoad> self(this);
        loadedId_ =
            platform::SceneManager::AddSceneLoaded([self](platform::Scene& scene, platform::LoadSceneMode mode) {
                if (self) self->Sceneloaded(scene, mode);
            });
        unloadedId_ = platform::SceneManager::AddSceneUnloaded([self](platform::Scene& scene) {
            if (self) self->SceneUnloaded(scene);
        });
        _Instance = static_cast<ChildType*>(this);
        sceneObject()->setName(sceneObject()->name() + "DT");
        platform::Object::DontDestroyOnLoad(sceneObject());
    }
    void OnDestroy() override {
        if (_Instance.get() != static_cast<ChildType*>(this)) return;
        _Instance = nullptr;
        Unregister();
    }

    inline static platform::Ref<ChildType> _Instance;

  private:
    void Unregister() {
        if (loadedId_ >= 0) platform::SceneManager::RemoveSceneLoaded(loadedId_);
        if (unloadedId_ >= 0) platform::SceneManager::RemoveSceneUnloaded(unloadedId_);
        loadedId_ = unloadedId_ = -1;
    }

    int loadedId_ = -1;
    int unloadedId_ = -1;
};
