#include "platform/render/FrameOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/app/Screen.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRegistry.h"
#include "platform/input/Input.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/services/ScreenCapture.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/UIBuilder.h"

namespace {

using platform::Color;
using platform::Color32;
using platform::Picture;

class FrameOutputTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override { platform::Screen::SetDevice(120, 80, 160); }
    std::shared_ptr<Picture> ReadPng(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return Picture::Decode(bytes);
    }
};

// A scene whose canvas shows one block of a colour over the screen's centre.
void FrameOutputTestScene(const char* name, Color color) {
    platform::SceneRegistry::Register(name, [color](platform::Scene&) {
        platform::Canvas* canvas = platform::testing::MakeCanvas();
        platform::testing::MakeImage(canvas->transform(), "Block", {0, 0}, {40, 40})->setColor(color);
    });
}

TEST_F(FrameOutputTest, SnapshotsAreWrittenOnEachSceneChangeAndAtTheEnd) {
    FrameOutputTestScene("Red", Color::red());
    FrameOutputTestScene("Blue", Color::blue());
    std::filesystem::path dir = std::filesystem::path(dataPath()) / "shots";
    std::filesystem::path last = std::filesystem::path(dataPath()) / "last.png";
    platform::FrameOutput output({last.string(), dir.string(), false});
    std::string error;
    ASSERT_TRUE(output.Start(error)) << error;

    ASSERT_TRUE(platform::SceneManager::LoadSceneImmediate("Red"));
    Step();
    EXPECT_TRUE(output.AfterFrame());
    Step();
    EXPECT_TRUE(output.AfterFrame());  // the same scene: nothing new
    ASSERT_TRUE(platform::SceneManager::LoadSceneImmediate("Blue"));
    Step();
    EXPECT_TRUE(output.AfterFrame());
    EXPECT_EQ(output.snapshotsWritten(), 1);  // the red scene's, left before it settled
    for (long i = 0; i < platform::FrameOutput::kSettleFrames; ++i) {
        Step();
        output.AfterFrame();
    }
    // its frames have run, but not its time yet (frames of 1/60 s)
    ASSERT_LT(platform::FrameOutput::kSettleFrames / 60.0, platform::FrameOutput::kSettleSeconds);
    EXPECT_EQ(output.snapshotsWritten(), 1);
    Advance(platform::FrameOutput::kSettleSeconds);
    output.AfterFrame();
    EXPECT_EQ(output.snapshotsWritten(), 2);  // the blue one's, once it settled
    ASSERT_TRUE(output.Finish(error)) << error;
    EXPECT_EQ(output.snapshotsWritten(), 2);

    struct Case {
        std::filesystem::path file;
        Color32 centre;
    };
    const Case cases[] = {
        {dir / "001-Red.png", {255, 0, 0, 255}}, {dir / "002-Blue.png", {0, 0, 255, 255}}, {last, {0, 0, 255, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        auto shot = ReadPng(c.file);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->width(), 120);
        EXPECT_EQ(shot->GetPixel(60, 40), c.centre);
        EXPECT_EQ(shot->GetPixel(2, 2), platform::CanvasRenderer::kBackground);
    }
}

// A scene left before it settled is snapshotted as it was drawn before the loading screen came up over it
// (the loading screen is opaque: drawn last, the snapshot showed nothing of the scene).
TEST_F(FrameOutputTest, ASceneLeftBeforeItSettledIsTakenAsItWasBeforeTheLoadingScreenCameUp) {
    FrameOutputTestScene("Red", Color::red());
    FrameOutputTestScene("Blue", Color::blue());
    std::filesystem::path dir = std::filesystem::path(dataPath()) / "shots";
    platform::FrameOutput output({"", dir.string(), false});
    std::string error;
    ASSERT_TRUE(output.Start(error)) << error;
    ASSERT_TRUE(platform::SceneManager::LoadSceneImmediate("Red"));
    Step();
    output.AfterFrame();
    // the change's loading screen: a block over the whole screen, drawn for a few frames before the next scene
    platform::FrameOutput::SceneLeaving();
    platform::Canvas* loading = platform::testing::MakeCanvas();
    platform::testing::MakeImage(loading->transform(), "Loading", {0, 0}, {120, 80})->setColor(Color::white());
    for (int i = 0; i < 3; ++i) {
        Step();
        output.AfterFrame();
    }
    ASSERT_TRUE(platform::SceneManager::LoadSceneImmediate("Blue"));
    Step();
    output.AfterFrame();
    ASSERT_EQ(output.snapshotsWritten(), 1);
    auto shot = ReadPng(dir / "001-Red.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetPixel(60, 40), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot->GetPixel(2, 2), platform::CanvasRenderer::kBackground);
}

// A client started again on the same folder (a play's "restart") numbers its snapshots on from the last one
// there, so that no later scene overwrites an earlier one's file.
TEST_F(FrameOutputTest, AClientStartedAgainOnTheFolderNumbersItsSnapshotsOn) {
    FrameOutputTestScene("Red", Color::red());
    FrameOutputTestScene("Blue", Color::blue());
    std::filesystem::path dir = std::filesystem::path(dataPath()) / "shots";
    std::filesystem::create_directories(dir);
    for (const char* other : {"002-Lobby.png", "notes.txt", "12-Short.png"}) std::ofstream(dir / other) << "x";
    for (const char* scene : {"Red", "Blue"}) {
        platform::FrameOutput output({"", dir.string(), false});
        std::string error;
        ASSERT_TRUE(output.Start(error)) << error;
        ASSERT_TRUE(platform::SceneManager::LoadSceneImmediate(scene));
        Step();
        output.AfterFrame();
        ASSERT_TRUE(output.Finish(error)) << error;
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "003-Red.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "004-Blue.png"));
    EXPECT_EQ(platform::FrameOutput::LastSnapshotNumber(dir.string()), 4);
    EXPECT_EQ(platform::FrameOutput::LastSnapshotNumber((dir / "none").string()), 0);
}

TEST_F(FrameOutputTest, AWindowUnderTheDummyDriverShowsFramesAndItsMouseClicksAButton) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::Canvas* canvas = platform::testing::MakeCanvas();
    platform::Button* button = platform::testing::MakeButton(canvas->transform(), "Play", {0, 0}, {40, 20});
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    Step();

    platform::FrameOutput output({"", "", true});
    std::string error;
    ASSERT_TRUE(output.Start(error)) << error;
    ASSERT_TRUE(output.window().isOpen());

    // The window's rows go top down: the button's centre (60, 40) is at window row 80 - 40.
    auto push = [&](bool down, int x, int y) { output.window().PushMouseButton(down, x, y); };
    push(true, 60, 40);
    EXPECT_TRUE(output.AfterFrame());
    Step();
    push(false, 60, 40);
    EXPECT_TRUE(output.AfterFrame());
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_GE(platform::CanvasRenderer::drawnFrames(), 2);  // each frame was drawn for the window

    // A click outside the button reaches nothing.
    push(true, 5, 5);
    output.AfterFrame();
    Step();
    push(false, 5, 5);
    output.AfterFrame();
    Step();
    EXPECT_EQ(clicks, 1);

    output.window().PushQuit();
    EXPECT_FALSE(output.AfterFrame());
    ASSERT_TRUE(output.Finish(error));
}

TEST_F(FrameOutputTest, WithoutPicturesAskedOnlyAScreenCaptureDraws) {
    platform::Canvas* canvas = platform::testing::MakeCanvas();
    platform::testing::MakeImage(canvas->transform(), "Block", {0, 0}, {40, 40})->setColor(Color::red());
    platform::FrameOutput output({"", "", false});
    std::string error;
    ASSERT_TRUE(output.Start(error)) << error;
    for (int i = 0; i < 3; ++i) {
        Step();
        EXPECT_TRUE(output.AfterFrame());
    }
    EXPECT_EQ(platform::CanvasRenderer::drawnFrames(), 0);
    auto shot = platform::ScreenCapture::Capture();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetPixel(60, 40), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(platform::CanvasRenderer::drawnFrames(), 1);
}

}  // namespace
