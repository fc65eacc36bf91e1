// The presentation part of the sample title's main scene: the win effects and their pool, the win and
// score players with the big-win effect, the spin button, auto spin with its choice panel, the win and
// balance counters, and the platform data of the spin. BuildSampleSlotPresentation makes the objects and
// binds what they do among themselves; WireSampleSlotChain links them into the machine's spin chain.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

class AutoSpiner;
class ButtonSwitcher;
class DoubleCounter;
class PlayerProxy;
class ScorePlayer;
class ServerPlatformBackend;
class ServerSlotsMachineBackend;
class CheckPrizeDataPlayer;
class SlotsMachine;
namespace SlotModule {
class SlotModule_SlotsMachineParameter;
class WinPlayer;
}  // namespace SlotModule
namespace platform {
class SceneObject;
}

namespace scenes {

inline constexpr std::string_view kSampleBigWinEffect = "BigWinEffect";
inline constexpr std::string_view kSampleStagedBigWinEffect = "StagedBigWinEffect";
inline constexpr std::string_view kSampleWashBigWinEffect = "WashBigWinEffect";
inline constexpr double kSampleWashBetsPerSecond = 10;  // the washed big win's room factor
inline constexpr std::string_view kSampleAutoChoice = "AutoChoice";
// The big-win tiers of the sample title, as multiples of the bet.
inline constexpr double kSampleBigWinTimes = 20;
inline constexpr double kSampleMegaWinTimes = 50;
inline constexpr double kSampleSuperWinTimes = 100;

struct SampleSlotPresentation {
    platform::Ref<SlotModule::WinPlayer> win;
    platform::Ref<ScorePlayer> score;
    platform::Ref<ButtonSwitcher> spinButton;
    platform::Ref<AutoSpiner> autoSpiner;
    platform::Ref<ServerPlatformBackend> platformData;
    platform::Ref<DoubleCounter> winCounter;
    platform::Ref<DoubleCounter> balanceCounter;
    platform::Ref<platform::SceneObject> effectPool;  // the scene's effect pool
};

// Under `canvas`, beside the machine; the spin button's states go onto `spinObject`, the scene's button.
// With `stagedBigWin` the big wins count up in stages (HighScoreEffectManager) instead of in one count;
// with `washBigWin` they are washed into the balances at a pace that grows with the win (the global
// HighScoreEffectPlayer).
SampleSlotPresentation BuildSampleSlotPresentation(
    platform::SceneObject& canvas, SlotsMachine& machine,
    const std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter>& machineParameter,
    platform::SceneObject& spinObject, bool stagedBigWin = false, bool washBigWin = false);
// Links the presentation into the spin: the backend's answers give the platform data, the end of the
// spin's chain (the prize check) hands the result to the score, and the balance counter follows the
// player's credit between spins.
void WireSampleSlotChain(const SampleSlotPresentation& presentation, ServerSlotsMachineBackend& backend,
                         CheckPrizeDataPlayer* chainEnd, PlayerProxy* player);

}  // namespace scenes
