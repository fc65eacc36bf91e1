// The treasure map: a board of reward items opened one after the other. One service drives three maps:
// the lobby's gold map ("/api/gold/map", collect "/api/gold/collect"), the board event's reward map
// ("/api/monopoly/map", "/api/monopoly/collect") and the revival map of the ad list ("/api/ad/list",
// "/api/ad/collect"). The collects carry no item identity: the server knows the next item and pays it;
// the answer tells what was collected. The gold and board answers also carry the Lucky Pick progress
// ("pickFiveInfo") and the seconds to the next map ("remaining"), which drive a speed-up offer.
//
// TreasureMapProxy is the service; TreasureMapLayout the map screen; TreasureItem an item's collect state
// and flow; TreasureItemButtonStatus an item's look by its reward type.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "events/rewards/collect/LuckyPick.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/effects/AnimatorCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;
class ErrorInfo;

struct TreasureItemData {
    int32_t orderIndex = 0;
    std::string type;  // "gold", "diamond", "premium" or "ePoint"
    double value = 0;
    bool ad = false;     // a rewarded video comes before the collect
    int32_t status = 0;  // 0 collectable, 1 collected, 2 locked
    bool final = false;  // the map's last item
};

struct TreasureMapData {
    std::vector<TreasureItemData> treasureList;
    int32_t mapIndex = 0;  // the map's picture (the animator's "Mode")
};

class TreasureItemDataEvent : public Event<TreasureItemData> {};
class TreasureMapDataEvent : public Event<TreasureMapData> {};
class TreasureItem;
class TreasureItemEvent : public Event<TreasureItem*> {};

class TreasureMapProxy : public MonoSingleton<TreasureMapProxy> {
  public:
    using RunEvent = std::function<void()>;
    static constexpr const char* kGoldMapPath = "/api/gold/map";
    static constexpr const char* kMonopolyMapPath = "/api/monopoly/map";
    static constexpr const char* kRevivalPath = "/api/ad/list";
    static constexpr const char* kGoldCollectPath = "/api/gold/collect";
    static constexpr const char* kMonopolyCollectPath = "/api/monopoly/collect";
    static constexpr const char* kRevivalCollectPath = "/api/ad/collect";

    platform::Ref<RpcRequester> _RpcRequester;
    TreasureMapDataEvent _OnTreasureMapDataEvent;
    IntEvent _OnChipSec;
    Event<> _OnNoChipSec, _OnCollectSuccess, _OnOpenTreasureMapSpeedUpEvent;
    LuckyPickInfoDataEvent _LuckyPickInfoDataEvent;
    RunEvent _endRunFunc;
    int32_t TreasureMapSpeedUpMin = 10;
    bool needToPopUpSpeedUp = false;

    int32_t PlaceId() const { return _placeId; }
    void PlaceId(int32_t v) { _placeId = v; }

    // ---- requests ----
    void Initialize() { _rpcGetMap(kGoldMapPath); }
    void InitializeMonopoly() { _rpcGetMap(kMonopolyMapPath); }
    void InitializeRevival();
    void CollectCoin(TreasureItem* item) { _rpcCollectCoin(kGoldCollectPath, item); }
    void CollectCoinMonopoly(TreasureItem* item) { _rpcCollectCoin(kMonopolyCollectPath, item); }
    void CollectCoinRevival(TreasureItem* item);

    // ---- answers (public for the scene's tools and tests) ----
    void SetMap(const platform::Json& answer);
    void SetRevival(const platform::Json& answer);
    // The answer of a collect on `item`; `boardOrGold` for the gold and board collects.
    void SetCollect(TreasureItem* item, const platform::Json& answer, bool boardOrGold);
    void SetCollectError(TreasureItem* item, const ErrorInfo& error);
    // The item list of a map answer: positions from 0, the last one final.
    static std::vector<TreasureItemData> ReadItems(const platform::Json* list);
    // The text a collect error shows: "029.001" "a028", "029.002" "a027", "029.003" "a0271", else the
    // server's message.
    static std::string CollectErrorText(const ErrorInfo& error);

    // ---- the quick store ----
    void OpenSimpleStorePremium(const std::string& simpleStoreType);
    void OpenSimpleStorePremium(const std::string& simpleStoreType, RunEvent func);
    void RunSimpleStoreCallBack();
    void CancelSimpleStoreCallBack() { _endRunFunc = {}; }
    void CloseToCheckTreasureMapSpeedUpMin();

  private:
    void _rpcGetMap(const std::string& apiUrl);
    void _rpcCollectCoin(const std::string& apiUrl, TreasureItem* item);
    // A collect on `item`, marked as under way until its answer, its error, or its end without either.
    void SendCollect(const std::string& path, TreasureItem* item, bool boardOrGold);
    // The amount of a collected object's "value": nothing when it is missing, no number, negative or
    // beyond 2^53, so that no balance moves on it.
    static std::optional<double> CollectedValue(const platform::Json& collected);
    void ReadRemaining(const platform::Json& answer, const char* key);
    int32_t _placeId = 0;
};

class TreasureItem : public platform::Component {
  public:
    // The item's collect animation sends "EffectStop" when it ends.
    TreasureItem();

    enum class eTreasureItemCollectState { eCollected = 0, eCollect = 1, eLock = 2 };
    struct TreasureItemCollectStateEvent {
        eTreasureItemCollectState State = eTreasureItemCollectState::eLock;
        TreasureItemDataEvent OnLayout;
    };

    std::vector<TreasureItemCollectStateEvent> _OnCollectStateEvents;
    bool isPopSimplePremiumStore = false;
    bool isForceAdClose = false;
    bool inCollectProcess = false;
    std::string _SimpleStoreType;
    double _PremiumMultiValue = 3;
    Event<> _OnResetStatus, _OnRewardVideoEvent, _OnCollectEvent, _OnFinalEvent;
    TreasureItemEvent _OnTreasureItemCollectEvent;

    eTreasureItemCollectState TreasureItemCollectState() const { return _state; }
    const ::TreasureItemData& TreasureItemData() const { return _data; }
    ::TreasureItemData& MutableData() { return _data; }
    bool HasData() const { return _hasData; }

    void Initialize(const ::TreasureItemData& data);
    void CollectItem() { _OnTreasureItemCollectEvent.Invoke(this); }
    void CheckAD();
    void _CheckAD();
    void ChangeStateCollect();
    void EffectStop();
    void UpdateTreasurePremiumValue();

  private:
    ::TreasureItemData _data;
    bool _hasData = false;
    eTreasureItemCollectState _state = eTreasureItemCollectState::eLock;
    int32_t _current = -1;  // the entry of _OnCollectStateEvents in use
};

class TreasureItemButtonStatus : public platform::Component {
  public:
    enum class eTreasureItemState {
        eCoin = 0,
        eTicket = 1,
        ePremium = 2,
        eFinalCoin = 3,
        eFinalTicket = 4,
        eFinalPremium = 5,
        eEPoint = 6,
        eFinalEPoint = 7
    };
    struct TreasureItemStateEvent {
        eTreasureItemState State = eTreasureItemState::eCoin;
        BoolEvent OnLayout;
        DoubleEvent OnValueEvent;
    };

    std::vector<TreasureItemStateEvent> _OnItemStateEvents;
    BoolEvent _OnLayoutEvent, _OnADEvent;
    Event<> _OnResetStatus;

    eTreasureItemState TreasureItemState() const { return _state; }
    const ::TreasureItemData& TreasureItemData() const { return _data; }

    void Initialize(const ::TreasureItemData& data);
    void ControlAdObject(bool enabled) { _OnADEvent.Invoke(enabled); }
    // The look of an item by its type and whether it is final; false for an unknown type.
    static bool StateOf(const ::TreasureItemData& data, eTreasureItemState& state);

  private:
    ::TreasureItemData _data;
    eTreasureItemState _state = eTreasureItemState::eCoin;
};

class TreasureMapLayout : public platform::Component {
  public:
    BoolEvent _OnLayoutEvent;
    Event<> _OnLayoutOpen, _OnLayoutClose, _ReloadGoldMapEvent;
    std::vector<TreasureItemDataEvent> _OnItemDataEvent;  // one per item place
    AnimatorCtrlInfoEvent _OnAnimatorCtrlEvent;
    StringEvent _OnFinishCollectEvent;

    bool IsShown() const { return _shown; }
    const TreasureMapData& Shown() const { return _treasureMapData; }

    void OpenTreasureMapLayout(const TreasureMapData& map);
    void SetTreasureMap(const std::vector<::TreasureItemData>& list);
    void Close();
    void FinishCollect() { _OnFinishCollectEvent.Invoke("CollectAll"); }
    void FinishRevivalCollect() { _OnFinishCollectEvent.Invoke("CollectAll"); }
    void ControlAllTreasureItemButton(bool enabled);
    void ControlAllTreasureAdForce(bool enabled);
    void ControlAllTreasurePremiumValue();
    void ReloadGoldMap() {
        if (_shown) _ReloadGoldMapEvent.Invoke();
    }

  private:
    TreasureMapData _treasureMapData;
    bool _shown = false;
};
