// LockTargetManager: the table's target-lock state. It keeps the lock state machine ("UNLOCK" and the
// lock states of the scene's buttons), every seat's confirmed and pending lists of fish groups (the first
// entry the highest priority), the select and hang-up modes, and relays the own seat's lock mode to the
// other seats ("lockTargetSwitch"). The seats' aims (AimControl) read the confirmed lists.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fish/net/FishMachineRecords.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Routine.h"

namespace platform {
class Camera;
}
class TargetTypeParameter;
struct LockTargetGroupData;

// A lock state and what it raises on entering and leaving.
class StateEventPair {
  public:
    std::string State;
    Event<> OnEnterThis, OnExitToOtherLock, OnExitToUnlock;
};

class LockTargetManager : public MonoSingleton<LockTargetManager> {
  public:
    static constexpr const char* kUnlock = "UNLOCK";

    // ---- scene data ----
    std::vector<StateEventPair> _StateEvents;
    int32_t _targetGroupSelect = 0;
    std::shared_ptr<const TargetTypeParameter> _targetGroupParameter;
    IntEvent _OnLockTargetOnEvent, _OnLockTargetOffEvent;
    Event<int32_t, FishData*> _OnAimFishDataSet;
    IntStringEvent _OnFishLockTarget;
    IntIntEvent _OnSelectData;
    BoolEvent _OnConfirmBtnEnable;
    IntEvent _OnLockInitFromServer;

    // ---- state ----
    StateEventPair _Current{kUnlock, {}, {}, {}};  // a copy of the entered pair's name; its events are the pair's
    int32_t _currentIndex = -1;                    // the entered pair in _StateEvents; -1 the initial one
    bool _isLockTargetSelectMode = false;
    bool _isLockTargetHandUpSelectMode = false;
    bool _isInit = false;
    std::string _currentTargetFishID;
    int32_t _hangupLockTargetCount = 0;
    std::map<int32_t, std::vector<int32_t>> _selectOrder;     // each seat's confirmed groups
    std::map<int32_t, std::vector<int32_t>> _tmpSelectOrder;  // each seat's pending groups

    // ---- lists ----
    // Once: an empty confirmed and pending list for each of the table's seats.
    void Init();
    std::vector<int32_t> GetSelectOrderList(int32_t seat) const;
    std::vector<int32_t> GetTmpSelectOrderList(int32_t seat) const;
    std::vector<int32_t> SelectOrderList() const;
    std::vector<int32_t> TmpSelectOrderList() const;
    void TmpSelectOrderList(const std::vector<int32_t>& list);
    int32_t DefaultGroupIndex() const { return 0; }
    int32_t HangupLockTargetCount() const { return _hangupLockTargetCount; }
    void HangupLockTargetCount(int32_t value) { _hangupLockTargetCount = value; }

    // ---- state ----
    const std::string& State() const { return _Current.State; }
    void State(const std::string& value);
    bool IsInLockStatus() const;
    bool IsLockTargetSelectMode() const { return _isLockTargetSelectMode; }
    void IsLockTargetSelectMode(bool value) { _isLockTargetSelectMode = value; }
    bool IsLockTargetHandUpSelectMode() const { return _isLockTargetHandUpSelectMode; }
    void IsLockTargetHandUpSelectMode(bool value) {
        _isLockTargetHandUpSelectMode = value;
        _hangupLockTargetCount = 0;
    }
    void ClickBtnLock(const std::string& state);

    // ---- choosing ----
    void ClickSelectItem(int32_t seat, int32_t group);
    void AddSelectItem(int32_t seat, int32_t group);
    void RemoveSelectItem(int32_t seat, int32_t group);
    void ClickCancelAllItems(int32_t seat);
    void CancelSelectItem(int32_t seat) { ClickCancelAllItems(seat); }
    void CheckTmpSelectCount();
    void ConfirmSelectItem(int32_t seat);
    void CloseLockEvent(int32_t seat, bool needSwitchCannon);
    void CheckCurrentTarget(int32_t seat);
    void CheckCurrentTargetBySync(int32_t seat);
    void SyncPlayerLockTargetSwitch(int32_t seat, bool isLockMode);
    void SyncPlayerLockTargetSwitchOn(int32_t seat);
    bool PlayerLockTargetCheck(int32_t seat) const;
    const std::vector<LockTargetGroupData>* GetCurrentTargetGroup() const;
    const LockTargetGroupData* GetCurrentTargetGroup(int32_t group) const;
    std::string GetTargetGroupSprite(int32_t group) const;
    void SelectLockTargetModeOn();
    void SelectLockTargetModeOff();
    bool CheckSelectModeLockTarget(platform::Camera* cam);
    // A point query under the pointer: a fish's body or one of its parts locks that fish for the own
    // seat; true when a fish was hit.
    bool GetObjectColliderByRaycast2D(platform::Camera* cam);
    void SetNewTargetBySelectMode(int32_t seat, const std::string& fishId);
    void LockInitFromServer(int32_t seat) { _OnLockInitFromServer.Invoke(seat); }
    // The toast of a lock refused while special-weapon icons wait; true when it was refused.
    static bool RefusedForIcons();

  protected:
    void Start() override;

  private:
    platform::Routine InitWhenSeated();
    static int32_t OwnSeat();
};
