// Dizo's free-game wild columns (Dizo_WildReelPlayer), its character (Dizo_DizoController) and the
// symbol layers' darkening (Dizo_GameSymbolController).
//
// "fg_col_wild_pos" of the result entry's "sp" holds one number per reel: 0 no special state, 1 or 2 a
// column locked from now on, 3 a column that moves (and is locked too). A reel counts for the lock when
// its stretch entries 2 … S − 1 are all wild (rank _Rank, or a flag of lockSchemeType), for the move or
// the look when entries 1 … S − 2 are. A short list counts its missing reels as 0.
//
//   Play → other entry: OnPass. Else the check, then the first of: a wild reel at 0 → the look (LookA,
//   its end) → OnStop; a moving reel → look, LookB's end, thunder, its end, the lock wild's start → OnStop;
//   a locked reel → thunder, its end, the lock wild's start → OnStop; else OnPass.
//
// Every wait on a scene report ends after kDizoReportWaitLimit seconds at the latest (logged).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform
class SlotsMachineOutFrame;

namespace SlotModule {

class Dizo_DizoController : public platform::Component {
  public:
    platform::Ref<platform::Animator> _animatorDizo;
    bool _IsLookB = false;
    platform::Ref<platform::Animator> _LogoAni;
    float _DelayTime = 7;
    double _MinimalBet = 0, _BetweenBet = 0;
    Event<> OnPass;

    void DizoLookA();
    void DizoLookB();
    void DizoLookReset();
    void DizoThunder();
    void DizoBigWin();
    void DizoMegaWin();
    void LookAFin();
    void DizoScorePlay(double score);
    void LogoEffect();

  protected:
    void Start() override;

  private:
    void Trigger(const char* name);
    platform::Routine Logo();
};

class Dizo_GameSymbolController : public platform::Component {
  public:
    platform::Ref<platform::Transform> _LockWildRoot;
    platform::Ref<::SlotsMachineOutFrame> SlotsMachineOutFrame;

    void CheckOutFrameObject(bool check);
    void CheckLockWildObject(bool check);
    void BothLockAndOutFrame(bool check);
};

class Dizo_WildReelPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    static constexpr float kDizoReportWaitLimit = 15.0f;  // seconds

    // ---- scene data ----
    int32_t dllIndex = 0;
    SlotModule_SymbolRank _Rank = static_cast<SlotModule_SymbolRank>(1);
    Scheme lockSchemeType{}, moveSchemeType{};
    platform::Ref<Dizo_DizoController> _Dizo;
    platform::Ref<platform::Animator> _Root;
    std::string _thunderEffectName, _lockFrameEffectName, _shakeEffectName, _lockWildEffectName;
    platform::Ref<platform::Transform> _thunderRoot, _reelRoot, _shakeRoot, _lockWildRoot;
    SlotModule_SlotsResponseEvent OnStop, OnPass;
    // ---- per spin ----
    bool _isNormal = false, _isLockWild = false, _isMoveWild = false;
    std::vector<int32_t> _shakeList, _lockList;
    bool _isLookAFin = false, _isLookBFin = false, _isThunderFin = false, _isThunderReelWinFin = false,
         _isShakeFin = false, _isReelMoveFin = false;
    // ---- lasting ----
    std::vector<int32_t> _lockFrameList;

    void Play(Response response);
    void InitialAllData();
    void CheckReelAllWild(const SlotModule_SlotsResponse& response);
    void PlayThunderEffect();
    void PlayShakeEffect();
    void MoveReelStop();
    void StopLookAEffect() { _isLookAFin = true; }
    void StopLookBEffect() { _isLookBFin = true; }
    void StopThunderEffect() { _isThunderFin = true; }
    void StopShakeEffect() { _isShakeFin = true; }
    void StopReelMoveEffect() { _isReelMoveFin = true; }
    void InitialByReconnectProxy(const platform::Json& lastRoll);
    void HackerInsert(Response response);
    void ShakePhone() {}

    // "fg_col_wild_pos" of an "sp" as `reels` numbers (missing ones 0); nullopt without the key.
    static std::optional<std::vector<int32_t>> ColumnStates(const SlotSpDictionary& sp, size_t reels);
    // The test input's next "fg_col_wild_pos" from the input's and the result's lists.
    static std::vector<int32_t> NextTestColumns(const std::optional<std::vector<int32_t>>& input,
                                                const std::vector<int32_t>& result);

  private:
    platform::Routine Look(Response response);
    platform::Routine Move(Response response);
    platform::Routine Lock(Response response);
    platform::Routine Shake();
    platform::Routine WaitFor(const bool* flag, const char* what);
    void PlayAt(const std::string& name, platform::Transform* parent);
};

}  // namespace SlotModule
