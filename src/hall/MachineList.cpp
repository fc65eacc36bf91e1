/*
 * Loads the machines of the player's game and room, holds them as a full list and a free list, and
 * shows one of the two through a few page views. A request empties the lists; its answer fills
 * them and then opens the realtime topic, whose changes go into the same lists. Loading, switching
 * and changes of state all end in ShowList, which picks the list and lets BuildPages make the
 * slots and place the views. Paging just moves the views, guided by the shared _currentPage.
 */
#include "hall/MachineList.h"

#include <algorithm>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/realtime/SlotMachineDataBaseProxy.h"

namespace {

std::string MachineListGameId() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().GameId : std::string();
}

int32_t MachineListRoom() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
}

// One machine of the list; false for an entry that is not a machine (no whole number).
bool MachineListEntry(const platform::Json& entry, SlotMachines& machine) {
    if (!entry.is_object()) return false;
    auto number = AnswerValue::Read<int32_t>(entry, "number");
    if (!number) return false;
    machine.Number = *number;
    AnswerValue::Keep(entry, "status", machine.Status);
    if (auto info = entry.find("playerInfo"); info != entry.end() && info->is_object()) {
        AnswerValue::Keep(*info, "uid", machine.Uid);
        AnswerValue::Keep(*info, "avatar", machine.Avatar);
    }
    return true;
}

}  // namespace

// ---- loading ----

void MachineList::GetMachineList() {
    // The old slots, topic and lists go before the request is sent, so a refused or failed request
    // leaves empty lists and not the machines of the former room.
    DespawnPages();
    if (SlotMachineDataBaseProxy::IsExist()) SlotMachineDataBaseProxy::Instance()->DestroySlotMachineTopic();
    _currentPage = 0;
    AllMachine.clear();
    FreeMachine.clear();
    _Machine.clear();
    platform::Json query = platform::Json::object();
    query["gameId"] = MachineListGameId();
    query["room"] = MachineListRoom();
    auto exchange = RpcExchange::Send(_rpcRequester.get(), kListPath, "GET", platform::Json::object(), query);
    if (exchange->end == RpcExchange::End::Refused) {
        Debug::LogError("[MachineList] the list request could not be sent");
        return;
    }
    StartCoroutine(AwaitList(std::move(exchange)));
}

// The exchange is passed by value so that this routine keeps it alive while it waits. An end that
// is neither Answer nor Error is passed over in silence.
platform::Routine MachineList::AwaitList(std::shared_ptr<RpcExchange> exchange) {
    co_await exchange->Ended();
    if (exchange->end == RpcExchange::End::Answer) {
        OnListAnswer(exchange->answer);
    } else if (exchange->end == RpcExchange::End::Error && WindowManager::IsExist()) {
        WindowManager::Instance()->Prompt(exchange->error.Message);
    }
}

bool MachineList::OnListAnswer(const platform::Json& answer) {
    auto list = answer.is_object() ? answer.find("slotMac") : answer.end();
    if (!answer.is_object() || list == answer.end() || !list->is_array()) {
        Debug::LogError("[MachineList] the list answer holds no slotMac list");
        return false;
    }
    std::vector<SlotMachines> all;
    for (const platform::Json& entry : *list) {
        SlotMachines machine;
        if (MachineListEntry(entry, machine)) all.push_back(std::move(machine));
    }
    AllMachine = std::move(all);
    FreeMachine.clear();
    for (const SlotMachines& m : AllMachine)
        if (m.Status == "free") FreeMachine.push_back(m);
    ShowList();
    // The topic opens after AllMachine is filled, because RealTimeSlotMachineValueChanged drops
    // changes of machines that AllMachine does not hold.
    if (SlotMachineDataBaseProxy::IsExist())
        SlotMachineDataBaseProxy::Instance()->InitSlotMachineTopic(MachineListGameId(),
                                                                   std::to_string(MachineListRoom()));
    SetSwitchLabels();
    _OnResetPageEvent.Invoke(_startPage);
    return true;
}

// ---- showing ----

std::vector<SlotMachines> MachineList::PageMachines(int32_t page) const {
    std::vector<SlotMachines> out;
    // With ten to a page, page 2 starts at index 20; of 23 machines it holds the last three. A
    // page below 0 counts as page 0, and one past the end gives an empty vector.
    const size_t first = static_cast<size_t>(std::max(0, page)) * static_cast<size_t>(_onePageMachineCounts);
    for (size_t i = first; i < _Machine.size() && i < first + static_cast<size_t>(_onePageMachineCounts); ++i)
        out.push_back(_Machine[i]);
    return out;
}

void MachineList::ShowList() {
    _Machine = _IsAllMachine ? AllMachine : FreeMachine;
    if (_Machine.empty()) {
        for (auto& view : _machineGroups)
            if (view) view->sceneObject()->SetActive(false);
        _pagesCount = 0;
        return;
    }
    BuildPages();
    _gettingMaxMachineCount.Invoke(static_cast<int32_t>(_Machine.size()));
}

void MachineList::BuildPages() {
    if (_scrollRect) _scrollRect->SetActive(false);
    const int32_t perPage = std::max(1, _onePageMachineCounts);
    // Rounds up: 23 machines at ten a page give (23 + 9) / 10 = 3 pages, and 30 machines give 39 /
    // 10 = 3 as well.
    _pagesCount = (static_cast<int32_t>(_Machine.size()) + perPage - 1) / perPage;
    while (static_cast<int32_t>(_pageSlots.size()) < _pagesCount) {
        platform::SceneObject* slot =
            _root ? _root->sceneObject()->CreateChild("PageSlot") : platform::SceneObject::Create("PageSlot");
        // Slots lie 1280 units apart: slot 0 at x 0, slot 2 at x 2560.
        platform::EnsureRectTransform(*slot)->setAnchoredPosition(
            {1280.0f * static_cast<float>(_pageSlots.size()), 0.0f});
        _pageSlots.emplace_back(slot);
    }
    // a list that shrank keeps the player on its last page
    _currentPage = std::clamp(_currentPage, 0, _pagesCount - 1);
    const int32_t views = static_cast<int32_t>(_machineGroups.size());
    // With three views, page 1 starts them at slot 0 and page 4 at slot 3, so the page shown has a
    // view on either side. PlaceView hides a view whose slot is past the last page.
    const int32_t start = _currentPage > views / 2 ? _currentPage - 1 : 0;
    for (int32_t i = 0; i < views; ++i) PlaceView(static_cast<size_t>(i), start + i);
    if (_allPagesText) _allPagesText->setText("/ " + platform::Format("{0:00}", _pagesCount));
    SetPageText(_currentPage);
    if (_scrollRect) _scrollRect->SetActive(true);
}

// Puts one view on a page slot and fills it with that page's machines. A view without such a slot
// is hidden; SetMachineDatas switches a placed one on again.
void MachineList::PlaceView(size_t view, int32_t slot) {
    MachineGroup* group = _machineGroups[view].get();
    if (!group) return;
    if (slot < 0 || slot >= _pagesCount || slot >= static_cast<int32_t>(_pageSlots.size())) {
        group->sceneObject()->SetActive(false);
        return;
    }
    group->_machinePages = slot;
    if (auto* rect = dynamic_cast<platform::RectTransform*>(group->transform()))
        if (_pageSlots[static_cast<size_t>(slot)])
            if (auto* at = dynamic_cast<platform::RectTransform*>(_pageSlots[static_cast<size_t>(slot)]->transform()))
                rect->setAnchoredPosition(at->anchoredPosition());
    group->SetMachineDatas(PageMachines(slot));
}

void MachineList::SetPageText(int32_t page) {
    // A step past either end stays on the first or last page; with no pages at all the page is 0.
    page = std::clamp(page, 0, std::max(0, _pagesCount - 1));
    if (_currentPageText) _currentPageText->setText(platform::Format("{0:00}", _startPage + page));
    // MoveViews has to run before _currentPage changes, since it compares the two to tell the
    // direction.
    MoveViews(page);
    _currentPage = page;
}

void MachineList::MoveViews(int32_t page) {
    const int32_t views = static_cast<int32_t>(_machineGroups.size());
    const int32_t a = page - views / 2;
    // Near the ends the views stay where they are. With three views and five slots, a must be 0 to
    // 2, so pages 1 to 3 move them.
    if (a < 0 || a >= static_cast<int32_t>(_pageSlots.size()) - views / 2 - 1) return;
    if (page > _currentPage) {
        for (int32_t i = 0; i < views; ++i) PlaceView(static_cast<size_t>(i), a + i);
    } else {
        for (int32_t i = views - 1; i >= 0; --i) PlaceView(static_cast<size_t>(i), a + i);
    }
}

void MachineList::DespawnPages() {
    for (auto& slot : _pageSlots)
        if (slot) platform::Object::Destroy(slot.get());
    _pageSlots.clear();
}

void MachineList::SetSwitchLabels() {
    if (_AllMachineButton) _AllMachineButton->setEnabled(!_IsAllMachine);
    if (_FreeMachineButton) _FreeMachineButton->setEnabled(_IsAllMachine);
}

void MachineList::IsAllMachine(bool value) {
    if (value == _IsAllMachine) return;
    _IsAllMachine = value;
    SetSwitchLabels();
    _currentPage = 0;
    // BuildPages only adds slots, so those of a longer list must be cleared before a shorter one
    // is shown.
    DespawnPages();
    _Machine.clear();
    ShowList();
    if (!_IsAllMachine && FreeMachine.empty() && WindowManager::IsExist())
        WindowManager::Instance()->Prompt(MultilanguageManager::GetMultiLanguageData(_noFreeMachineMsgKey));
}

// ---- choices ----

void MachineList::EnterNow() {
    _PlayNow.Invoke(MachineListGameId());
}

// The argument is ignored: the id comes from the player's machine info, and no event is raised
// when it does not parse as a 32-bit number.
void MachineList::SetGameId(const std::string&) {
    int32_t id = 0;
    if (platform::TryParseInt32(MachineListGameId(), id)) _settingGameId.Invoke(id);
}

// The index is a machine number, not a position. The pointer goes into AllMachine, so it must not
// be kept across a reload.
const SlotMachines* MachineList::GetMachine(int32_t index) const {
    for (const SlotMachines& m : AllMachine)
        if (m.Number == index) return &m;
    return nullptr;
}

// ---- realtime ----

void MachineList::RealTimeSlotMachineValueChanged(const SlotMachines& change) {
    if (change.Action == "win") {
        // only the tile that shows the machine plays its coins
        for (auto& view : _machineGroups) {
            if (!view || !view->sceneObject()->activeSelf()) continue;
            for (auto& tile : view->GetMachines())
                if (tile && tile->sceneObject()->activeSelf() && tile->_machineNumber == change.Number)
                    tile->SetMachineInfo(change);
        }
        return;
    }
    // a change of a machine the room does not hold changes nothing
    if (!GetMachine(change.Number)) return;
    for (SlotMachines& m : AllMachine)
        if (m.Number == change.Number) m = change;
    if (change.Status == "playing") {
        auto it = std::find_if(FreeMachine.begin(), FreeMachine.end(),
                               [&](const SlotMachines& m) { return m.Number == change.Number; });
        if (it != FreeMachine.end()) FreeMachine.erase(it);
    } else if (change.Status == "free" && change.Action == "out") {
        // Keeps rising machine numbers: with 3, 7 and 12 free, machine 9 goes in before 12. This
        // relies on FreeMachine being in that order already.
        auto at = FreeMachine.begin();
        while (at != FreeMachine.end() && at->Number < change.Number) ++at;
        FreeMachine.insert(at, change);
    }
    // The rebuild keeps _currentPage, so the player stays on the same page while it exists. The
    // event comes last, when lists and views hold the change.
    DespawnPages();
    ShowList();
    _GettedRealTimeDatabase.Invoke();
}
