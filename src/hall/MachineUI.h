// MachineUI and MachineGroup: the tiles of the machine hall. A tile shows one machine (its number with two
// digits, the image of its state, the avatar of its player) and plays a coin effect when that player has
// just won big; a group is one page view of up to ten tiles, which the machine list moves from page to page.
//
//   group->SetMachineDatas(machines);   // tile i shows machines[i], the tiles beyond are hidden
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "hall/SlotMachines.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class SceneObject;
class Text;
class Transform;
}  // namespace platform

class Effect;

class MachineUI : public platform::Component {
  public:
    // ---- fields ----
    platform::Ref<platform::Transform> _bigWinEffectRoot;
    std::string _bigWinEffect = "MachineBigWinCoin";      // the coin effect's template in the effect pool
    platform::Ref<platform::SceneObject> _usedImage;      // "playing"
    platform::Ref<platform::SceneObject> _keepImage;      // "reserve"
    platform::Ref<platform::SceneObject> _keepSelfImage;  // "myReserve"
    platform::Ref<platform::Text> _machineNumberText;
    int32_t _machineNumber = 0;
    IntEvent _selecting;
    StringEvent _avatarString;
    Event<> _winning;
    SlotMachines _machine;
    platform::Ref<Effect> _effect;  // the running coin effect

    // ---- operations ----
    void SetMachineInfo(const SlotMachines& machine);
    void CheckMachineStatus(const std::string& status);
    void PlayBigWinCoinEffect();
    void SelectedMachine() { _selecting.Invoke(_machineNumber); }
    // Hides a running coin effect.
    void CheckEffect();
    const SlotMachines& Machine() const { return _machine; }
#ifdef GLIX_TESTER_TOOLS
    // Marks the tile's machine as winning and shows it again.
    void Test();
#endif
};

class MachineGroup : public platform::Component {
  public:
    int32_t _machinePages = 0;  // the page it shows
    std::vector<platform::Ref<MachineUI>> _machines;

    void SetMachineDatas(const std::vector<SlotMachines>& machines);
    void ResetScale();
    void SetPositionZero();
    // Collects the tiles under the view, in sibling order.
    const std::vector<platform::Ref<MachineUI>>& GetMachines();
};
