// MachineInfoUI: the information panel of a numbered machine, with its three pages (big wins, win rate,
// greetings). It opens from a hall tile or, inside a title, on the player's own machine; its arrows step
// to the neighbouring machines of the list shown, and its enter button goes to the machine shown.
//
//   info->OpenMachineInfoUI(7);    // machine 7, big-win page
//   info->MachineIndexChange(1);   // the next machine the list shows
//   info->OpenInGameSlotScene();   // the player's own machine inside a title
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "hall/SlotMachines.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class SceneObject;
class Text;
}  // namespace platform
class MachineList;

class MachineInfoUI : public platform::Component {
  public:
    enum class MachineStatus { Winning = 0, Graph = 1, List = 2 };

    // ---- fields ----
    platform::Ref<MachineList> _MachineList;
    MachineStatus _status = MachineStatus::Winning;
    int32_t _startIndex = 1;
    IntEvent _OnBigWinListEvent;
    IntEvent _OnWinRateEvent;
    IntEvent _OnGreetingsEvent;
    StringEvent _OnOtherProfileInfo;  // the profile of the player at the shown machine
    platform::Ref<platform::Button> _leftButton, _rightButton;
    platform::Ref<platform::SceneObject> _enterButton, _PlayerInfoButton;
    StringEvent _playerPic;  // the shown player's picture address
    platform::Ref<platform::Button> _winningButton, _graphButton, _listButton;
    platform::Ref<platform::SceneObject> _HoldMachineImage;
    std::array<std::string, 2> _HoldMachineSprite = {"HoldReserve", "HoldMyReserve"};
    StringEvent _OnHoldSprite;  // the hold picture to show
    platform::Ref<platform::SceneObject> _winningContent, _graphContent, _listContent;
    platform::Ref<platform::Text> _machineIndexText;
    Event<> _OpenPanel, _openingDefuatPanel, _ClosePanel;
    IntEvent _gettingMachineIndex;
    SlotMachines _nowMachine;
    int32_t _machineIndex = 0;
    std::string _machineHoldStatus;
    bool _hasMachine = false;

    // ---- operations ----
    void OpenMachineInfoUI(int32_t machineIndex);
    void OpenWinning();
    void ShowWinningPage();
    void OpenGraph();
    void ShowGraphPage();
    void OpenList();
    void MachineIndexChange(int32_t delta);
    void SetMachineIndex(int32_t machineIndex);
    void EnterMachineDirectly(int32_t machineIndex) { SetMachineIndex(machineIndex); }
    void CheckMachineState() { SetMachineIndex(_machineIndex); }
    void OpenPlayerInfo();
    void OpenInGameSlotScene();
    void OpenPanel() { _OpenPanel.Invoke(); }
    void ClosePanel() { _ClosePanel.Invoke(); }
    void OpenDefuatPanel() { _openingDefuatPanel.Invoke(); }
    int32_t MachineIndex() const { return _machineIndex; }

  private:
    void LoadPage();
    void ShowMachine(const SlotMachines& machine);
    void SetPageButtons(bool winning, bool graph, bool list);
};
