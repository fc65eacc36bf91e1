#include "platform/services/ShareSheet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/services/Gallery.h"
#include "platform/testing/EngineFixture.h"

namespace {

using namespace platform::services;

class ShareAndGalleryTest : public platform::testing::EngineFixture {};

TEST_F(ShareAndGalleryTest, TheShareSheetReportsWhatThePlayerDid) {
    auto& sheet = ShareSheetStandIn::Current();
    sheet.Script("Share", StandInReply::Cancel());
    sheet.Script("Share", StandInReply::Fail("no app"));
    sheet.Script("Share", StandInReply::Answer({{"app", "Line"}}));
    std::vector<std::pair<ShareResult, std::string>> results;
    auto keep = [&](ShareResult r, const std::string& app) { results.emplace_back(r, app); };

    auto picture = platform::Picture::Create("shot", 16, 9);
    ShareSheet::Current().Share({.subject = "Join", .text = "Come", .url = "https://x.test/i"}, keep);
    ShareSheet::Current().Share({.picture = picture, .type = "image/png"}, keep);
    ShareSheet::Current().Share({.text = "third"}, keep);
    ShareSheet::Current().Share({.text = "default"}, keep);
    EXPECT_TRUE(results.empty());
    Step();
    EXPECT_EQ(results, (std::vector<std::pair<ShareResult, std::string>>{{ShareResult::NotShared, ""},
                                                                         {ShareResult::Unknown, ""},
                                                                         {ShareResult::Shared, "Line"},
                                                                         {ShareResult::Shared, "Messages"}}));
    ASSERT_EQ(sheet.requests().size(), 4u);
    EXPECT_EQ(sheet.requests()[0].url, "https://x.test/i");
    EXPECT_EQ(sheet.requests()[1].picture, picture);
    EXPECT_EQ(sheet.CallsOf("Share")[1].args["picture"]["width"], 16);
    EXPECT_EQ(sheet.CallsOf("Share")[0].args["subject"], "Join");
}

TEST_F(ShareAndGalleryTest, ThePickerGivesTheOfferedPictureScaledToTheLimitOrNothing) {
    auto& gallery = GalleryStandIn::Current();
    auto picture = platform::Picture::Create("cat", 300, 200);
    picture->Fill({200, 100, 50, 255});
    gallery.Offer(*picture, "cat.png");

    std::vector<std::string> paths;
    Gallery::Current().PickImage("Select a PNG image", "image/png", [&](const std::string& p) { paths.push_back(p); });
    Gallery::Current().PickImage("Select a PNG image", "image/png", [&](const std::string& p) { paths.push_back(p); });
    Step();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], Gallery::GalleryFolder() + "/cat.png");
    EXPECT_EQ(paths[1], "");  // nothing more offered: the player picked nothing
    EXPECT_EQ(gallery.LastArgs("PickImage")["mimeType"], "image/png");
    EXPECT_EQ(gallery.LastArgs("PickImage")["title"], "Select a PNG image");

    struct Case {
        int maxSize, width, height;
    };
    for (const Case& c : {Case{-1, 300, 200}, Case{150, 150, 100}, Case{400, 300, 200}}) {
        SCOPED_TRACE(c.maxSize);
        auto loaded = Gallery::LoadImageAtPath(paths[0], c.maxSize);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->width(), c.width);
        EXPECT_EQ(loaded->height(), c.height);
        EXPECT_EQ(loaded->GetPixel(0, 0), (platform::Color32{200, 100, 50, 255}));
    }
    EXPECT_EQ(Gallery::LoadImageAtPath(""), nullptr);
    EXPECT_EQ(Gallery::LoadImageAtPath(dataPath() + "/missing.png"), nullptr);
}

TEST_F(ShareAndGalleryTest, SavingWritesAPngIntoTheGalleryFolderAndNowhereElse) {
    EXPECT_EQ(Gallery::GalleryFolder(), dataPath() + "/DCIM/GlixSlots");
    EXPECT_FALSE(std::filesystem::exists(Gallery::GalleryFolder()));
    auto picture = platform::Picture::Create("win", 4, 4);
    picture->Fill({1, 2, 3, 255});
    ASSERT_TRUE(Gallery::Current().SavePicture(*picture, "win.png"));
    auto saved = Gallery::LoadImageAtPath(Gallery::GalleryFolder() + "/win.png");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->pixels(), picture->pixels());

    for (const char* name : {"", "..", "../escape.png", "sub/dir.png", "a\\b.png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Gallery::Current().SavePicture(*picture, name));
    }
    EXPECT_FALSE(std::filesystem::exists(dataPath() + "/DCIM/escape.png"));
}

}  // namespace
