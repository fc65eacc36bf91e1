// The spin chain of the sample title's main scene: the players that show one spin, joined by their
// events as scene data joins them.
//
//   machine spin event → WindowSymbolResult.Play, SpinPlayer.Play
//   SpinPlayer: OnListen → NormalStop (or the scene's listen player); OnStop / OnPass →
//               PayTableProducer.GenerateWindowPrizes
//   engine prize event → PayTableProducer.PRIZE_DATA_ST
//   PayTableProducer: SlotModule_OnResponse → LinePayResultsPlayer.Play; SlotModule_OnPass → Check
//   LinePayResultsPlayer: OnStop / OnPass → WinPlayer.Play (when the scene has one), else
//                         CheckPrizeDataPlayer.Check
//   WinPlayer: OnStop / OnPass → CheckPrizeDataPlayer.Check
//   CheckPrizeDataPlayer: PayTableProducer → PayTableProducer.GenerateWindowPrizes (the next script entry)
//   with spinEffect: SpinPlayer.OnStopBefore → SpinEffectPlayer.Play; its OnPlay sets the flash's "Play",
//                whose end calls EffectStop; its OnStop → SpinPlayer.StopStopBeforeStop
//
// One Line per pay line under "Canvas/LinePayResultsPlayer"; the hit effects, one template per symbol
// identity's HitEffectName in the scene's effect pool, play under "Canvas/HitEffects".
#pragma once

#include <functional>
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
class SpinPlayer;
namespace SlotModule {
class WinPlayer;
class LinePayResultsPlayer;
class SlotModule_SlotsResponseEvent;
}  // namespace SlotModule

namespace scenes {

struct SampleSpinChainParts {
    platform::SceneObject* canvas = nullptr;
    SlotsMachine* machine = nullptr;
    RandEngineProxy* engine = nullptr;
    PayTableProducer* producer = nullptr;
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> machineParameter;
    std::shared_ptr<const SlotModule::SlotModule_PayTableParameter> payTable;
    std::shared_ptr<platform::AnimatorController> hitEffectController;
    SlotModule::WinPlayer* winPlayer = nullptr;   // shows the winning cells between the lines and the check
    platform::SceneObject* effectPool = nullptr;  // the scene's effect pool, when another part made it
    // the reels' flash once they have stopped ("Canvas/SpinEffect"), which the spin's end waits for
    bool spinEffect = false;
    // joins the spin player's OnListen to the scene's reel listen player in place of NormalStop
    std::function<void(SpinPlayer&)> joinListen = {};
    // joins the spin player's end to the pay step in place of OnStop / OnPass → GenerateWindowPrizes
    std::function<void(SpinPlayer&, PayTableProducer&)> joinSpinToPay = {};
    // Joins the prize check's next script entry to the pay step; unset: straight to GenerateWindowPrizes.
    std::function<void(CheckPrizeDataPlayer&, PayTableProducer&)> joinNextEntryToPay = {};
    // Joins the end of an entry's pay (the win player's, else the line player's OnStop and OnPass) to the
    // prize check in place of Check; called once per event.
    std::function<void(SlotModule::SlotModule_SlotsResponseEvent&, CheckPrizeDataPlayer&)> joinPaidToCheck = {};
    // Joins the pay table's result to the line player. Unset: its _SlotModule_OnResponse goes to the line
    // player's Play. A title that reworks the pay result first binds its step here and hands on itself.
    std::function<void(PayTableProducer&, SlotModule::LinePayResultsPlayer&)> joinPayToLines = {};
    // Joins the line player's end to the prize check in place of the win player (which then stays out of
    // the chain): a title with its own win presentation binds it here and hands on to the check itself.
    std::function<void(SlotModule::LinePayResultsPlayer&, CheckPrizeDataPlayer&)> joinLinesToCheck = {};
    // Joins the pay table's pass (an entry without prizes, which no line or win player sees) to the prize
    // check in place of Check.
    std::function<void(PayTableProducer&, CheckPrizeDataPlayer&)> joinPassToCheck = {};
};

struct SampleSpinChain {
    SpinPlayer* spin = nullptr;
    CheckPrizeDataPlayer* check = nullptr;  // its OnResponse ends the chain of a spin
};

// All null when a part is missing.
SampleSpinChain BuildSampleSpinChain(const SampleSpinChainParts& parts);

}  // namespace scenes
