// The spin chain of the sample title's main scene: the players that show one spin, joined by their
// events as scene data joins them.
//
//   machine spin event → WindowSymbolResult.Play, SpinPlayer.Play
//   SpinPlayer: OnListen → NormalStop; OnStop / OnPass → PayTableProducer.GenerateWindowPrizes
//   engine prize event → PayTableProducer.PRIZE_DATA_ST
//   PayTableProducer: SlotModule_OnResponse → LinePayResultsPlayer.Play; SlotModule_OnPass → Check
//   LinePayResultsPlayer: OnStop / OnPass → CheckPrizeDataPlayer.Check
//   CheckPrizeDataPlayer: PayTableProducer → PayTableProducer.GenerateWindowPrizes (the next script entry)
//
// One Line per pay line under "Canvas/LinePayResultsPlayer"; the hit effects, one template per symbol
// identity's HitEffectName in the scene's effect pool, play under "Canvas/HitEffects".
#pragma once

#include <memory>

namespace platform {
class AnimatorController;
class SceneObject;
}  // namespace platform
namespace SlotModule {
class SlotModule_SlotsMachineParameter;
class SlotModule_PayTableParameter;
}  // namespace SlotModule
class RandEngineProxy;
class SlotsMachine;
class PayTableProducer;
class CheckPrizeDataPlayer;

namespace scenes {

struct SampleSpinChainParts {
    platform::SceneObject* canvas = nullptr;
    SlotsMachine* machine = nullptr;
    RandEngineProxy* engine = nullptr;
    PayTableProducer* producer = nullptr;
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> machineParameter;
    std::shared_ptr<const SlotModule::SlotModule_PayTableParameter> payTable;
    std::shared_ptr<platform::AnimatorController> hitEffectController;
};

// Returns the prize check, whose OnResponse ends the chain of a spin (null when a part is missing).
CheckPrizeDataPlayer* BuildSampleSpinChain(const SampleSpinChainParts& parts);

}  // namespace scenes
