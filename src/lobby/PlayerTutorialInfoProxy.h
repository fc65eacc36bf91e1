// PlayerTutorialInfoProxy: the tutorials the player has finished, the tutorial video panel and the claim
// of a tutorial's reward. The finished list is class-wide: the lobby log-in sets it in the boot scene and
// the lobby reads it after the scene change. A flow runs from opening a tutorial to its end: the reward
// shown (or none given), "already rewarded", or the alert of a failure closed; while it runs the lobby's
// pop-up chain gives way to it.
//
//   PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(answer["playerTutorialInfo"]);
//   if (!PlayerTutorialInfoProxy::GetEventIsStatus("1")) proxy->OpenTutorialVideo("1", [] { ... });
//   // the scene's video player calls VideoStarted / OnVideoError, the panel's end button GetTutorialReward
//
// PlayerTutorialInfoItem offers a tutorial when its conditions hold; PlayerTutorialInfoVideoDownload turns
// a video file name into the packaged path that the video player opens.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/assets/BasicSpriteParameter.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class ErrorInfo;
class RpcRequester;
namespace platform {
class Animator;
class SceneObject;
}  // namespace platform

// One tutorial of the finished list: finished (and rewarded) when `status` is true.
struct PlayerTutorialInfoData {
    std::string tId;
    bool status = false;
};

class PlayerTutorialInfoProxy : public MonoSingleton<PlayerTutorialInfoProxy> {
  public:
    using RunEvent = std::function<void()>;

    static constexpr const char* kRewardPath = "/api/tutorial/getReward";
    static constexpr const char* kAlreadyRewarded = "1024.003";

    // ---- editor data ----
    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::SceneObject> _LoadingWaitPanel;
    platform::Ref<platform::Animator> _OnPlayTutorialAnimationEvent;  // the video panel's animator
    BasicSpriteParameter _BasicSpriteParameter;                       // tutorial id -> description text key
    int _ErrorMaxCount = 1;
    StringEvent _OpenPanelEvent;  // the description key of the tutorial opened
    Event<> _ClosePanelEvent;
    StringEvent _SetCurrentTIdEvent;  // raised when the current tutorial changes

    // ---- the finished list ----
    // Replaces the list with the entries of an object {tutorial id: finished}; a value that is not an
    // object leaves the list empty. Values are flags, numbers (non-zero is finished) or the texts
    // "true"/"false" in any case; anything else reads as not finished.
    static void SetPlayerTutorialInfoDatas(const platform::Json& datas);
    // Replaces the entry of the same tutorial id; nothing when the list has none.
    static void ChangePlayerTutorialInfo(const PlayerTutorialInfoData& data);
    static const std::vector<PlayerTutorialInfoData>& PlayerTutorialInfoDatas();
    // The entry of a tutorial, none when it is not listed.
    static std::optional<PlayerTutorialInfoData> GetEventStatus(const std::string& tId);
    // False only for a listed tutorial that is not finished.
    static bool GetEventIsStatus(const std::string& tId);

    // ---- the video panel ----
    // Marks a tutorial flow open, then opens the tutorial without an end callback.
    void OpenTutorialVideo(const std::string& tId);
    // Opens the tutorial's panel unless a step runs already; `func` (when given) runs when it ends.
    void OpenTutorialVideo(const std::string& tId, RunEvent func);

    // ---- the video player and the panel's buttons ----
    void VideoStarted();
    // A video that did not load: opened again while the count allows, else the panel closes with an alert.
    void OnVideoError();
    void ReplayVideo();
    // The panel's end: the reward of an unfinished listed tutorial is claimed.
    void GetTutorialReward();
    void ClosePanel();
    void StopRpcCoroutine();
    // Runs the end callback once and ends the flow.
    void RunEndCallBack();

    const std::string& CurrentTId() const { return _CurrentTId; }
    void CurrentTId(std::string tId);
    bool isPlayerTutorialInfoProxyOpen() const { return _isPlayerTutorialInfoProxyOpen; }
    int loadVideoErrorCount = 0;
    int getRewardErrorCount = 0;

  private:
    void OpenStep();
    bool StepRuns() const { return _step.isRunning() || _requesting; }
    void SendReward();
    void RewardBack(const platform::Json& answer);
    void RewardError(const ErrorInfo& error);
    // The "noNetWork" alert; closing it ends the flow.
    void NoNetworkAlert();

    std::string _CurrentTId;
    bool _isPlayerTutorialInfoProxyOpen = false;
    platform::Coroutine _step;  // the running panel step
    bool _requesting = false;   // the reward request is out
    RunEvent _endRunFunc;
};

// A button or badge that offers a tutorial when the player meets its conditions.
class PlayerTutorialInfoItem : public platform::Component {
  public:
    std::string _tutorialInfoId;
    Event<> _OnCheckSuccess;               // the scene shows the offer
    bool OnCheckEnable = false;            // check when shown
    std::vector<std::string> _PreviewIds;  // tutorials that must be finished first
    int32_t OnLevelCheck = -1;             // minimum level
    double OnGoldCheck = -1;               // minimum gold

    const std::string& TutorialInfoId() const { return _tutorialInfoId; }
    void TutorialInfoId(std::string id) { _tutorialInfoId = std::move(id); }
    void CheckShowVideo();
    // Marks a flow open and opens the item's tutorial.
    void OpenTutorialVideo();

  protected:
    void OnEnable() override;
};

// The packaged path of a tutorial video, handed to the video player one frame after it was asked for.
class PlayerTutorialInfoVideoDownload : public platform::Component {
  public:
    std::string LocalAssetsVideoPath = "/PlayerTutorialVideo/";
    StringEvent _StartDownloadEvent;
    Event<> _DownloadErrorEvent;
    StringEvent _OnVideoUrlEvent;

    void DownloadStreamingVideo(const std::string& fileName);
    void StopLoading();
    std::string GetStreamingAssetsVideoPath() const;

  private:
    platform::Routine Download(std::string fileName);
    platform::Coroutine _step;
};
