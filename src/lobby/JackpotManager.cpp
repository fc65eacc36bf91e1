/*
 * Announces the room's jackpot kind, keeps the diamond meter's displays current and collects the
 * jackpot. Meter data arrives through the init, update and clear methods, which remember the count
 * in _jpDiamonds and pass it on as events. A collect runs as a coroutine: its answer feeds the
 * reward effect event first and then clears the meter, while a failure brings the collect button
 * back. CollectJackpotEffect shows the reward and holds its gold until it is closed.
 */
#include "lobby/JackpotManager.h"

#include "foundation/assets/SpriteParameter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/dialogs/WindowManager.h"
#include "net/http/RpcExchange.h"
#include "slot/core/SlotMachineProxy.h"

// ---- the room ----

void JackpotManager::Initializ(int32_t room) {
    _OnJackpotRoomEvent.Invoke(room);
    // The limit itself counts as premium, and the game logo event carries the opposite value.
    const bool premium = room >= _premiumRoom;
    _OnPremiumJackpotEvent.Invoke(premium);
    _OnGameLogoEvent.Invoke(!premium);
}

// ---- the diamond meter ----

void JackpotManager::InitDiamondJackpotUpdate(const DiamondJackpotData& data) {
    // Remembering the count here keeps a first update with the same count from raising the modify
    // event.
    _jpDiamonds = data.jpDiamonds;
    ShowCollectBtn(false);
    _OnDiamondJpMaxEvent.Invoke(data.jpDiamondsBase);
    _OnDiamondJpCurInitEvent.Invoke(data.jpDiamonds);
    // Raised last, after the maximum and the current count have gone out, when the meter starts
    // full, as with 50 of 50.
    if (data.jpDiamonds == data.jpDiamondsBase) _OnDiamondJpInitFullEvent.Invoke();
}

void JackpotManager::DiamondJackpotUpdate(const DiamondJackpotData& data) {
    // Has to compare before the next line overwrites the remembered count. Going from 50 to 70
    // raises the event, a repeated 70 does not.
    if (data.jpDiamonds != _jpDiamonds) _OnDiamondJpModifyEvent.Invoke();
    _jpDiamonds = data.jpDiamonds;
    _OnDiamondJpMaxEvent.Invoke(data.jpDiamondsBase);
    _OnDiamondJpCurEvent.Invoke(data.jpDiamonds);
}

void JackpotManager::DiamondJackpotClear(const DiamondJackpotData& data) {
    _jpDiamonds = data.jpDiamonds;
    _OnDiamondJpMaxEvent.Invoke(data.jpDiamondsBase);
    _OnDiamondJpClearEvent.Invoke(data.jpDiamonds);
    ShowCollectBtn(false);
}

// ---- the collect ----

void JackpotManager::rpcCollectJackpot() {
    StartCoroutine(CollectRoutine());
}

platform::Routine JackpotManager::CollectRoutine() {
    platform::Json query = platform::Json::object();
    // Without a machine the query stays an empty object and the request is still sent.
    if (SlotMachineProxy::IsExist()) {
        const SlotMachineProxy* machine = SlotMachineProxy::Instance();
        query["gameId"] = machine->PlayerGameId();
        query["room"] = machine->PlayerRoom();
        query["slotMacNumber"] = machine->PlayerSlotMacNumber();
    }
    auto exchange = RpcExchange::Send(_RpcRequester.get(), kCollectPath, "POST", platform::Json::object(), query);
    // a second collect while one is carried is refused by the requester
    if (exchange->end == RpcExchange::End::Refused) co_return;
    co_await exchange->Ended();
    if (exchange->end == RpcExchange::End::Answer) {
        OnCollectJackpot(exchange->answer);
        co_return;
    }
    // An error without a message opens no dialog, but the button comes back all the same.
    if (exchange->end == RpcExchange::End::Error && !exchange->error.Message.empty() && WindowManager::IsExist())
        WindowManager::Instance()->Alert(exchange->error.Message);
    ShowCollectBtn(true);
}

void JackpotManager::OnCollectJackpot(const platform::Json& answer) {
    CollectJackpotEffectData effect;
    // A missing or unreadable member becomes -1, which keeps it apart from a real 0.
    effect.gold = AnswerValue::Read<double>(answer, "gold").value_or(-1);
    effect.level = AnswerValue::Read<int32_t>(answer, "level").value_or(-1);
    _OnCollectJackpotEffectDataEvent.Invoke(effect);
    DiamondJackpotData data;
    data.jpDiamonds = AnswerValue::Read<int64_t>(answer, "jpDiamonds").value_or(-1);
    data.jpDiamondsBase = AnswerValue::Read<int64_t>(answer, "jpDiamondsBase").value_or(-1);
    // The machine's copy is replaced before the clear events go out, so a listener that reads it
    // finds the new meter.
    if (SlotMachineProxy::IsExist()) SlotMachineProxy::Instance()->DiamondJackpotData(data);
    DiamondJackpotClear(data);
}

void JackpotManager::TestPatch() {
    DiamondJackpotUpdate({100, 50});
}

void JackpotManager::TestPatch2() {
    DiamondJackpotUpdate({100, 70});
}

void JackpotManager::TestPatch3() {
    _OnDiamondJpClearEvent.Invoke(0);
    ShowCollectBtn(false);
}

// ---- the reward effect ----

void CollectJackpotEffect::ShowEffect(const CollectJackpotEffectData& data) {
    // Kept because Close takes no argument and needs the gold again.
    _collectJackpotEffectData = data;
    _OnShowEvent.Invoke(true);
    // Sprites are looked up by the level as decimal text, so level 3 asks for "3". Without a
    // sprite parameter the icon event carries null.
    _OnIconEvent.Invoke(_OnSpriteParameter ? _OnSpriteParameter->GetSpriteFromSpriteList(std::to_string(data.level))
                                           : nullptr);
    _OnGoldEvent.Invoke(data.gold);
}

// The gold is announced on closing, not on showing, and before the effect is hidden.
void CollectJackpotEffect::Close() {
    _OnAddGoldEvent.Invoke(_collectJackpotEffectData.gold);
    _OnShowEvent.Invoke(false);
}
