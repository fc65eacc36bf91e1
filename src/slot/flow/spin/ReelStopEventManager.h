// ReelStopEventManager: the hints of a spin's landing scatters. Scene data binds the start of a spin to
// Init and each reel's stop to ReelStop(order index); the manager checks the reels in stop order (a
// check waits for the previous reel's ReelStopHint) and lets every landed symbol of a ScatterData row
// play its hint, with _OnHint(hint number, rank), as long as enough reels remain for the feature to be
// reached:
//
//   remaining = ceil((reel count − r) / ListenReelStopCount) ≥ listenScatterCount − reels before r showing it
//
// At most the script's scatter_count symbols of a row hint; later ones are still counted. A skipped spin
// hints only when its result opens a feature. A ListenReelStopCount of 0 fails the reach test. The wait
// on the previous reel ends when no reel has the previous order index, and after _MaxWaitSeconds.
//
// IrregularHintPlayer filters the hints of cells that never hint; ReelStopAudioPlayer (one per reel)
// tells the sound side whether its reel stopped normally, by a skip, or after a listen spin.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/spin/ReelHintEvents.h"

class SlotModule_Reel;
class SpinPlayer;

struct ScatterData {
    SlotModule::SlotModule_SymbolRank symbolRank{};
    std::vector<SlotModule::SlotModule_SymbolRank> _expandRank;
    int32_t listenScatterCount = 0;  // how many of the kind open the feature
    int32_t scatterCount = 0;        // hinted or passed in this spin
};

class ReelStopEventManager : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- settings (scene data) ----
    bool _isHorizontal = false;
    std::vector<ScatterData> _scatterData;
    bool _isHintEffect = false;
    int32_t _reelCount = 0;  // 0: the machine's reel count at start
    bool _isIgnoreScatterCount = false;
    float _MaxWaitSeconds = 30;  // the longest wait on the previous reel's check

    // ---- events ----
    SlotModule::ScatterHintEvent _OnHint;
    IntEvent _OnHintSpecialEffect;
    SlotModule::IntIntIntSymbolRankEvent _OnIrregularHint;
    SlotModule::ScatterHintEvent _OnSpHint;

    // ---- run-time state ----
    Response _response;
    platform::Ref<SpinPlayer> _spinPlayer;
    std::vector<int32_t> setSymbols;

    bool IsHintEffect() const { return _isHintEffect; }
    void IsHintEffect(bool v) { _isHintEffect = v; }

    // ---- operations ----
    void Init(Response response);
    void ReelStop(int32_t reelOrderIndex);
    void ReelStopByIndex(int32_t reelOrderIndex);
    // The reach test's remaining reels; nullopt when ListenReelStopCount is 0 or less (the test fails).
    static std::optional<int32_t> RemainingReels(int32_t reelCount, int32_t reel, int32_t listenReelStopCount);

  protected:
    void Start() override;

  private:
    platform::Routine ReelStopRoutine(int32_t reelOrderIndex);
    void ShowHints(ScatterData& row, int32_t reel);
    void BuildSetSymbols();
    int32_t RowToColumn(int32_t i) const;
    int32_t ColumnToRow(int32_t i) const;
};

// Raises the hints of the setting in force, leaving out its ignored cells; one reel event per reel.
class IrregularHintPlayer : public platform::Component {
  public:
    struct IgnoreSetting {
        SlotModule::SlotModule_SymbolRank Rank{};
        std::vector<int32_t> IgnoreWindowIndex;
    };
    struct IrregularHintSetting {
        std::vector<IgnoreSetting> IgnoreSettings;
    };

    std::vector<IrregularHintSetting> _irregularHintSettings;
    int32_t _irregularHintIndex = 0;
    int32_t _currentReelIndex = -1;
    SlotModule::ScatterHintEvent _OnHintIndex;
    SlotModule::ScatterHintEvent _OnHintCount;
    SlotModule::ScatterHintEvent _OnHintReelIndex;

    void IrregularHintIndex(int32_t v) { _irregularHintIndex = v; }
    void CurrentReelIndex(int32_t v) { _currentReelIndex = v; }
    void Play(int32_t windowIndex, int32_t hintCount, int32_t reelIndex, SlotModule::SlotModule_SymbolRank rank);
};

// On a reel's own object: after _delaySec, ReelIndexIsListen (and the reel's IsListen cleared) when the
// reel ended a listen spin, else ReelIndexSkip when the spin was skipped (or forcePlaySkip), else
// ReelIndexNotSkip; each with the reel's order index.
class ReelStopAudioPlayer : public platform::Component {
  public:
    platform::Ref<SpinPlayer> _spinPlayer;
    platform::Ref<SlotModule_Reel> _Reel;  // the reel beside it, when unset
    float _delaySec = 0;
    bool _forcePlaySkip = false;
    IntEvent ReelIndexSkip;
    IntEvent ReelIndexNotSkip;
    IntEvent ReelIndexIsListen;

    bool forcePlaySkip() const { return _forcePlaySkip; }
    void forcePlaySkip(bool v) { _forcePlaySkip = v; }
    void Play();

  protected:
    void Awake() override;

  private:
    platform::Routine PlayRoutine();
};
