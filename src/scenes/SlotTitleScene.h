// The scene of a slot title, built as every title's machine scene is: the engine service with the
// title's parameter assets, the event hub with its requesters, the machine with a reel per column of the
// window (views for the window's rows and a spare one above and below), the server backend, the game
// state, the spin chain (window, spin, pay lines, wins, prize check), the presentation (wins, score,
// spin button, auto spin, counters), the free-spin box (main game), the activity column, the machine-group
// activity hub with the group's seat service and dart board, and the balance text. A title builds this and
// then wires its own players to the parts it gets back.
//
// The parameter assets come from the title's bundle "aa/bundles/<bundleName>.bundle", shipped in the app
// (its catalog entry "packaged"): SlotModule_SlotsMachineParameter, SlotModule_SymbolRankParameter,
// SlotModule_PayTableParameter and the animator controllers ReelBasic and HitEffect.
//
//   void BuildDozevUvorad(platform::Scene& scene) {
//       scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, {"DozevUvorad", "DozevUvorad"});
//       title.machine->...;   // the title's players
//   }
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"
#include "slot/core/BackendType.h"
#include "slot/core/RandEngineProxy.h"

namespace platform {
class AnimatorController;
class AssetBundle;
class Scene;
class SceneObject;
}  // namespace platform
namespace SlotModule {
class LinePayResultsPlayer;
class SlotModule_SlotsResponseEvent;
class WinPlayer;
}  // namespace SlotModule
class CheckPrizeDataPlayer;
class GameStarter;
class ScorePlayer;
class ServerPlatformBackend;
class GameProxy;
class PayTableProducer;
class ReconnectProxy;
class ServerSlotsMachineBackend;
class SlotsMachine;
class SpinPlayer;

namespace scenes {

inline constexpr const char* kSlotTitleSpinButton = "SpinButton";  // under "Canvas"
inline constexpr const char* kSlotTitleExitButton = "ExitButton";  // under "Canvas": back to the lobby

// A title's parameter assets; an asset that is missing or malformed leaves its member null.
struct SlotTitleAssets {
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> machine;
    std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> symbolRanks;
    std::shared_ptr<const SlotModule::SlotModule_PayTableParameter> payTable;
    std::shared_ptr<platform::AnimatorController> reelController;
    std::shared_ptr<platform::AnimatorController> hitEffect;  // the symbols' hit effects
};

struct SlotTitleSceneSetup {
    std::string sceneName;   // the scene's name, the title's BundleName ("DozevUvorad")
    std::string bundleName;  // the packaged bundle of its parameter assets
    // the bundle's machine parameter asset of the scene when it is not "SlotModule_SlotsMachineParameter"
    // (a free game whose reels differ from the main game's)
    std::string machineParameter;
    // the machine's game id when it is not its bundle's (a game played on another title's bundle): the
    // scene's game entry and seat checks compare the seat's game with it
    std::string gameId;
    SlotModule::SlotType slotType = SlotModule::SlotType::MainGame;
    // the machine's result source; the scene holds the server backend, a title that takes its results
    // elsewhere adds its own backend to the machine's object
    BackendType backend = BackendType::Server;
    // The player's cheques stand in the machine's activity column (the sample machine's scenes; a title's
    // own art keeps that place).
    bool cheques = false;
    // Big wins count up in stages (the staged big win) instead of in one count.
    bool stagedBigWin = false;
    // The reels flash once they have stopped, and the spin ends once the flash has ended.
    bool spinEffect = false;
    // Big wins are washed into the balances at a pace that grows with the win's multiple of the bet.
    bool washBigWin = false;
    // Adds the machine to its object (a machine of a kind of its own). Unset: a SlotsMachine.
    std::function<SlotsMachine*(platform::SceneObject&)> addMachine = {};
    // Joins the spin player's OnListen to a reel listen player (a component the title adds beside the spin
    // player). Unset: OnListen goes to the spin player's NormalStop.
    std::function<void(SpinPlayer&)> joinListen = {};
    // Joins the spin player's end to the pay step. Unset: its OnStop and OnPass go to the pay table's
    // GenerateWindowPrizes. A title that shows something between the reels' stop and the pay binds its
    // player here and hands on to the pay table itself.
    std::function<void(SpinPlayer&, PayTableProducer&)> joinSpinToPay = {};
    // Joins the prize check's step to the next script entry to the pay step. Unset: its PayTableProducer
    // event goes to GenerateWindowPrizes. A title that shows something before a later entry is paid (a
    // respin) binds its player here and hands on to the pay table itself.
    std::function<void(CheckPrizeDataPlayer&, PayTableProducer&)> joinNextEntryToPay = {};
    // Joins the end of an entry's pay to the prize check. Unset: the win player's OnStop and OnPass go to
    // Check. A title that shows something after the wins and before the entry is booked (cells that
    // vanish) binds its player here and hands on to the check itself.
    std::function<void(SlotModule::SlotModule_SlotsResponseEvent&, CheckPrizeDataPlayer&)> joinPaidToCheck = {};
    // Joins the pay table's result to the line player. Unset: the line player plays it. A title that
    // reworks the pay result first (folds its lines into another prize) binds its step here.
    std::function<void(PayTableProducer&, SlotModule::LinePayResultsPlayer&)> joinPayToLines = {};
    // Joins the line player's end to the prize check. Unset: the kit's win player plays between them. A
    // title with its own win player binds it here and hands on to the check itself.
    std::function<void(SlotModule::LinePayResultsPlayer&, CheckPrizeDataPlayer&)> joinLinesToCheck = {};
    // Joins the pay table's pass (an entry without prizes, which no line or win player sees) to the prize
    // check. Unset: its _SlotModule_OnPass goes to Check. A title whose player after the wins shows
    // something on any spin (attachments) binds it here too.
    std::function<void(PayTableProducer&, CheckPrizeDataPlayer&)> joinPassToCheck = {};
};

// The parts of a built title scene that its players are wired to; all belong to the scene.
struct SlotTitleScene {
    platform::SceneObject* canvas = nullptr;
    SlotsMachine* machine = nullptr;
    RandEngineProxy* engine = nullptr;
    ServerSlotsMachineBackend* backend = nullptr;
    GameProxy* game = nullptr;
    PayTableProducer* payTable = nullptr;
    SpinPlayer* spin = nullptr;
    CheckPrizeDataPlayer* chainEnd = nullptr;  // its OnResponse ends a spin's chain
    platform::SceneObject* spinButton = nullptr;
    SlotModule::WinPlayer* win = nullptr;           // shows the winning cells
    ScorePlayer* score = nullptr;                   // its HighScoreAutoEvent starts the big-win player
    platform::SceneObject* bigWin = nullptr;        // the kit's big-win player's object (a title may replace it)
    platform::SceneObject* objectPool = nullptr;    // the scene's object pool of panels (big win, banners)
    platform::SceneObject* effectPool = nullptr;    // the scene's effect pool
    ReconnectProxy* reconnect = nullptr;            // its _LastRollEvent brings the last spin's record to restore from
    ServerPlatformBackend* platformData = nullptr;  // the spin answers' platform data
    GameStarter* starter = nullptr;                 // the scene's start
    std::shared_ptr<platform::AssetBundle> bundle;  // for the title's own parameter assets
    SlotTitleAssets assets;
};

// Opens the packaged bundle "aa/bundles/<bundleName>.bundle"; null (error logged) when it is missing or
// unreadable.
std::shared_ptr<platform::AssetBundle> OpenSlotTitleBundle(std::string_view bundleName);
// The title's parameter assets out of its bundle (all null without a bundle); the machine parameter is
// the asset `machineParameter`.
SlotTitleAssets LoadSlotTitleAssets(platform::AssetBundle* bundle, std::string_view title,
                                    std::string_view machineParameter = "SlotModule_SlotsMachineParameter");
// One parameter asset of a title's bundle as its JSON object; nullopt (error logged) when it is absent
// or not an object.
std::optional<platform::Json> ReadTitleParameter(platform::AssetBundle& bundle, std::string_view name);

SlotTitleScene BuildSlotTitleScene(platform::Scene& scene, const SlotTitleSceneSetup& setup);
// An animator controller of the title's bundle; null (error logged) when it has none of that name.
std::shared_ptr<platform::AnimatorController> LoadTitleAnimator(const SlotTitleScene& title, const std::string& name);
// Registers what every title scene builds from (the reels' state behaviour, the activity and reward
// templates); called by each title's scene registration, before its scenes are registered.
void RegisterSlotTitleSceneSupport();

}  // namespace scenes
