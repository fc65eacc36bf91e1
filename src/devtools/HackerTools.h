// The tester page and the small tester components. HackerToolProxy holds the page's values and sends the
// server's developer paths ("/hacker/..." on the API base, and "/api/me/light"), which the server answers
// only for accounts it knows as testers; HackerToolElement is a number stepper of the page.
// GameHackerToolProxy is the in-game page of switches; HackerCheckEvent reports a tester (every player
// of a tester build); ReproduceToolProxy feeds recorded spin results to the slot core. Built into tester
// builds only, with every entry to them.
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;
namespace platform {
class InputField;
}

struct HackerToolData {
    int32_t incLevel = 0, incGold = 0, incChip = 0, incDiamond = 0, incEPoint = 0, incGem = 0;
    int32_t setLvExp = 0, setVip = 0, setCredit = 0;
    int64_t premiumTs = 0;
    int32_t recommend = 0;
};
struct HackerHeartTimeData {
    int32_t room = 0;
    std::string gameId;
};
struct HackerFreeSpinItem {
    int32_t room = 0;
    std::string gameId;
    int32_t count = 0;
};
class HackerToolDataEvent : public Event<HackerToolData> {};

class HackerToolProxy : public MonoSingleton<HackerToolProxy> {
  public:
    platform::Ref<RpcRequester> _RpcRequester;
    HackerToolData _hackerToolData;
    HackerHeartTimeData _hackerHeartTimeData;
    HackerFreeSpinItem _hackerFreeSpinItem;
    std::string tel;
    bool _heartTimeSwitch = false, _roomJackPotSwitch = false, _gameJackPotSwitch = false;
    std::string HackerCountryCode, HackerCountryCodeBackup;

    BoolEvent _OnShowEvent;
    IntEvent _OnLevelEvent, _OnGoldEvent, _OnChipEvent, _OnDiamondEvent, _OnLevelExpEvent, _OnVipEvent, _OnCreditEvent;
    Event<> _OnSuccessEvent, _OnOpenMaryEvent;
    BoolEvent _OnHeartTimeEvent, _OnRoomJackpotEventEvent, _OnGameJackpotEventEvent, _OnIgnoreTimeSettingEvent;
    StringEvent _OnTelEvent;

    // ---- value setters (a text that is no whole number leaves the value) ----
    void IncLevel(int32_t v) { _hackerToolData.incLevel = v; }
    void IncGold(int32_t v) { _hackerToolData.incGold = v; }
    void IncChip(int32_t v) { _hackerToolData.incChip = v; }
    void IncDiamond(int32_t v) { _hackerToolData.incDiamond = v; }
    void IncEPoint(int32_t v) { _hackerToolData.incEPoint = v; }
    void IncGem(int32_t v) { _hackerToolData.incGem = v; }
    void SetLvExp(int32_t v) { _hackerToolData.setLvExp = v; }
    void SetVip(int32_t v) { _hackerToolData.setVip = v; }
    void SetCredit(int32_t v) { _hackerToolData.setCredit = v; }
    void IncLevelStr(const std::string& t) { ParseInto(t, _hackerToolData.incLevel); }
    void IncGoldStr(const std::string& t) { ParseInto(t, _hackerToolData.incGold); }
    void IncChipStr(const std::string& t) { ParseInto(t, _hackerToolData.incChip); }
    void IncDiamondStr(const std::string& t) { ParseInto(t, _hackerToolData.incDiamond); }
    void IncEPointStr(const std::string& t) { ParseInto(t, _hackerToolData.incEPoint); }
    void IncGemStr(const std::string& t) { ParseInto(t, _hackerToolData.incGem); }
    void SetLvExpStr(const std::string& t) { ParseInto(t, _hackerToolData.setLvExp); }
    void SetVipStr(const std::string& t) { ParseInto(t, _hackerToolData.setVip); }
    void SetCreditStr(const std::string& t) { ParseInto(t, _hackerToolData.setCredit); }
    void SetPremiumTs(int64_t v) { _hackerToolData.premiumTs = v; }
    void SetPremiumStr(const std::string& t);
    void SetRecommend(const std::string& t) { ParseInto(t, _hackerToolData.recommend); }
    void SetHeartTimeRoom(const std::string& t) { ParseInto(t, _hackerHeartTimeData.room); }
    void SetHeartTimeGameId(const std::string& t) { _hackerHeartTimeData.gameId = t; }
    void SetFreeSpinRoom(const std::string& t) { ParseInto(t, _hackerFreeSpinItem.room); }
    void SetFreeSpinGameId(const std::string& t) { _hackerFreeSpinItem.gameId = t; }
    void SetFreeSpinCount(int32_t v) { _hackerFreeSpinItem.count = v; }
    void SetFreeSpinCountStr(const std::string& t) { ParseInto(t, _hackerFreeSpinItem.count); }
    void Tel(const std::string& t) { tel = t; }
    void HeartTimeSwitch(bool on) { _heartTimeSwitch = on; }
    void RoomJackPotSwitch(bool on) { _roomJackPotSwitch = on; }
    void GameJackPotSwitch(bool on) { _gameJackPotSwitch = on; }

    // ---- the page ----
    void Initialize();
    void Close() { _OnShowEvent.Invoke(false); }
    int32_t GetJackpotType() const { return _roomJackPotSwitch ? 1 : (_gameJackPotSwitch ? 2 : 0); }
    void SetMonoHackerStatus(bool status);
    void ClickHackerCountryCode();
    void ClickHackerCountryCodeBackup();
    void ControlIgnoreTimeSetting(bool isOn);
    void ForceToCallHeartBeatDo();
    void CallIAPServer(bool isOn) { (void)isOn; }
    void CleanAllProductIAP() {}

    // ---- the developer paths ----
    void rpcTelUnbind();
    void rpcUnbindTel();
    void rpcResetSpecialMap();
    void rpcResetFirstBilling();
    void rpcResetTreasureMap();
    void rpcResetLuckyPick();
    void HeartTimeStart();
    void HeartTimeSchedule();
    void LittleMaryOpen();
    void rpcIncAssetUpdate();
    void rpcSetAssetUpdate();
    void rpcSetPremiumTs();
    void rpcSetAssetPaid(const std::string& paid);
    void rpcSetAssetFreeSpinItem();
    void rpcSetRecommend();
    void rpcSetRedDot(const std::string& name);
    void rpcSetCloseRedDot(const std::string& name);
    void rpcResetCheque();

  private:
    static void ParseInto(const std::string& text, int32_t& value);
    static void Prompt(const std::string& text);
    // A POST of the body; `handled` runs on an answer (true when it was handled and the success follows).
    void Post(const std::string& path, platform::Json body, std::function<bool(const platform::Json&)> handled,
              const std::string& prompt, bool promptFirst, bool successEvent = true);
    platform::Json WithUid(platform::Json body) const;
};

class HackerToolElement : public platform::Component {
  public:
    int32_t _addValueOnce = 1;
    int32_t _curValue = 0;
    Event<> _OnInit;
    StringEvent _OnValueEvent;
    IntEvent _OnUpdateEvent;

    int32_t CurValue() const { return _curValue; }
    void CurValue(int32_t v) { _curValue = v; }
    void Initialize(int32_t value);
    void ClickPlus();
    void ClickLess();

  protected:
    void Awake() override { _OnInit.Invoke(); }
};

class GameHackerToolProxy : public MonoSingleton<GameHackerToolProxy> {
  public:
    bool GameDartSwitch = false, GameDartAutoSwitch = false, JpSwitch = false, PremiumJpSwitch = false,
         AttachSwitch = false;
    int32_t DartPos = 0, JpType = 0, PremiumJpType = 0, AttachType = 0, AttachAmount = 0;
    BoolEvent _OnShowEvent;
    IntEvent _OnDartPosEvent, _OnJPEvent, _OnPremiumJPEvent, _OnAttachTypeEvent, _OnAttachAmountEvent;
    BoolEvent _OnDartPosSwitchEvent, _OnJPSwitchEvent, _OnPremiumJPSwitchEvent, _OnAttachSwitchEvent;

    void DartPosStr(const std::string& t);
    void JpTypeStr(const std::string& t);
    void PremiumJpTypeStr(const std::string& t);
    void AttachTypeStr(const std::string& t);
    void AttachAmountStr(const std::string& t);
    void Initialize();
    void Close() { _OnShowEvent.Invoke(false); }
};

// Reports a tester when it is created: in a tester build every player is one.
class HackerCheckEvent : public platform::Component {
  public:
    Event<> _OnHacker, _OnNotHacker;

  protected:
    void Start() override { _OnHacker.Invoke(); }
};

class ReproduceToolProxy : public platform::Component {
  public:
    platform::Ref<platform::InputField> _inputField;
    // False when the text is not a JSON array whose first element is an object with "spinData".
    bool SetData();
    void Clear();
};

// Starts the device's notification sender when it is made (a tester's check of the notifications).
class NotificationSenderTest : public platform::Component {
  public:
    void OnSendNotification() {}

  protected:
    void Start() override;
};

class TesterUser : public platform::Component {
  public:
    int32_t counter = 0;
    std::string _userName, _userMessage;
    void SendDatabase() { ++counter; }
};

#endif  // GLIX_TESTER_TOOLS
