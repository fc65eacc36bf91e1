/*
 * Runs one dialog at a time on a pooled window object. Show stamps the id, sends the texts out
 * through events, files three callbacks under the id and raises _Show; the buttons then look their
 * callback up by the current windowID. Running a callback and hiding are separate steps, so a
 * callback that should close the window has to call Hide itself. Prompts go another way: the
 * SelfClose coroutine that Show starts calls Finish and then Hide.
 */
#include "foundation/dialogs/Window.h"

#include "foundation/core/Debug.h"
#include "foundation/core/UTC.h"
#include "foundation/effects/PrefabPool.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"

// ---- showing ----

void Window::Show(WindowType type, int32_t depth, const std::string& title, const std::string& content,
                  const std::optional<std::string>& btnText, const std::optional<std::string>& btnText2,
                  ConfirmResponse confirmRes, CancelResponse cancelRes, FinishResponse finishRes) {
    (void)depth;
    // Cleared because the object is reused: a skip left from an earlier prompt would close the
    // next one at once.
    _isSkip = false;
    windowID = UTC::GetUtcTimeStamp(0);
    windowType = type;

    _TitleSet.Invoke(title);
    _OnTitleObjShow.Invoke(!title.empty());
    // Only nullopt counts as not given; an empty string is still sent to the button as its text.
    if (btnText) {
        _FirstButtonNameSet.Invoke(*btnText);
    } else {
        _OnFirstBunntonNameDefault.Invoke();
    }
    if (btnText2) {
        _SecondButtonNameSet.Invoke(*btnText2);
    } else {
        _OnSecondBunntonNameDefault.Invoke();
    }
    _ContentSet.Invoke(content);

    // Empty callbacks are filed too, so under a shared id they overwrite the earlier dialog's
    // entries and no button runs an old one.
    _ConfirmAct[windowID] = std::move(confirmRes);
    _CancelAct[windowID] = std::move(cancelRes);
    _FinishAct[windowID] = std::move(finishRes);
    _Show.Invoke();

    if (type == WindowType::TypePrompt || type == WindowType::TypePromptSuccess) {
        // A window is shown on a fresh clone, but a second Show on a live one must not leave two closers.
        if (selfClose_) StopCoroutine(selfClose_);
        selfClose_ = StartCoroutine(SelfClose());
    }
}

// The overloads take nine, seven and eight arguments, and the count selects one: a nullptr passed
// here is a callback and cannot be taken for a button text.
void Window::Show(WindowType type, int32_t depth, const std::string& title, const std::string& content,
                  ConfirmResponse confirmRes, CancelResponse cancelRes, FinishResponse finishRes) {
    Show(type, depth, title, content, std::nullopt, std::nullopt, std::move(confirmRes), std::move(cancelRes),
         std::move(finishRes));
}

void Window::Show(WindowType type, int32_t depth, const std::string& title, const std::string& content,
                  const std::optional<std::string>& btnText, const std::optional<std::string>& btnText2,
                  ConfirmResponse confirmRes, CancelResponse cancelRes) {
    Show(type, depth, title, content, btnText, btnText2, std::move(confirmRes), std::move(cancelRes), nullptr);
}

void Window::SetButtonName(const std::string& name) {
    _FirstButtonNameSet.Invoke(name);
}

void Window::SetButtonName2(const std::string& name) {
    _SecondButtonNameSet.Invoke(name);
}

// ---- the template's buttons ----

namespace {
// Copied out before the call: a callback may show the next dialog on this window and replace its entry.
template <class F>
void RunFiled(const std::map<int64_t, F>& filed, int64_t id) {
    auto it = filed.find(id);
    // A missing id and an entry filed as nullptr both end here; calling an empty std::function
    // would throw.
    if (it == filed.end() || !it->second) return;
    F call = it->second;
    call();
}
}  // namespace

void Window::Confirm() {
    RunFiled(_ConfirmAct, windowID);
}

void Window::ConfirmOpen() {
    RunFiled(_ConfirmAct, windowID);
}

void Window::Cancel() {
    RunFiled(_CancelAct, windowID);
}

void Window::Finish() {
    RunFiled(_FinishAct, windowID);
}

void Window::Hide() {
    platform::Ref<Window> self(this);
    // The listener is removed along with the others, so a reused window does not collect one more
    // for each Hide.
    _OnHideAlert.AddListener([self] {
        if (!self) return;
        self->_OnHideAlert.RemoveAllListeners();
        PrefabPool::Despawn(self->sceneObject(), 0.0f);
    });
    _OnHideAlert.Invoke();
}

void Window::CheckDisconnectSpinInfo() {
    if (!GameProxy::IsExist()) return;
    GameProxy* game = GameProxy::Instance();
    bool inPlay = false;
    // With a RandEngineProxy, a response that holds ranks counts as in play; without one, a
    // nonzero State or SecondState is enough.
    if (RandEngineProxy::IsExist()) {
        const auto& result = game->SlotModule_Response();
        inPlay = result && !result->WindowSymbolAndAttachementRanks.empty();
    } else {
        inPlay = static_cast<int32_t>(game->Response().State()) != 0 || static_cast<int32_t>(game->Response().SecondState()) != 0;
    }
    if (inPlay) _OnSaveSpinInfo.Invoke(DisconnectedInfo{});
}

void Window::CheckDisconnectLuckyWheelInfo() {
    if (_wheelIsRolling) _OnSaveSpinInfo.Invoke(DisconnectedInfo{});
}

void Window::Reboot() {
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    if (active && active->name() == "ExitRoom") return;
    // Without the path router nothing would restart, and the flag would keep every later request error
    // from reaching the error scene.
    if (!CallerProxy::IsExist()) {
        Debug::LogError("Window.Reboot: no CallerProxy in the scene to restart the app");
        return;
    }
    RpcRequester::isChangeScene = true;
    CallerProxy::Instance()->Analysis("/");
}

// ---- self-closing ----

platform::Routine Window::SelfClose() {
    float elapsed = 0.0f;
    while (true) {
        // The comparison is strict: with a deltaTime of 0.5 and a CloseTime of 3, a sum of 3.0
        // still waits and 3.5 closes. Finish comes before Hide, which gives the object back to the
        // pool, where a new Show would change windowID.
        if (elapsed > CloseTime || _isSkip) {
            Finish();
            Hide();
            co_return;
        }
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
}
