// RevedoZidid's game jackpots and screen score, the feature flow's decisions and its reconnect steps.
//
//   RevedoZidid_SetGameJp          the game jackpots of the current screen ("screen_sp_awards" before
//                                  "cur_screen_sp_awards"), the screen score, and their restore
//   RevedoZidid_JpRoot             the jackpot badge of a train car
//   RevedoZidid_CheckGetBonusGame  a result with the bonus feature counts a bonus before it ends
//   RevedoZidid_CheckFeatureGamePlayer  free games left ("spinData" "fgRemainder"): on, or back
//   RevedoZidid_FGTrainTypePlayer  the trains won in the free games ("bonus_type"), and their restore
//   RevedoZidid_ReconnectSymbol    the coins of the last window back on the symbols
//   RevedoZidid_TurnSceneAni       a feature result's coin show, then its scene change
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"
#include "titles/big_reels/revedozidid/RevedoZididPlayers.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

class RevedoZidid_SetGameJp : public platform::Component {
  public:
    std::vector<DoubleEvent> JPEvent;  // one per game jackpot
    DoubleEvent TotalScore, FGTotalScore, OnSetBet;

    void Play(const platform::Json& dict);
    void Play(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response);
    void InBonusGmaeJP(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response);
    void MGReconnect(const platform::Json& lastroll);
    void FGReconnect(const platform::Json& lastroll);
    void BGReconnect(const platform::Json& lastroll);
    void GetJpInClientInMG() {}

  private:
    void RaiseJp(const std::vector<int64_t>& amounts);
};

class RevedoZidid_JpRoot : public platform::Component {
  public:
    std::vector<std::pair<int32_t, platform::Ref<platform::SceneObject>>> Jp;  // JpIndex -> badge
    void Init();
    void SetJp(double prize);
};

class RevedoZidid_CheckGetBonusGame : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    int32_t InBonusGameFeatureId = 2;
    int32_t DelayTime = 0;
    Event<> OnGetBonusGame;
    SlotModule::SlotModule_SlotsResponseEvent OnEnd;
    void Play(Response response);
    bool HasFeature(const SlotModule::SlotModule_SlotsResponse& response) const;

  private:
    platform::Routine Delay(Response response);
};

class RevedoZidid_CheckFeatureGamePlayer : public platform::Component {
  public:
    Event<> OnBackMainGameEvent, OnGoFG;
    int32_t FgRemainder = 0;
    void GetFGRemainTime(const platform::Json& apiResult);
    void Check();
};

class RevedoZidid_FGTrainTypePlayer : public platform::Component {
  public:
    std::vector<std::pair<TRAIN_STATE, std::string>> TrainEffect;  // colour -> template name
    std::vector<platform::Ref<platform::Transform>> Root;
    int32_t EffectIndex = 0;
    Event<> OnGetBonus;
    void CheckTrainHead(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response);
    void Reconnect(const platform::Json& lastroll);

  private:
    void AddTrain(int64_t type);
};

class RevedoZidid_ReconnectSymbol : public platform::Component {
  public:
    void MGReconnect(const platform::Json& lastroll) { Restore(lastroll, "mg"); }
    void FGReconnect(const platform::Json& lastroll) { Restore(lastroll, "fg"); }

  private:
    void Restore(const platform::Json& lastroll, const char* part);
};

class RevedoZidid_TurnSceneAni : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    struct RevedoZidid_TurnSceneData {
        int32_t FeatureId = 0;
        float _DelayTurnScene = 0;
        IntEvent OnPlayTurnScene;
    };
    std::vector<RevedoZidid_TurnSceneData> ArrTurnSceneData;
    SlotModule::SlotModule_SlotsResponseEvent CoinShow, OnPass;
    bool IsCoinShowEnd = false;
    void Play(Response response);
    void CoinShowEnd() { IsCoinShowEnd = true; }

  private:
    platform::Routine TurnScene(Response response, size_t entry, int32_t id);
};
