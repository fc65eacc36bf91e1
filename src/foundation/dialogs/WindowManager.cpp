/*
 * Opens dialogs in one pattern: Variant or a fixed name picks the template, Open gets a clone with
 * its Window, Show fills it, and the window goes onto the list of its kind. The callbacks filed in
 * the window later take the last entry off that list and, depending on the kind, run the caller's
 * action and hide the window. They hold the manager and the window as Ref and test them before
 * use, since a press comes after the opening call has returned. Beside this, Start and Update
 * maintain _GyroType, which Variant reads when a template is picked.
 */
#include "foundation/dialogs/WindowManager.h"

#include <cmath>

#include "content/MultilanguageManager.h"
#include "foundation/core/CountDownTimerManager.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/Window.h"
#include "foundation/dialogs/WindowPool.h"
#include "platform/app/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

using platform::Ref;

namespace {

std::string Text(const std::string& key) {
    return MultilanguageManager::GetMultiLanguageData(key);
}

// A button text as Window::Show takes it: an empty one counts as not given.
std::optional<std::string> Given(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

// ---- alerts ----

void WindowManager::Alert(const std::string& content, const std::string& btnName, Action next,
                          const std::string& title) {
    Window* window = Open(Variant("Alert"), true);
    if (!window) return;
    Ref<WindowManager> self(this);
    Ref<Window> shown(window);
    window->Show(
        WindowType::TypeAlert, 0, title, content, std::nullopt, std::nullopt,
        [self, shown, next] {
            // The entry goes before next runs: if next opened another alert, that one would be
            // last in alertPool and RemoveLast would take it instead. Hide follows the caller's
            // action.
            if (self) RemoveLast(self->alertPool);
            if (next) next();
            if (shown) shown->Hide();
        },
        nullptr, nullptr);
    // Set after Show, which gets no button text here and so raises the default-name event; set
    // earlier, this text could be replaced by the template's default.
    window->SetButtonName(btnName.empty() ? Text("ok") : btnName);
    alertPool.emplace_back(window);
}

void WindowManager::Alert(const std::string& content, Action next) {
    Alert(content, "", std::move(next), "");
}

// ---- confirmations ----

void WindowManager::Confirm(const std::string& content, const std::string& btnName, const std::string& btnName2,
                            const std::string& title, Action next, Action next2) {
    Window* window = Open(Variant("Confirm"), true);
    if (!window) return;
    // Unlike in Alert, the texts are set before Show, so a listener of the default-name events
    // finds the buttons already named. With "Buy" and "", the first button is set to "Buy" twice;
    // the second gets the text of "cancel" and then its default-name event.
    window->SetButtonName(btnName.empty() ? Text("confirm") : btnName);
    window->SetButtonName2(btnName2.empty() ? Text("cancel") : btnName2);
    Ref<WindowManager> self(this);
    Ref<Window> shown(window);
    window->Show(
        WindowType::TypeConfirm, 0, title, content, Given(btnName), Given(btnName2),
        [self, shown, next] {
            if (self) RemoveLast(self->confirmPool);
            if (next) next();
            if (shown) shown->Hide();
        },
        [self, shown, next2] {
            if (self) RemoveLast(self->confirmPool);
            if (next2) next2();
            if (shown) shown->Hide();
        });
    confirmPool.emplace_back(window);
}

void WindowManager::Confirm(const std::string& content, Action next, Action next2) {
    Confirm(content, "", "", "", std::move(next), std::move(next2));
}

void WindowManager::Confirm(const std::string& content, const std::string& btnName, Action next, Action next2) {
    Confirm(content, btnName, "", "", std::move(next), std::move(next2));
}

void WindowManager::Confirm(const std::string& content, const std::string& btnName, const std::string& btnName2,
                            Action next, Action next2) {
    Confirm(content, btnName, btnName2, "", std::move(next), std::move(next2));
}

// ---- prompts ----

void WindowManager::Prompt(const std::string& content, Action next) {
    Window* window = Open(Variant("Prompt"), false);
    if (!window) return;
    Ref<WindowManager> self(this);
    // With seven arguments the two nullptr are the confirm and cancel callbacks and the lambda is
    // the finish one, which SelfClose runs when the time is up or the prompt is skipped.
    window->Show(WindowType::TypePrompt, 0, "", content, nullptr, nullptr, [self, next] {
        if (next) next();
        if (self) RemoveLast(self->promptPool);
    });
    promptPool.emplace_back(window);
}

void WindowManager::PromptSuccess(const std::string& content, Action next) {
    (void)next;
    // A fixed name: posture has no say in this template, nor in the gift and quest ones.
    Window* window = Open("PromptSuccess", false);
    if (!window) return;
    Ref<WindowManager> self(this);
    window->Show(
        WindowType::TypePromptSuccess, 0, "", content,
        [self] {
            if (self) RemoveLast(self->promptSuccessPool);
        },
        nullptr, nullptr);
    promptSuccessPool.emplace_back(window);
}

void WindowManager::PromptGift(const std::string& content, Action next) {
    (void)next;
    Window* window = Open("PromptGift", false);
    if (!window) return;
    Ref<WindowManager> self(this);
    window->Show(
        WindowType::TypePrompt, 0, "", content,
        [self] {
            if (self) RemoveLast(self->promptPool);
        },
        nullptr, nullptr);
    promptPool.emplace_back(window);
}

void WindowManager::PromptQuest(const std::string& content, Action next) {
    Window* window = Open("PromptQuest", false);
    if (!window) return;
    Ref<WindowManager> self(this);
    window->Show(
        WindowType::TypePrompt, 0, "", content,
        [self] {
            if (self) RemoveLast(self->promptPool);
        },
        nullptr, nullptr);
    promptPool.emplace_back(window);
    // Runs with the notice already shown and listed, so a prompt opened by next stands after it in
    // promptPool.
    if (next) next();
}

// ---- maintenance and forced update ----

namespace {
// The confirm callback of the dialogs that stay open: only the bookkeeping and the caller's action.
WindowManager::Action StayOpen(Ref<WindowManager> self, WindowManager::Action next) {
    return [self, next] {
        // The window stays up, so its button can be pressed again: with one entry listed, the
        // first press takes it off, and the second finds the list empty and just runs next.
        if (self && !self->newAlertPool.empty()) self->newAlertPool.pop_back();
        if (next) next();
    };
}
}  // namespace

void WindowManager::Maintenance(const std::string& content, const std::string& title, const std::string& btnName,
                                Action next) {
    Window* window = Open("Maintenance", true);
    if (!window) return;
    window->Show(WindowType::TypeAlert, 0, title, content, StayOpen(this, std::move(next)), nullptr, nullptr);
    // Show without button texts has already raised the default-name events; a name that is not
    // empty is sent after them and so has the last word.
    if (!btnName.empty()) window->SetButtonName(btnName);
    newAlertPool.emplace_back(window);
}

void WindowManager::Maintenance(const std::string& content, const std::string& title, Action next) {
    Maintenance(content, title, "", std::move(next));
}

void WindowManager::ForceUpdate(const std::string& content, const std::string& title, const std::string& btnName,
                                Action next) {
    Window* window = Open("Update", true);
    if (!window) return;
    window->Show(WindowType::TypeAlert, 0, title, content, StayOpen(this, std::move(next)), nullptr, nullptr);
    if (!btnName.empty()) window->SetButtonName(btnName);
    newAlertPool.emplace_back(window);
}

void WindowManager::ForceUpdate(const std::string& content, const std::string& title, Action next) {
    ForceUpdate(content, title, "", std::move(next));
}

// ---- count-down alert ----

void WindowManager::CDTimeAlert(const std::string& content, double CDTime, const std::string& title) {
    Window* window = Open("maintenance", true);
    if (!window) return;
    // At 0 or below the timer is left as it is, and a template without a timer opens all the same.
    if (CDTime > 0) {
        if (auto* timer = window->GetComponentInChildren<CountDownTimerManager>(true)) timer->TimeReset(CDTime);
    }
    Ref<WindowManager> self(this);
    Ref<Window> shown(window);
    window->Show(
        WindowType::TypeCDAlert, 0, title, content,
        [self, shown] {
            if (self) RemoveLast(self->CDAlertPool);
            if (shown) shown->Hide();
        },
        nullptr, nullptr);
    CDAlertPool.emplace_back(window);
}

// ---- closing whole kinds ----

void WindowManager::CloseAllAlert() {
    HideAll(alertPool);
}

void WindowManager::CloseAllNewAlert() {
    HideAll(newAlertPool);
}

void WindowManager::Reset() {
    alertPool.clear();
    newAlertPool.clear();
    promptPool.clear();
    promptSuccessPool.clear();
}

// ---- samples ----

void WindowManager::TestAlert() {
    Alert("Alert Test");
}

void WindowManager::TestPrompt() {
    Prompt("Prompt Test");
}

void WindowManager::TestPromptSuccess() {
    PromptSuccess("PromptSuccess Test");
}

void WindowManager::TestConfirm() {
    Confirm("content", "btnName", "btnName2", "title");
}

// ---- life cycle ----

void WindowManager::Awake() {
    MonoSingleton::Awake();
    if (!_objPool) _objPool = GetComponent<WindowPool>();
}

void WindowManager::Start() {
    // Read once here: Update and Variant go by this value, so support that is reported later goes
    // unnoticed.
    _GyroscopeInfo = platform::Input::supportsGyroscope();
    _Gyroscope = &platform::Input::gyro();
    _Gyroscope->enabled = true;
}

void WindowManager::Update() {
    // With the judgment off, _GyroType keeps its last value; Variant tests the flag itself, so an
    // old Horizontal then has no effect.
    if (_GyroscopeInfo && _GyroJudgment) JudgePosture();
}

// ---- inside ----

std::string WindowManager::Variant(const std::string& plain) const {
    // While Horizontal is judged, "Alert" becomes "Alert_v"; the pool needs a template of that
    // name for each kind that asks here.
    if (_GyroscopeInfo && _GyroJudgment && _GyroType == PhoneGyroType::Horizontal) return plain + "_v";
    return plain;
}

// Gives null when the pool, the template or its Window is missing; the callers then return before
// they list a window or run an action.
Window* WindowManager::Open(const std::string& templateName, bool activate) {
    if (!_objPool) {
        Debug::LogError("WindowManager: no WindowPool for " + templateName);
        return nullptr;
    }
    platform::SceneObject* clone = _objPool->GetGameObject(templateName, transform(), transform()->parent());
    if (!clone) return nullptr;
    if (activate) clone->SetActive(true);
    Window* window = clone->GetComponent<Window>();
    if (!window) {
        Debug::LogError("WindowManager: the template " + templateName + " has no Window");
        // The callers can do nothing with a clone that has no Window, so it is given up here
        // instead of staying in the scene.
        _objPool->DesGameObject(clone, 0.0f);
    }
    return window;
}

void WindowManager::JudgePosture() {
    const platform::Vector3 acceleration = platform::Input::acceleration();
    const float dv = _deviationValue;
    const float av = _deviationAngleValue;
    float z = _Gyroscope ? _Gyroscope->attitude.eulerAngles().z : 0.0f;
    // std::fmod keeps the sign, so a negative result is moved up by one turn: 400 becomes 40, and
    // -30 becomes 330.
    z = std::fmod(z, 360.0f);
    if (z < 0) z += 360.0f;
    const bool flatX = std::fabs(acceleration.x) <= dv;
    const bool flatY = std::fabs(acceleration.y) <= dv;
    const bool level = flatX && flatY;
    // With a tolerance of 45 this holds from 0 to 45, 135 to 225 and 315 to 360 degrees; 100 lies
    // outside.
    const bool nearEnd = z <= av || (z >= 180.0f - av && z <= 180.0f + av) || z >= 360.0f - av;

    bool portrait = false;
    switch (platform::Screen::orientation()) {
        case platform::ScreenOrientation::Portrait:
        case platform::ScreenOrientation::PortraitUpsideDown:
            portrait = true;
            break;
        case platform::ScreenOrientation::LandscapeLeft:
        case platform::ScreenOrientation::LandscapeRight:
            break;
        default:
            // Any other orientation leaves the last judgment standing.
            return;
    }
    // Rules in order: level and near an end, level elsewhere, x level, y level; the first that holds.
    const PhoneGyroType upright = portrait ? PhoneGyroType::Vertical : PhoneGyroType::Horizontal;
    const PhoneGyroType sideways = portrait ? PhoneGyroType::Horizontal : PhoneGyroType::Vertical;
    // With a tolerance of 0.1 in portrait, x 0.05 and y 0.95 make only x level, which gives
    // Vertical; swapped, only y is level, which gives Horizontal. In landscape the two results
    // change places. With neither axis level, _GyroType keeps its value.
    if (level) {
        _GyroType = nearEnd ? upright : sideways;
    } else if (flatX) {
        _GyroType = upright;
    } else if (flatY) {
        _GyroType = sideways;
    }
}

void WindowManager::RemoveLast(std::vector<Ref<Window>>& list) {
    if (!list.empty()) list.pop_back();
}

void WindowManager::HideAll(std::vector<Ref<Window>>& list) {
    // The list is taken over before the first Hide, so a listener of _OnHideAlert that opens a
    // dialog adds to the emptied list and does not disturb the loop. clear() is there because a
    // moved-from vector has no guaranteed content. The callbacks filed in the windows do not run.
    std::vector<Ref<Window>> windows = std::move(list);
    list.clear();
    for (const Ref<Window>& w : windows) {
        if (w) w->Hide();
    }
}
