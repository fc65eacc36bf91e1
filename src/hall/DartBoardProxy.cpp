/*
 * Keeps one in-memory copy of the board and changes it from three sides: answers fetched by
 * request, the own spin's hit, and pushed changes of the other players. The fetches run as
 * coroutines that share one requester, so a call that finds it busy is parked and repeated later.
 * A refreshed board or another player's hit is stored before its event is raised, so handlers can
 * read the new state from here. Settlements wait on a stack until a delayed coroutine hands their
 * gold to DartBoardReportProxy and then to the listeners.
 */
#include "hall/DartBoardProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/DartBoardReportProxy.h"
#include "hall/MechActivityProxy.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Random.h"
#include "platform/text/Numbers.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/SlotMachineProxy.h"
#include "slot/present/BetLevelAPI.h"

namespace {

std::string DartBoardOwnId() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->Id() : std::string();
}

}  // namespace

// ---- the board's answers ----

void DartBoardProxy::SetDartBoardPlayerData(const platform::Json& list) {
    // The list is replaced, not merged, so a value that is not an array leaves no players. Entries
    // that are not objects are skipped, and a position here need not match the position in the
    // answer.
    _dartBoardPlayerData.clear();
    if (!list.is_array()) return;
    for (const platform::Json& entry : list) {
        if (!entry.is_object()) continue;
        DartBoardPlayerData player;
        AnswerValue::Keep(entry, "uid", player.uid);
        AnswerValue::Keep(entry, "nickname", player.nickName);
        AnswerValue::Keep(entry, "avatar", player.avatar);
        AnswerValue::Keep(entry, "score", player.score);
        AnswerValue::Keep(entry, "slotMacId", player.slotMacId);
        _dartBoardPlayerData.push_back(std::move(player));
    }
}

void DartBoardProxy::SetDartBoardData(const platform::Json& pokeData) {
    // A value that is not an object changes nothing, whereas an object without a "pokeCell" array
    // still replaces the session id and leaves the board with no cells.
    if (!pokeData.is_object()) return;
    _dartBoardMainData.sessionId = AnswerValue::Read<std::string>(pokeData, "sessionId").value_or("");
    _dartBoardMainData._itemDataList.clear();
    auto cells = pokeData.find("pokeCell");
    if (cells == pokeData.end() || !cells->is_array()) return;
    int32_t i = 0;
    for (const platform::Json& entry : *cells) {
        DartBoardItemData cell;
        // A malformed entry still becomes a cell, without owner or score, so that the indices
        // after it do not shift: [cell, null, cell] gives "0", "1" and "2", with "1" unowned.
        if (entry.is_object()) {
            AnswerValue::Keep(entry, "score", cell.score);
            AnswerValue::Keep(entry, "uid", cell.uid);
        }
        cell.localNum = std::to_string(i++);
        _dartBoardMainData._itemDataList.push_back(std::move(cell));
    }
}

void DartBoardProxy::DartBoardEnd() {
    // Listeners run before the hub is asked to reload, so they can still finish their work in the
    // current scene.
    _OnDartBoardEnd.Invoke();
    if (MechActivityProxy::IsExist()) MechActivityProxy::Instance()->ReloadSceneByDartEnd("dartIsEnd");
}

void DartBoardProxy::RefreshDartBoard() {
    if (!_isInMainGame || !PlayerProxy::IsExist()) return;
    // A parked call runs this whole method again later, so the checks above and the machine's
    // values below are read afresh at that time.
    if (HeldWhileBusy(_heldRefresh, &DartBoardProxy::RefreshDartBoard)) return;
    const auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
    platform::Json query = platform::Json::object();
    query["gameId"] = machine.GameId;
    query["room"] = machine.Room;
    query["slotMacNumber"] = machine.Number;
    auto exchange = RpcExchange::Send(_RpcRequester.get(), kInfoPath, "GET", platform::Json::object(), query);
    if (exchange->end == RpcExchange::End::Refused) return;
    StartCoroutine(AwaitRefresh(std::move(exchange)));
}

// The board's requester carries one request at a time: a refresh or an island score asked for while the other
// is under way goes out once that one has ended, instead of being refused and lost. One of each is held.
bool DartBoardProxy::HeldWhileBusy(platform::Coroutine& held, void (DartBoardProxy::*send)()) {
    if (!_RpcRequester || !_RpcRequester->IsCarryingRequest()) return false;
    // While one call is parked, further ones add nothing, because the parked one will fetch the
    // same thing. The true result tells the caller to stop without sending.
    if (!held.isRunning()) held = StartCoroutine(SendWhenFree(held, send));
    return true;
}

platform::Routine DartBoardProxy::SendWhenFree(platform::Coroutine& held, void (DartBoardProxy::*send)()) {
    co_await platform::WaitUntil{[this] { return !_RpcRequester || !_RpcRequester->IsCarryingRequest(); }};
    // The handle is cleared before the send because the send passes through HeldWhileBusy again.
    // If the other parked request has taken the requester first, this one must be able to park
    // anew, and a handle that still counted as running would make it vanish. `held` refers to a
    // member of the proxy, so it stays valid across the wait.
    held = {};
    (this->*send)();
}

platform::Routine DartBoardProxy::AwaitRefresh(std::shared_ptr<RpcExchange> exchange) {
    // The coroutine owns a share of the exchange, which keeps it alive during the wait after the
    // sender has moved its pointer away.
    co_await exchange->Ended();
    // errors are the request layer's to show; the board keeps what it holds
    if (exchange->end == RpcExchange::End::Answer) OnRefreshAnswer(exchange->answer);
}

void DartBoardProxy::OnRefreshAnswer(const platform::Json& answer) {
    if (!answer.is_object()) return;
    // Only a code that is present and differs from "200" rejects the answer; one without a
    // readable code is still applied.
    if (auto code = AnswerValue::Read<std::string>(answer, "code"); code && *code != "200") return;
    // Players are stored before the cells and the refresh event below, so a handler sees both from
    // the same answer. A missing or null list keeps the present players.
    if (auto list = answer.find("playerList"); list != answer.end() && !list->is_null()) SetDartBoardPlayerData(*list);
    if (auto poke = answer.find("pokeData"); poke != answer.end() && !poke->is_null()) {
        if (auto openBet = AnswerValue::Read<int64_t>(answer, "openBet")) {
            OpenBetValue(*openBet);
            // the panel's bets show the board's mark from the opening bet (the panel builds them once)
            if (_betLevelAPI) _betLevelAPI->CreateBetItem();
        }
        SetDartBoardData(*poke);
        _OnDartBoardUIRefresh.Invoke();
    }
    if (auto remaining = AnswerValue::Read<int32_t>(answer, "remaining")) SetDartRemainingTime(*remaining);
    // The end comes last because it leads to a scene reload. An answer without "status" leaves the
    // board running; only an explicit false ends it.
    if (auto status = AnswerValue::Read<bool>(answer, "status"); status && !*status) DartBoardEnd();
}

void DartBoardProxy::ScoreProcessingInit() {
    if (!SlotMachineProxy::IsExist()) return;
    if (HeldWhileBusy(_heldIslandScore, &DartBoardProxy::ScoreProcessingInit)) return;
    platform::Json query = platform::Json::object();
    query["slotMacGroupId"] = SlotMachineProxy::Instance()->PlayerSlotMacGroup();
    auto exchange = RpcExchange::Send(_RpcRequester.get(), kJpListPath, "GET", platform::Json::object(), query);
    if (exchange->end == RpcExchange::End::Refused) return;
    StartCoroutine(AwaitIslandScore(std::move(exchange)));
}

platform::Routine DartBoardProxy::AwaitIslandScore(std::shared_ptr<RpcExchange> exchange) {
    co_await exchange->Ended();
    if (exchange->end != RpcExchange::End::Answer) co_return;
    // Without a readable "pokeScore" no event is raised and _islandScoreInit keeps its value. The
    // flag is set after the event, so handlers of the first score still read it as false.
    if (auto score = AnswerValue::Read<int32_t>(exchange->answer, "pokeScore")) {
        _OnIslandScoreInit.Invoke(*score);
        _islandScoreInit = true;
    }
}

// ---- spins and pokes ----

DartBoardItemData* DartBoardProxy::Cell(int32_t index) {
    // Cells are matched by their index text, so an index outside the board, such as -1, finds
    // nothing and callers must check for null. The pointer leads into the cell vector and must not
    // be kept, since the next board answer rebuilds that vector.
    const std::string key = std::to_string(index);
    for (DartBoardItemData& cell : _dartBoardMainData._itemDataList)
        if (cell.localNum == key) return &cell;
    return nullptr;
}

void DartBoardProxy::SpinUpdateCellItemData(int64_t score) {
    if (!_ServerPlatformBackend) return;
    if (DartBoardItemData* cell = Cell(_ServerPlatformBackend->DartPokeIndex())) {
        cell->uid = DartBoardOwnId();
        cell->score = static_cast<double>(score);
    }
}

void DartBoardProxy::AccountingData() {
    // One call takes one settlement, the newest: after pushes of 100 and 250 it settles 250, and
    // 100 stays until a later call. The check is needed because top() on an empty stack is
    // undefined.
    if (_finishPlayStack.empty()) return;
    const DartBoardFinishShowData settlement = _finishPlayStack.top();
    _finishPlayStack.pop();
    // one display at a time: a settlement taken while one shows is dropped
    if (_accounting.isRunning()) return;
    _accounting = StartCoroutine(Accounting(settlement.FinishScore));
}

platform::Routine DartBoardProxy::Accounting(int64_t gold) {
    co_await platform::WaitForSeconds{_AccountingWaitingTime};
    if (DartBoardReportProxy::IsExist()) {
        // The amount must be set before StartShow, which sends the stored target to its listeners.
        DartBoardReportProxy::Instance()->TargetScore(gold);
        DartBoardReportProxy::Instance()->StartShow();
    }
    _OnGameAccounting.Invoke(gold);
    // Clearing the handle ends the busy state: IsAccounting turns false and AccountingData can
    // start the next display.
    _accounting = {};
}

void DartBoardProxy::PlayerDataUpdate(const SimpleChatPlayerStatus& status) {
    // Raised ahead of the own-player check, so these listeners also hear of the own player's
    // changes, which the rest of the method ignores.
    _OnPlayerStatus.Invoke(status);
    const std::string own = DartBoardOwnId();
    if (!own.empty() && status.simpleChatPlayerData.uid == own) return;
    if (status.status == "in") {
        DartBoardPlayerData player;
        player.slotMacId = status.slotMacId;
        player.uid = status.simpleChatPlayerData.uid;
        player.avatar = status.simpleChatPlayerData.avatar;
        player.nickName = status.simpleChatPlayerData.nickname;
        // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
        player.score = platform::RoundHalfEven(status.simpleChatPlayerData.score);
        _dartBoardPlayerData.push_back(std::move(player));
        _OnOtherPlayerEntry.Invoke(status);
    } else if (status.status == "free") {
        _OnOtherPlayerLeave.Invoke(status);
        // Unowned cells have an empty uid, so an empty fromUID would match each of them and wipe
        // their scores.
        if (status.fromUID.empty()) return;
        for (DartBoardItemData& cell : _dartBoardMainData._itemDataList) {
            if (cell.uid != status.fromUID) continue;
            cell.score = 0;
            cell.uid.clear();
        }
    }
}

void DartBoardProxy::PlayerDataUpdate(const DartBoardPlayerRealTimeData& poke) {
    const std::string own = DartBoardOwnId();
    if (!own.empty() && poke.dartBoardPlayerData.uid == own) return;
    // Stored ahead of the checks below, so another player's miss updates it too.
    _selfWinGold = poke.myGold;
    if (_isInMainGame) {
        if (poke.status != "win") return;
        DartBoardItemData* cell = Cell(poke.dartBoardPlayerData.index);
        if (!cell) return;
        // The cell takes its new owner and score before _OnOtherWin, so handlers that recount or
        // redraw the board already include this hit. A hit on a cell that has an owner simply
        // replaces that owner.
        cell->uid = poke.dartBoardPlayerData.uid;
        cell->score = poke.dartBoardPlayerData.score;
        _OnOtherWin.Invoke(poke);
        return;
    }
    if (_finishPlayStack.empty()) return;
    const DartBoardFinishShowData settlement = _finishPlayStack.top();
    _finishPlayStack.pop();
    if (_accounting) {
        StopCoroutine(_accounting);
        _accounting = {};
    } else {
        _accounting = StartCoroutine(Accounting(settlement.FinishScore));
    }
}

// ---- queries ----

int32_t DartBoardProxy::GetCurrentCellGetCount() const {
    // Counts the cells of all owners together, not just the own ones.
    int32_t count = 0;
    for (const DartBoardItemData& cell : _dartBoardMainData._itemDataList)
        if (!cell.uid.empty()) ++count;
    return count;
}

std::string DartBoardProxy::GetSlotMacID(const std::string& uid) const {
    for (const DartBoardPlayerData& player : _dartBoardPlayerData)
        if (player.uid == uid) return player.slotMacId;
    return {};
}

std::string DartBoardProxy::GetMySlotMacId() const {
    return GetSlotMacID(DartBoardOwnId());
}

int32_t DartBoardProxy::GetRandomEmptyPos() const {
    std::vector<int32_t> empty;
    const auto& cells = _dartBoardMainData._itemDataList;
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].uid.empty()) empty.push_back(static_cast<int32_t>(i));
    // A full board gives -1, which callers must check before using the result as an index.
    // Otherwise the draw is over the collected positions: with cells 0 and 2 owned out of four,
    // the list is {1, 3}, and drawing entry 1 returns cell 3.
    if (empty.empty()) return -1;
    return empty[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(empty.size())))];
}

int32_t DartBoardProxy::GetSlotReelIndex(int32_t index) const {
    if (_orderType == OrderType::VerticalFirst) return index;
    if (_SlotRowCount == 0) {
        Debug::LogError("[ERROR] SlotRowCount is 0.");
        return 0;
    }
    // Turns a column-by-column index into a row-by-row one. With 3 rows and 5 columns, index 4 is
    // column 4 / 3 = 1 and row 4 % 3 = 1, which gives 1 + 5 * 1 = 6.
    return index / _SlotRowCount + _SlotColumnCount * (index % _SlotRowCount);
}

#ifdef GLIX_TESTER_TOOLS
void DartBoardProxy::SetFakeData() {
    const std::string own = DartBoardOwnId();
    const std::vector<std::string> others = {"fake_a", "fake_b", "fake_c", "fake_d"};
    _dartBoardMainData.islandScore = 1000;
    _dartBoardMainData.minBetLimit = 5;
    _dartBoardMainData._itemDataList.clear();
    // The own player gets cells 0, 5 and 10, and the first three fake players get 1, 6 and 11 in
    // turn; the other nine stay free. Scores run from 1000 to 15000.
    for (int32_t i = 0; i < 15; ++i) {
        DartBoardItemData cell;
        cell.score = 1000.0 * (i + 1);
        cell.localNum = std::to_string(i);
        if (i % 5 == 0) cell.uid = own;
        if (i % 5 == 1) cell.uid = others[static_cast<size_t>(i / 5) % others.size()];
        _dartBoardMainData._itemDataList.push_back(std::move(cell));
    }
    _dartBoardPlayerData.clear();
    for (size_t i = 0; i < others.size(); ++i)
        _dartBoardPlayerData.push_back({"fake_mac_" + std::to_string(i), others[i], "", others[i], 0, 0, 0, 0});
    _dartBoardPlayerData.push_back({_FakeDataSlotMacId, own, "", "me", 0, 0, 0, 0});
}

void DartBoardProxy::FakeOtherWin() {
    DartBoardPlayerRealTimeData poke;
    poke.status = "win";
    poke.dartBoardPlayerData.uid = "fake_a";
    poke.dartBoardPlayerData.slotMacId = _FakeDataSlotMacId;
    poke.dartBoardPlayerData.index = platform::Random::Range(0, 15);
    poke.dartBoardPlayerData.score = 300;
    PlayerDataUpdate(poke);
}
#endif
