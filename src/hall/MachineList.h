// MachineList: the numbered machines of the player's game and room in the machine hall, ten to a page. It
// loads the list ("/api/slotMac/list"), keeps it current from the room's realtime machine topic, switches
// between all machines and the free ones, and moves its few page views over the page slots of the scroll
// view, so that a room of hundreds of machines keeps a handful of tiles alive.
//
//   list->GetMachineList();                       // GET /api/slotMac/list?gameId=9001&room=0
//   list->RealTimeSlotMachineValueChanged(change);   // bound to the machine topic's event
//   list->SetPageText(2);                         // page 3 ("03") shown
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "hall/MachineUI.h"
#include "hall/SlotMachines.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

namespace platform {
class SceneObject;
class Text;
class Transform;
}  // namespace platform
class RpcExchange;
class RpcRequester;

class MachineList : public MonoSingleton<MachineList> {
  public:
    static constexpr const char* kListPath = "/api/slotMac/list";

    // ---- fields ----
    std::string _noFreeMachineMsgKey = "b120";
    platform::Ref<platform::SceneObject> _scrollRect;
    platform::Ref<platform::Transform> _root;  // parent of the page slots
    platform::Ref<RpcRequester> _rpcRequester;
    std::vector<SlotMachines> _Machine;  // the list now shown
    std::vector<SlotMachines> AllMachine;
    std::vector<SlotMachines> FreeMachine;
    std::vector<platform::Ref<MachineGroup>> _machineGroups;  // the page views
    bool _IsAllMachine = true;
    platform::Ref<platform::Text> _allPagesText;
    platform::Ref<platform::Text> _currentPageText;
    platform::Ref<platform::Text> _AllMachineButton;
    platform::Ref<platform::Text> _FreeMachineButton;
    int32_t _startPage = 1;
    IntEvent _selectingMachine;
    IntEvent _gettingMaxMachineCount;
    IntEvent _settingGameId;
    StringEvent _PlayNow;
    IntEvent _OnResetPageEvent;
    Event<> _GettedRealTimeDatabase;
    int32_t _currentPage = 0;
    int32_t _pagesCount = 0;
    int32_t _onePageMachineCounts = 10;
    std::vector<platform::Ref<platform::SceneObject>> _pageSlots;  // the scroll view's page slots

    // ---- operations ----
    void GetMachineList();
    bool IsAllMachine() const { return _IsAllMachine; }
    void IsAllMachine(bool value);
    void SwitchAllMachine() { IsAllMachine(!_IsAllMachine); }
    void SetPageText(int32_t page);
    void SelectMachine(int32_t index) { _selectingMachine.Invoke(index); }
    void EnterNow();
    void SetGameId(const std::string& ignored);
    const SlotMachines* GetMachine(int32_t index) const;
    void RealTimeSlotMachineValueChanged(const SlotMachines& change);
    const std::vector<SlotMachines>& Machine() const { return _Machine; }

    // ---- answers ----
    // Takes a list answer; false (nothing changed) when "slotMac" is no list of machines.
    bool OnListAnswer(const platform::Json& answer);
    // The machines of page `page` of the list now shown.
    std::vector<SlotMachines> PageMachines(int32_t page) const;

  private:
    void ShowList();
    void BuildPages();
    void DespawnPages();
    void SetSwitchLabels();
    void MoveViews(int32_t page);
    void PlaceView(size_t view, int32_t slot);
    platform::Routine AwaitList(std::shared_ptr<RpcExchange> exchange);
};
