/*
 * Shows a basic picture, a packaged avatar or a downloaded web picture on an image, with downloads
 * shared through one static cache. A new value goes through Load, which chooses the kind of
 * picture; web addresses go on to StartLoadTexture, which answers from the cache or starts the
 * Download routine. _url is the wanted value, while a running routine keeps its own copy of the
 * address, so the two can differ and are compared when a download ends. CancelCoroutine and
 * DisposeRequest are called as a pair to abandon a download: the first stops the routine, the
 * second frees its request.
 */
#include "services/pictures/PhotoSticker.h"

#include <deque>
#include <map>

#include "foundation/core/Debug.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/Picture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace {

// One cache for every PhotoSticker: the pictures by address, and the addresses in the order they came.
struct PhotoStickerCache {
    // The map and the queue hold the same keys: FinishDownload adds to both and ClearCache empties
    // both. A key present in one alone would break the eviction count.
    std::map<std::string, std::shared_ptr<platform::Sprite>> sprites;
    std::deque<std::string> order;
    int64_t downloads = 0;
};

PhotoStickerCache& PhotoStickerShared() {
    static PhotoStickerCache cache;
    return cache;
}

}  // namespace

// ---- the shared cache ----

void PhotoSticker::FinishDownload(const std::string& key, std::shared_ptr<platform::Sprite> sprite, bool) {
    PhotoStickerCache& cache = PhotoStickerShared();
    // A duplicate must leave before the eviction loop, or it would push out a picture for nothing
    // and put its key into the queue twice.
    if (!sprite || cache.sprites.count(key)) return;
    // With 256 pictures held, one is dropped and the new one brings the count back to 256. Age
    // means time of arrival: a cache hit does not move a key back in the queue.
    while (cache.sprites.size() >= kCacheLimit && !cache.order.empty()) {
        cache.sprites.erase(cache.order.front());
        cache.order.pop_front();
    }
    cache.sprites.emplace(key, std::move(sprite));
    cache.order.push_back(key);
}

size_t PhotoSticker::CacheCount() { return PhotoStickerShared().sprites.size(); }
bool PhotoSticker::CacheHas(const std::string& url) { return PhotoStickerShared().sprites.count(url) > 0; }
int64_t PhotoSticker::DownloadCount() { return PhotoStickerShared().downloads; }

// The download counter is left as it is, so it keeps counting across clears.
void PhotoSticker::ClearCache() {
    PhotoStickerShared().sprites.clear();
    PhotoStickerShared().order.clear();
}

void PhotoSticker::LogCacheSpriteURL() {
    for (const auto& url : PhotoStickerShared().order) Debug::Log("[PhotoSticker] cached " + url);
}

bool PhotoSticker::IsRequestFail(const platform::HttpRequest* request) {
    // A null or unfinished request counts as failed, so the response code is read only once there
    // is an answer.
    if (!request || !request->isDone()) return true;
    return request->responseCode() != 200;  // a 304 carries no picture either
}

// ---- the address ----

platform::Image* PhotoSticker::UserAvatarTmp() {
    // The own image is looked up on first need and remembered. The result can still be null, which
    // is why callers test it.
    if (!_image) _image = sceneObject()->GetComponent<platform::Image>();
    return _image.get();
}

void PhotoSticker::SetSprite(const std::shared_ptr<platform::Sprite>& sprite) {
    if (auto* own = sceneObject()->GetComponent<platform::Image>()) own->setSprite(sprite);
}

// Records the address and tells the listeners, but loads nothing itself; an empty address changes
// nothing.
void PhotoSticker::ShowPicture(const std::string& url) {
    if (url.empty()) return;
    _url = url;
    _OnPhotoSticker.Invoke(url);
}

// The value is not compared with the old one, so setting the same address again runs a full load.
// Reload depends on this.
void PhotoSticker::PhotoStickerUrl(const std::string& value) {
    _tmpOldPhotoLinkUrl = _url;
    _url = value;
    if (sceneObject()->activeInHierarchy())
        Load();
    else
        WaitLoading = true;
}

void PhotoSticker::OnEnable() {
    if (WaitLoading && !_running) Load();
}

void PhotoSticker::OnDisable() {
    // the cut-off download is freed and forgotten: the next address starts its own
    CancelCoroutine();
    DisposeRequest();
    DesMaskObject();
}

void PhotoSticker::OnDestroy() {
    CancelCoroutine();
    DisposeRequest();
    DesMaskObject();
    ClearCache();
}

void PhotoSticker::Load() {
    WaitLoading = false;
    // The empty value has to be handled before the id test below, because find_first_not_of finds
    // nothing in an empty string either and would take it for an id.
    if (_url.empty()) {
        _shown.clear();
        CancelCoroutine();
        DisposeRequest();
        if (auto* image = UserAvatarTmp()) image->setSprite(_basicSprite);
        DesMaskObject();
        return;
    }
    if (_url.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-") == std::string::npos) {
        // a picture id: the packaged avatar of that id
        _shown = _url;
        if (auto* image = UserAvatarTmp()) image->setSprite(platform::Sprite::Create("Avatar_" + _url, 128, 128));
        return;
    }
    if (!platform::Application::IsWebAddress(_url)) {
        _shown.clear();
        if (auto* image = UserAvatarTmp()) image->setSprite(_basicSprite);
        return;
    }
    StartLoadTexture(_url);
}

void PhotoSticker::StartLoadTexture(const std::string& url) {
    if (GetCacheTexture(url)) {
        _shown = url;
        return;
    }
    if (!_running) {
        if (!sceneObject()->activeInHierarchy()) {
            WaitLoading = true;
            return;
        }
        _shown = url;
        _running = true;
        _routine = StartCoroutine(Download(url));
        return;
    }
    if (canCancelLastRequest) {
        // Both calls must come before the setter: it re-enters this method through Load, and with
        // _running now false it starts the new download instead of arriving here again.
        CancelCoroutine();
        DisposeRequest();
        PhotoStickerUrl(_url);
    }
    // otherwise the running download goes on and its picture is shown
}

// A hit counts as a complete load: it sets the sprite, raises the finish event and hides the
// waiting pictures. A miss changes nothing, so callers can simply try it first.
bool PhotoSticker::GetCacheTexture(const std::string& url) {
    auto& sprites = PhotoStickerShared().sprites;
    auto it = sprites.find(url);
    if (it == sprites.end()) return false;
    if (auto* image = UserAvatarTmp()) image->setSprite(it->second);
    _OnFinishLoadEvent.Invoke();
    if (SelfLoadingImage) SelfLoadingImage->SetActive(false);
    DesMaskObject();
    return true;
}

// A stopped routine never reaches its own last lines, so _running is cleared here; left true, it
// would make later loads believe a download is still under way.
void PhotoSticker::CancelCoroutine() {
    if (_routine.isRunning()) StopCoroutine(_routine);
    _routine = {};
    _running = false;
}

void PhotoSticker::DisposeRequest() {
    if (_uwr) _uwr->Dispose();
    _uwr.reset();
}

// The mask is only hidden and its reference kept, so ShowWaiting can use the same object again.
void PhotoSticker::DesMaskObject() {
    if (_objMask) _objMask->SetActive(false);
}

platform::SceneObject* PhotoSticker::_CreateMaskObject() {
    if (!GameObjectPool::IsExist()) return nullptr;
    platform::RectTransform* rect = platform::EnsureRectTransform(*sceneObject());
    platform::SceneObject* mask = GameObjectPool::Instance()->GetGameObject(kMaskTemplate, rect, rect);
    if (!mask) return nullptr;
    platform::RectTransform* maskRect = platform::EnsureRectTransform(*mask);
    // Pivot and size are copied so that the mask covers the same area as this object.
    maskRect->setPivot(rect->pivot());
    maskRect->setSizeDelta(rect->sizeDelta());
    if (auto* image = mask->GetComponent<platform::Image>()) {
        // Three looks: a flat dark grey without Waitpicture, the current sprite of
        // ImageWaitpicture when both are set, otherwise Waitpicture under a white tint that leaves
        // its colours unchanged.
        if (!Waitpicture) {
            image->setColor(platform::Color(0.2f, 0.2f, 0.2f, 1));
            image->setSprite(nullptr);
        } else if (ImageWaitpicture) {
            image->setSprite(ImageWaitpicture->sprite());
        } else {
            image->setColor(platform::Color(1, 1, 1, 1));
            image->setSprite(Waitpicture);
        }
    }
    mask->SetActive(true);
    return mask;
}

void PhotoSticker::ShowWaiting() {
    if (SelfLoadingImage) {
        SelfLoadingImage->SetActive(true);
        return;
    }
    if (!_objMask) _objMask = _CreateMaskObject();
    if (_objMask) _objMask->SetActive(true);
}

// The address is taken by value because the routine lives on across its waits, while a reference
// to _url would change with the next value set.
platform::Routine PhotoSticker::Download(std::string url) {
    WaitLoading = false;
    // the scene's pool is started within a few frames of the scene; its waiting mask comes from there
    const double poolDeadline = platform::Time::realtimeSinceStartup() + kPoolWaitSeconds;
    // The wait ends when there is no pool, when the pool is ready, or after five seconds, so a
    // pool that never gets ready cannot hold up the picture.
    co_await platform::WaitUntil{[poolDeadline] {
        return !GameObjectPool::IsExist() || GameObjectPool::Instance()->IsInit() ||
               platform::Time::realtimeSinceStartup() > poolDeadline;
    }};
    if (GetCacheTexture(url)) {  // another image brought it meanwhile
        _running = false;
        co_return;
    }
    ShowWaiting();
    std::shared_ptr<platform::HttpRequest> request = platform::HttpRequest::Get(url);
    request->SetTimeout(kLoadTimeoutSeconds);
    request->SetMaxResponseBytes(kMaxPictureBytes);
    // Storing the request here lets DisposeRequest reach it from outside; the local pointer keeps
    // the object alive for this routine.
    _uwr = request;
    ++PhotoStickerShared().downloads;
    if (request->Send()) co_await platform::WaitUntil{[request] { return request->isDone(); }};
    // this routine only winds up its own request: a newer one may stand in _uwr by now
    std::shared_ptr<platform::Sprite> sprite;
    // Bytes that do not decode leave the sprite null, so they take the same failure path as a bad
    // status.
    if (!IsRequestFail(request.get())) {
        if (auto picture = platform::Picture::Decode(request->downloadedData(), url))
            sprite = platform::Sprite::Create(url, static_cast<float>(picture->width()),
                                              static_cast<float>(picture->height()), 100.0f, picture);
    }
    if (!sprite) {
        Debug::LogWarning("[PhotoSticker] the picture of " + url + " was not loaded");
        _OnDownloadFail.Invoke();
    } else {
        _SendSpriteEvent.Invoke(sprite);
        // If another image has cached this address first, its picture stays, and the lookup below
        // shows that one rather than the sprite just made.
        FinishDownload(url, sprite, false);
        // a later address has taken the image meanwhile: the picture is kept but not shown
        if (url == _url) GetCacheTexture(url);
    }
    if (_uwr == request) _uwr.reset();
    request->Dispose();
    DesMaskObject();
    // Raised after failures too, so it means "ended", not "succeeded". A shown download raises it
    // twice: once in GetCacheTexture and once here.
    _OnFinishLoadEvent.Invoke();
    if (SelfLoadingImage) SelfLoadingImage->SetActive(false);
    _running = false;
    _routine = {};
}
