// Scene components that fetch one asset of the asset delivery system by its address and hand it on
// through events, so that screens are put together by wiring events: object templates, sprites (one
// loader of them per language: "<stem>_<server key>"), and video clips. Each keeps the operation of its
// last load and releases it when asked (or when destroyed, where said), which lets the bundles unload;
// earlier loads of the same component are not released by it.
#pragma once

#include <memory>
#include <string>

#include "foundation/core/Events.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/core/Component.h"

namespace platform {
class Prefab;
class RectTransform;
class Sprite;
class VideoClip;
}  // namespace platform

class VideoClipEvent : public Event<std::shared_ptr<platform::VideoClip>> {};
class PrefabEvent : public Event<std::shared_ptr<platform::Prefab>> {};
class PrefabRootEvent : public Event<std::shared_ptr<platform::Prefab>, platform::RectTransform*> {};

class AddressableObject : public platform::Component {
  public:
    PrefabEvent _OnObjectEvent;
    Event<> _OnErrorEvent;
    PrefabRootEvent _OnObjectRootEvent;
    platform::AsyncOperationHandle<std::shared_ptr<platform::Prefab>> _asyncOperationHandle;

    void DownloadObject(const std::string& name);
    void DownloadObject(const std::string& name, platform::RectTransform* root);
    void Release();
    void OnFirebaseAnalytics(const std::string& key);

  protected:
    void OnDestroy() override { Release(); }
};

class AddressableTexture : public platform::Component {
  public:
    Event<> _StartEvent;
    Event<> _EndEvent;
    SpriteEvent _OnSpEvent;
    bool _autoRelease = true;
    platform::AsyncOperationHandle<std::shared_ptr<platform::Sprite>> _asyncOperationHandle;

    void DownloadTexture(const std::string& name);
    void Release();

  protected:
    void OnDestroy() override {
        if (_autoRelease) Release();
    }
};

class AddressableTextureMultilanguage : public platform::Component {
  public:
    std::string _sourceName;  // scene data: the address stem
    SpriteEvent _OnSpEvent;
    platform::AsyncOperationHandle<std::shared_ptr<platform::Sprite>> _asyncOperationHandle;
    std::string _currentLocale;

    void DownloadTexture();
    void Release();

  protected:
    void Start() override { DownloadTexture(); }

  private:
    std::string _sourceStem;
    bool _hasStem = false;
};

class AddressableVideoClip : public platform::Component {
  public:
    Event<> _OnStartDownloadEvent;
    VideoClipEvent _OnVideoClipEvent;
    Event<> _OnDownloadErrorEvent;
    platform::AsyncOperationHandle<std::shared_ptr<platform::VideoClip>> _asyncOperationHandle;

    void DownloadVideo(const std::string& name);
    void Release();
};
