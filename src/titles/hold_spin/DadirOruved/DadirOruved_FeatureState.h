// DadirOruved's feature state and the steps that read it.
//
// A base-game spin of DadirOruved may carry one of four features, named by "show_type" of the current
// entry's "sp": 1 wild symbols dropped on single cells, 2 whole wild reels, 3 both, 4 an animal rank change.
//
//   DadirOruved_SpecialPlayerData      the scene's one feature state: the flags still due and already
//                                      played, the spin's response, the cell anchors and overlay images
//   DadirOruved_SpecialPlayerCheck     turns "show_type" into flags and runs the wild-reel and wild-symbol
//                                      presentations in turn (both: in a drawn order), each after the
//                                      animals' dance lead-in
//   DadirOruved_CheckChangeWindowSymbol  after the features: one event naming the window change due
//   DadirOruved_RandAudio              keyed sound sets cycled by one shared clip index
//
// Cells are reel-major (reel × rows + row) unless named horizontal (row × columns + reel). The waits on
// the scene's callbacks are bounded (kDadirOruvedWaitLimit), so a missing callback costs a pause and an
// error, never the game.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"
#include "slot/present/CustomizedArrayAudio.h"

namespace platform {
class Image;
class Transform;
}  // namespace platform
class DadirOruved_SymbolChangeRankParameter;

inline constexpr float kDadirOruvedWaitLimit = 30.0f;  // seconds a step waits on the scene

class DadirOruved_SpecialPlayerData : public MonoSingleton<DadirOruved_SpecialPlayerData> {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- scene data ----
    std::shared_ptr<const DadirOruved_SymbolChangeRankParameter> SymbolRankChangeParameter;
    SlotModule::Scheme SchemeType_WildReel = SlotModule::Scheme::Wild_Row;
    SlotModule::Scheme SchemeType_WildSymbol = SlotModule::Scheme::Wild_Rand;
    SlotModule::Scheme SchemeType_RankChange = SlotModule::Scheme::Symbol_Change;
    std::vector<platform::Ref<platform::Transform>> ListSymbolRectTransform;  // one anchor per cell
    std::vector<platform::Ref<platform::Image>> ListSymbolImage;              // one wild overlay per cell

    DadirOruved_SpecialPlayerData();

    // ---- properties ----
    bool ShouldPlayWildReel() const { return _ShouldPlayWildReel; }
    void ShouldPlayWildReel(bool v) { _ShouldPlayWildReel = v; }
    bool ShouldPlayWildSymbol() const { return _ShouldPlayWildSymbol; }
    void ShouldPlayWildSymbol(bool v) { _ShouldPlayWildSymbol = v; }
    bool ShouldPlayRankChange() const { return _ShouldPlayRankChange; }
    void ShouldPlayRankChange(bool v) { _ShouldPlayRankChange = v; }
    bool HavePlayWildReel() const { return _HavePlayWildReel; }
    void HavePlayWildReel(bool v) { _HavePlayWildReel = v; }
    bool HavePlayWildSymbol() const { return _HavePlayWildSymbol; }
    void HavePlayWildSymbol(bool v) { _HavePlayWildSymbol = v; }
    bool HavePlayRankChange() const { return _HavePlayRankChange; }
    void HavePlayRankChange(bool v) { _HavePlayRankChange = v; }
    bool IsAnimalDancing() const { return _IsAnimalDancing; }
    void IsAnimalDancing(bool v) { _IsAnimalDancing = v; }
    bool PlayWildReelIsContinuous() const { return _PlayWildReelIsContinuous; }
    void PlayWildReelIsContinuous(bool v) { _PlayWildReelIsContinuous = v; }
    int32_t Show_Type() const { return _Show_Type; }
    void Show_Type(int32_t v) { _Show_Type = v; }
    // The stored response; when none, the free game's (outside the main game) or the main game's of the
    // game state, kept until ClearData.
    const Response& CurrentResponse();
    void CurrentResponse(Response r) { _CurrentResponse = std::move(r); }

    // ---- operations ----
    void SpDataInit();
    void ClearData();
    int32_t SymbolOrderHorizontalToVertical(int32_t index) const;
    int32_t SymbolOrderVerticalToHorizontal(int32_t index) const;
    int32_t RandInt(int32_t max);

    // The reels (ascending) whose every cell of `scheme` carries `flag`.
    static std::vector<int32_t> FlaggedReels(const std::vector<int32_t>& scheme, SlotModule::Scheme flag,
                                             int32_t columns, int32_t rows);
    // At least `least` flagged reels and every cell of the block from the first of them, rows × their
    // count long, flagged: the flagged reels lie side by side.
    static bool ReelsAdjacent(const std::vector<int32_t>& scheme, SlotModule::Scheme flag, int32_t columns,
                              int32_t rows, size_t least);
    // The flags of the response's current entry (empty without one).
    static std::vector<int32_t> EntryScheme(const SlotModule::SlotModule_SlotsResponse& response);
    int32_t Rows() const;
    int32_t Columns() const;

  private:
    bool _ShouldPlayWildReel = false;
    std::mt19937 rnd;
    bool _ShouldPlayWildSymbol = false;
    bool _ShouldPlayRankChange = false;
    bool _HavePlayWildReel = false;
    bool _HavePlayWildSymbol = false;
    bool _HavePlayRankChange = false;
    bool _IsAnimalDancing = false;
    bool _PlayWildReelIsContinuous = false;
    Response _CurrentResponse;
    int32_t _Show_Type = 0;
};

class DadirOruved_SpecialPlayerCheck : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- scene data ----
    float _AfterAnimalDanceWaitForSec = 0.5f;
    Event<> _OnPlayWildReelDance;
    Event<> _OnPlayWildSymbolDance;
    SlotModule::SlotModule_SlotsResponseEvent _OnPlayWildReel;
    SlotModule::SlotModule_SlotsResponseEvent _OnPlayWildSymbol;
    SlotModule::SlotModule_SlotsResponseEvent _CheckPlayWildSymbolEnd;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;
    SlotModule::SlotModule_SlotsResponseEvent _OnPass;
    bool IsReelListenRolling = false;

    void SpecialPlayerCheck(Response response);
    void Play(Response response);
    void IsReelListenRollingState(bool state) { IsReelListenRolling = state; }

    // Sets PlayWildReelIsContinuous when the entry's wild reels are three or more, side by side.
    static void CheckGiveWildReelContinuous(const SlotModule::SlotModule_SlotsResponse& response);

  private:
    platform::Routine FeatureRoutine(Response response);
    platform::Routine WildReelStep(Response response);
    platform::Routine WildSymbolStep(Response response);
    platform::Routine AfterReelCheck(Response response);
    platform::Routine AfterSymbolCheck(Response response);
    platform::Routine WaitFor(bool (*done)(DadirOruved_SpecialPlayerCheck&), const char* what);
};

class DadirOruved_CheckChangeWindowSymbol : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    SlotModule::SlotModule_SlotsResponseEvent _GiveWildReelChangeWindowSymbol;
    SlotModule::SlotModule_SlotsResponseEvent _GiveWildSymbolChangeWindowSymbol;
    SlotModule::SlotModule_SlotsResponseEvent _GiveWildSymbolAndReelChangeSymbol;
    SlotModule::SlotModule_SlotsResponseEvent _SymbolRankChangeStop;
    SlotModule::SlotModule_SlotsResponseEvent _OnPass;

    void Play(Response response);
};

class DadirOruved_RandAudio : public platform::Component {
  public:
    std::vector<CustomizedArrayAudio> _CustomizedCycleAudio;
    int32_t _AudioClipPlayIndex = 0;

    void PlayCycleCustomizedAudio(const std::string& key);
    void StopCycleCustomizedAudio(const std::string& key);
};
