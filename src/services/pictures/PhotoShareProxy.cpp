/*
 * Captures the drawn screen as a picture, shows it as a sprite and sends it to the profile, to
 * chat or to the share sheet. A capture runs as a coroutine that waits for the end of the frame,
 * cuts the wanted band and replaces the shared picture, which the uploads and the share sheet then
 * read. Two flags carry the progress: isInitialized turns true when a capture has been handed on,
 * and isApiDone when a profile upload has been settled. The automatic shot chains both steps by
 * waiting on these flags, with a time limit for each.
 */
#include "services/pictures/PhotoShareProxy.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "boot/RozirErazuAndroid.h"
#include "content/I18n.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/services/Picture.h"
#include "platform/services/ScreenCapture.h"
#include "platform/text/Base64.h"
#include "platform/ui/Sprite.h"
#include "services/social_network/FacebookProxy.h"
#include "slot/core/GameProxy.h"
#include "slot/present/AutoSpiner.h"
#include "social/profile/ProfileReaders.h"

namespace {

void PhotoSharePrompt(const std::string& key) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(Mgl::I18n::Instance().__(key));
}

// The uploaded picture's address, when it is one a player's screen may load.
std::string PhotoShareUrlOf(const platform::Json& answer) {
    std::string url = AnswerValue::Read<std::string>(answer, "url").value_or("");
    return platform::Application::IsWebAddress(url) ? url : std::string();
}

}  // namespace

// ---- sizes and pixels ----

PhotoShareProxy::CaptureBand PhotoShareProxy::BandOf(ePhotoShareType type, int W, int H, float photoX, float photoY) {
    // Finds the centred part of the screen with the proportions photoX : photoY. A landscape
    // screen of 2400 x 1080 at 1280 : 720 gives a width of 1920 starting at x = 240. For the
    // portrait case the band takes the full width: 1440 x 2560 gives a height of 810 starting at y
    // = 875. Where the screen is too small for the proportions, the band is limited to the screen
    // and starts at 0.
    CaptureBand band;
    if (type == ePhotoShareType::eHorizontal) {
        const float r = photoX / photoY;
        band.width = std::min(W, AnswerValueHeld<int>(r * static_cast<float>(H)));
        band.height = H;
        band.x = std::max(0, (W - band.width) / 2);
        band.pictureWidth = band.width;
        band.pictureHeight = H;
    } else {
        const int h = AnswerValueHeld<int>((photoY / photoX) * static_cast<float>(W));
        band.width = W;
        band.height = std::min(H, h);
        band.y = std::max(0, (H - band.height) / 2);
        // The sides are swapped because Cut turns the band a quarter turn: the band of 1440 x 810
        // becomes a picture 810 wide and 1440 high.
        band.pictureWidth = band.height;
        band.pictureHeight = W;
    }
    return band;
}

std::shared_ptr<platform::Picture> PhotoShareProxy::Cut(const platform::Picture& screen, ePhotoShareType type,
                                                        float photoX, float photoY) {
    const CaptureBand band = BandOf(type, screen.width(), screen.height(), photoX, photoY);
    auto picture = platform::Picture::Create("Screenshot", band.pictureWidth, band.pictureHeight);
    // A band without area has no pixels to read, so the picture is returned as created.
    if (band.width <= 0 || band.height <= 0) return picture;
    std::vector<platform::Color32> block = screen.GetPixels(band.x, band.y, band.width, band.height);
    if (type == ePhotoShareType::eHorizontal) {
        picture->SetPixels(0, 0, band.width, band.height, block);
        return picture;
    }
    // the strip's pixel (u, v) goes to the picture's (h - 1 - v, u): its top row the first column
    const int h = band.height;
    // The block is stored row by row, so pixel (u, v) sits at v * width + u. With h = 810, row 0
    // lands in column 809 and row 809, the top one, in column 0. The index is computed as size_t
    // so that a large picture cannot overflow an int.
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < band.width; ++u)
            picture->SetPixel(h - 1 - v, u, block[static_cast<size_t>(v) * band.width + u]);
    return picture;
}

std::string PhotoShareProxy::UploadAddress(const platform::Picture& picture, int quality) {
    std::vector<uint8_t> jpeg;
    {
        std::shared_ptr<platform::Picture> scaled = picture.ScaledBilinear(kUploadWidth, kUploadHeight);
        if (!scaled) return {};
        jpeg = scaled->EncodeToJPG(quality);
    }  // the scaled copy is freed at once
    if (jpeg.empty()) return {};
    return kJpegPrefix + platform::ToBase64(std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
}

// ---- derived values ----

std::shared_ptr<platform::Picture> PhotoShareProxy::Texture() {
    // Gives callers a picture even before the first capture: a new one of the capture's size, with
    // sides of at least 1 so that it is valid on an empty screen. CaptureRoutine later puts a
    // different picture in its place, so a pointer taken earlier keeps referring to the old one.
    if (!_Texture) {
        const CaptureBand band =
            BandOf(_ePhotoShareType, platform::Screen::width(), platform::Screen::height(), _photoX, _photoY);
        _Texture =
            platform::Picture::Create("Screenshot", std::max(1, band.pictureWidth), std::max(1, band.pictureHeight));
    }
    return _Texture;
}

std::string PhotoShareProxy::ScreenshotPath() const {
    return platform::Application::persistentDataPath() + "/" + fileName();
}

std::string PhotoShareProxy::GameId() const {
    return GameProxy::IsExist() ? GameProxy::Instance()->GameId() : std::string();
}

int32_t PhotoShareProxy::RoomId() const {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
}

// ---- capture ----

void PhotoShareProxy::Screenshot() {
    // Reset before the capture starts, because AutoShot waits for this flag and would otherwise
    // take the previous shot as the new one.
    isInitialized = false;
    if (AutoSpiner::IsExist()) {
        // Automatic spinning is stopped first. With a spinner present the start event depends on
        // the spinning check, but the capture below goes ahead either way.
        AutoSpiner::Instance()->Stop();
        if (SceneCheck::CheckIsSlotSpinningState(true)) _OnStartCaptureScreen.Invoke();
    } else {
        _OnStartCaptureScreen.Invoke();
    }
    CaptureScreen();
}

std::shared_ptr<platform::Picture> PhotoShareProxy::CaptureScreen() {
    // The previous file goes right away, while the new one is written later in the coroutine;
    // until then a reader finds no file instead of an old picture.
    std::remove(ScreenshotPath().c_str());  // a missing file is no error
    StartCoroutine(CaptureRoutine(true));
    return Texture();
}

std::shared_ptr<platform::Picture> PhotoShareProxy::CaptureGreetingsScreen() {
    // Without the file the routine ends right after the cut: no sprite is handed on and
    // isInitialized keeps its value.
    StartCoroutine(CaptureRoutine(false));
    return Texture();
}

platform::Routine PhotoShareProxy::CaptureRoutine(bool withFile) {
    // The frame is read after it has been drawn; reading earlier could give an unfinished picture.
    co_await platform::EndOfFrame{};
    _Texture = Cut(platform::ScreenCapture::frame(), _ePhotoShareType, _photoX, _photoY);
    if (!withFile) co_return;
    const std::vector<uint8_t> png = _Texture->EncodeToPNG();
    std::ofstream out(ScreenshotPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed write is logged and no more, since the picture in memory can still be shown and
    // uploaded.
    if (!out) Debug::LogError("[PhotoShareProxy] the screenshot was not written");
    // Closed before Initialize, so the buffered bytes are flushed before the listeners hear of the
    // picture.
    out.close();
    Initialize();
}

void PhotoShareProxy::Initialize() {
    std::shared_ptr<platform::Picture> picture = Texture();
    auto sprite = platform::Sprite::Create("Screenshot", static_cast<float>(picture->width()),
                                           static_cast<float>(picture->height()), 100.0f, picture);
    _OnMainUIEvent.Invoke();
    _OnPhotoEvent.Invoke(sprite);
    // Set last, so code waiting on the flag continues after both events have been invoked.
    isInitialized = true;
}

// ---- uploads ----

void PhotoShareProxy::UploadMePicture() {
    isApiDone = false;
    _OnUpLoadEvent.Invoke(false);
    platform::Json body = platform::Json::object();
    body["snapshot"] = UploadAddress(*Texture(), _quality);
    if (isUseAutoShot) body["disable"] = true;
    // Copied now because AutoShot clears the member when its wait runs out, and a late answer must
    // still know that it belongs to an automatic shot and show no prompt.
    const bool automatic = isUseAutoShot;
    platform::Ref<PhotoShareProxy> self(this);
    auto failed = [self](const ErrorInfo&) {
        if (!self) return;
        self->_OnUpLoadEvent.Invoke(true);
        self->isApiDone = true;
    };
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kPlatePath, "POST", body, platform::Json::object(),
        [self, automatic](const platform::Json& answer) {
            if (!self) return;
            if (answer.contains("plateImages") && !answer["plateImages"].is_null() && PlayerProxy::IsExist())
                PlayerProxy::Instance()->PlateImage(profile_read::Plates(answer));
            if (!automatic) PhotoSharePrompt("shareSuccess");
            // An address that PhotoShareUrlOf rejects is passed on as an empty text; the event is
            // invoked all the same.
            self->_OnSendPhotoMessageEvent.Invoke(PhotoShareUrlOf(answer));
            self->isApiDone = true;
        },
        failed,
        // refused or settled without an answer: shown as a failed upload
        [failed] { failed(ErrorInfo{}); });
}

bool PhotoShareProxy::CheckSendChat() const {
    return PlayerProxy::IsExist() && PlayerProxy::Instance()->GetTelStatus() == "verified";
}

void PhotoShareProxy::SendShareEvent(const std::string& action) {
    // Without a player the seat is null and the event goes out with zeros and empty texts.
    const auto* seat = PlayerProxy::IsExist() ? &PlayerProxy::Instance()->GetPlayerMachineInfo() : nullptr;
    FacebookProxy::FBEvent("fb_share_to_chatroom", 0,
                           {"fb_hall_type", seat ? seat->Room : 0, "fb_game_type", seat ? seat->GameId : "",
                            "fb_machine_index", seat ? seat->Number : 0, "fb_share_action", action});
}

void PhotoShareProxy::UploadPicture() {
    // Checked before the picture is encoded or an event is invoked, so a player without a verified
    // phone sees just the prompt.
    if (!CheckSendChat()) {
        PhotoSharePrompt("a1151");
        return;
    }
    _OnUpLoadEvent.Invoke(false);
    platform::Json body = platform::Json::object();
    body["img"] = UploadAddress(*Texture(), _quality);
    platform::Ref<PhotoShareProxy> self(this);
    auto failed = [self](const ErrorInfo&) {
        if (self) self->_OnUpLoadEvent.Invoke(true);
    };
    // A missing requester or a request that is not accepted calls the failure handler by hand, so
    // the false sent above is followed by true here too. This upload leaves isApiDone alone, which
    // belongs to the profile upload.
    if (!_RpcRequester || !_RpcRequester->Request(
                              kChatPath, body,
                              [self](const platform::Json& answer) {
                                  if (!self) return;
                                  self->SendShareEvent("share");
                                  self->_OnSendPhotoMessageEvent.Invoke(PhotoShareUrlOf(answer));
                              },
                              failed))
        failed(ErrorInfo{});
}

void PhotoShareProxy::SavePicture() {
    StartCoroutine(ShareRoutine());
}

platform::Routine PhotoShareProxy::ShareRoutine() {
    // The shared pointer keeps this picture alive for the routine even if a new capture replaces
    // the member.
    std::shared_ptr<platform::Picture> picture = Texture();
    SendShareEvent("save");
    RozirErazuAndroid::ShareImage(ScreenshotPath(), picture, "", "");
    // The body's one suspension point; without it the function would not be a coroutine.
    co_await platform::NextFrame{};
}

void PhotoShareProxy::AutoScreenshotAndUpload() {
    isUseAutoShot = true;
    // One automatic shot runs at a time; a call during a running one starts nothing new.
    if (_autoShot.isRunning()) return;
    _autoShot = StartCoroutine(AutoShot());
}

// Captures, waits, uploads and waits again. Each wait has its own 30 seconds, so the two together
// can last about a minute. The deadlines use real time since startup.
platform::Routine PhotoShareProxy::AutoShot() {
    Screenshot();
    double deadline = platform::Time::realtimeSinceStartup() + kWaitSeconds;
    co_await platform::WaitUntil{
        [this, deadline] { return isInitialized || platform::Time::realtimeSinceStartup() > deadline; }};
    // The wait also ends at the deadline, so the flag is tested again to tell a finished capture
    // from a timeout; after a timeout nothing is uploaded.
    if (isInitialized) {
        UploadMePicture();
        deadline = platform::Time::realtimeSinceStartup() + kWaitSeconds;
        co_await platform::WaitUntil{
            [this, deadline] { return isApiDone || platform::Time::realtimeSinceStartup() > deadline; }};
        if (!isApiDone) Debug::LogError("[PhotoShareProxy] the automatic shot's upload was not answered in time");
    } else {
        Debug::LogError("[PhotoShareProxy] the automatic shot's capture did not finish in time");
    }
    // Cleared on both paths, because a later upload by the player would otherwise be sent with the
    // disable mark and without its success prompt.
    isUseAutoShot = false;
    _autoShot = {};
}

void PhotoShareProxy::ShowShareBtnIcon(bool show) {
    _ShowShareBtnIcon = show;
    if (ShareBtnIcon) ShareBtnIcon->SetActive(show);
    // Showing the icon also sends true to the upload event, the same value a failed upload sends;
    // hiding it sends nothing.
    if (show) _OnUpLoadEvent.Invoke(true);
}

void PhotoShareProxy::OnDestroy() {
    _Texture.reset();
    MonoSingleton::OnDestroy();
}

// ---- camera captures ----

std::shared_ptr<platform::Picture> PhotoShareProxy::CaptureCamera(const platform::Camera*, const platform::Rect& rect) {
    // Fractions are cut off and a negative side counts as 0, giving a picture without pixels.
    const int width = std::max(0, static_cast<int>(rect.width));
    const int height = std::max(0, static_cast<int>(rect.height));
    auto picture = platform::Picture::Create("Screenshot", width, height);
    std::shared_ptr<platform::Picture> seen = platform::ScreenCapture::Capture();
    const int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Without a screen capture the pixels take the default colour, made opaque like the
            // others.
            platform::Color32 c = seen ? seen->GetPixel(x0 + x, y0 + y) : platform::Color32{};
            c.a = 255;  // the capture has no alpha
            picture->SetPixel(x, y, c);
        }
    const std::vector<uint8_t> png = picture->EncodeToPNG();
    // The name is fixed and does not follow _fileTitle, so with the default title this leaves the
    // file of Screenshot() untouched.
    std::ofstream out(platform::Application::persistentDataPath() + "/Screenshot.png", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) Debug::LogError("[PhotoShareProxy] the camera's picture was not written");
    return picture;
}

std::vector<platform::Color32> PhotoShareProxy::RePixel(const platform::Picture& picture) {
    const int height = picture.height();
    // A picture of 1600 x 720 keeps 1280 columns starting at 160; one of 1000 x 720 is narrower
    // than 16:9 and keeps its 1000 from column 0.
    const int width = std::min(picture.width(), static_cast<int>(16.0f / 9.0f * static_cast<float>(height)));
    const int first = std::max(0, (picture.width() - width) / 2);
    return picture.GetPixels(first, 0, width, height);
}
