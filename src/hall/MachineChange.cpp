/*
 * Moves the seated player to another machine through one server request. Change, SpecifyChange and
 * SpecifyGroupNumber start the Confirmation coroutine, which may wait for CallChangeOK before it
 * calls SendChange; RandomChange with a root reaches SendChange without that step. AwaitChange
 * then hands the outcome to OnChangeAnswer or OnChangeError. The steps share _IsSlotMacChange:
 * Confirmation drops a call made while it is set. An answer is checked first, then the old game's
 * state is cleared, and only then is the new machine recorded and its scene event raised.
 */
#include "hall/MachineChange.h"

#include <optional>
#include <vector>

#include "content/MultilanguageManager.h"
#include "content/ShortCuter.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/MachineEntry.h"
#include "hall/MechActivityProxy.h"
#include "lobby/HeartBeatProxy.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "slot/core/GameProxy.h"

namespace {

std::string MachineChangeGameId() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().GameId : std::string();
}

int32_t MachineChangeRoom() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().Room : 0;
}

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not expanded again.
void MachineChangeReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

// ---- changes ----

void MachineChange::RandomChange() {
    // A forced exit skips the island change. Confirmation uses the flag up, so it covers one
    // change.
    if (_forceExit) {
        Change(-1);
        return;
    }
    if (!MechActivityProxy::IsExist()) return;
    platform::Ref<MachineChange> self = this;
    MechActivityProxy::Instance()->ChangeIsland([self] {
        if (self) self->Change(-1);
    });
}

void MachineChange::RandomChange(const std::string& root) {
    const std::vector<std::string> parts = MachineEntry::SplitRoot(root, '/');
    // Splitting yields at least one part even for an empty root, so parts[0] exists.
    const std::string gameId = parts[0];
    // "9001" takes the current room and "9001/2" takes room 2, while "9001/" has an empty room
    // part and is rejected below.
    std::optional<int32_t> room = parts.size() >= 2 ? MachineEntry::WholeNumber(parts[1]) : MachineChangeRoom();
    if (gameId.empty() || !room) {
        Debug::LogErrorFormat("[MachineChange] RandomChange: {0} is not gameId/room", root);
        return;
    }
    if (_forceExit) {
        SendChange(-1, gameId, *room, "");
        return;
    }
    if (!MechActivityProxy::IsExist()) return;
    platform::Ref<MachineChange> self = this;
    const int32_t r = *room;
    MechActivityProxy::Instance()->ChangeIsland([self, gameId, r] {
        if (self) self->SendChange(-1, gameId, r, "");
    });
}

void MachineChange::Change(int32_t slotMacNumber) {
    Change(slotMacNumber, MachineChangeGameId());
}

void MachineChange::Change(int32_t slotMacNumber, const std::string& gameId) {
    StartCoroutine(Confirmation(slotMacNumber, gameId, MachineChangeRoom(), "", -1));
}

void MachineChange::SpecifyChange(const std::string& root) {
    const std::vector<std::string> parts = MachineEntry::SplitRoot(root, '/');
    // The trailing slash counts: "7/9001/0/" splits into four parts with an empty group, while
    // "7/9001/0" has three and is rejected.
    std::optional<int32_t> number = parts.size() >= 4 ? MachineEntry::WholeNumber(parts[0]) : std::nullopt;
    std::optional<int32_t> room = parts.size() >= 4 ? MachineEntry::WholeNumber(parts[2]) : std::nullopt;
    if (!number || !room) {
        Debug::LogErrorFormat("[MachineChange] SpecifyChange: {0} is not number/gameId/room/group", root);
        return;
    }
    StartCoroutine(Confirmation(*number, parts[1], *room, parts[3], -1));
}

// The island number reaches only the confirmation text; the request carries the game, the room and
// slotMacNumber.
void MachineChange::SpecifyGroupNumber(int32_t slotMacNumber, int32_t groupNumber) {
    StartCoroutine(Confirmation(slotMacNumber, MachineChangeGameId(), MachineChangeRoom(), "", groupNumber));
}

void MachineChange::CallChangeOK(bool isOK) {
    _IsClickOK = isOK;
    _IsWaitComfirm = true;
}

// Reads the third "_" field: "a_b_3" gives 3. Fewer fields or a field that is not a number give
// -1, which makes Confirmation show the machine number instead.
int32_t MachineChange::GetGroupNumber(const std::string& group) {
    const std::vector<std::string> fields = MachineEntry::SplitRoot(group, '_');
    if (fields.size() < 3) return -1;
    return MachineEntry::WholeNumber(fields[2]).value_or(-1);
}

// The strings are taken by value because the coroutine outlives its callers' locals, such as the
// split parts in SpecifyChange.
platform::Routine MachineChange::Confirmation(int32_t number, std::string gameId, int32_t room, std::string group,
                                              int32_t groupNumber) {
    if (_IsSlotMacChange) co_return;
    _IsSlotMacChange = true;
    // The previous change left this true, so without the reset the wait below would end at once
    // with the old click.
    _IsWaitComfirm = false;
    // With neither a number nor a group there is no particular machine to confirm, so the change
    // counts as accepted. A forced exit does the same for a named machine.
    if (_forceExit || (number < 1 && group.empty())) {
        _IsWaitComfirm = true;
        _IsClickOK = true;
        _forceExit = false;
    } else {
        // A group's own number replaces the argument. The test below accepts 0 as an island
        // number: SpecifyGroupNumber(12, 3) shows 3, Change(12) shows 12.
        if (!group.empty()) groupNumber = GetGroupNumber(group);
        std::string text = MultilanguageManager::GetMultiLanguageData("changeRoomDetail");
        // a change by number alone names the machine, since it names no island
        MachineChangeReplaceAll(text, "{machine_no}", std::to_string(groupNumber >= 0 ? groupNumber : number));
        _OnOpenComfirmPanel.Invoke(text);
        const std::string hint = MechActivityProxy::IsExist() ? MechActivityProxy::Instance()->GetLeaveHint() : text;
        _OnGetChangeMachineHint.Invoke(hint);
    }
    // Until CallChangeOK runs, the change stays under way and further calls to Confirmation return
    // at once.
    co_await platform::WaitUntil{[this] { return _IsWaitComfirm; }};
    if (_IsClickOK) {
        SendChange(number, gameId, room, group);
    } else {
        _IsSlotMacChange = false;
    }
}

// ---- request and answer ----

platform::Json MachineChange::ChangeQuery(int32_t number, const std::string& gameId, int32_t room,
                                          const std::string& group) {
    platform::Json query = platform::Json::object();
    // A group travels alone, without game, room or number.
    if (!group.empty()) {
        query["group"] = group;
        return query;
    }
    query["gameId"] = gameId.empty() ? MachineChangeGameId() : gameId;
    query["room"] = room;
    // A number below 1 is left out, so ChangeQuery(-1, "9001", 0, "") holds just gameId "9001" and
    // room 0.
    if (number >= 1) query["slotMacNumber"] = number;
    return query;
}

void MachineChange::SendChange(int32_t number, const std::string& gameId, int32_t room, const std::string& group) {
    if (ShortCuter::IsExist() && ShortCuter::Instance()->IsRunningShortCuter()) {
        if (WindowManager::IsExist())
            WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData("cannotLeaveMachine"));
        // the refusal ends the change: a later one may go out
        _IsSlotMacChange = false;
        return;
    }
    // Set here as well, since RandomChange with a root arrives without passing through
    // Confirmation.
    _IsSlotMacChange = true;
    auto exchange = RpcExchange::Send(_rpcRequester.get(), kChangePath, "POST", platform::Json::object(),
                                      ChangeQuery(number, gameId, room, group));
    if (exchange->end == RpcExchange::End::Refused) {
        Debug::LogError("[MachineChange] the change request could not be sent");
        _IsSlotMacChange = false;
        return;
    }
    StartCoroutine(AwaitChange(std::move(exchange)));
}

// The shared pointer is held by value, which keeps the exchange alive while the coroutine is
// suspended.
platform::Routine MachineChange::AwaitChange(std::shared_ptr<RpcExchange> exchange) {
    co_await exchange->Ended();
    switch (exchange->end) {
        case RpcExchange::End::Answer:
            OnChangeAnswer(exchange->answer);
            break;
        case RpcExchange::End::Error:
            OnChangeError(exchange->error);
            break;
        default:
            // taken by the request layer (an alert, the error scene): neither handler runs
            _IsSlotMacChange = false;
            break;
    }
}

bool MachineChange::OnChangeAnswer(const platform::Json& answer) {
    // Cleared before the checks, so an answer that is turned down also lets the next change start.
    _IsSlotMacChange = false;
    MachineEntry::SeatAnswer seat;
    // an answer that cannot seat the player leaves the old machine's state as it is
    if (!MachineEntry::ReadSeatAnswer(answer, _GameNameParameter.get(), seat)) return false;
    // The old game's state is cleared and saved before the new seat is written below.
    if (GameProxy::IsExist()) {
        GameProxy::Instance()->ClearAll();
        GameProxy::Instance()->SaveData();
    }
    _OnCleanGameDataEvent.Invoke();
    MachineEntry::WriteEnteredMachine(seat);
    // The player's group comes from the answer here, whereas an entry passes the group it asked
    // for.
    MachineEntry::WriteSeatState(seat, seat.group);
    if (HeartBeatProxy::IsExist()) HeartBeatProxy::Instance()->CallHeartBeatAPI();
    // Raised last, when the records for the new machine are already written and saved.
    _enteringFromGame.Invoke(seat.bundle);
    return true;
}

void MachineChange::OnChangeError(const ErrorInfo& error) {
    // Listeners run while IsChanging() is still true, because the flag falls only after the
    // prompt.
    _enterError.Invoke(error);
    MachineEntry::PromptRefusal(error);
    _IsSlotMacChange = false;
}
