// Small scene components beside the asset loaders: GameObjectCreator places copies of an object template,
// VideoPlayerProxy fronts the video player of its object (a clip or an address, prepared then played,
// its notifications turned into events), and DeviceDisplay reports the display scale factor.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Prefab;
class RectTransform;
class SceneObject;
class VideoClip;
class VideoPlayer;
}  // namespace platform

class GameObjectCreator : public platform::Component {
  public:
    platform::Ref<platform::RectTransform> _rect;  // where copies are placed; the own rectangle when unset
    GameObjectEvent _OnGameObjectEvent;
    platform::Ref<platform::SceneObject> _obj;  // the last copy

    platform::RectTransform* Rect();
    void CreatorObject(const std::shared_ptr<platform::Prefab>& obj);
    void CreatorObjectWithRoot(const std::shared_ptr<platform::Prefab>& obj, platform::RectTransform* root);

  protected:
    void OnDestroy() override;
};

class VideoPlayerProxy : public platform::Component {
  public:
    Event<> _OnInitEvent;
    Event<> _OnVideoPrepareEvent;
    Event<> _OnVideoPrepareCompletedEvent;
    Event<> _OnVideoPlayEvent;
    Event<> _OnVideoEndReachedEvent;
    Event<> _OnVideoSeekCompletedEvent;
    Event<> _OnVideoErrorReceivedEvent;
    platform::Ref<platform::VideoPlayer> _videoPlayer;

    // The player of the same object, subscribed on first use; null when the object has none.
    platform::VideoPlayer* VideoPlayer();
    void Initialize(std::shared_ptr<platform::VideoClip> videoClip);
    void Initialize(const std::string& url);
    void VideoPrepare();
    void Stop();
    void OpenMusic(bool enabled);

    // ---- the player's notifications ----
    void PreparCompleted(platform::VideoPlayer& player);
    void VideoStarted(platform::VideoPlayer&) { _OnVideoPlayEvent.Invoke(); }
    void EndReached(platform::VideoPlayer&) { _OnVideoEndReachedEvent.Invoke(); }
    void SeekCompleted(platform::VideoPlayer&) { _OnVideoSeekCompletedEvent.Invoke(); }
    void ErrorReceived(platform::VideoPlayer&, const std::string&) { _OnVideoErrorReceivedEvent.Invoke(); }

  protected:
    void OnDestroy() override;

  private:
    void ReleaseTarget();
    int32_t _handlers[5] = {0, 0, 0, 0, 0};  // the subscriptions, removed when destroyed
};

class DeviceDisplay {
  public:
    static constexpr int32_t scaleFactor = 1;
};
