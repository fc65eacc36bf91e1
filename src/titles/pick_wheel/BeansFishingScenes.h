// DaduvoRerozIdar's parts beyond its floors (the reel stops by the visible cells, the mini free game, the
// beans game, the free game of floors, the bonus choice and bonuses A and D) and the scene of RurivovUviv
// (its press stages, catches and grouped line wins). The main scene "DaduvoRerozIdar" is built in
// PickWheelScenes.cpp, which joins these parts into its spin chain.
#pragma once

class CheckPrizeDataPlayer;
class PayTableProducer;
class SpinPlayer;
namespace SlotModule {
class DaduvoRerozIdar_MiniFGController;
class DaduvoRerozIdar_ReelPlayer;
class DaduvoRerozIdar_SceneController;
class DaduvoRerozIdar_SpecialGamePlayer;
class SlotModule_SlotsResponseEvent;
}  // namespace SlotModule

namespace scenes {

struct SlotTitleScene;

inline constexpr const char* kDaduvoRerozIdarFreeScene = "DaduvoRerozIdar_FreeGame";
// the free game's machine parameter in the title's bundle (its reels of twelve cells)
inline constexpr const char* kDaduvoRerozIdarFreeMachine = "SlotModule_SlotsMachineParameter_FreeGame";
inline constexpr const char* kDaduvoRerozIdarSelectScene = "DaduvoRerozIdar_Select";
inline constexpr const char* kDaduvoRerozIdarBonusAScene = "DaduvoRerozIdar_BonusGameA";
inline constexpr const char* kDaduvoRerozIdarBonusDScene = "DaduvoRerozIdar_BonusGameD";
inline constexpr const char* kRurivovUvivScene = "RurivovUviv";

// The parts of DaduvoRerozIdar's main scene that its chain hooks make.
struct DaduvoRerozIdarChain {
    SlotModule::DaduvoRerozIdar_ReelPlayer* reels = nullptr;
    SlotModule::DaduvoRerozIdar_MiniFGController* mini = nullptr;
    SlotModule::DaduvoRerozIdar_SpecialGamePlayer* beans = nullptr;
    SlotModule::DaduvoRerozIdar_SceneController* floors = nullptr;
};

// The reel player beside the spin player, on its OnListen.
SlotModule::DaduvoRerozIdar_ReelPlayer* AddDaduvoRerozIdarReelPlayer(SpinPlayer& spin);
// The mini free game between the reels' stop and the floors.
SlotModule::DaduvoRerozIdar_MiniFGController* AddDaduvoRerozIdarMiniFreeGame(
    SpinPlayer& spin, PayTableProducer& pay, SlotModule::DaduvoRerozIdar_SceneController& floors);
// The beans' glow between an entry's wins and its booking (one player for every `paid` event: pass the
// one made before).
SlotModule::DaduvoRerozIdar_SpecialGamePlayer* AddDaduvoRerozIdarBeansToCheck(
    SlotModule::SlotModule_SlotsResponseEvent& paid, CheckPrizeDataPlayer& check,
    SlotModule::DaduvoRerozIdar_SpecialGamePlayer* beans);
// The beans game on the second entry, before it is booked.
void JoinDaduvoRerozIdarBeansEntry(SlotModule::DaduvoRerozIdar_SpecialGamePlayer& beans, CheckPrizeDataPlayer& check,
                                   PayTableProducer& pay);
// The floor animation (its end reports the move's end) and the six overlay symbols.
void AddDaduvoRerozIdarFloorAnimation(SlotTitleScene& title, SlotModule::DaduvoRerozIdar_SceneController& floors);
// The rest of the main scene: the beans, the reel stops' hints, the features after a spin.
void AddDaduvoRerozIdarMainGame(SlotTitleScene& title, const DaduvoRerozIdarChain& chain);

void RegisterBeansFishingScenes();

}  // namespace scenes
