// DadirOruved's two wild features, shown while the reels still spin.
//
//   DadirOruved_GiveWildSymbolPlayer  drops a wild on every Wild_Rand cell, one after another; a reel whose
//                                     three cells all turn wild announces itself at its top cell and stops
//                                     at its bottom cell
//   DadirOruved_ReelListenWildPlayer  when enough wild reels lie side by side, speeds up the other reels and
//                                     stops them one by one after a suspense time each
//   DadirOruved_Wild3ChangeRoot       centres the big wild-reel picture and its effect on the middle wild
//                                     reel of an adjacent block
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Transform;
}
class Effect;
class SpinPlayer;

class DadirOruved_GiveWildSymbolPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- scene data ----
    std::string _EffectNames;
    platform::Ref<platform::Transform> _EffectRoot;
    float _WaitForSecOpenBackGround = 0.2f;
    float _EffectDuration = 0.2f;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart;
    SlotModule::SlotModule_SlotsResponseEvent _OnEffectStartBefore;
    IntEvent _OnEffectStartAfter;
    IntEvent _OnEffectStartAfterStopReel;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;
    SlotModule::SlotModule_SlotsResponseEvent _OnPass;
    // ---- run-time state ----
    std::vector<platform::Ref<Effect>> listeffects;

    void Play(Response response);
    void CloseImage(int32_t ReelIndex);
    void ClearListEffects();

  private:
    platform::Routine DropRoutine(Response response);
    platform::Coroutine _routine;
};

class DadirOruved_ReelListenWildPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- scene data ----
    SlotModule::Scheme SchemeType = SlotModule::Scheme::Wild_Row;
    platform::Ref<platform::Transform> _EffectRoot;
    int32_t _wildReelCount = 3;
    float _ListenDuration = 0.8f;
    float _reelMulti = 2.0f;
    std::vector<int32_t> ListenList;
    SlotModule::SlotModule_SlotsResponseEvent _BeforeListenReelStop;
    SlotModule::SlotModule_SlotsResponseEvent _BeforeWildListenReelStop;
    SlotModule::SlotModule_SlotsResponseEvent _AfterWildListenReelStop;
    IntEvent _OnReelStop;
    Event<> _OnEffectStop;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;
    platform::Ref<SpinPlayer> _SpinPlayer;

    void Play(Response response);
    void ClearData() { ListenList.clear(); }
    // The wild-reel test: notes the reels that are not wild in ListenList; true with at least
    // _wildReelCount wild reels side by side.
    bool hasWildReel(const SlotModule::SlotModule_SlotsResponse& response);

  protected:
    void Awake() override;

  private:
    platform::Routine ListenRoutine(Response response);
    platform::Routine StopSequence(Response response);
    platform::Coroutine _routine;
};

class DadirOruved_Wild3ChangeRoot : public platform::Component {
  public:
    SlotModule::Scheme _SchemeCheck = SlotModule::Scheme::Wild_Row;
    platform::Ref<platform::Transform> _BigReelImage;

    SlotModule::Scheme SchemeCheck() const { return _SchemeCheck; }
    void Play(Effect* WildEffect);
    // The machine reel's parent position the block of wild reels of the result in play centres on; false
    // without a wild reel.
    bool CentreOf(platform::Vector3& at) const;

  private:
    platform::Routine CentreRoutine(platform::Ref<Effect> effect);
};
