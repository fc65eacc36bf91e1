/*
 * Lets a tester start spins from the keyboard or keep them going by a switch. Spin holds the
 * switch, and Auto is the event that asks for a spin.
 */
#include "devtools/AutoScript.h"

#ifdef GLIX_TESTER_TOOLS

#include "content/I18n.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/store/Credentials.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/present/hud/ButtonSwitcher.h"

bool AutoScript::SpinState() const {
    return buttonSwitcher && buttonSwitcher->State() == "Spin";
}

// Turning the switch on also raises the first spin if the button is in its Spin state; in another
// state the switch is on but nothing is raised yet.
void AutoScript::AutoSpinCheck() {
    if (Spin) {
        Spin = false;
        ButtonImageSet(0);
        return;
    }
    Spin = true;
    ButtonImageSet(1);
    if (SpinState()) Auto.Invoke();
}

// Does not look at the button's state, unlike SpinOnce.
void AutoScript::AutoSpin() {
    if (Spin) {
        Auto.Invoke();
        ButtonImageSet(1);
    } else {
        ButtonImageSet(0);
    }
}

void AutoScript::SpinOnce() {
    if (SpinState()) Auto.Invoke();
}

void AutoScript::ButtonImageSet(int mode) {
    // With Button false the sprite is left alone, while Spin still changes.
    if (!Button || (mode != 0 && mode != 1)) return;
    if (auto* image = sceneObject()->GetComponent<platform::Image>()) image->setSprite(mode == 1 ? Pressed : Disabled);
}

void AutoScript::ClearAll() {
    platform::PlayerPrefs::DeleteAll();
    platform::PlayerPrefs::Save();
    // the tokens and the own-account password live in the credential store: a clean device has none
    platform::Credentials::DeleteAll();
    platform::Credentials::Save();
}

void KeyBoardController::Update() {
    // Down comes before Up, so pressing both in one frame clicks first and then flips the switch.
    if (platform::Input::GetKeyDown(platform::KeyCode::DownArrow) && buttonSwitcher) buttonSwitcher->Click();
    if (platform::Input::GetKeyDown(platform::KeyCode::UpArrow) && autoScript) autoScript->AutoSpinCheck();
}

void TestI18N::testShow() {
    if (_text)
        _text->setText(Mgl::I18n::Instance().__("Hello {0}, how are you today?", {platform::Json("yayayayaya")}));
}

#endif  // GLIX_TESTER_TOOLS
