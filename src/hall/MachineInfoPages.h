// The three pages of a machine's information panel: its recent big wins ("/api/slotMac/bigWinList"), the
// graph of its win rate ("/api/slotMac/winRate", locked with "023.004" for some players) and its
// greetings, the pictures players took of big wins at it ("/api/slotMac/greetings"). Each page keeps the
// machine it loaded last and redraws from memory when asked for it again, until NeedReload is set.
//
//   bigWins->GetBigWin(7);     // GET /api/slotMac/bigWinList?gameId=9001&room=0&slotMacNumber=7
//   winRate->GetWinRate(7);
//   greetings->GetGreetings(7);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

namespace platform {
class SceneObject;
class Text;
class Transform;
}  // namespace platform
class ErrorInfo;
class RpcExchange;
class RpcRequester;

// The query every page sends for machine `number` of the player's game and room.
platform::Json MachineInfoQuery(int32_t number);
// A page's request and the wait for its end.
void MachineInfoSend(platform::Component& page, RpcRequester* requester, const char* path, int32_t number,
                     std::function<void(const platform::Json&)> answered, std::function<void(const ErrorInfo&)> failed);
platform::Routine MachineInfoAwait(std::shared_ptr<RpcExchange> exchange,
                                   std::function<void(const platform::Json&)> answered,
                                   std::function<void(const ErrorInfo&)> failed);

// ---- big wins ----

struct BigWinLog {
    std::string WinType;
    int32_t SpinCount = 0;
};

class MachineBigWinItem : public platform::Component {
  public:
    StringEvent _settingType;
    StringEvent _settingAllPlateType;
    IntEvent _settingSpinCount;
    BigWinLog _bigWinLog;

    void SetBigWinLog(const BigWinLog& log);
};

class MachineBigWinList : public platform::Component {
  public:
    static constexpr const char* kPath = "/api/slotMac/bigWinList";

    platform::Ref<RpcRequester> _rpcRequester;
    std::vector<platform::Ref<MachineBigWinItem>> _machineBigWinItems;
    std::vector<platform::Ref<MachineBigWinItem>> _machineBigWin15TimesItems;
    std::vector<BigWinLog> _bigWinLog;
    std::vector<BigWinLog> _bigWin15TimesLog;
    IntEvent _settingTotalBigWinCountEvent;
    IntEvent _settingNotWinSpinCountEvent;
    IntEvent _settingTotalBigWin15TimesCountEvent;
    IntEvent _settingNotWinSpin15TimesCountEvent;
    Event<> _OnLayoutEvent;
    bool NeedReload = false;
    int32_t _currentMachineIndex = -1;
    int32_t _newMachineIndex = -1;
    int32_t _totalBigWinCount = 0;
    int32_t _notWinSpinCount = 0;
    int32_t _total15TimesBigWinCount = 0;
    int32_t _notWin15TimesSpinCount = 0;

    void GetBigWin(int32_t number);
    void GetBigWin() { GetBigWin(_currentMachineIndex); }
    void OnAnswer(const platform::Json& answer);
    // "allPlate_<symbol>" becomes "game<gameId>_<symbol name>"; other types stay.
    static std::string WinType(const std::string& type, const std::string& gameId);

  private:
    void ShowList(const std::vector<BigWinLog>& logs, const std::vector<platform::Ref<MachineBigWinItem>>& rows);
};

// ---- win rate ----

class MachineWinRate : public platform::Component {
  public:
    static constexpr const char* kPath = "/api/slotMac/winRate";
    static constexpr const char* kLockedCode = "023.004";

    platform::Ref<RpcRequester> _rpcRequester;
    platform::Ref<platform::SceneObject> _redPoint;
    platform::Ref<platform::SceneObject> _rateTextSample;
    float _maxPercent = 1.1f;
    float _outOfRangePerent = 1000;
    float _topLimitPercent = 200;
    float _topPercent = 150;
    float _startPercent = 70;
    float _pointHeightMax = 0.96f;
    float _pointHeightMin = 0.04f;
    int32_t _topToLimitRangeCount = 1;
    int32_t _totalYRangeCount = 10;
    int32_t _outRangeCount = 2;
    int32_t _totalCounts = 20;
    BoolEvent _OnLockEvent;
    platform::Ref<platform::SceneObject> _line;  // the line widget
    Event<> _OnLayoutEvent;
    bool NeedReload = false;
    std::vector<float> _rateData;
    std::vector<platform::Vector2> _ratePoints;  // the line's points (unclamped)
    int32_t _machineIndex = -1;
    std::vector<platform::Ref<platform::SceneObject>> _rateList;  // the labels shown

    void GetWinRate(int32_t number);
    void OnAnswer(const platform::Json& answer);
    void OnError(const std::string& code);
    // The graph height of value `v` (1.0 = 100 %) in its band.
    float BandHeight(float v) const;
    // Where the point of value `v` at position `i` is drawn: x and the height clamped to the widget.
    platform::Vector2 ScreenPoint(int32_t i, float v, float width, float height) const;

  private:
    void HideGraph();
    void Draw();
};

// ---- greetings ----

struct GreetItem {
    std::string AvatarPicUrl;
    std::string PlayerName;
    std::string ScreenShotPicUrl;
};

class MachineGreetingItem : public platform::Component {
  public:
    platform::Ref<platform::Text> _playerNameText;
    StringEvent _settingAvatarPicUrl;
    StringEvent _settingScreenShotPicUrl;
    GreetItem _greetItem;

    void SetItem(const GreetItem& item);
    // A hidden item releases its pictures.
    void Hide();
};

class MachineGreetings : public platform::Component {
  public:
    static constexpr const char* kPath = "/api/slotMac/greetings";

    platform::Ref<RpcRequester> _rpcRequester;
    platform::Ref<platform::SceneObject> _greetingsItemRoot;
    std::vector<platform::Ref<MachineGreetingItem>> _machineGreetingItems;
    platform::Ref<platform::SceneObject> _noItemText;
    bool NeedReload = false;
    std::vector<GreetItem> _greetItems;
    int32_t _machineIndex = -1;

    void GetGreetings(int32_t number);
    void OnAnswer(const platform::Json& answer);

  private:
    void Show();
    platform::Routine Fill();
    platform::Coroutine _fill;
};
