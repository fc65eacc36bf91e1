// RevedoZidid's players on the main reels.
//
//   GoldenTraiin_GiveWildReel    the giving symbols' wins, a wild effect per giving cell, the Wild_Row cells
//                                turned into GiveWildAfterRank
//   RevedoZidid_ReelListen       stops the reels one by one; with ListenCount coins or more the reel
//                                ListenCount listens (sped up, its effect shown) until the effect ends;
//                                the stop sound of each reel (a coin sound for a reel of coins, no train)
//   RevedoZidid_ScatterWinPlayer the scatters' win effects, the bonus call, then the end
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"
#include "slot/flow/spin/ReelListenPlayer.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

class GoldenTraiin_GiveWildReel : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    struct RevedoZidid_GiveWildEffectData {
        int32_t line = 0;
        std::string EffectName;
    };
    platform::Ref<platform::Transform> WinEffectRoot;
    std::vector<platform::Ref<platform::Transform>> EffectRoot;
    std::vector<RevedoZidid_GiveWildEffectData> EffectData;
    SlotModule::Scheme SchemeType = SlotModule::Scheme::Wild_Row;
    SlotModule::SlotModule_SymbolRank NeedGiveWildRank = SlotModule::SlotModule_SymbolRank::WildAll;
    SlotModule::SlotModule_SymbolRank GiveWildAfterRank = SlotModule::SlotModule_SymbolRank::WildAll;
    float _WinPlayDealyTime = 0, _DelayPlayTime = 0, _DelayGiveWildPlayTime = 0;
    SlotModule::SlotModule_SlotsResponseEvent OnAnimationEnd, OnPass;
    Event<> OnPlayWin;

    void Play(Response response);
    // The giving cells' (cell, reel, effect name) of a window: row = cell mod rows, reel = cell div rows.
    struct Giving {
        int32_t cell, reel;
        std::string effect;
    };
    std::vector<Giving> GivingCells(const std::vector<SlotModule::SlotModule_SymbolRank>& window, int32_t rows) const;

  private:
    platform::Routine _Play(Response response);
};

class RevedoZidid_ReelListen : public ReelListenPlayer {
  public:
    struct RevedoZidid_SymbbolData {
        std::vector<int32_t> SymbolList;
    };
    std::vector<int32_t> OutLineSymbolIndex;
    std::vector<RevedoZidid_SymbbolData> ReelData;
    int32_t ListenCount = 4;
    SlotModule::SlotModule_SymbolRank Rank = SlotModule::SlotModule_SymbolRank::ScatterA;
    platform::Ref<platform::SceneObject> _ListenObject;
    Event<> OnReelStopGetCoin;
    IntEvent OnReelStop;
    std::vector<SlotModule::SlotModule_SymbolRank> TrainRank;
    bool IsReelListenStop = false;

    void PlayRevedoZidid(Response response);
    void ReelStop(int32_t reelIndex);
    void ReelListenAniIsEnd() { IsReelListenStop = true; }
    // The coins of a window outside OutLineSymbolIndex.
    int32_t CoinCount(const SlotModule::SlotModule_SlotsResponse& response) const;

  private:
    platform::Routine PlayListen(Response response, bool hasListen);
};

// The scatter's hint on the cell the framework names: the cell's symbol (and its out-of-frame twin) gives
// way to its hint effect.
class RevedoZidid_ScatterHint : public platform::Component {
  public:
    std::vector<SlotModule::SlotModule_SymbolRank> _scatterData;
    Event<> _OnHint;
    void Play(int32_t SymbolIndex, SlotModule::SlotModule_SymbolRank Rank);
};

class RevedoZidid_ScatterWinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    std::vector<SlotModule::SlotModule_SymbolRank> ScatterWinRank;
    Event<> OnGetBonus;
    SlotModule::SlotModule_SlotsResponseEvent OnEnd;
    void Play(Response respones);

  private:
    platform::Routine _Play(Response respones, std::vector<int32_t> cells);
};
