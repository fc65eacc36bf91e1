/*
 * Checks picking a picture and cropping one to a square, with the gallery's replies set by the
 * tests. Both widgets sit on one object, and their events collect the resulting textures in
 * `picked` and `cropped`. A pick is answered during a later Step, so the tests step the engine
 * before they look at the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/widgets/PictureControl.h"
#include "foundation/widgets/TextureResizeControl.h"
#include "platform/core/Scene.h"
#include "platform/services/Gallery.h"
#include "platform/services/Picture.h"
#include "platform/testing/EngineFixture.h"

using platform::Color32;
using platform::Picture;
using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using platform::services::GalleryStandIn;
using platform::services::StandInReply;

namespace {

class PictureWidgetsTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](Scene&) {
            SceneObject* o = SceneObject::Create("Avatar");
            control = o->AddComponent<PictureControl>();
            resize = o->AddComponent<TextureResizeControl>();
        });
        control->_OnTexture2D.AddListener([this](const std::shared_ptr<platform::Texture>& t) { picked.push_back(t); });
        resize->_OnRePixEvent.AddListener(
            [this](const std::shared_ptr<platform::Texture>& t) { cropped.push_back(t); });
    }
    Ref<PictureControl> control;
    Ref<TextureResizeControl> resize;
    std::vector<std::shared_ptr<platform::Texture>> picked, cropped;
};

// The limit of 150 applies to the larger side: 300 by 200 is halved to 150 by 100, which keeps the
// proportions.
TEST_F(PictureWidgetsTest, PickedPictureIsHandedOnScaledAndDestroyedFiveSecondsLater) {
    auto offered = Picture::Create("cat", 300, 200);
    offered->Fill({10, 20, 30, 255});
    GalleryStandIn::Current().Offer(*offered, "cat.png");
    control->OpenSelectPanel(150);
    EXPECT_TRUE(picked.empty());
    Step();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0]->width(), 150);
    EXPECT_EQ(picked[0]->height(), 100);
    EXPECT_EQ(GalleryStandIn::Current().LastArgs("PickImage")["title"], "Select a PNG image");
    EXPECT_EQ(GalleryStandIn::Current().LastArgs("PickImage")["mimeType"], "image/png");
    // This reference turns false once the texture is destroyed, even though `picked` still holds
    // its shared pointer. The checks at 4.9 and 5.1 seconds enclose the delay of 5.
    Ref<platform::Texture> alive = picked[0].get();
    Advance(4.9);
    EXPECT_TRUE(alive);
    Advance(0.2);
    EXPECT_FALSE(alive);
}

TEST_F(PictureWidgetsTest, CancelledPickOrUnloadableFileDoesNothing) {
    GalleryStandIn::Current().Script("PickImage", StandInReply::Cancel());
    control->OpenSelectPanel();
    Step();
    // A path to something that is no picture.
    GalleryStandIn::Current().Script("PickImage", StandInReply::Answer({{"path", dataPath() + "/missing.png"}}));
    control->OpenSelectPanel();
    Step();
    // Both requests reached the gallery, so `picked` is empty because the replies were ignored,
    // not because no picker was opened.
    EXPECT_EQ(GalleryStandIn::Current().CountOf("PickImage"), 2);
    EXPECT_TRUE(picked.empty());
}

// The square's side is the shorter side, and the margin is half the difference: (300 - 200) / 2 =
// 50 on x, and (301 - 200) / 2 = 50 on y, rounded down.
TEST_F(PictureWidgetsTest, RePixelCropsTheCentredSquare) {
    struct Case {
        const char* name;
        int width, height;
        int x, y, side;
    };
    const Case cases[] = {
        {"landscape", 300, 200, 50, 0, 200},
        {"portrait with an odd margin", 200, 301, 0, 50, 200},
        {"square", 64, 64, 0, 0, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cropped.clear();
        auto source = Picture::Create("photo", c.width, c.height);
        // Each pixel tells where it came from.
        for (int y = 0; y < c.height; ++y) {
            // A channel holds eight bits, so y is split over two: 300 is stored as 44 and 1. Only
            // the low byte of x is kept, and the expected colours are cut the same way.
            for (int x = 0; x < c.width; ++x) source->SetPixel(x, y, {uint8_t(x), uint8_t(y), uint8_t(y >> 8), 255});
        }
        resize->RePixel(source);
        ASSERT_EQ(cropped.size(), 1u);
        auto square = std::dynamic_pointer_cast<Picture>(cropped[0]);
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->width(), c.side);
        EXPECT_EQ(square->height(), c.side);
        EXPECT_EQ(square->GetPixel(0, 0), (Color32{uint8_t(c.x), uint8_t(c.y), uint8_t(c.y >> 8), 255}));
        int far = c.side - 1;
        // The far corner shows that the crop has the right extent as well as the right origin; for
        // the landscape case it is source pixel (249, 199).
        EXPECT_EQ(square->GetPixel(far, far),
                  (Color32{uint8_t(c.x + far), uint8_t(c.y + far), uint8_t((c.y + far) >> 8), 255}));
    }
    // A texture without pixels is not cropped.
    cropped.clear();
    resize->RePixel(platform::Texture::Create("plain", 300, 200));
    EXPECT_TRUE(cropped.empty());
}

}  // namespace
