#include "platform/render/GameWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/app/Screen.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/UIBuilder.h"
#include "platform/ui/Button.h"

namespace {

// Sets an environment variable for the scope of a test, then puts the old value back.
class GameWindowEnv {
  public:
    GameWindowEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~GameWindowEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class GameWindowTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        platform::Screen::SetDevice(320, 180, 160);
        LoadScene([this](platform::Scene&) {
            auto* canvas = platform::testing::MakeCanvas();
            // Right of the centre, so that a mirrored or unscaled mouse would miss it.
            button_ = platform::testing::MakeButton(canvas->transform(), "Ok", {80, 40}, {60, 40});
            button_->onClick().AddListener([this] { ++clicks_; });
        });
        Step();
    }
    platform::Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(GameWindowTest, TheMouseClicksAButtonThroughTheWindowAndClosingEndsTheLoop) {
    GameWindowEnv driver("SDL_VIDEODRIVER", "dummy");
    platform::GameWindow window;
    ASSERT_TRUE(window.Open("test")) << window.error();
    platform::Picture frame{"Frame", 0, 0};
    // The button's centre is (240, 130) from the lower left: (240, 50) from the window's top left.
    struct Press {
        bool down;
        int x, y;
    };
    for (Press p : {Press{true, 240, 50}, Press{false, 240, 50}, Press{true, 20, 170}, Press{false, 20, 170}}) {
        window.PushMouseButton(p.down, p.x, p.y);
        ASSERT_TRUE(window.PumpEvents());
        Step();
        platform::CanvasRenderer::DrawFrame(frame);
        window.Present(frame);
    }
    EXPECT_EQ(clicks_, 1);  // the second press fell outside the button
    window.PushQuit();
    EXPECT_FALSE(window.PumpEvents());
    window.Close();
    EXPECT_FALSE(window.isOpen());
}

TEST_F(GameWindowTest, WithoutADisplayTheWindowSaysSoAndDoesNotOpen) {
    GameWindowEnv driver("SDL_VIDEODRIVER", nullptr);
    GameWindowEnv x("DISPLAY", nullptr);
    GameWindowEnv wayland("WAYLAND_DISPLAY", nullptr);
    platform::GameWindow window;
    EXPECT_FALSE(window.Open("test"));
    EXPECT_NE(window.error().find("no display"), std::string::npos) << window.error();
    EXPECT_FALSE(window.PumpEvents());
}

}  // namespace
