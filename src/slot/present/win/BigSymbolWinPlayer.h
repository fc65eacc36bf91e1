// BigSymbolWinPlayer: a companion of the win players. It finds the window columns that show one big
// symbol (every cell of the column the same rank, at least one of them winning), plays one effect over
// each run of neighbouring such columns, chosen by the number of columns the run spans, and takes the
// cells of those columns out of the caller's list of winning positions, so that the caller does not play
// them again.
//
//   big->Play(response, cells);       // cells shrinks before Play returns
//   ... wait while big->isInState() ...
//
// Window positions are column × window rows + row, column after column.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class SlotModule_Reel;

namespace SlotModule {

class BigSymbolWinPlayer : public platform::Component {
  public:
    struct ReelCountType {
        int32_t ReelCount = 0;   // the number of columns of a run
        std::string EffectName;  // the pooled effect of such a run
    };
    struct BigSymbolGroup {
        SlotModule_SymbolRank rank{};
        std::vector<ReelCountType> ReelCountTypeGroup;
    };

    // ---- settings ----
    platform::Ref<platform::Transform> _EffectRoot;  // parent of the column effects
    std::vector<BigSymbolGroup> _BigSymbolGroups;    // big-symbol ranks, in the order they are played
    std::vector<int32_t> _SetAllOfKind;              // how a run over every column is split, left to right
    float _effectDelayTime = 0.016f;                 // pool-return delay of each effect
    bool _OnlySchemeType = false;                    // columns count only where the script marks them
    Scheme _SchemeType = Scheme::None;               // the scheme bits asked for
    std::vector<int32_t> _IsBigSymbolEffect;         // per column: only entries of 1 can count, when set
    SlotModule_SlotsResponseEvent _OnPlay, _OnStop, _OnPass;

    // ---- properties ----
    const std::vector<int32_t>& IsBigSymbolEffect() const { return _IsBigSymbolEffect; }
    void IsBigSymbolEffect(std::vector<int32_t> v) { _IsBigSymbolEffect = std::move(v); }
    bool isInState() const { return _isInState; }
    void isInState(bool v) { _isInState = v; }
    // The caller's list, shrunk by the cells this player plays.
    const std::shared_ptr<std::vector<int32_t>>& OutputSymbolsList() const { return _OutputSymbolsList; }
    void OutputSymbolsList(std::shared_ptr<std::vector<int32_t>> v) { _OutputSymbolsList = std::move(v); }

    // ---- operations ----
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response,
              std::shared_ptr<std::vector<int32_t>> initialSymbolList);
    // Ends every animation effect under the effect root; their ends end the showings.
    void StopAllEffect();
    void ResetBigSymbol();
    // One rank per window column: the big symbol the column shows, 0 for none.
    std::vector<SlotModule_SymbolRank> CheckList() const;

  protected:
    void Start() override;

  private:
    platform::Routine _Play(std::shared_ptr<SlotModule_SlotsResponse> response,
                            std::vector<SlotModule_SymbolRank> reelIndexList);
    void PlayEffect(SlotModule_SymbolRank rank, const std::vector<int32_t>& reelIndex);
    void PlayAllOfKind(SlotModule_SymbolRank rank);
    uint32_t Rows() const;
    uint32_t Columns() const;

    std::vector<platform::Ref<SlotModule_Reel>> _Reels;
    uint32_t WindowColumnCount = 0;
    uint32_t WindowRowCount = 0;
    int32_t effectCount = 0;  // effects still playing, shared by the showings
    bool _isInState = false;
    std::shared_ptr<std::vector<int32_t>> _OutputSymbolsList = std::make_shared<std::vector<int32_t>>();
};

}  // namespace SlotModule
