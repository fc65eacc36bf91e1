// WindowManager: the one dialog service of every scene. Features call it for an alert with one button, a
// confirmation with two, a prompt that closes itself, the maintenance and forced-update dialogs and an
// alert with a count-down. Each call takes a template by name from the scene's WindowPool, places it where
// the manager stands, fills it through its Window and records it in the list of its kind.
//
// Dialogs are modal: each callback filed in a window removes the LAST entry of its kind's list (not
// necessarily its own window), so the lists close in the reverse order of opening. A button text that is
// empty is taken as not given: the button shows the text of "ok", "confirm" or "cancel".
//
// With _GyroJudgment on and a gyroscope present, the manager judges every frame how the phone is held;
// while it judges Horizontal, alerts, confirmations and prompts take their portrait templates ("_v").
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"

namespace platform {
struct Gyroscope;
}
class Window;
class WindowPool;

class WindowManager : public MonoSingleton<WindowManager> {
  public:
    using Action = std::function<void()>;

    enum class PhoneGyroType { Horizontal = 0, Vertical = 1 };

    // ---- fields ----
    std::vector<platform::Ref<Window>> alertPool;          // open alerts
    std::vector<platform::Ref<Window>> newAlertPool;       // open maintenance and forced-update dialogs
    std::vector<platform::Ref<Window>> promptPool;         // open prompts, gift and quest prompts
    std::vector<platform::Ref<Window>> promptSuccessPool;  // open success prompts
    std::vector<platform::Ref<Window>> confirmPool;        // open confirmations
    std::vector<platform::Ref<Window>> CDAlertPool;        // open count-down alerts
    platform::Ref<WindowPool> _objPool;                    // the WindowPool on the manager's own object when left empty
    bool _GyroJudgment = false;
    PhoneGyroType _GyroType = PhoneGyroType::Vertical;
    float _deviationValue = 0.1f;        // tolerance on the acceleration axes, in units of gravity
    float _deviationAngleValue = 45.0f;  // tolerance on the attitude angle, in degrees
    bool _GyroscopeInfo = false;         // the device has a gyroscope
    platform::Gyroscope* _Gyroscope = nullptr;

    // ---- properties ----
    bool GyroJudgment() const { return _GyroJudgment; }
    void setGyroJudgment(bool value) { _GyroJudgment = value; }
    PhoneGyroType GyroType() const { return _GyroType; }
    void setGyroType(PhoneGyroType value) { _GyroType = value; }

    // ---- alerts: one button showing btnName or the text of "ok", running next ----
    void Alert(const std::string& content, const std::string& btnName = "", Action next = {},
               const std::string& title = "");
    void Alert(const std::string& content, Action next);

    // ---- confirmations: buttons showing btnName / btnName2 or the texts of "confirm" / "cancel",
    // running next / next2 ----
    void Confirm(const std::string& content, const std::string& btnName = "", const std::string& btnName2 = "",
                 const std::string& title = "", Action next = {}, Action next2 = {});
    void Confirm(const std::string& content, Action next, Action next2 = {});
    void Confirm(const std::string& content, const std::string& btnName, Action next, Action next2 = {});
    void Confirm(const std::string& content, const std::string& btnName, const std::string& btnName2, Action next,
                 Action next2 = {});

    // ---- prompts: no buttons, closing themselves after the window's close time ----
    // Runs next once it has closed.
    void Prompt(const std::string& content, Action next = {});
    // `next` is not run.
    void PromptSuccess(const std::string& content, Action next = {});
    void PromptGift(const std::string& content, Action next = {});
    // Runs next at once when the notice opens.
    void PromptQuest(const std::string& content, Action next = {});

    // ---- maintenance and forced update: the button runs next and the dialog stays ----
    // The button shows btnName when it is not empty, else the template's own text.
    void Maintenance(const std::string& content, const std::string& title = "", const std::string& btnName = "",
                     Action next = {});
    void Maintenance(const std::string& content, const std::string& title, Action next);
    void ForceUpdate(const std::string& content, const std::string& title = "", const std::string& btnName = "",
                     Action next = {});
    void ForceUpdate(const std::string& content, const std::string& title, Action next);

    // ---- count-down alert: the template's timer restarts at CDTime seconds when that is above 0 ----
    void CDTimeAlert(const std::string& content, double CDTime, const std::string& title = "");

    // ---- closing whole kinds ----
    // Hides every window of the list, in list order, then empties it.
    void CloseAllAlert();
    void CloseAllNewAlert();
    // Empties the alert, maintenance, prompt and success-prompt lists without hiding anything.
    void Reset();

    // ---- sample dialogs for test buttons ----
    void TestAlert();
    void TestPrompt();
    void TestPromptSuccess();
    void TestConfirm();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // The template for `plain`, or its portrait variant while the phone is judged held sideways.
    std::string Variant(const std::string& plain) const;
    // A clone of the template with its Window, placed at the manager's pose under its parent; null when
    // the pool has no such template.
    Window* Open(const std::string& templateName, bool activate);
    void JudgePosture();
    // Removes the last entry of a list; nothing for an empty one.
    static void RemoveLast(std::vector<platform::Ref<Window>>& list);
    static void HideAll(std::vector<platform::Ref<Window>>& list);
};
