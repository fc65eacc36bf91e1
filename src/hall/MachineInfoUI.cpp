#include "hall/MachineInfoUI.h"

#include "foundation/state/PlayerProxy.h"
#include "hall/MachineList.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

void MachineInfoShow(platform::Ref<platform::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// ---- pages ----

void MachineInfoUI::OpenMachineInfoUI(int32_t machineIndex) {
    _hasMachine = false;
    SetMachineIndex(machineIndex);
    OpenWinning();
}

void MachineInfoUI::SetPageButtons(bool winning, bool graph, bool list) {
    if (_winningButton) _winningButton->setInteractable(!winning);
    if (_graphButton) _graphButton->setInteractable(!graph);
    if (_listButton) _listButton->setInteractable(!list);
    MachineInfoShow(_winningContent, winning);
    MachineInfoShow(_graphContent, graph);
    MachineInfoShow(_listContent, list);
}

void MachineInfoUI::OpenWinning() {
    _status = MachineStatus::Winning;
    ShowWinningPage();
    LoadPage();
}

void MachineInfoUI::ShowWinningPage() {
    SetPageButtons(true, false, false);
}

void MachineInfoUI::OpenGraph() {
    _status = MachineStatus::Graph;
    ShowGraphPage();
    LoadPage();
}

void MachineInfoUI::ShowGraphPage() {
    SetPageButtons(false, true, false);
}

void MachineInfoUI::OpenList() {
    _status = MachineStatus::List;
    SetPageButtons(false, false, true);
    LoadPage();
}

void MachineInfoUI::LoadPage() {
    switch (_status) {
        case MachineStatus::Winning:
            _OnBigWinListEvent.Invoke(_machineIndex);
            break;
        case MachineStatus::Graph:
            _OnWinRateEvent.Invoke(_machineIndex);
            break;
        case MachineStatus::List:
            _OnGreetingsEvent.Invoke(_machineIndex);
            break;
    }
}

// ---- the shown machine ----

void MachineInfoUI::SetMachineIndex(int32_t machineIndex) {
    const MachineList* list = _MachineList.get();
    const std::vector<SlotMachines> empty;
    const std::vector<SlotMachines>& shown = list ? list->Machine() : empty;
    auto inShown = [&](int32_t n) -> const SlotMachines* {
        for (const SlotMachines& m : shown)
            if (m.Number == n) return &m;
        return nullptr;
    };
    SlotMachines machine;
    machine.Number = machineIndex;
    if (_hasMachine && machineIndex == _machineIndex) {
        if (const SlotMachines* found = list ? list->GetMachine(machineIndex) : nullptr)
            machine = *found;
        else
            machine = _nowMachine;
    } else if (const SlotMachines* found = inShown(machineIndex)) {
        machine = *found;
    } else if (_hasMachine && !shown.empty()) {
        // step on in the direction of travel to the next machine the list shows; none: stay
        const int32_t step = machineIndex > _machineIndex ? 1 : -1;
        const SlotMachines* next = nullptr;
        for (int32_t n = machineIndex; !next && n >= shown.front().Number - 1 && n <= shown.back().Number + 1;
             n += step)
            next = inShown(n);
        if (!next) return;
        machine = *next;
    }
    ShowMachine(machine);
}

void MachineInfoUI::ShowMachine(const SlotMachines& machine) {
    _nowMachine = machine;
    _machineIndex = machine.Number;
    _machineHoldStatus = machine.Status;
    _hasMachine = true;
    _gettingMachineIndex.Invoke(_machineIndex);
    if (_machineIndexText) _machineIndexText->setText(platform::Format("{0:00}", _machineIndex));
    const std::vector<SlotMachines>* shown = _MachineList ? &_MachineList->Machine() : nullptr;
    if (_leftButton) _leftButton->setInteractable(shown && !shown->empty() && shown->front().Number < _machineIndex);
    if (_rightButton) _rightButton->setInteractable(shown && !shown->empty() && shown->back().Number > _machineIndex);
    const bool hold = machine.Status == "reserve" || machine.Status == "myReserve";
    MachineInfoShow(_HoldMachineImage, hold);
    if (hold) _OnHoldSprite.Invoke(_HoldMachineSprite[machine.Status == "reserve" ? 0 : 1]);
    const bool playing = machine.Status == "playing";
    MachineInfoShow(_enterButton, !playing);
    MachineInfoShow(_PlayerInfoButton, playing);
    _playerPic.Invoke(playing ? machine.Avatar : "");
}

void MachineInfoUI::MachineIndexChange(int32_t delta) {
    const int32_t target = _machineIndex + delta;
    const std::vector<SlotMachines>* shown = _MachineList ? &_MachineList->Machine() : nullptr;
    if (shown && !shown->empty() && target >= _startIndex && target <= shown->back().Number) SetMachineIndex(target);
    LoadPage();
}

void MachineInfoUI::OpenPlayerInfo() {
    _ClosePanel.Invoke();
    _OnOtherProfileInfo.Invoke(_nowMachine.Uid);
}

void MachineInfoUI::OpenInGameSlotScene() {
    SlotMachines own;
    own.Number = PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().Number : 0;
    own.Status = "playing";
    ShowMachine(own);
    // the own machine: nothing to enter, nobody else's profile
    MachineInfoShow(_enterButton, false);
    MachineInfoShow(_PlayerInfoButton, false);
    OpenWinning();
}
