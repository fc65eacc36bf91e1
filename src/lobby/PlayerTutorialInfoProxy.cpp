/*
 * Keeps the status flag of each tutorial and runs the flow of showing one: open the panel, play
 * the video, ask for the reward, show it and call back. OpenTutorialVideo starts a flow and resets
 * both error counts, VideoStarted and OnVideoError follow the player, and GetTutorialReward closes
 * the panel and sends the request whose callbacks end the flow or try again.
 * PlayerTutorialInfoItem decides whether a tutorial is offered, and
 * PlayerTutorialInfoVideoDownload hands out the path of a packaged video.
 */
#include "lobby/PlayerTutorialInfoProxy.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/anim/Animator.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "social/rewards/ChestShowProxy.h"

namespace {

// One list for the whole process, made on first use, so the static readers work without an
// instance of the proxy.
std::vector<PlayerTutorialInfoData>& TutorialList() {
    static std::vector<PlayerTutorialInfoData> list;
    return list;
}

// The flag may come as a boolean, a number or a text: true, 1 and "TRUE" all count as true. The
// text "1", null, arrays and objects count as false.
bool TutorialFlagOf(const platform::Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return AnswerValue::Of<double>(value).value_or(0) != 0.0;
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // The character is taken as unsigned because std::tolower is undefined for negative values
        // other than EOF.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text == "true";
    }
    return false;
}

}  // namespace

void PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(const platform::Json& datas) {
    auto& list = TutorialList();
    // Cleared before the shape is checked, so data that is no object leaves an empty list, not the
    // old one.
    list.clear();
    if (!datas.is_object()) return;
    for (auto it = datas.begin(); it != datas.end(); ++it) list.push_back({it.key(), TutorialFlagOf(it.value())});
}

// Replaces an entry that is already there. An unknown id is ignored, not added.
void PlayerTutorialInfoProxy::ChangePlayerTutorialInfo(const PlayerTutorialInfoData& data) {
    for (auto& entry : TutorialList()) {
        if (entry.tId == data.tId) {
            entry = data;
            return;
        }
    }
}

const std::vector<PlayerTutorialInfoData>& PlayerTutorialInfoProxy::PlayerTutorialInfoDatas() {
    return TutorialList();
}

std::optional<PlayerTutorialInfoData> PlayerTutorialInfoProxy::GetEventStatus(const std::string& tId) {
    for (const auto& data : TutorialList()) {
        if (data.tId == tId) return data;
    }
    return std::nullopt;
}

bool PlayerTutorialInfoProxy::GetEventIsStatus(const std::string& tId) {
    auto data = GetEventStatus(tId);
    // An id without an entry counts as true. Until the flags have come, no tutorial is therefore
    // offered and no reward is asked for.
    return !data || data->status;
}

void PlayerTutorialInfoProxy::CurrentTId(std::string tId) {
    _CurrentTId = std::move(tId);
    _SetCurrentTIdEvent.Invoke(_CurrentTId);
}

void PlayerTutorialInfoProxy::OpenTutorialVideo(const std::string& tId) {
    _isPlayerTutorialInfoProxyOpen = true;
    OpenTutorialVideo(tId, nullptr);
}

void PlayerTutorialInfoProxy::OpenTutorialVideo(const std::string& tId, RunEvent func) {
    // Leaves before anything is changed, so a second call cannot swap the id or the callback under
    // a running step.
    if (StepRuns()) return;
    // A null func leaves the callback that is already held in place.
    if (func) _endRunFunc = std::move(func);
    CurrentTId(tId);
    loadVideoErrorCount = 0;
    getRewardErrorCount = 0;
    OpenStep();
}

void PlayerTutorialInfoProxy::OpenStep() {
    // An id without a description opens the panel with an empty key.
    std::string key = _BasicSpriteParameter.GetDescriptionKey(_CurrentTId).value_or(std::string());
    _step = {};
    _OpenPanelEvent.Invoke(key);
}

// ---- the video player and the panel ----

void PlayerTutorialInfoProxy::VideoStarted() {
    platform::Animator* animator = _OnPlayTutorialAnimationEvent.get();
    if (!animator) return;
    // A trigger stays set until a transition uses it up, so leftovers are cleared before the new
    // one is set.
    animator->ResetTrigger("Close");
    animator->ResetTrigger("Play");
    int32_t id = 0;
    try {
        // std::stoi reads leading digits: "12a" plays as 12, while "abc" or a number too large for
        // an int throws and plays as 0.
        id = std::stoi(_CurrentTId);
    } catch (const std::exception&) {
        id = 0;  // a tutorial id that is no number plays as tutorial 0
    }
    // The id goes in before the trigger, so that the transition started by "Play" already finds
    // it.
    animator->SetInteger("tId", id);
    animator->SetTrigger("Play");
}

void PlayerTutorialInfoProxy::OnVideoError() {
    ++loadVideoErrorCount;
    // With _ErrorMaxCount at 3, the first two errors open the step again and the third closes the
    // panel and alerts. The retry calls OpenStep because OpenTutorialVideo would reset the count
    // and the limit would never be reached.
    if (loadVideoErrorCount < _ErrorMaxCount) {
        if (!StepRuns()) OpenStep();
        return;
    }
    ClosePanel();
    NoNetworkAlert();
}

void PlayerTutorialInfoProxy::ReplayVideo() {
    ClosePanel();
    // A copy of the held callback is passed on, so the replayed flow still ends with it. Going
    // through OpenTutorialVideo also gives the replay fresh error counts.
    RunEvent end = _endRunFunc;
    OpenTutorialVideo(_CurrentTId, std::move(end));
}

void PlayerTutorialInfoProxy::ClosePanel() {
    if (platform::Animator* animator = _OnPlayTutorialAnimationEvent.get()) {
        animator->ResetTrigger("Close");
        animator->ResetTrigger("Play");
        animator->SetTrigger("Close");
    }
    StopRpcCoroutine();
    _ClosePanelEvent.Invoke();
}

void PlayerTutorialInfoProxy::StopRpcCoroutine() {
    // The coroutine is stopped while the handle still names it; emptying the handle first would
    // leave it running.
    if (_step.isRunning()) StopCoroutine(_step);
    _step = {};
    if (_LoadingWaitPanel) _LoadingWaitPanel->SetActive(false);
}

void PlayerTutorialInfoProxy::RunEndCallBack() {
    // Moved out and cleared before the call, so it runs once, and a callback that opens another
    // tutorial with its own end does not have that one wiped afterwards.
    RunEvent end = std::move(_endRunFunc);
    _endRunFunc = nullptr;
    _isPlayerTutorialInfoProxyOpen = false;
    if (end) end();
}

void PlayerTutorialInfoProxy::NoNetworkAlert() {
    const std::string text = MultilanguageManager::GetMultiLanguageData("noNetWork");
    platform::Ref<PlayerTutorialInfoProxy> self(this);
    auto close = [self] {
        if (self) self->_isPlayerTutorialInfoProxyOpen = false;
    };
    // The open flag falls when the alert is closed. Without a window manager there is nothing to
    // close, so the same step runs at once.
    if (WindowManager::IsExist())
        WindowManager::Instance()->Alert(text, close);
    else
        close();
}

// ---- the reward ----

void PlayerTutorialInfoProxy::GetTutorialReward() {
    ClosePanel();
    // A tutorial whose flag is true, or which has no entry, ends here without a request.
    if (GetEventIsStatus(_CurrentTId)) {
        _isPlayerTutorialInfoProxyOpen = false;
        return;
    }
    if (StepRuns()) return;
    SendReward();
}

void PlayerTutorialInfoProxy::SendReward() {
    platform::Ref<PlayerTutorialInfoProxy> self(this);
    const platform::Json tId{{"tId", _CurrentTId}};
    // Raised before the send, so that whichever callback ends the request lowers it afterwards.
    _requesting = true;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kRewardPath, "POST", tId, tId,
        [self](const platform::Json& answer) {
            if (self) self->RewardBack(answer);
        },
        [self](const ErrorInfo& error) {
            if (self) self->RewardError(error);
        },
        // A request that cannot go out, or that the request layer settled without an answer, ends the flow
        // as a failure would.
        [self] {
            Debug::LogError("[PlayerTutorialInfoProxy] the reward request ended without an answer");
            if (!self) return;
            self->_requesting = false;
            self->_isPlayerTutorialInfoProxyOpen = false;
        });
}

void PlayerTutorialInfoProxy::RewardBack(const platform::Json& answer) {
    _requesting = false;
    // The parts of the answer are each optional. The flags are replaced first, so the end callback
    // further down already reads the new ones.
    if (auto list = answer.find("playerTutorialInfo"); list != answer.end() && list->is_object())
        SetPlayerTutorialInfoDatas(*list);
    if (auto assets = answer.find("playerInfo");
        assets != answer.end() && assets->is_object() && PlayerProxy::IsExist())
        PlayerProxy::Instance()->SetPlayerAssets(*assets);
    if (auto premium = answer.find("premiumInfo"); premium != answer.end() && premium->is_object()) {
        auto days = premium->find("getPremiumDays");
        if (days != premium->end() && days->is_number() && AnswerValue::Of<double>(*days).value_or(0) > 0 &&
            PlayerProxy::IsExist())
            PlayerProxy::Instance()->UpdatePlayerPremiumStatus();
    }
    auto reward = answer.find("paytoshow");
    if (reward != answer.end() && reward->is_object() && ChestShowProxy::IsExist()) {
        platform::Ref<PlayerTutorialInfoProxy> self(this);
        // With a reward to show, the end callback waits for the chest window to call back. The
        // reference is tested there because the proxy may be gone by then.
        ChestShowProxy::Instance()->OpenNormalWithText(
            *reward, MultilanguageManager::GetMultiLanguageData("teachFinished"), [self] {
                if (self) self->RunEndCallBack();
            });
        return;
    }
    // No reward to show: the flow ends here, so that the lobby's chain does not wait on it for good.
    RunEndCallBack();
}

void PlayerTutorialInfoProxy::RewardError(const ErrorInfo& error) {
    _requesting = false;
    // This code ends the flow quietly: it is not counted as a failure, sends no further request
    // and shows no alert.
    if (error.Code == kAlreadyRewarded) {
        _isPlayerTutorialInfoProxyOpen = false;
        return;
    }
    ++getRewardErrorCount;
    // With _ErrorMaxCount at 3, the request goes out three times at most, and the third failure
    // brings the alert.
    if (getRewardErrorCount < _ErrorMaxCount) {
        SendReward();
        return;
    }
    NoNetworkAlert();
}

// ---- the offer ----

void PlayerTutorialInfoItem::OnEnable() {
    if (OnCheckEnable) CheckShowVideo();
}

void PlayerTutorialInfoItem::CheckShowVideo() {
    if (_tutorialInfoId.empty() || !PlayerTutorialInfoProxy::IsExist()) return;
    // The item's own tutorial must have an entry that is false, whereas each id in _PreviewIds
    // must be true. A preview id without an entry counts as true and does not hold the offer back.
    if (PlayerTutorialInfoProxy::GetEventIsStatus(_tutorialInfoId)) return;
    for (const std::string& id : _PreviewIds)
        if (!PlayerTutorialInfoProxy::GetEventIsStatus(id)) return;
    // Both limits are inclusive: a level equal to OnLevelCheck passes. Without a PlayerProxy the
    // two checks are left out and the offer is made.
    if (PlayerProxy::IsExist()) {
        const PlayerProxy* player = PlayerProxy::Instance();
        if (player->Level() < OnLevelCheck || player->Gold() < OnGoldCheck) return;
    }
    _OnCheckSuccess.Invoke();
}

void PlayerTutorialInfoItem::OpenTutorialVideo() {
    if (!PlayerTutorialInfoProxy::IsExist()) return;
    PlayerTutorialInfoProxy::Instance()->OpenTutorialVideo(_tutorialInfoId);
}

// ---- the packaged video ----

std::string PlayerTutorialInfoVideoDownload::GetStreamingAssetsVideoPath() const {
    return platform::Application::streamingAssetsPath() + LocalAssetsVideoPath;
}

void PlayerTutorialInfoVideoDownload::DownloadStreamingVideo(const std::string& fileName) {
    // A call while one is running is dropped, and its file name is not kept for later.
    if (_step.isRunning()) return;
    _step = StartCoroutine(Download(fileName));
}

void PlayerTutorialInfoVideoDownload::StopLoading() {
    if (_step.isRunning()) StopCoroutine(_step);
    _step = {};
}

// The name is taken by value because the routine goes on after the caller has returned, when a
// reference could point to a string that is gone.
platform::Routine PlayerTutorialInfoVideoDownload::Download(std::string fileName) {
    // Waiting a frame lets StartCoroutine return and _step be set before listeners run, so one
    // that calls StopLoading finds the routine.
    co_await platform::NextFrame{};
    _StartDownloadEvent.Invoke(fileName);
    const std::string path = GetStreamingAssetsVideoPath() + fileName;
    try {
        // The path is handed over without a check that the file exists. A standard exception
        // thrown by a listener is logged and turned into the error event.
        _OnVideoUrlEvent.Invoke(path);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[PlayerTutorialInfoVideoDownload] ") + e.what());
        _DownloadErrorEvent.Invoke();
    }
}
