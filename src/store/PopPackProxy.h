// PopPackProxy: the store's pop-up packs, one step of the lobby's pop-up chain. Six rules on what it keeps
// of the player's last lobby visit (gold, level, time away, days of play) and on the player's country
// choose store products; the server says which of them may be offered now, and the simple store opens
// with the first of them. The end event tells the chain to go on: at once when nothing is offered, else
// when that store closes.
//
//   proxy->_OnPopPackProxyEndEvent.AddListener(this, [&] { next = true; });
//   proxy->EnterLobby();
//
// The record of the last visit is stored per player when the lobby ends and whenever the app is paused.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

class RpcRequester;
class SimpleStoreDownloadCtrl;

// What the lobby remembers of the player's last visit.
struct PopPackData {
    double lobbyGoldRecord = -1;
    int64_t lobbyLastTimeStampRecord = -1;  // Unix seconds
    int32_t lobbyLevelRecord = -1;
    int32_t lobbyLoginTotalDayCount = 0;            // visits counted at least one day apart
    int64_t lobbyLoginTotalDayTimeStampRecord = 0;  // when the last visit was counted

    static constexpr auto Fields() {
        using P = PopPackData;
        return std::tuple{platform::Field("lobbyGoldRecord", &P::lobbyGoldRecord),
                          platform::Field("lobbyLastTimeStampRecord", &P::lobbyLastTimeStampRecord),
                          platform::Field("lobbyLevelRecord", &P::lobbyLevelRecord),
                          platform::Field("lobbyLoginTotalDayCount", &P::lobbyLoginTotalDayCount),
                          platform::Field("lobbyLoginTotalDayTimeStampRecord", &P::lobbyLoginTotalDayTimeStampRecord)};
    }
};

enum class ePopProductEvent : int32_t {
    Country1Value = 0,
    Country1Value_US = 1,
    GoldValue = 2,
    LastTimeStamp = 3,
    LevelValue = 4,
    LoginTotalDays = 5,
};

// One product of a rule: the store id without ".a", and the simple-store type that sells it.
struct PopProductData {
    ePopProductEvent popProductEvent = ePopProductEvent::Country1Value;
    std::string productId;
    std::string bundleId;
};

// The editor table of the pop-up packs: the rows and the two country lists.
struct PopPackParameter {
    std::vector<PopProductData> _popProductDatas;
    std::vector<std::string> _CheckLobbyCountry1Value;
    std::vector<std::string> _CheckLobbyCountry2Value;

    // Rows of {"popProductEvent", "productId", "bundleId"} and the two lists; a row without a known
    // event or a product id is left out.
    static PopPackParameter FromJson(const platform::Json& data);
};

class PopPackProxy : public MonoSingleton<PopPackProxy> {
  public:
    static constexpr const char* kPopUpPath = "/api/buy/product/popUp";
    static constexpr const char* kRecordName = "PopPackData";

    // ---- scene data ----
    PopPackData _PopPackData;
    double PlayerGold = 0;    // kept current by the scene
    int32_t PlayerLevel = 0;  // kept current by the scene
    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OnPopPackProxyEndEvent;
    std::vector<PopProductData> _popProductDatas;
    std::string WorldTimeApi;  // the world-time service's time-zone end point; empty: the app's setting
    std::string lobbyGetServerSystemKey = "America/Santiago";
    int64_t defaultTimeZoneRawOffset = -14400;
    int64_t timeZoneRawOffset = -1;  // -1 until the service answered or failed
    bool timeZoneAnswered = false;   // the service answered or failed (an offset of -1 is an offset too)
    std::vector<std::string> _CheckLobbyCountry1Value;
    std::vector<std::string> _CheckLobbyCountry2Value;
    double _CheckLobbyGoldValue = 0.3;
    int32_t _CheckLobbyLastTimeStampValue = 7;
    double _CheckLobbyLevelValue = 100;
    double _CheckLoginTotalDaysValue = 3;
    std::vector<std::string> _products;  // the ids collected for this lobby entry
    // The simple store's download gate that opens the allowed product's store.
    platform::Ref<SimpleStoreDownloadCtrl> _SimpleStoreDownloadCtrl;

    // ---- the step ----
    // Waits for the time zone, then checks the rules (the chain listens to the end event first).
    void EnterLobby();
    void CheckProductCondition();
    bool CheckLobbyCountry1Value() const;
    bool CheckLobbyCountry2Value() const;
    bool CheckLobbyGoldValue() const;
    bool CheckLobbyLastTimeStampValue() const;
    bool CheckLobbyLevelValue() const;
    // Counts a visit at least a day after the last counted one; true on the visit that reaches the count.
    bool CheckLoginTotalDaysValue();
    void CallBuyProductPopUp();
    // The store of the first row whose product the answer allows; the step ends when it closes, or at once.
    void OpenAllowedStore(const platform::Json& answer);

    // ---- the record ----
    void SaveData();
    void LoadData();

    // Whole 24-hour days from `from` to `to` (Unix seconds); 0 for a span beyond 64 bits.
    int64_t WholeDays(int64_t from, int64_t to) const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    platform::Routine AskTimeZone();
    platform::Routine WaitAndCheck();
    void End() { _OnPopPackProxyEndEvent.Invoke(); }
    platform::Coroutine _entering;
};
