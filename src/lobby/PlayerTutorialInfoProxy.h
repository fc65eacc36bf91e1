// PlayerTutorialInfoProxy: the tutorials the player has finished, and the opening of a tutorial's video
// panel. The finished list is class-wide: the lobby log-in sets it in the boot scene and the lobby reads
// it after the scene change.
//
//   PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(answer["playerTutorialInfo"]);
//   if (!PlayerTutorialInfoProxy::GetEventIsStatus("1")) proxy->OpenTutorialVideo("1", [] { ... });
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/assets/BasicSpriteParameter.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

// One tutorial of the finished list: finished (and rewarded) when `status` is true.
struct PlayerTutorialInfoData {
    std::string tId;
    bool status = false;
};

class PlayerTutorialInfoProxy : public MonoSingleton<PlayerTutorialInfoProxy> {
  public:
    using RunEvent = std::function<void()>;

    // ---- editor data ----
    BasicSpriteParameter _BasicSpriteParameter;  // tutorial id -> description text key
    int _ErrorMaxCount = 1;
    StringEvent _OpenPanelEvent;       // the description key of the tutorial opened
    Event<> _ClosePanelEvent;
    StringEvent _SetCurrentTIdEvent;   // raised when the current tutorial changes

    // ---- the finished list ----
    // Replaces the list with the entries of an object {tutorial id: finished}; a value that is not an
    // object leaves the list empty. Values are flags, numbers (non-zero is finished) or the texts
    // "true"/"false" in any case; anything else reads as not finished.
    static void SetPlayerTutorialInfoDatas(const platform::Json& datas);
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

    const std::string& CurrentTId() const { return _CurrentTId; }
    void CurrentTId(std::string tId);
    bool isPlayerTutorialInfoProxyOpen() const { return _isPlayerTutorialInfoProxyOpen; }
    int loadVideoErrorCount = 0;
    int getRewardErrorCount = 0;

  private:
    void OpenStep();

    std::string _CurrentTId;
    bool _isPlayerTutorialInfoProxyOpen = false;
    platform::Coroutine _step;  // the running request or panel step
    RunEvent _endRunFunc;
};
