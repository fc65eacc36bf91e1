// DidurArovid's keeper: the role on the pitch reacts to a spin's flags. DidurArovidSpecialPlayer picks
// the first entry of `specials` that some cell's flags hold, plays the role's branch for the flags present
// anywhere in the window (random wilds run out, wild columns get ready, rows and all-same windows are
// shot at), raises the entry's OnSp and waits for the special phase's end; three fully wild columns
// shorten the spin. Its stop hooks serve the reel-listen stage.
//
//   Play → (entry) mechanism: trigger → OnStart → wait the role's mark → [shot → Row/AllSame] → OnSp
//        → wait IsSpecial → OnStop;   (no entry) OnStop at once
//
// Every wait on an animation's report ends after _MaxWaitSeconds (logged), so a lost report never holds
// the spin; an entry naming none of the four flags finishes its mechanism at once.
#pragma once

#include <cstdint>
#include <functional>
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

class Effect;
class SpinPlayer;
#ifdef GLIX_TESTER_TOOLS
class TestBtn;
#endif
namespace platform {
class Animator;
class Transform;
}  // namespace platform

namespace DidurArovid {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// The branch of the mechanism for a window's flags, in priority order; None when none of the four.
enum class KeeperBranch { None, Out, Ready, RowShot, AllSameShot };
KeeperBranch KeeperBranchOf(const std::vector<SlotModule::Scheme>& scheme);
// Whether some cell holds every bit of `flags` (an empty `flags` matches no cell).
bool KeeperAnyCellHolds(const std::vector<SlotModule::Scheme>& scheme, SlotModule::Scheme flags);
// The columns whose `rows` cells all carry Wild_Row (reel-major cells).
int32_t KeeperWildColumns(const std::vector<SlotModule::Scheme>& scheme, int32_t rows, int32_t columns);
// A predicate that holds once `done` does or `seconds` of game time have passed (logged under `what`).
std::function<bool()> KeeperBounded(std::function<bool()> done, float seconds, std::string what);

struct DidurArovidSchemeAndResponse {
    SlotModule::Scheme scheme = SlotModule::Scheme::None;
    std::string _BeforeEffectName;
    platform::Ref<platform::Transform> _BeforeRoot;
    std::shared_ptr<Event<>> OnStart = std::make_shared<Event<>>();
    std::shared_ptr<SlotModule::SlotModule_SlotsResponseEvent> OnSp =
        std::make_shared<SlotModule::SlotModule_SlotsResponseEvent>();
};

class DidurArovidSpecialPlayer : public platform::Component {
  public:
    platform::Ref<SpinPlayer> spinPlayer;
    int32_t _wildReelCount = 3;
    bool _isSpecial = false;
    platform::Ref<platform::Animator> _Role;
    std::vector<DidurArovidSchemeAndResponse> specials;
    float _MaxWaitSeconds = 15.0f;
    IntEvent OnGiveWildStopReel;
    SlotModule::SlotModule_SlotsResponseEvent OnRow, OnAllSame, OnListen, OnStop;
    Event<> _StopListenReelStart;
    bool isMeshanism = false;
    bool isRoleOutFin = false, isKeeperFin = false, isShotFin = false, isRoleReadyFin = false, isRoleShotAFin = false;
    bool isSp = false;

    void Play(Response response);
    void Init();
    bool IsSpecial() const { return _isSpecial; }
    void IsSpecial(bool v) { _isSpecial = v; }
    void IsRoleOutFin(bool v) { isRoleOutFin = v; }
    void IsKeeperFin(bool v) { isKeeperFin = v; }
    void IsShotFin(bool v) { isShotFin = v; }
    void IsRoleReadyFin(bool v) { isRoleReadyFin = v; }
    void IsRoleShotAFin(bool v) { isRoleShotAFin = v; }
    void StopSpecial() { _isSpecial = true; }
    void ReelListenStopAllReel();
    void StopGiveReelWild(Response response);
    bool hasWildReel(const Response& response);
    void StopReel(int32_t index);
    void Row(Response response) { OnRow.Invoke(response); }
    void AllSame(Response response) { OnAllSame.Invoke(response); }
    void Role();
    void ShootBall(Effect* effect);
    Effect* PlayBeforeEffect(const DidurArovidSchemeAndResponse& sp, bool check);
#ifdef GLIX_TESTER_TOOLS
    platform::Ref<TestBtn> Test;  // the scene's tester panel, found at the first use
    // Forces the flags by the choice on the tester panel's drop-down (none while it shows its first
    // option, or without a panel).
    void DebugResetResponse(Response response);
    // Forces the first script entry's flags by a tester's choice (1, 2 wild columns; 3 a row; 4 all
    // same; 5 random wilds) and copies them to the response's cells.
    void DebugResetResponse(Response response, int32_t choice);
#endif

  private:
    platform::Routine Special(Response response, DidurArovidSchemeAndResponse entry);
    platform::Routine Mechanism(Response response, DidurArovidSchemeAndResponse entry);
    platform::Coroutine running_;
};

}  // namespace DidurArovid
