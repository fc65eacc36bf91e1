// Window: the component on every dialog template. It receives a dialog's type, title, content and button
// texts and hands them to the template's widgets through its events, keeps the dialog's confirm, cancel and
// finish callbacks under the dialog's id, runs them when the template's buttons call it, closes prompts by
// themselves after CloseTime seconds, and hands its scene object back to the pool when hidden.
//
// The pool reuses a window object: each Show starts a new dialog on it (a new id, type and texts). The id
// is the UTC Unix second of the Show, so two dialogs shown on one window within one second share an id and
// the second one's callbacks replace the first one's.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/dialogs/WindowType.h"
#include "foundation/state/DisconnectedInfo.h"
#include "platform/core/Component.h"

class Window : public platform::Component {
  public:
    using ConfirmResponse = std::function<void()>;
    using CancelResponse = std::function<void()>;
    using FinishResponse = std::function<void()>;

    // ---- fields ----
    std::map<int64_t, ConfirmResponse> _ConfirmAct;  // by window id
    std::map<int64_t, CancelResponse> _CancelAct;
    std::map<int64_t, FinishResponse> _FinishAct;
    Event<> _Show;  // raised last when a dialog is shown
    StringEvent _ContentSet;
    StringEvent _TitleSet;
    StringEvent _FirstButtonNameSet;
    StringEvent _SecondButtonNameSet;
    Event<> _OnFirstBunntonNameDefault;   // instead of _FirstButtonNameSet when no text is given
    Event<> _OnSecondBunntonNameDefault;  // instead of _SecondButtonNameSet when no text is given
    DisconnectedInfoEvent _OnSaveSpinInfo;
    BoolEvent _OnTitleObjShow;  // whether the title is not empty
    Event<> _OnHideAlert;
    float CloseTime = 3.0f;  // seconds after which prompts close themselves
    int64_t windowID = 0;
    WindowType windowType = WindowType::TypeNone;
    double _winChip = 0;
    bool _wheelIsRolling = false;
    bool _isSkip = false;

    // ---- properties ----
    double winChips() const { return _winChip; }
    void setWinChips(double value) { _winChip = value; }
    bool wheelIsRolling() const { return _wheelIsRolling; }
    void setWheelIsRolling(bool value) { _wheelIsRolling = value; }
    // Asks a self-closing prompt to close at once.
    bool IsSkip() const { return _isSkip; }
    void setIsSkip(bool value) { _isSkip = value; }

    // ---- showing ----
    // A button text that is not given (nullopt) raises the template's default-name event instead. `depth`
    // has no effect. Prompts (TypePrompt, TypePromptSuccess) close themselves after CloseTime seconds.
    void Show(WindowType type, int32_t depth, const std::string& title, const std::string& content,
              const std::optional<std::string>& btnText, const std::optional<std::string>& btnText2,
              ConfirmResponse confirmRes, CancelResponse cancelRes, FinishResponse finishRes);
    void Show(WindowType type, int32_t depth, const std::string& title, const std::string& content,
              ConfirmResponse confirmRes, CancelResponse cancelRes, FinishResponse finishRes);
    void Show(WindowType type, int32_t depth, const std::string& title, const std::string& content,
              const std::optional<std::string>& btnText, const std::optional<std::string>& btnText2,
              ConfirmResponse confirmRes, CancelResponse cancelRes);
    void SetButtonName(const std::string& name);
    void SetButtonName2(const std::string& name);

    // ---- the template's buttons ----
    // Each runs the callback filed under the current window id; nothing when none is filed.
    void Confirm();
    void ConfirmOpen();
    void Cancel();
    void Finish();
    // Closes the window: the template's own listeners of _OnHideAlert run first (a closing animation),
    // then the listeners code added are dropped and the object goes back to its pool at once.
    void Hide();
    // Raise _OnSaveSpinInfo when a network error interrupted a spin or a turning wheel.
    void CheckDisconnectSpinInfo();
    void CheckDisconnectLuckyWheelInfo();
    // Restarts the app at the boot scene (not from the error scene), holding back any further move to the
    // error scene.
    void Reboot();

  private:
    platform::Routine SelfClose();
    platform::Coroutine selfClose_;
};
