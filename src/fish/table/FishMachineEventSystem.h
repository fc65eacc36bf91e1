// FishMachineEventSystem: the table's ten numbered input events. Buttons and input handlers raise a row;
// the cannon, player and seat components listen to the rows (bound in the scene). The argument -1 means
// that the input named no particular seat or target.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fish/seat/FortShoot.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

enum class FishMachineEventEnum : int32_t {
    Shoot = 0,
    Auto_Turn_On = 1,
    Auto_Turn_Off = 2,
    AutoShoot = 3,
    Lock_Turn_On = 4,
    Lock_Turn_Off = 5,
    Temporary_Auto_Turn_On = 6,
    Temporary_Auto_Turn_Off = 7,
    PowerCannon_Shoot_On = 8,
    PowerCannon_Shoot_Off = 9,
};

struct EventListData {
    std::string name;  // a label for the editor
    IntEvent _OnEvent;
};

class FishMachineEventSystem : public platform::Component {
  public:
    static constexpr size_t kEventCount = 10;

    // One row per member, at the position of its value.
    std::vector<EventListData> _OnEventList = std::vector<EventListData>(kEventCount);

    // Raises the row of `which`; a list that lacks the row raises nothing.
    void DoEvent(FishMachineEventEnum which, int32_t index) {
        size_t row = static_cast<size_t>(which);
        if (row < _OnEventList.size()) _OnEventList[row]._OnEvent.Invoke(index);
    }

    void EventShoot() { DoEvent(FishMachineEventEnum::Shoot, -1); }
    void EventShoot(int32_t index) { DoEvent(FishMachineEventEnum::Shoot, index); }
    void EventAutoTurnOn() { DoEvent(FishMachineEventEnum::Auto_Turn_On, -1); }
    void EventAutoTurnOn(int32_t index) { DoEvent(FishMachineEventEnum::Auto_Turn_On, index); }
    void EventAutoTurnOff() { DoEvent(FishMachineEventEnum::Auto_Turn_Off, -1); }
    void EventAutoTurnOff(int32_t index) { DoEvent(FishMachineEventEnum::Auto_Turn_Off, index); }
    void EventTemporaryAutoTurnOn() { DoEvent(FishMachineEventEnum::Temporary_Auto_Turn_On, -1); }
    void EventTemporaryAutoTurnOff() { DoEvent(FishMachineEventEnum::Temporary_Auto_Turn_Off, -1); }
    void EventPowerCannonOn() { DoEvent(FishMachineEventEnum::PowerCannon_Shoot_On, -1); }
    void EventPowerCannonOn(int32_t index) { DoEvent(FishMachineEventEnum::PowerCannon_Shoot_On, index); }
    void EventPowerCannonOff() { DoEvent(FishMachineEventEnum::PowerCannon_Shoot_Off, -1); }
    void EventPowerCannonOff(int32_t index) { DoEvent(FishMachineEventEnum::PowerCannon_Shoot_Off, index); }
};
