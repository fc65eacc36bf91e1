// PhotoSticker: the image that shows a player's picture. An empty value shows the basic picture; a
// picture id shows the packaged avatar of that id ("Avatar_<id>"); an http or https address is
// downloaded while the image is active (a waiting mask from the pool's "LoadingWaitPanel" meanwhile) and
// kept in one in-memory cache shared by every PhotoSticker, so that rows showing the same address download
// it once. Any other address shows the basic picture. A value set while the image is inactive loads when
// it becomes active; a download cut off by a disable is freed and forgotten, never taken over by the next.
//
// The cache holds at most kCacheLimit pictures (the oldest leave first) and is emptied when any
// PhotoSticker is destroyed (with the scene). An answer other than 200, a 304 among them, and a picture
// that does not decode count as a failed download.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class HttpRequest;
class Image;
class Sprite;
class RectTransform;
}  // namespace platform

class PhotoSticker : public platform::Component {
  public:
    static constexpr int kLoadTimeoutSeconds = 20;
    static constexpr double kPoolWaitSeconds = 5;
    static constexpr size_t kCacheLimit = 256;
    static constexpr int64_t kMaxPictureBytes = 4 * 1024 * 1024;
    static constexpr const char* kMaskTemplate = "LoadingWaitPanel";

    platform::Ref<platform::Image> _image;  // the image that shows the picture (the own image when unset)
    std::shared_ptr<platform::Sprite> _basicSprite;  // SpriteBasicPicture
    std::shared_ptr<platform::Sprite> Waitpicture;
    platform::Ref<platform::Image> ImageWaitpicture;
    platform::Ref<platform::SceneObject> SelfLoadingImage;
    bool canCancelLastRequest = false;

    StringEvent _OnPhotoSticker;
    Event<> _OnFinishLoadEvent;
    Event<> _OnDownloadFail;
    SpriteEvent _SendSpriteEvent;

    const std::string& PhotoStickerUrl() const { return _url; }
    void PhotoStickerUrl(const std::string& value);
    // The address or id that is shown (or loading); "" for the basic picture.
    const std::string& shown() const { return _shown; }
    bool UseSelfWaitingImage() const { return static_cast<bool>(SelfLoadingImage); }
    platform::Image* UserAvatarTmp();
    bool downloading() const { return _running; }

    void StartLoadTexture(const std::string& url);
    bool GetCacheTexture(const std::string& url);
    void ShowPicture(const std::string& url);
    void SetSprite(const std::shared_ptr<platform::Sprite>& sprite);
    void SetPicURL(const std::string& url) { _url = url; }
    void Reload() { PhotoStickerUrl(_url); }
    void DesMaskObject();
    void CancelCoroutine();
    // Adds the picture under `key` unless the cache has one (the first finished download stays).
    static void FinishDownload(const std::string& key, std::shared_ptr<platform::Sprite> sprite, bool isDownload);
    static bool IsRequestFail(const platform::HttpRequest* request);
    static void LogCacheSpriteURL();

    // ---- the shared cache ----
    static size_t CacheCount();
    static bool CacheHas(const std::string& url);
    static void ClearCache();
    // How many downloads were started in this run (tests and the bench compare it).
    static int64_t DownloadCount();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Load();
    void DisposeRequest();
    void ShowWaiting();
    platform::SceneObject* _CreateMaskObject();
    platform::Routine Download(std::string url);
    std::string _url;
    std::string _tmpOldPhotoLinkUrl;
    std::string _shown;
    bool WaitLoading = false;
    bool _running = false;
    std::shared_ptr<platform::HttpRequest> _uwr;
    platform::Coroutine _routine;
    platform::Ref<platform::SceneObject> _objMask;
};
