/*
 * Places prefab copies in the scene and drives one video player from load to playback. Both
 * Initialize overloads release the old target texture, set the source and ask the player to
 * prepare; its prepareCompleted notification then comes back to PreparCompleted, which starts
 * playback. The subscriptions behind this are made by the first VideoPlayer call, and OnDestroy
 * removes them through the ids kept in _handlers.
 */
#include "content/VideoPlayerProxy.h"

#include "foundation/state/SharedInformationProxy.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/RenderTexture.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"

// ---- copies of a template ----

platform::RectTransform* GameObjectCreator::Rect() {
    // An assigned _rect wins. Otherwise the object's own one is looked up and kept, and the
    // callers check the result for null.
    if (!_rect) _rect = platform::Ref<platform::RectTransform>(platform::RectTransform::Of(sceneObject()));
    return _rect.get();
}

void GameObjectCreator::CreatorObject(const std::shared_ptr<platform::Prefab>& obj) {
    platform::RectTransform* rect = Rect();
    if (!obj || !rect) return;
    platform::SceneObject* copy = platform::Object::Instantiate(*obj, rect, rect->position(), rect->rotation());
    // _obj is set before the event is raised, so a listener can already read the new copy from it.
    // The next copy replaces this reference.
    _obj = platform::Ref<platform::SceneObject>(copy);
    _OnGameObjectEvent.Invoke(copy);
}

// The copy is parented to root but takes position and rotation from this component's rectangle.
// Unlike CreatorObject, this raises no event.
void GameObjectCreator::CreatorObjectWithRoot(const std::shared_ptr<platform::Prefab>& obj,
                                              platform::RectTransform* root) {
    platform::RectTransform* rect = Rect();
    if (!obj || !rect) return;
    _obj = platform::Ref<platform::SceneObject>(
        platform::Object::Instantiate(*obj, root, rect->position(), rect->rotation()));
}

void GameObjectCreator::OnDestroy() {
    if (_obj) platform::Object::Destroy(_obj.get());
}

// ---- the video player ----

platform::VideoPlayer* VideoPlayerProxy::VideoPlayer() {
    // A cached player means the handlers are already attached, so returning here keeps them from
    // being added twice.
    if (_videoPlayer) return _videoPlayer.get();
    auto* player = sceneObject()->GetComponent<platform::VideoPlayer>();
    if (!player) return nullptr;
    _videoPlayer = platform::Ref<platform::VideoPlayer>(player);
    // The handlers hold a Ref and test it before each call instead of using a bare this.
    platform::Ref<VideoPlayerProxy> self(this);
    // The slot numbers are a contract with OnDestroy, which removes id 0 from loopPointReached, id
    // 1 from prepareCompleted and so on.
    _handlers[0] = player->loopPointReached.Add([self](platform::VideoPlayer& p) {
        if (self) self->EndReached(p);
    });
    _handlers[1] = player->prepareCompleted.Add([self](platform::VideoPlayer& p) {
        if (self) self->PreparCompleted(p);
    });
    _handlers[2] = player->seekCompleted.Add([self](platform::VideoPlayer& p) {
        if (self) self->SeekCompleted(p);
    });
    _handlers[3] = player->started.Add([self](platform::VideoPlayer& p) {
        if (self) self->VideoStarted(p);
    });
    _handlers[4] = player->errorReceived.Add([self](platform::VideoPlayer& p, const std::string& message) {
        if (self) self->ErrorReceived(p, message);
    });
    return player;
}

void VideoPlayerProxy::ReleaseTarget() {
    platform::VideoPlayer* player = VideoPlayer();
    if (player && player->targetTexture()) player->targetTexture()->Release();
}

void VideoPlayerProxy::Initialize(std::shared_ptr<platform::VideoClip> videoClip) {
    // Listeners run before the old target is released and the source changes.
    _OnInitEvent.Invoke();
    ReleaseTarget();
    if (platform::VideoPlayer* player = VideoPlayer()) {
        player->setSource(platform::VideoSource::VideoClip);
        player->setClip(std::move(videoClip));
    }
    VideoPrepare();
}

void VideoPlayerProxy::Initialize(const std::string& url) {
    _OnInitEvent.Invoke();
    ReleaseTarget();
    if (platform::VideoPlayer* player = VideoPlayer()) {
        player->setSource(platform::VideoSource::Url);
        player->setUrl(url);
    }
    VideoPrepare();
}

void VideoPlayerProxy::VideoPrepare() {
    _OnVideoPrepareEvent.Invoke();
    if (platform::VideoPlayer* player = VideoPlayer()) player->Prepare();
}

void VideoPlayerProxy::PreparCompleted(platform::VideoPlayer& player) {
    // Listeners hear of the completed preparation before Play is called.
    _OnVideoPrepareCompletedEvent.Invoke();
    player.Play();
}

void VideoPlayerProxy::Stop() {
    ReleaseTarget();
    if (platform::VideoPlayer* player = VideoPlayer()) player->Stop();
}

void VideoPlayerProxy::OpenMusic(bool enabled) {
    // Without a shared information instance the request is dropped. Otherwise music and sound get
    // the same value, 1 or 0.
    if (!SharedInformationProxy::IsExist()) return;
    SharedInformationProxy::Instance()->IsMusic(enabled ? 1 : 0);
    SharedInformationProxy::Instance()->IsSound(enabled ? 1 : 0);
}

void VideoPlayerProxy::OnDestroy() {
    // Reads the cached reference, not VideoPlayer(), which could look up a player and subscribe to
    // it during destruction.
    platform::VideoPlayer* player = _videoPlayer.get();
    if (!player) return;
    player->loopPointReached.Remove(_handlers[0]);
    player->prepareCompleted.Remove(_handlers[1]);
    player->seekCompleted.Remove(_handlers[2]);
    player->started.Remove(_handlers[3]);
    player->errorReceived.Remove(_handlers[4]);
}
