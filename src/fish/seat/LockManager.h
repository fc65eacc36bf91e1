// LockManager: a gate over a button or panel that the player may use only from a given player level, VIP
// level, or either. Scene events tell it the player's level, VIP level and the unlock level; it shows
// "Lv " and the unlock level on the lock and, once the requirement is met, raises its unlock event and
// hides its own object. Each check waits until the inputs it needs have been given once (a VIP gate also
// waits for the player's level). LockManagerProxy hands a row of such gates their unlock levels, one per
// bet, from the list of levels by bet ("lvBet").
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"

class LockManager : public platform::Component {
  public:
    enum class LockCheckType : int32_t { VipCheck = 0, LevelCheck = 1, BothCheck = 2 };

    // ---- scene data ----
    LockCheckType checkType = LockCheckType::LevelCheck;
    int32_t _unLockVip = 0;
    int32_t _unLockLevel = 0;
    Event<> _lock;
    Event<> _unLockEvent;
    StringEvent _OnLockLevel;
    Event<> _checkEvent;  // raised after every input; the scene binds it to LockChk

    // ---- state ----
    int32_t _vip = 0, _level = 0;
    bool _vipPass = false, _levelPass = false, _unLockPass = false;

    void SetLevel(int32_t value);
    void SetVip(int32_t value);
    void SetUnLevel(int32_t value);
    void LockChk();

  private:
    void UnLock();
};

class LockManagerProxy : public MonoSingleton<LockManagerProxy> {
  public:
    std::vector<IntEvent> _OnLevelEvent;  // one per gated bet, from the second bet on

    // Event i gets Bets[i + 1]: the first bet is never gated. The walk stops at the end of `Bets`.
    void SetBetStatus(const std::vector<int32_t>& Bets);
};
