// PhotoShareProxy: pictures of the screen. Screenshot() captures the drawn frame (a landscape capture, or
// a band of a portrait screen turned a quarter turn), writes it as "<title>.png" in the persistent data
// folder and hands it on as a sprite; the picture then goes, as a 256 x 128 JPEG, to the profile's
// plates ("/api/me/uploadPlateImage") or to a chat photo ("/api/chat/uploadImg", for a verified phone
// only), or whole to the share sheet (SavePicture). An uploaded address is handed on only when it is an
// http or https address.
//
//   share->Screenshot();          // then, once isInitialized: share->UploadMePicture();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/services/Picture.h"
#include "platform/ui/Rect.h"

class RpcRequester;
namespace platform {
class Camera;
}

enum class ePhotoShareType { eHorizontal = 0, eVertical = 1 };

class PhotoShareProxy : public MonoSingleton<PhotoShareProxy> {
  public:
    static constexpr const char* kPlatePath = "/api/me/uploadPlateImage";
    static constexpr const char* kChatPath = "/api/chat/uploadImg";
    static constexpr const char* kJpegPrefix = "data:image/jpeg;base64,";
    static constexpr int kUploadWidth = 256;
    static constexpr int kUploadHeight = 128;
    static constexpr double kWaitSeconds = 30;  // the longest wait of an automatic shot for each step

    // The rectangle of the screen a capture reads and the picture's size.
    struct CaptureBand {
        int x = 0, y = 0, width = 0, height = 0;  // the screen's rectangle (a band for eVertical)
        int pictureWidth = 0, pictureHeight = 0;
    };
    static CaptureBand BandOf(ePhotoShareType type, int screenWidth, int screenHeight, float photoX = 1280,
                              float photoY = 720);
    // The picture of a capture: the band read, turned a quarter turn for eVertical (the band's top row the
    // first column).
    static std::shared_ptr<platform::Picture> Cut(const platform::Picture& screen, ePhotoShareType type,
                                                  float photoX = 1280, float photoY = 720);
    // "data:image/jpeg;base64,..." of the picture scaled to 256 x 128; "" when it cannot be encoded.
    static std::string UploadAddress(const platform::Picture& picture, int quality);

    platform::Ref<RpcRequester> _RpcRequester;
    ePhotoShareType _ePhotoShareType = ePhotoShareType::eHorizontal;
    platform::Ref<platform::SceneObject> ShareBtnIcon;
    float _photoX = 1280;
    float _photoY = 720;
    int32_t _quality = 75;
    std::string _fileTitle = "Glix";
    bool isInitialized = false;
    bool isUseAutoShot = false;
    bool isApiDone = false;

    Event<> _OnStartCaptureScreen;
    Event<> _OnMainUIEvent;
    SpriteEvent _OnPhotoEvent;
    BoolEvent _OnUpLoadEvent;
    StringEvent _OnSendPhotoMessageEvent;

    std::shared_ptr<platform::Picture> Texture();
    void Texture(std::shared_ptr<platform::Picture> picture) { _Texture = std::move(picture); }
    std::string fileName() const { return _fileTitle + ".png"; }
    std::string ScreenshotPath() const;
    std::string GameId() const;
    int32_t RoomId() const;

    void Screenshot();
    std::shared_ptr<platform::Picture> CaptureScreen();
    std::shared_ptr<platform::Picture> CaptureGreetingsScreen();
    void Initialize();
    void UploadMePicture();
    void UploadPicture();
    bool CheckSendChat() const;
    void SavePicture();
    void AutoScreenshotAndUpload();
    bool ShowShareBtnIcon() const { return _ShowShareBtnIcon; }
    void ShowShareBtnIcon(bool show);
    void ShowShareBtn(bool show) { _OnUpLoadEvent.Invoke(show); }
    // What the camera sees inside `rect` (screen pixels, from the lower left) as an opaque picture, also
    // written as "Screenshot.png" in the app's data folder. The engine draws its canvases for every camera
    // alike, so the camera's view is the screen's.
    std::shared_ptr<platform::Picture> CaptureCamera(const platform::Camera* camera, const platform::Rect& rect);
    // The pixels of the picture's centred 16:9 part (its whole height; narrower pictures give all columns).
    static std::vector<platform::Color32> RePixel(const platform::Picture& picture);

  protected:
    void OnDestroy() override;

  private:
    platform::Routine CaptureRoutine(bool withFile);
    platform::Routine AutoShot();
    platform::Routine ShareRoutine();
    void SendShareEvent(const std::string& action);
    std::shared_ptr<platform::Picture> _Texture;
    bool _ShowShareBtnIcon = false;
    platform::Coroutine _autoShot;
};
