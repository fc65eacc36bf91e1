/*
 * Checks the arrow keys, the auto-spin switch, the clearing of both stores and the tester page in
 * loaded scenes. The fixture's listeners append to one log string, so which events were raised,
 * and in what order, is compared as text. The tester page test skips Build and loads a scene with
 * a player and a page instead.
 */
#include "devtools/AutoScript.h"

#ifdef GLIX_TESTER_TOOLS

#include <gtest/gtest.h>

#include "devtools/HackerTools.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/store/Credentials.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "slot/present/hud/ButtonSwitcher.h"

namespace {

// The raw pointers refer to components of the scene that Build loads and stay null until a test
// has called it.
class AutoScriptTest : public platform::testing::EngineFixture {
  protected:
    // Passing false for button makes ButtonImageSet return early, so the image keeps having no
    // sprite.
    void Build(bool button = true) {
        LoadScene([&](platform::Scene&) {
            auto* spin = platform::SceneObject::Create("SpinButton");
            switcher_ = spin->AddComponent<ButtonSwitcher>();
            for (const char* state : {"Spin", "Stop"}) {
                switcher_->_StateEvents.push_back({});
                switcher_->_StateEvents.back().State = state;
            }
            // Only the Spin entry gets a listener; the Stop entry adds nothing to the log.
            switcher_->_StateEvents[0].OnClick.AddListener([this] { log_ += "click;"; });
            auto* keys = platform::SceneObject::Create("Keys");
            image_ = keys->AddComponent<platform::Image>();
            script_ = keys->AddComponent<AutoScript>();
            script_->Button = button;
            script_->Pressed = platform::Sprite::Create("Pressed", 10, 10);
            script_->Disabled = platform::Sprite::Create("Disabled", 10, 10);
            script_->buttonSwitcher = platform::Ref<ButtonSwitcher>(switcher_);
            script_->Auto.AddListener([this] { log_ += "auto;"; });
            auto* keyboard = keys->AddComponent<KeyBoardController>();
            keyboard->buttonSwitcher = platform::Ref<ButtonSwitcher>(switcher_);
            keyboard->autoScript = platform::Ref<AutoScript>(script_);
        });
        Step();
        switcher_->State("Spin");
    }
    // An image without a sprite gives an empty name, which the test without the button image
    // relies on.
    std::string SpriteName() const { return image_->sprite() ? image_->sprite()->name() : ""; }
    ButtonSwitcher* switcher_ = nullptr;
    AutoScript* script_ = nullptr;
    platform::Image* image_ = nullptr;
    std::string log_;
};

TEST_F(AutoScriptTest, TheArrowKeysSpinAndSwitchTheAutoSpin) {
    Build();
    struct Case {
        const char* name;
        const char* state;
        std::vector<platform::KeyCode> keys;
        bool spin;
        const char* sprite;
        const char* log;
    } cases[] = {
        {"up in Spin", "Spin", {platform::KeyCode::UpArrow}, true, "Pressed", "auto;"},
        {"up again", "Spin", {platform::KeyCode::UpArrow}, false, "Disabled", ""},
        {"up while stopping", "Stop", {platform::KeyCode::UpArrow}, true, "Pressed", ""},
        {"down and up in one frame",
         "Spin",
         {platform::KeyCode::DownArrow, platform::KeyCode::UpArrow},
         false,
         "Disabled",
         "click;"},
    };
    // The cases share one script and depend on their order: Spin goes from false to true, false,
    // true and false again. In the last case the click is logged, and the Up key then turns the
    // switch off, so no "auto;" follows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        switcher_->State(c.state);
        // Cleared after the state is set, so the log holds just what the keys cause.
        log_.clear();
        for (auto k : c.keys) platform::Input::TapKey(k);
        Step();
        EXPECT_EQ(script_->Spin, c.spin);
        EXPECT_EQ(SpriteName(), c.sprite);
        EXPECT_EQ(log_, c.log);
        Step();  // the keys go up
    }
    // the continuation step spins while the switch is on; SpinOnce only in the Spin state
    log_.clear();
    // The last case left the switch off, so this step sets the Disabled sprite and raises nothing.
    script_->AutoSpin();
    EXPECT_EQ(log_, "");
    switcher_->State("Stop");
    // The button is in Stop here, and SpinOnce needs the Spin state.
    script_->SpinOnce();
    EXPECT_EQ(log_, "");
}

TEST_F(AutoScriptTest, WithoutItsImageTheSwitchWorksAndClearAllEmptiesBothStores) {
    Build(false);
    // The switch turns on although no sprite is set.
    script_->AutoSpinCheck();
    EXPECT_TRUE(script_->Spin);
    EXPECT_EQ(SpriteName(), "");
    platform::PlayerPrefs::SetString("a", "1");
    platform::Credentials::SetString("glixToken", "t");
    AutoScript::ClearAll();
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(platform::Credentials::HasKey("glixToken"));
}

TEST_F(AutoScriptTest, TheTesterPageShowsThePlayersValuesAndItsSwitches) {
    HackerToolProxy* page = nullptr;
    LoadScene([&](platform::Scene&) {
        platform::SceneObject::Create("Player")->AddComponent<PlayerProxy>();
        page = platform::SceneObject::Create("Page")->AddComponent<HackerToolProxy>();
    });
    Step();
    // Distinct values, 12 and 3, let the later checks tell the credit from the VIP level.
    PlayerProxy::Instance()->Credit(12);
    PlayerProxy::Instance()->Vip(3);
    std::vector<int32_t> shown;
    page->_OnCreditEvent.AddListener([&](int32_t v) { shown.push_back(v); });
    page->_OnGoldEvent.AddListener([&](int32_t v) { shown.push_back(v); });
    page->IncGoldStr("500");
    // Text that is not a whole number is ignored, so the 500 entered before stays.
    page->IncGoldStr("5x");
    EXPECT_EQ(page->_hackerToolData.incGold, 500);
    // Each Initialize raises both values again, 0 and then 12, so two calls give four entries.
    for (int i = 0; i < 2; ++i) page->Initialize();
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 12, 0, 12}));
    // Initialize also drops the entered 500 back to 0 and takes the VIP level 3 from the player.
    EXPECT_EQ(page->_hackerToolData.incGold, 0);
    EXPECT_EQ(page->_hackerToolData.setVip, 3);
    page->RoomJackPotSwitch(true);
    page->GameJackPotSwitch(true);
    // With both switches on the room's type 1 wins; once the room switch is off, the game's type 2
    // is left.
    EXPECT_EQ(page->GetJackpotType(), 1);
    page->RoomJackPotSwitch(false);
    EXPECT_EQ(page->GetJackpotType(), 2);
}

}  // namespace

#endif  // GLIX_TESTER_TOOLS
