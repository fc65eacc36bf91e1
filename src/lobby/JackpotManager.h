// The jackpot area of a slot machine scene: the title's logo or the premium jackpot by the room the player
// plays in, and the machine's diamond jackpot meter (the diamonds collected towards its base amount), whose
// full meter the player collects ("/api/slotMac/collectJp"): the gold paid shows on CollectJackpotEffect
// and the meter starts again from the answer's amounts. The meter's state is the slot machine service's,
// raised at the scene's start and after each spin.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotMachineData.h"

class RpcRequester;
class SpriteParameter;

struct CollectJackpotEffectData {
    int32_t level = 0;  // picks the effect's icon
    double gold = 0;    // the gold paid
};

class CollectJackpotEffectDataEvent : public Event<CollectJackpotEffectData> {};

class JackpotManager : public platform::Component {
  public:
    static constexpr const char* kCollectPath = "/api/slotMac/collectJp";

    // ---- fields ----
    int32_t _premiumRoom = 2;  // the first room that shows the premium jackpot
    int64_t _jpDiamonds = 0;   // the amount last shown
    BoolEvent _OnPremiumJackpotEvent;
    BoolEvent _OnGameLogoEvent;
    IntEvent _OnJackpotRoomEvent;
    BoolEvent _OnDiamondJpCollectBtnEvent;
    LongEvent _OnDiamondJpMaxEvent;
    LongEvent _OnDiamondJpCurEvent;
    LongEvent _OnDiamondJpCurInitEvent;
    LongEvent _OnDiamondJpClearEvent;
    Event<> _OnDiamondJpModifyEvent;
    Event<> _OnDiamondJpInitFullEvent;
    CollectJackpotEffectDataEvent _OnCollectJackpotEffectDataEvent;
    platform::Ref<RpcRequester> _RpcRequester;

    // ---- operations ----
    void Initializ(int32_t room);
    void InitDiamondJackpotUpdate(const DiamondJackpotData& data);
    void DiamondJackpotUpdate(const DiamondJackpotData& data);
    void DiamondJackpotModify() { _OnDiamondJpModifyEvent.Invoke(); }
    void DiamondJackpotClear(const DiamondJackpotData& data);
    void ShowCollectBtn(bool show) { _OnDiamondJpCollectBtnEvent.Invoke(show); }
    void rpcCollectJackpot();
    // The collect answer applied (the request's step).
    void OnCollectJackpot(const platform::Json& answer);
    void TestPatch();
    void TestPatch2();
    void TestPatch3();

  private:
    platform::Routine CollectRoutine();
};

class CollectJackpotEffect : public platform::Component {
  public:
    std::shared_ptr<const SpriteParameter> _OnSpriteParameter;  // reward icons by level
    BoolEvent _OnShowEvent;
    SpriteEvent _OnIconEvent;
    DoubleEvent _OnGoldEvent;
    DoubleEvent _OnAddGoldEvent;
    CollectJackpotEffectData _collectJackpotEffectData;

    void ShowEffect(const CollectJackpotEffectData& data);
    void Close();
};
