// ReconnectProxy: brings a player who left a slot machine in the middle of a spin, a free game, a bonus
// game or a feature choice back into it. Its operations serve one road, whose links are scene wiring:
//   1. the boot driver finds the player seated at a slot machine and raises its machine-entry event,
//      wired to CheckReconnect, which enters that machine again;
//   2. the game entry of the boot scene brings the server's "lastRoll"; GoToReconnectScene rebuilds the
//      game's counters and current response from it, stores them where the next scene's game state reads
//      them, and raises _GoToScene with the scene to load (main, free or bonus game, or a choice scene);
//   3. in the title's scene the game entry brings "lastRoll" again, wired to GameLastSpin, which restores
//      the window of the last spin and ends with the reconnect notice: the "lastSpinScore" alert with
//      what the interrupted spin won;
//   4. an interrupted choice scene is rebuilt through ComeBackToSelectScene.
//
// "lastRoll" keys: "randType" ("mg", "miniFg", "fg", "bg"), "fgRemainder", "bgRemainder", "fgTotalTimes",
// "bgTotalTimes" (absent reads as -1), "choose", "allTotalWin", "bet", "selectType" and "symbolRecord"
// {"mg" {"symbol", "attach", "script"}, "fg" {"symbol"}, "bg" {"curRoll", "curRollType", "clientScene",
// "gameNo"}}; symbol and attachment lists row by row across the window.
//
// Input that cannot be followed (a seat text without three parts and numeric room and number, a game the
// name table lacks, a table that cannot be loaded) leads to the lobby; a last roll that is not an object,
// a script entry without its four numbers or a window shorter than the machine's leave the main game
// fresh; each is logged.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/assets/GameNameParameter.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/EngineResultRecords.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class MachineEntry;
class ServerPlatformBackend;

class ReconnectProxy : public MonoSingleton<ReconnectProxy> {
  public:
    static constexpr const char* kGameNameAddress = "gamenameparameter";
    static constexpr const char* kLobbyScene = "lobby";  // where a reconnect that cannot be followed ends

    ReconnectProxy();

    // ---- fields ----
    platform::Ref<MachineEntry> _MachineEntry;
    std::shared_ptr<const GameNameParameter> _GameNameParameter;  // loaded by address when not set
    // the title's main-game tables, used in its free-game and bonus-game scenes
    std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> _MainGameSlotModule_SymbolRankParameter;
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> _MainGameSlotModule_SlotsMachineParameter;
    platform::Ref<ServerPlatformBackend> _ServerPlatformBackend;
    bool _ShowAttach = true;  // also rebuild the attachment ranks of the window
    StringEvent _GoToScene;   // the scene to load
    SlotModule::SlotModule_SymbolAndAttachementRanksEvent _WindowSymbolInitial;  // the last window (or none)
    DictionaryEvent _LastRollEvent;                                // "lastRoll", first thing in GameLastSpin
    DictionaryEvent _SymbolInitialLastRollEvent;                   // "lastRoll", after the window was restored
    Event<> _GameEntryEvent;                                       // an interrupted choice scene is rebuilt
    Event<> _ToSceneEvent;                                         // the rebuilt choice is ready
    DictionaryEvent _ReBuildResponseEvent;                         // "lastRoll", when a choice scene is pending
    SlotModule::SlotModule_SlotsResponseEvent _OnFeatureGamePlay;  // the response, when no choice scene is pending
    Event<> _ShowReconnectProxyEvent;                              // the reconnect notice applies
    bool ReConnectFinish = false;                                  // "lastRoll" was handled for a pending choice scene
    bool _ReconnectAlertFinish = false;                            // the reconnect notice is done
    GameProxy::GameData _GameData;                                 // working copy of the game's counters
    GameProxy::SlotModule_ResponseData _SlotModule_ResponseData;   // working copy of the game's responses

    bool ReconnectAlertFinish() const { return _ReconnectAlertFinish; }
    void ReconnectAlertFinish(bool v) { _ReconnectAlertFinish = v; }

    // ---- the road ----
    // Re-enters the machine of the player's online status "gameId_room_number".
    void CheckReconnect();
    // Rebuilds and stores the game state from "lastRoll" and raises _GoToScene.
    void GoToReconnectScene(const platform::Json& lastRoll);
    // Restores the window of the last spin and runs the notice.
    void GameLastSpin(const platform::Json& Rpcresult);
    // The reconnect notice.
    void ShowReconnectPanel(const platform::Json& Rpcresult);
    // The feature start in a scene where a choice scene may be pending.
    void ComeBackToSelectScene(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);

    // ---- the rebuild ----
    // Rebuilds the counters and the current response; "fg", "bg", "chooseFg", "chooseBg", "mg" or "done".
    std::string RebuildResponse(const platform::Json& lastRoll, const std::string& gameId, bool& _hasChooseScene);
    // Stored script entries, scheme and symbol turned reel-major; nullopt when an entry is malformed.
    static std::optional<std::vector<SlotModule::SCRIPT_DATA_ST>> GetScriptData(const platform::Json& listObj,
                                                                                int32_t windowColumnCount,
                                                                                int32_t windowRowCount);
    static std::optional<SlotModule::PRIZE_DATA_ST> SetCheckPrize(const platform::Json& backDic);

    // ---- symbol conversions (type 1: the main-game tables above; 0: the engine service's) ----
    // nullopt without a symbol-rank table or machine window, or for fewer numbers than the window holds.
    std::optional<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>> SlotModule_TransFormToSymbolRank(
        const std::vector<int32_t>& Array, int32_t type) const;
    std::optional<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>> JpToSymbolRank(
        const std::vector<int32_t>& Array, std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> Ranks,
        int32_t type) const;
    // Row-major numbers reel by reel, for the window of the tables of `type`.
    std::optional<std::vector<int32_t>> TransportArray(const std::vector<int32_t>& array, int32_t type) const;

    // ---- hand-off between the scenes of one game ----
    // A title that moves on into another of its scenes keeps the last roll for it (an object; anything
    // else keeps nothing), and that scene takes it out once; nullopt when none is kept for the game.
    static void KeepLastRoll(const std::string& gameId, const platform::Json& lastRoll);
    static std::optional<platform::Json> TakeLastRoll(const std::string& gameId);

    // ---- the game name table ----
    platform::Routine GetDownloadGameNameParameter();

  protected:
    void Awake() override;

  private:
    platform::Routine GoToReconnectSceneRoutine(platform::Json lastRoll);
    platform::Routine WaitReConnectFinish();
    const GameNameParameterInformation* GameEntryOf(const std::string& gameId) const;
    const SlotModule::SlotModule_SymbolRankParameter* SymbolRanksOf(int32_t type) const;
    const SlotModule::SlotModule_SlotsMachineParameter* MachineOf(int32_t type) const;
};
