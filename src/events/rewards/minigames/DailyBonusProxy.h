// DailyBonusProxy: the daily bonus mini-slot's service in the lobby. The entry ("/api/miniGame/entry")
// gives the day's prize table and the game server that spins it; the scene enters that server (the game
// entry, bound to _OnPrepareGameEntry) and the spin ("/api/game/play", type "miniGameSpin", game token)
// returns the result, which the server has already paid. The result is stored under "DailyBonusSpinData"
// from its arrival until the scene removes it after showing it, so that a restart shows it again
// (CheckSpinResult). After the first spin a watched advertisement ("/api/miniGame/ad") grants one more.
//
// The "gold" kind of the machine is bought in the store: the purchase answer carries the result, played on
// the same machine without a spin request.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "events/rewards/minigames/DailyBonusRecords.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;
class ErrorInfo;
namespace platform {
class RectTransform;
}

class DailyBonusProxy : public MonoSingleton<DailyBonusProxy> {
  public:
    static constexpr const char* kEntryPath = "/api/miniGame/entry";
    static constexpr const char* kPlayPath = "/api/game/play";
    static constexpr const char* kAdPath = "/api/miniGame/ad";
    static constexpr const char* kMarqueePath = "/api/marquee/send";
    static constexpr const char* kSpinDataName = "DailyBonusSpinData";

    struct RootItem {
        int32_t index = 0;
        platform::Ref<platform::RectTransform> Obj;
    };
    struct DailyBonusType {
        std::string type;
        Event<> invoke;
    };
    struct DailyBonusSetSpinType {
        std::string type;
        DailyBonusSpinResponseEvent invoke;
    };

    // ---- scene data and state ----
    std::string _gameSpinType = "miniGameSpin";
    platform::Ref<RpcRequester> _RpcRequester;
    DailyBonusData _dailyBonusData;
    std::vector<DailyBonusAwardData> _DailyBonusAwardData;
    DailyBonusSpinResponse _DailyBonusSpinData;
    platform::Json _spinResult;  // the last spin answer
    std::vector<std::string> _marquee;
    std::string gameUri;  // the game end point
    bool _isSpin = false;
    bool _isAdPlay = false;  // the advertisement continuation was granted
    std::string _plateIndex = "0";
    std::string _vip = "0";
    bool _IsHacker = false;
    std::vector<RootItem> _rootItem;
    std::vector<DailyBonusType> _DailyBonusOpenTypes;
    std::vector<DailyBonusType> _DailyBonusRollTypes;
    std::vector<DailyBonusSetSpinType> _DailyBonusSetSpinTypes;
    Event<> _OnOpenPanel, _OnClosePanel, _OnGoAction, _OnFinishAD;
    DailyBonusAwardEvent _OnAwardReceive;
    StringStringEvent _OnPrepareGameEntry;  // end point, spin type
    DailyBonusSpinResponseEvent _ShowReconnectInfo;
    LongEvent _OnJPUpdate;
    BoolEvent _OnIsHacker;
    IntEvent _OnPlateSet;

    // ---- properties ----
    const DailyBonusData& _DailyBonusData() const { return _dailyBonusData; }
    const std::vector<DailyBonusAwardData>& DailyBonusAwardData() const { return _DailyBonusAwardData; }
    const DailyBonusSpinResponse& DailyBonusSpinData() const { return _DailyBonusSpinData; }
    const std::vector<std::string>& Marquee() const { return _marquee; }
    bool IsAdPlay() const { return _isAdPlay; }
    bool IsSpin() const { return _isSpin; }
    const std::string& PlateIndex() const { return _plateIndex; }
    void PlateIndex(const std::string& value);
    const std::string& AwardVip() const { return _vip; }
    void AwardVip(const std::string& value) { _vip = value; }
    bool IsHacker() const { return _IsHacker; }
    void IsHacker(bool value);
    int32_t RootCount() const { return static_cast<int32_t>(_rootItem.size()); }

    // ---- requests ----
    void Entry() { Entry("normal"); }
    void Entry(const std::string& miniGameType);
#ifdef GLIX_TESTER_TOOLS
    void TestEntry() {
        Entry("gold");
    }
#endif
    // `unanswered` runs when the spin ends with neither its result nor an error (refused, or settled by
    // the request layer), so that the spin button the scene hid comes back.
    void Spin(std::function<void()> unanswered = {});
    // `unanswered` as for the spin: the continuation's button comes back.
    void FinishAd(std::function<void()> unanswered = {});
    void SendMarqueeSend();

    // ---- answers ----
    void SetEntryData(const platform::Json& answer, const std::string& miniGameType);
    // Stores a spin's result; false, and nothing stored, for an answer without one that can be shown.
    bool SetResultToData(const platform::Json& result, const std::string& miniGameType);
    void EntryError(const ErrorInfo& error);

    // ---- the panel and the machine ----
    void OpenPanel();
    void ClosePanel();
    void GameEntry();
    void CheckSpinResult();
    void RemoveDailyBonusSpinData();
    void PressSlotMachine(const std::string& miniGameType);
    void RollTheGoldMiniGame(const platform::Json& result);
    void JPUpdate();
    // Opens the simple store on its "PREMIUM" page.
    void OpenSimpleStorePremium();
    // The Index of the first award row with that id; -1 when none has it.
    int32_t GetAwardIndex(int32_t winId) const;
};
