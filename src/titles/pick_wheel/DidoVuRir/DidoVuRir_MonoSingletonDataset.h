// DidoVuRir_MonoSingletonDataset: the title's lights and free-game values. Every spin result whose
// current entry's "sp" holds "game_light_state" (main game and free game, a list of light states per bet
// amount) brings the states of all bets and the catch values ("fg_catch_flag", "fg_catch_pos",
// "fg_out_times"); the data set selects the states of the current bet, shows them on the lights and
// keeps everything in a stored per-player record ("FgOutTimesSaveID" under the uid prefix), from which
// a game on the local engine resumes; a game on the server resumes from its last roll. It also drives
// the free-game count display.
//
// Light states: 0 off (hidden), 1 lit (shown), 2 broken (hidden, its broken form shown), 3 broken and
// marked (as 2; its ring shows in free games, and it is the light the win restores when none is lit).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Animator;
class SceneObject;
}  // namespace platform
namespace SlotModule {
class SlotModule_PayTableParameter;
}

// The stored record of the lights and the catch.
struct DidoVuRir_SpData {
    int32_t intCatchFlag = -1;
    int32_t intCatchPos = -1;
    int32_t intFgOutTimes = -1;
    std::vector<std::vector<int32_t>> listMgLightState;  // per bet amount, per light
    std::vector<std::vector<int32_t>> listFgLightState;
    std::vector<int32_t> LastLightState;
    std::string MgLightStateJson;
    std::string FgLightStateJson;
    std::string LastLightStateJson;

    // the lists travel as their JSON texts
    static constexpr auto Fields() {
        using R = DidoVuRir_SpData;
        return std::tuple{platform::Field("intCatchFlag", &R::intCatchFlag),
                          platform::Field("intCatchPos", &R::intCatchPos),
                          platform::Field("intFgOutTimes", &R::intFgOutTimes),
                          platform::Field("MgLightStateJson", &R::MgLightStateJson),
                          platform::Field("FgLightStateJson", &R::FgLightStateJson),
                          platform::Field("LastLightStateJson", &R::LastLightStateJson)};
    }
};

class DidoVuRir_MonoSingletonDataset : public MonoSingleton<DidoVuRir_MonoSingletonDataset> {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- fields ----
    float SetFreeGameCountForSec = 0.5f;
    float FGReconnectWaitLightBreakForSec = 0.5f;
    double _CurrentBet = -1;
    int32_t _featureId = 1;
    int32_t _FinalBreakIndex = -1;
    platform::Json _GameLightStateList;
    std::vector<int32_t> MgLightState, FgLightState;
    std::vector<double> BetLevelList;
    std::vector<platform::Ref<platform::SceneObject>> LightList;
    std::vector<platform::Ref<platform::Animator>> LightAnimatorList;
    std::vector<platform::Ref<platform::SceneObject>> LightBreakList;
    std::vector<platform::Ref<platform::SceneObject>> LightCircle;
    IntEvent _SetFreeGameCurrentCount, _InitFreeGameCurrentCount, _SetFreeGameOutTimes;
    Event<> _SetFreeGameCountStop, _SetLightStateStop, _LightWinStart, _LightBreakStart, _LastLightAudio;
    bool _InitSetCurrntCountStop = false;
    DidoVuRir_SpData _SpDataSave;
    std::string SaveDataGameId = "FgOutTimesSaveID";
    std::shared_ptr<const SlotModule::SlotModule_PayTableParameter> _PayTableParameter;  // its bets

    // ---- properties ----
    double CurrentBet();
    void CurrentBet(double bet);
    const platform::Json& GameLightStateList() const { return _GameLightStateList; }
    bool InitSetCurrntCountStop() const { return _InitSetCurrntCountStop; }
    int32_t CatchFlag() const { return _SpDataSave.intCatchFlag; }
    void CatchFlag(int32_t v) { _SpDataSave.intCatchFlag = v; }
    int32_t CatchPos() const { return _SpDataSave.intCatchPos; }
    void CatchPos(int32_t v) { _SpDataSave.intCatchPos = v; }
    int32_t FgOutTimes() const { return _SpDataSave.intFgOutTimes; }
    void FgOutTimes(int32_t v) { _SpDataSave.intFgOutTimes = v; }
    const std::vector<int32_t>& LastLightStateList() const { return _SpDataSave.LastLightState; }

    // ---- operations ----
    void ChangeBetLevelLight();
    void SpDataInit(Response response);
    void SpDataAnalyze(const platform::Json& sp);
    void SaveData();
    std::vector<int32_t> ChooseLightState() const;
    void SetLightState();
    void SetLightState(const std::vector<int32_t>& states);
    void SetLightBlack();
    void SetLightWinScatter();
    void SetLightWin();
    void SetLightCircle();
    void DllLoadData();
    void ServerLoadData(const platform::Json& lastRoll);
    void InitSetCurrentCount();
    void SetCurrentCount();
    int32_t GetFreeGamePlayTimes(const Response& response) const;
    void ClearData() {}

    // Whether the scene plays the main game (the local engine's slot type).
    static bool InMainGame();

  protected:
    void Awake() override;

  private:
    // The position of the current bet among the bet amounts; -1 when it is not one of them.
    int32_t BetIndex();
    platform::Routine ResumeLights();
    platform::Routine CountRoutine();
    void ShowLight(size_t i, bool shown);
    void ShowBreak(size_t i, bool shown);
};
