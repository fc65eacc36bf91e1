/*
 * Tests the picture download and cache, and the cutting and uploading of shared pictures, against
 * a fake HTTP side that records requests and is answered by hand. A download test sets an address,
 * calls Step so the routine sends its request, answers it, and steps again so the result reaches
 * the image. The events list collects the callbacks in order, which lets a test check their
 * sequence as well as their number. The pixel tests write coordinates into the colour channels, so
 * a wrong offset or turn shows up as a wrong number.
 */
#include "services/pictures/PhotoSticker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "net/http/RpcTestKit.h"
#include "platform/app/Application.h"
#include "platform/services/Picture.h"
#include "platform/services/ScreenCapture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "services/pictures/PhotoShareProxy.h"

namespace {

using platform::Json;

// Encodes a real 4x2 picture so that the decoder accepts the answer. The string is built from
// iterators because PNG data contains zero bytes, at which a C string would end.
std::string PicturesTestPng() {
    auto picture = platform::Picture::Create("p", 4, 2);
    picture->Fill({10, 20, 30, 255});
    auto bytes = picture->EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

class PicturesTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        // The cache is static and outlives a single test, so pictures left by an earlier one could
        // otherwise satisfy a load without any request.
        PhotoSticker::ClearCache();
    }
    // Builds an object with an image and a sticker whose callbacks are logged as "<name> finish",
    // "<name> fail" and "<name> sprite".
    PhotoSticker* Sticker(const std::string& name) {
        platform::SceneObject* o = platform::SceneObject::Create(name);
        auto* image = o->AddComponent<platform::Image>();
        auto* sticker = o->AddComponent<PhotoSticker>();
        sticker->_image = image;
        // The name is captured by copy, since the listener runs long after this parameter is gone.
        sticker->_OnFinishLoadEvent.AddListener([this, name] { events.push_back(name + " finish"); });
        sticker->_OnDownloadFail.AddListener([this, name] { events.push_back(name + " fail"); });
        sticker->_SendSpriteEvent.AddListener(
            [this, name](const std::shared_ptr<platform::Sprite>&) { events.push_back(name + " sprite"); });
        return sticker;
    }
    // Identifies the picture by its sprite name: the address for a download, "Avatar_<id>" for a
    // packaged one, and an empty string when no sprite is set.
    static std::string Shown(PhotoSticker* s) {
        auto& sprite = s->_image->sprite();
        return sprite ? sprite->name() : "";
    }
    std::vector<std::string> events;
};

TEST_F(PicturesTest, TwoImagesOfOneAddressDownloadItOnce) {
    const std::string url = "https://cdn.test/a.png";
    PhotoSticker* first = Sticker("first");
    first->PhotoStickerUrl(url);
    Step();
    ASSERT_EQ(http_.open(), 1u);
    EXPECT_EQ(http_.last().url, url);
    http_.Answer(200, PicturesTestPng());
    Step(2);
    EXPECT_EQ(Shown(first), url);
    // The finish event is expected twice: GetCacheTexture raises it when it shows the new picture,
    // and Download raises it again as it ends.
    EXPECT_EQ(events, (std::vector<std::string>{"first sprite", "first finish", "first finish"}));
    PhotoSticker* second = Sticker("second");
    second->PhotoStickerUrl(url);
    Step();
    // The count stays at one, which shows that the second image was served from the cache.
    EXPECT_EQ(http_.count(), 1u);
    EXPECT_EQ(Shown(second), url);
}

TEST_F(PicturesTest, NotModifiedAndUndecodablePicturesFail) {
    struct Case {
        int64_t status;
        std::string body;
    };
    // Three ways to fail: a 304 without a picture, a 200 whose body does not decode, and an error
    // status.
    const Case cases[] = {{304, ""}, {200, "not a picture"}, {404, "gone"}};
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        events.clear();
        PhotoSticker* s = Sticker("s" + std::to_string(i));
        // The counter moves on inside this statement, after the sticker was named, so the expected
        // events below use i - 1.
        s->PhotoStickerUrl("https://cdn.test/" + std::to_string(i++) + ".png");
        Step();
        http_.Answer(c.status, c.body);
        Step(2);
        // There is no sprite event, and finish comes only once, because nothing was cached for
        // GetCacheTexture to show.
        EXPECT_EQ(events, (std::vector<std::string>{"s" + std::to_string(i - 1) + " fail", "s" + std::to_string(i - 1) + " finish"}));
        EXPECT_EQ(PhotoSticker::CacheCount(), 0u);
        EXPECT_FALSE(s->downloading());
    }
}

TEST_F(PicturesTest, ADisableFreesTheDownloadAndTheNextStartsItsOwn) {
    PhotoSticker* s = Sticker("row");
    s->PhotoStickerUrl("https://cdn.test/old.png");
    Step();
    ASSERT_EQ(http_.open(), 1u);
    // Disabling frees the request at once, without a Step; the next two checks rely on that.
    s->sceneObject()->SetActive(false);
    EXPECT_EQ(http_.open(), 0u);  // the cut-off request is freed
    EXPECT_FALSE(s->downloading());
    // The object is still inactive, so the setter only notes that a load is waiting; activating it
    // on the next line starts the download.
    s->PhotoStickerUrl("https://cdn.test/new.png");
    s->sceneObject()->SetActive(true);
    Step();
    ASSERT_EQ(http_.open(), 1u);
    EXPECT_EQ(http_.last().url, "https://cdn.test/new.png");
    http_.Answer(200, PicturesTestPng());
    Step(2);
    EXPECT_EQ(Shown(s), "https://cdn.test/new.png");
    EXPECT_FALSE(PhotoSticker::CacheHas("https://cdn.test/old.png"));
}

TEST_F(PicturesTest, OnlyWebAddressesLoadAndTheCacheIsBounded) {
    PhotoSticker* s = Sticker("row");
    s->_basicSprite = platform::Sprite::Create("basic", 8, 8);
    // The first two values hold characters no id may have and are not web addresses; the empty one
    // takes its own branch. All three end at the basic picture without a request.
    for (const char* url : {"file:///etc/passwd", "javascript:x", ""}) {
        s->PhotoStickerUrl(url);
        Step();
        EXPECT_EQ(Shown(s), "basic") << url;
    }
    EXPECT_EQ(http_.count(), 0u);
    // No Step is needed here, because an id is resolved inside the setter and starts no routine.
    s->PhotoStickerUrl("7");
    EXPECT_EQ(Shown(s), "Avatar_7");

    // Adds 258 keys, u0 to u257, to a cache of 256, so exactly the first two must go and u2
    // becomes the oldest.
    for (size_t i = 0; i < PhotoSticker::kCacheLimit + 2; ++i)
        PhotoSticker::FinishDownload("u" + std::to_string(i), platform::Sprite::Create("x", 1, 1), true);
    EXPECT_EQ(PhotoSticker::CacheCount(), PhotoSticker::kCacheLimit);
    EXPECT_FALSE(PhotoSticker::CacheHas("u0"));  // the oldest left first
    EXPECT_FALSE(PhotoSticker::CacheHas("u1"));
    EXPECT_TRUE(PhotoSticker::CacheHas("u2"));
    const auto kept = platform::Sprite::Create("first", 1, 1);
    PhotoSticker::FinishDownload("dup", kept, true);
    // The second picture under the same key must be ignored; the sprite name "first" checked below
    // proves it.
    PhotoSticker::FinishDownload("dup", platform::Sprite::Create("second", 1, 1), true);
    s->PhotoStickerUrl("dup");  // an id, not an address: shows the packaged avatar
    // GetCacheTexture looks up any key without asking whether it is an address, so it finds the
    // entry the setter passed over.
    EXPECT_TRUE(s->GetCacheTexture("dup"));
    EXPECT_EQ(Shown(s), "first");
    platform::Object::Destroy(s->sceneObject());
    Step();
    EXPECT_EQ(PhotoSticker::CacheCount(), 0u);  // the cache goes with any image
}

TEST_F(PicturesTest, CaptureBandsFollowTheScreen) {
    struct Case {
        ePhotoShareType type;
        int w, h;
        int x, y, bandW, bandH, pictureW, pictureH;
    };
    // Columns are the screen, the band's corner and size, then the picture size. For 2400x1080 the
    // band is 1080 * 16 / 9 = 1920 wide and starts at (2400 - 1920) / 2 = 240; 1440x1080 is
    // narrower than 16:9 and is taken whole. For the vertical 1080x2400 the height is 1080 * 9 /
    // 16 = 607.5, cut to 607, starting at (2400 - 607) / 2 = 896, and the picture's sides are
    // swapped by the turn.
    const Case cases[] = {
        {ePhotoShareType::eHorizontal, 1920, 1080, 0, 0, 1920, 1080, 1920, 1080},
        {ePhotoShareType::eHorizontal, 2400, 1080, 240, 0, 1920, 1080, 1920, 1080},
        {ePhotoShareType::eHorizontal, 1440, 1080, 0, 0, 1440, 1080, 1440, 1080},
        {ePhotoShareType::eVertical, 1080, 2400, 0, 896, 1080, 607, 607, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto band = PhotoShareProxy::BandOf(c.type, c.w, c.h);
        EXPECT_EQ(band.x, c.x);
        EXPECT_EQ(band.y, c.y);
        EXPECT_EQ(band.width, c.bandW);
        EXPECT_EQ(band.height, c.bandH);
        EXPECT_EQ(band.pictureWidth, c.pictureW);
        EXPECT_EQ(band.pictureHeight, c.pictureH);
    }
    // the turn: the strip's top row lands in the first column, its bottom row in the last
    platform::Picture screen("screen", 16, 40);
    const auto band = PhotoShareProxy::BandOf(ePhotoShareType::eVertical, 16, 40);
    // Red holds the row within the strip and green the column, so each pixel still tells where it
    // came from after the turn.
    for (int v = 0; v < band.height; ++v)
        for (int u = 0; u < 16; ++u) screen.SetPixel(u, band.y + v, {static_cast<uint8_t>(v), static_cast<uint8_t>(u), 0, 255});
    auto turned = PhotoShareProxy::Cut(screen, ePhotoShareType::eVertical);
    ASSERT_EQ(turned->width(), band.height);
    ASSERT_EQ(turned->height(), 16);
    EXPECT_EQ(turned->GetPixel(0, 5).r, band.height - 1);
    EXPECT_EQ(turned->GetPixel(band.height - 1, 5).r, 0);
    // Green 9 in row 9 shows that source columns become rows in the same order, without mirroring.
    EXPECT_EQ(turned->GetPixel(3, 9).g, 9);
}

TEST_F(PicturesTest, ACameraCaptureReadsItsRectangleOpaqueAndTheCentred16By9PartIsCut) {
    platform::SceneObject* o = platform::SceneObject::Create("Share");
    auto* share = o->AddComponent<PhotoShareProxy>();
    platform::Picture& screen = platform::ScreenCapture::frame();
    // Red is the column and green the row, wrapped at 256 to fit a byte. Alpha is 0 on purpose, so
    // the 255 expected below must come from the capture.
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            screen.SetPixel(x, y, {static_cast<uint8_t>(x % 256), static_cast<uint8_t>(y % 256), 7, 0});
    auto picture = share->CaptureCamera(nullptr, platform::Rect(10, 20, 30, 16));
    ASSERT_EQ(picture->width(), 30);
    ASSERT_EQ(picture->height(), 16);
    // The rectangle starts at (10, 20): its first pixel has red 10, and its last row has green 20
    // + 15 = 35.
    EXPECT_EQ(picture->GetPixel(0, 0).r, 10);
    EXPECT_EQ(picture->GetPixel(29, 15).g, 35);
    EXPECT_EQ(picture->GetPixel(5, 5).a, 255);
    std::ifstream file(platform::Application::persistentDataPath() + "/Screenshot.png", std::ios::binary);
    EXPECT_TRUE(file.good());

    // a wide picture gives its middle 16:9 columns, a narrow one all of them
    platform::Picture wide("wide", 40, 9);
    // Nine rows call for 9 * 16 / 9 = 16 columns, and the middle 16 of 40 begin at (40 - 16) / 2 =
    // 12, the red value expected first. The 10-column picture has fewer than 16 and keeps them
    // all.
    for (int x = 0; x < 40; ++x) wide.SetPixel(x, 0, {static_cast<uint8_t>(x), 0, 0, 255});
    std::vector<platform::Color32> middle = PhotoShareProxy::RePixel(wide);
    ASSERT_EQ(middle.size(), 16u * 9u);
    EXPECT_EQ(middle.front().r, 12);
    EXPECT_EQ(PhotoShareProxy::RePixel(platform::Picture("narrow", 10, 9)).size(), 10u * 9u);
}

TEST_F(PicturesTest, AProfileUploadSendsASmallJpegAndShowsOnlyWebAddresses) {
    SignIn();
    platform::SceneObject* o = platform::SceneObject::Create("Share");
    auto* share = o->AddComponent<PhotoShareProxy>();
    share->_RpcRequester = rpc_;
    share->Texture(platform::Picture::Create("shot", 64, 36));
    std::vector<std::string> urls;
    share->_OnSendPhotoMessageEvent.AddListener([&](const std::string& u) { urls.push_back(u); });
    for (const char* url : {"https://cdn.test/plate.png", "javascript:alert(1)"}) {
        share->UploadMePicture();
        const Json body = rpc_test::JsonBody(http_.last());
        // Searching backwards from position 0 tests for a prefix. "/9j/" is how the opening bytes
        // FF D8 FF of a JPEG look in base64.
        EXPECT_EQ(body.at("snapshot").get<std::string>().rfind("data:image/jpeg;base64,/9j/", 0), 0u);
        EXPECT_FALSE(body.contains("disable"));
        // The reply has to carry the request's own "d" value, so it is read from the address just
        // sent.
        const int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope("200", d, "/api/me/uploadPlateImage",
                                             {{"url", url}, {"plateImages", Json::array({{{"state", 1}, {"url", url}}})}}));
        Step();
        EXPECT_TRUE(share->isApiDone);
    }
    // The event comes for both uploads, but the address that is not a web address arrives as an
    // empty string.
    EXPECT_EQ(urls, (std::vector<std::string>{"https://cdn.test/plate.png", ""}));
    ASSERT_EQ(PlayerProxy::Instance()->PlateImage().size(), 1u);

    // a chat picture needs a verified phone
    const size_t sent = http_.count();
    PlayerProxy::Instance()->GetTelStatus("unverified");
    share->UploadPicture();
    EXPECT_EQ(http_.count(), sent);
    PlayerProxy::Instance()->GetTelStatus("verified");
    share->UploadPicture();
    EXPECT_EQ(http_.count(), sent + 1);
    EXPECT_TRUE(rpc_test::JsonBody(http_.last()).contains("img"));
}

}  // namespace
