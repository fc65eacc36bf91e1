/*
 * Turns draw messages into DrawResultResponse records and routes them to the seat's control and to
 * the trigger entry of their special id. A start goes through ByStart to the seat's
 * DrawResultControl, which stores the draw and calls back SetResultStartTrigger; that starts the
 * control's timer and raises the start events. Ends come from the timer, from a relay or from a
 * finished click-game message, and each route raises its own events. The control's _registered
 * flag links them: while set it refuses a second start, and a pick game's end counts only while it
 * is set. A draw whose special id has no trigger entry raises no events.
 */
#include "fish/draw/DrawResultProxy.h"

#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "fish/seat/CannonControl.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/table/FishTableParameters.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonValueCheck.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"

using J = JsonValueCheck;

namespace {

// Treats a non-object, a missing key and an explicit null alike, so callers can chain lookups with
// one null check each. The pointer refers into `dic` and must not outlive it.
const platform::Json* DrawField(const platform::Json& dic, const char* key) {
    if (!dic.is_object()) return nullptr;
    auto it = dic.find(key);
    return it == dic.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace

// ---- a seat's control ----

void DrawResultControl::SetResultStartTrigger(const platform::Json& data) {
    if (_registered) return;  // a second start while the first shows is dropped
    // Stored before the proxy is asked, because the timer later ends whatever _response holds. If
    // the proxy starts no timer, _registered stays false and the next start simply replaces this
    // draw.
    _response = DrawResultProxy::CreateDrawResultResponse(data);
    if (DrawResultProxy::IsExist()) DrawResultProxy::Instance()->SetResultStartTrigger(_response);
}

void DrawResultControl::ResultStartTimer(const DrawResultResponse&, int32_t showTimer) {
    // StopTimer clears _registered, so the flag has to be set after it, not before.
    StopTimer();
    _registered = true;
    _timer = StartCoroutine(ShowTimer(showTimer));
}

platform::Routine DrawResultControl::ShowTimer(int32_t seconds) {
    co_await platform::WaitForSeconds{static_cast<float>(seconds)};
    if (!_registered) co_return;
    // A copy, because a listener of the end event may call Clear, which resets _response while the
    // event is still being raised.
    const DrawResultResponse held = _response;
    bool own = FishMachineProxy::IsExist() && _seatIndex == FishMachineProxy::Instance()->OwnerFortIndex();
    const platform::Json* target = DrawField(held.rawData, "targetId");
    std::string name = target && target->is_string() ? target->get<std::string>() : std::string();
    // Another seat's click game waits for the server's end.
    bool ends = !target || name == DrawResultProxy::kBonusGame || (name == DrawResultProxy::kPaipai && own);
    // The end event can lead back into StopTimer, which must then not stop the very routine that
    // is raising it. _registered stays true until the event returns, so a pick game ended by a
    // listener still passes the check in SetResultEndTrigger.
    _inTimerEnd = true;
    if (ends && DrawResultProxy::IsExist()) DrawResultProxy::Instance()->CheckResultEndTrigger(held);
    _inTimerEnd = false;
    _registered = false;
}

void DrawResultControl::StopTimer() {
    if (_timer.isRunning() && !_inTimerEnd) StopCoroutine(_timer);
    _registered = false;
}

void DrawResultControl::Clear() {
    _response = DrawResultResponse{};
    StopTimer();
}

// ---- the proxy ----

bool DrawResultProxy::IsOwn(int32_t seat) {
    return FishMachineProxy::IsExist() && seat == FishMachineProxy::Instance()->OwnerFortIndex();
}

DrawTriggerData& DrawResultProxy::AddTrigger(const std::string& specId) {
    // Entries are held by pointer, so the returned reference and the listeners bound to it survive
    // later growth of the vector. Duplicate ids are not refused, but TriggerOf finds only the
    // first.
    _DrawTriggerDatas.push_back(std::make_unique<DrawTriggerData>());
    _DrawTriggerDatas.back()->specId = specId;
    return *_DrawTriggerDatas.back();
}

DrawTriggerData* DrawResultProxy::TriggerOf(const std::string& specId) const {
    for (const auto& t : _DrawTriggerDatas)
        if (t->specId == specId) return t.get();
    return nullptr;
}

// Null for any index outside the list, including the -1 of a record without a seat, so callers
// need no range check of their own.
DrawResultControl* DrawResultProxy::ControlOf(int32_t seat) const {
    if (seat < 0 || static_cast<size_t>(seat) >= _controls.size()) return nullptr;
    return _controls[static_cast<size_t>(seat)].get();
}

DrawResultResponse DrawResultProxy::CreateDrawResultResponse(const platform::Json& data) {
    DrawResultResponse r;
    if (!data.is_object()) return r;
    // a number the message leaves out, or that does not read, is the record's none (no seat, no amount)
    AnswerValue::Keep(data, "totalWinFishCoins", r.totalWinGold);
    AnswerValue::Keep(data, "remainFishCoins", r.remainGold);
    // Server seat 1 becomes index 0; without a readable seat number the id stays -1, which
    // ControlOf answers with null.
    if (const std::optional<int32_t> seat = AnswerValue::Read<int32_t>(data, "seatNumber"))
        r.id = FishMachineSeatNumberConvert::GetFishMachineSeatNumberFromServer(*seat);
    r.uk = J::GetString(data, "uk");
    r.nickname = J::GetString(data, "nickname");
    r.fishTableId = J::GetString(data, "tableId");
    r.targetId = J::GetString(data, "targetId");
    if (const platform::Json* result = DrawField(data, "result")) {
        r.result = *result;
        r.specId = J::GetString(*result, "specId");
    } else {
        r.result = platform::Json();
    }
    // The whole message is kept because CreateShotResultResponse reads its amounts from here and
    // SendDrawResultFinish relays it unchanged.
    r.rawData = data;
    return r;
}

// Amounts are read again from rawData as whole numbers, not taken from the record's doubles, so a
// changed total must also be written to rawData to reach the shot. A message total of -5 leaves
// totalWinGold at -5 but gives the shot 0.
ShotResultResponse DrawResultProxy::CreateShotResultResponse(const DrawResultResponse& response) const {
    const platform::Json& d = response.rawData;
    ShotResultResponse r;
    r.clientSeatNumber = response.id;
    r.spinId = J::GetString(d, "spinId");
    r.uk = r.checkUk = J::GetString(d, "uk");
    r.SpecType = "1";
    // a win that is missing or does not read is none; so is a balance (-1: no balance, as for a shot)
    r.totalWinFishCoins = std::max<int64_t>(AnswerValue::Read<int64_t>(d, "totalWinFishCoins").value_or(0), 0);
    r.remainFishCoins = AnswerValue::Read<int64_t>(d, "remainFishCoins").value_or(-1);
    r.weaponDefaultWinFishCoins =
        std::max<int64_t>(AnswerValue::Read<int64_t>(d, "weaponDefaultWinFishCoins").value_or(0), 0);
    r.marqueeKey = J::GetString(d, "marquee");
    r.bigWinMarquee = J::GetString(d, "bigWinMarquee");
    r.isSpWeaponFinal = true;
    r.SpecIndex = r.checkRewardId = r.actSpecId = response.specId;
    r.checkRewardType = r.actType = _prefabNameParameter ? _prefabNameParameter->GetType(response.specId) : "";
    r.fishCoins = r.weaponTotalWinFishCoins = r.totalWinFishCoins;
    r.hitScoreCount = 0;
    return r;
}

// Changes the caller's record in place, in both spots where a total is read. With 0 in the message
// and 300 in the weapon, totalWinGold and the rawData total both become 300; a message that had no
// total of its own does not gain one.
DrawResultResponse& DrawResultProxy::UpdateNewTotalScore(DrawResultResponse& response) {
    const platform::Json* weapon = DrawField(response.result, "weapon");
    response.totalWinGold = -1;  // none, unless the weapon names a total that reads
    if (weapon) AnswerValue::Keep(*weapon, "totalWinFishCoins", response.totalWinGold);
    if (DrawField(response.rawData, "totalWinFishCoins") && weapon && weapon->contains("totalWinFishCoins"))
        response.rawData["totalWinFishCoins"] = (*weapon)["totalWinFishCoins"];
    return response;
}

void DrawResultProxy::ReceiveDrawResultByStart(const platform::Json& data) {
    ByStart(data, false);
}

void DrawResultProxy::ReceiveDrawResultByStartForInit(const platform::Json& data) {
    ByStart(data, true);
}

// Sorts a message by target: a pick game always goes to the control as a start, while a click game
// may be a finish, an update or a start. Other targets, and seats without a control, are ignored.
void DrawResultProxy::ByStart(const platform::Json& data, bool forInit) {
    // A message without "result" is not processed.
    if (!data.is_object() || !data.contains("result") || !FishMachineProxy::IsExist()) return;
    int32_t seat = FishMachineProxy::Instance()->SeatFromServer(data, "ReceiveDrawResultByStart");
    DrawResultControl* control = ControlOf(seat);
    if (!control) return;
    std::string target = J::GetString(data, "targetId");
    if (target == kBonusGame) {
        control->SetResultStartTrigger(data);
        return;
    }
    if (target != kPaipai) return;
    const platform::Json* result = DrawField(data, "result");
    // A finished click game goes straight to the finish events; the seat's control and its timer
    // are left alone here.
    if (result && J::GetBool(*result, "isFinished")) {
        DrawResultResponse response = CreateDrawResultResponse(data);
        RecaiveDrawResultFinish(UpdateNewTotalScore(response));
        return;
    }
    const platform::Json* weapon = result ? DrawField(*result, "weapon") : nullptr;
    const platform::Json* extra = weapon ? DrawField(*weapon, "extra") : nullptr;
    if (!extra) return;
    // a stage that does not read is no start
    if (!forInit && AnswerValue::Read<int32_t>(*extra, "stage") != 0)
        ReceiveDrawResultUpdate(data);
    else
        control->SetResultStartTrigger(data);
    if (!forInit && IsOwn(seat))
        if (DrawTriggerData* t = TriggerOf(J::GetString(*result, "specId"))) t->_endUpdateActivityEvent.Invoke(data);
}

void DrawResultProxy::SetResultStartTrigger(const DrawResultResponse& response) {
    DrawTriggerData* t = TriggerOf(response.specId);
    DrawResultControl* control = ControlOf(response.id);
    if (!t || !control) return;  // no entry: the control holds the draw and nothing starts
    ShotResultResponse shot = CreateShotResultResponse(response);
    // The timer starts before the events, so listeners already find the seat's IsInCoroutine true.
    control->ResultStartTimer(response, t->_MaxShowTimer);
    if (IsOwn(response.id)) t->_resultStartEvent.Invoke(response);
    t->_startUpdateEvent.Invoke(shot);
}

// Only announces that the time is up; the control keeps the draw until something calls Clear.
void DrawResultProxy::CheckResultEndTrigger(const DrawResultResponse& response) {
    if (DrawTriggerData* t = TriggerOf(response.specId)) t->_resultDoEndEvent.Invoke(response);
}

void DrawResultProxy::ReceiveDrawResultUpdate(const platform::Json& data) {
    DrawResultResponse response = CreateDrawResultResponse(data);
    DrawTriggerData* t = TriggerOf(response.specId);
    if (!t) return;
    ShotResultResponse shot = CreateShotResultResponse(response);
    // The own seat's game gets the full record as well as the shot; for other seats the shot is
    // followed by an update of the seats group.
    if (IsOwn(response.id)) {
        t->_playingUpdateEvent.Invoke(response);
        t->_playingDataUpdateEvent.Invoke(shot);
        return;
    }
    t->_playingDataUpdateEvent.Invoke(shot);
    if (_PlayersGroupControl) _PlayersGroupControl->BonusPlayingUpdate(response);
}

void DrawResultProxy::SetResultEndTrigger(const DrawResultResponse& response) {
    DrawTriggerData* t = TriggerOf(response.specId);
    DrawResultControl* control = ControlOf(response.id);
    if (!t || !control) return;
    ShotResultResponse shot = CreateShotResultResponse(response);
    // A pick game whose show timer is over has ended already.
    if (response.targetId == kBonusGame && !control->IsInCoroutine()) return;
    // Cleared before the events, so a listener that starts the seat's next draw is not refused by
    // the _registered check.
    control->Clear();
    if (IsOwn(response.id)) t->_resultEndEvent.Invoke(response);
    t->_endUpdateEvent.Invoke(shot);
    t->_endUpdateActivityEvent.Invoke(response.rawData);
}

// Unlike SetResultEndTrigger, this clears the control even without a trigger entry, does not ask
// whether a pick game's timer still runs, and leaves _resultEndEvent unraised.
void DrawResultProxy::ReceiveOtherPlayFinish(const DrawResultResponse& response) {
    DrawTriggerData* t = TriggerOf(response.specId);
    if (DrawResultControl* control = ControlOf(response.id)) control->Clear();
    if (!t) return;
    t->_endUpdateEvent.Invoke(CreateShotResultResponse(response));
    t->_endUpdateActivityEvent.Invoke(response.rawData);
}

void DrawResultProxy::RecaiveDrawResultFinish(const DrawResultResponse& response) {
    DrawTriggerData* t = TriggerOf(response.specId);
    if (!t) return;
    (IsOwn(response.id) ? t->_receiveResultEndEvent : t->_receiveOtherResultEndEvent).Invoke(response);
}

void DrawResultProxy::SendDrawResultFinish(const DrawResultResponse& response) {
    // IsOwn is true only when FishMachineProxy exists, so the next line can use its instance
    // without another check.
    if (!IsOwn(response.id) || !SocketIOManager::IsExist()) return;
    const std::string& room = FishMachineProxy::Instance()->_FishMachineInfo().FishRoomId;
    SocketIOManager::Instance()->SendNotification("drawResultFinish", room,
                                                  platform::Json{{"rawData", response.rawData}});
}

void DrawResultProxy::ReceiveOtherDrawResultFinish(const platform::Json& data) {
    if (!data.is_object() || !FishMachineProxy::IsExist()) return;
    const platform::Json* raw = DrawField(data, "rawData");
    if (!raw || !raw->is_object()) return;
    DrawResultResponse response = CreateDrawResultResponse(*raw);
    // The own draw is never ended by a relay; its end comes through this client's own calls.
    if (IsOwn(response.id)) return;
    // The relay's seat number is the sender's own (the channel sets it): a draw of another seat is not
    // the sender's to end.
    int32_t sender = FishMachineProxy::Instance()->SeatFromServer(data, "ReceiveOtherDrawResultFinish");
    if (sender != response.id) return;
    SetResultEndTrigger(response);
}

void DrawResultProxy::StopPlayerBonusCountDownTimer() {
    if (!FishMachineProxy::IsExist()) return;
    // Only the countdown stops: unlike Clear, StopTimer leaves the draw in _response.
    if (DrawResultControl* own = ControlOf(FishMachineProxy::Instance()->OwnerFortIndex())) own->StopTimer();
}

// Rebuilds a start message from a seat's initial data so that a click game already under way
// enters through ByStart like a live one. Only the first weapon in the list is considered; if it
// is not a click game, the message has no targetId and ByStart drops it.
void DrawResultProxy::ReceiveOtherInit(const platform::Json& data) {
    if (!data.is_object()) return;
    platform::Json message{{"seatNumber", data.contains("seatNumber") ? data["seatNumber"] : platform::Json(-1)},
                           {"tableId", J::GetString(data, "tableId")},
                           {"action", 1}};
    platform::Json result = platform::Json::object();
    const platform::Json* list = DrawField(data, "weaponList");
    const platform::Json* weapon = list && list->is_array() && !list->empty() ? &(*list)[0] : nullptr;
    const platform::Json* extra = weapon ? DrawField(*weapon, "extra") : nullptr;
    if (extra && extra->is_object() && J::GetString(*extra, "type") == kPaipai) {
        const int64_t total = AnswerValue::Read<int64_t>(*weapon, "totalWinFishCoins").value_or(0);
        const int64_t bet = AnswerValue::Read<int64_t>(*weapon, "betFishCoins").value_or(0);
        message["uk"] = J::GetString(*weapon, "uk");
        message["targetId"] = kPaipai;
        message["totalWinFishCoins"] = total;
        result["specId"] = J::GetString(*weapon, "specId");
        // The weapon is nested under "result" because ByStart looks for "extra" at result, weapon,
        // extra.
        result["weapon"] = *weapon;
        // The win as a multiple of the bet; a missing, zero or negative bet gives 0 instead of a
        // division.
        result["multi"] = bet > 0 ? AnswerValue::Quotient(total, bet).value_or(0) : 0;
        result["fishCoins"] = total;
    }
    message["result"] = result;
    // No "remainFishCoins" was set, so the record and the shot built from this message both carry
    // -1, meaning no balance.
    ReceiveDrawResultByStartForInit(message);
}
