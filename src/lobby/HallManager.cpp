/*
 * Moves the player between halls and fills the panel that offers them. Opening the panel starts a
 * coroutine that fetches the hall list and passes the answer to ShowHalls, which writes it into
 * the per-hall widgets. A choice goes from the panel to HallManager, which stores the new bet
 * level before it raises its success event. ChangeTypeSuccess listens to that event and takes the
 * new hall from PlayerProxy, not from the answer. The bet level in PlayerProxy is thus the state
 * both classes share.
 */
#include "lobby/HallManager.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "foundation/assets/TextFormator.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/core/UTC.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

using platform::Json;

namespace {

// Gives null both for an index outside the list and for an empty slot, so callers need a single
// null test. With two entries, index 2 gives null and that widget is skipped.
template <class T>
T* HallManagerAt(const std::vector<platform::Ref<T>>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}

// Without a PlayerProxy the level is 0, so hall 0 then counts as the current one.
int32_t HallManagerBetLevel() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
}

}  // namespace

// ---- the change ----

void HallManager::ChangeHallType(int32_t hallType) {
    // Asking for the current hall raises neither the success nor the failure event.
    if (hallType == HallManagerBetLevel()) return;
    const Json room{{"room", hallType}};
    // The callbacks run after this method has returned, so they hold a Ref and test it before
    // raising an event.
    platform::Ref<HallManager> self(this);
    if (!_RpcRequester) return;
    // The room goes out twice, in the query and in the JSON body.
    _RpcRequester->Request(
        kChangePath, room, room,
        [self, hallType](const Json& answer) {
            // The level must be stored before the event is raised: ChangeTypeSuccess reads it back
            // to choose the trigger and the marker, and would otherwise show the old hall.
            if (PlayerProxy::IsExist()) PlayerProxy::Instance()->BetLevel(hallType);
            if (self) self->_OnChangeSuccess.Invoke(answer);
        },
        [self](const ErrorInfo& error) {
            if (self) self->_OnChangeFail.Invoke();
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
        });
}

// ---- the panel ----

void LobbyHallPanel::OpenLobbyHallPanel() {
    _OpenLobbyHallPanel.Invoke();
    // Reopening ends a list still under way, so two coroutines never fill the panel at once.
    StopList();
    _Coroutine = StartCoroutine(HallList());
}

void LobbyHallPanel::CloseLobbyHallPanel() {
    StopList();
    _CloseLobbyHallPanel.Invoke();
}

// Hides the waiting indicator itself, because a stopped HallList never reaches its own line that
// does so.
void LobbyHallPanel::StopList() {
    if (_Coroutine.isRunning()) StopCoroutine(_Coroutine);
    _Coroutine = {};
    if (LoadingWaitPanel) LoadingWaitPanel->SetActive(false);
}

platform::Routine LobbyHallPanel::HallList() {
    co_await platform::NextFrame{};
    if (LoadingWaitPanel) LoadingWaitPanel->SetActive(true);
    // The answer lands in a record of its own: a list stopped meanwhile leaves the callbacks nothing to harm.
    // The wait ends with an answer, an error, a refusal or a request the layer settled itself.
    auto exchange = RpcExchange::Send(_RpcRequester.get(), kListPath, "GET", Json(), Json());
    co_await exchange->Ended();
    if (LoadingWaitPanel) LoadingWaitPanel->SetActive(false);
    // A refused or otherwise settled request leaves the halls as they were and shows no message.
    if (exchange->end == RpcExchange::End::Answer) {
        ShowHalls(exchange->answer);
    } else if (exchange->end == RpcExchange::End::Error && WindowManager::IsExist()) {
        WindowManager::Instance()->Alert(exchange->error.Message);
    }
}

LobbyHallPanel::HallInfo LobbyHallPanel::ReadHall(const Json& answer, int32_t hall) {
    HallInfo info;
    if (!answer.is_object()) return info;
    auto found = answer.find(std::to_string(hall));
    if (found == answer.end() || !found->is_object()) return info;
    const Json& row = *found;
    // a level that is missing, does not fit or is below 0 reads as the first
    info.lv = std::max(AnswerValue::Read<int32_t>(row, "lv").value_or(0), 0);
    info.bet = JsonValueCheck::GetString(row, "bet");
    auto event = row.find("event");
    if (event != row.end() && event->is_object()) {
        // An "event" that is null, absent or no object leaves hasEvent false and both texts empty.
        info.hasEvent = true;
        info.title = JsonValueCheck::GetString(*event, "title");
        const int64_t start = AnswerValue::Read<int64_t>(*event, "start").value_or(0);
        const int64_t end = AnswerValue::Read<int64_t>(*event, "end").value_or(0);
        info.period = UTC::GetDate(start, "{0:MM/dd HH:mm}") + "~" + UTC::GetDate(end, "{0:MM/dd HH:mm}");
    }
    return info;
}

// Reaching the hall's level is enough: level 9 is locked out of a level 10 hall, level 10 is not.
// Premium ignores the level.
bool LobbyHallPanel::LevelLocked(bool premium, int32_t playerLevel, int32_t hallLevel) {
    return !premium && playerLevel < hallLevel;
}

void LobbyHallPanel::ShowHalls(const Json& answer) {
    const bool premium = PlayerProxy::IsExist() && PlayerProxy::Instance()->Premium();
    const int32_t level = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Level() : 0;
    // Runs over all the halls, not over the answer's keys, so a hall missing from the answer loses
    // its earlier lock and event box.
    for (int32_t hall = 0; hall < kHallCount; ++hall) {
        const HallInfo info = ReadHall(answer, hall);
        if (platform::SceneObject* box = HallManagerAt(_EventObject, hall)) box->SetActive(info.hasEvent);
        if (info.hasEvent) {
            if (TextFormator* title = HallManagerAt(_EventTitle, hall)) title->String(info.title);
            if (TextFormator* time = HallManagerAt(_EventTime, hall)) time->String(info.period);
        }
        if (platform::SceneObject* lock = HallManagerAt(_LvLockObject, hall))
            lock->SetActive(LevelLocked(premium, level, info.lv));
        if (TextFormator* lockText = HallManagerAt(_LvLockText, hall)) lockText->Int(info.lv);
        if (TextFormator* bet = HallManagerAt(_BetRangeText, hall)) bet->String(info.bet);
    }
    ShowHallTypePosition(HallManagerBetLevel());
}

void LobbyHallPanel::ChangeHallType(int32_t hallType) {
    // HallManager drops a request for the current hall without raising an event, so the panel has
    // to close itself here.
    if (hallType == HallManagerBetLevel()) {
        CloseLobbyHallPanel();
        return;
    }
    RoomId = hallType;
    if (HallManager::IsExist()) HallManager::Instance()->ChangeHallType(hallType);
}

void LobbyHallPanel::ChangeTypeSuccess(const Json& answer) {
    _OnChangeTypeSuccess.Invoke();
    const int32_t betLevel = HallManagerBetLevel();
    // A level without a trigger, such as 2 with two triggers, plays no animation; the rest still
    // happens.
    if (_ChangeHallAnimator && betLevel >= 0 && static_cast<size_t>(betLevel) < _ChangeHallTrigger.size())
        _ChangeHallAnimator->SetTrigger(_ChangeHallTrigger[static_cast<size_t>(betLevel)]);
    ShowHallTypePosition(betLevel);
    _ChangeGameList.Invoke(answer);
    CloseLobbyHallPanel();
}

// Lights at most one marker; a level outside the array turns them all off.
void LobbyHallPanel::ShowHallTypePosition(int32_t betLevel) {
    for (size_t i = 0; i < NowHallType.size(); ++i)
        if (NowHallType[i]) NowHallType[i]->SetActive(static_cast<int32_t>(i) == betLevel);
}
