// DaduvoRerozIdar's bonus D, the coin shot on three roads (0, 1, 2) and the golden eggs.
//
// VazozaDE_BonusGameDPlayer: the player picks a road and the jack walks to it; coins fly up all three
// roads (VazozaDE_ColliderPlayer on each coin and on the jack) and each coin that arrives adds 1 to its
// road's counter; a coin that touches the jack shows "path_obj_value" / 10. After a second pick a second
// coin step flies, then each road's egg (VazozaDE_BonusGameDEggItem) shows its multiplier and the road
// counters count up to the road wins. The picked road's win ("path_real_win"[0]) is the bonus win.
// The whole result comes from one request at the first pick. Per-road lists name the road picked then
// first, then the other two in ascending order.
//
//   controller start → OnInit → (road button) ClickIndex → Select → _FirstSelect (→ _OnCallAPI → the
//   controller's answer → SlotModule_BonusGameResponse + IsApiDone) → … → _OnTimeStart → ClickIndex →
//   _SecondSelect → … → IsGoldMulti (the scene, after the egg animation) → _OnWinPrize, _OnStop
//
// A road tap while a pick routine runs is ignored (logged): the running step keeps its road. Road lists
// shorter than three are logged and their missing roads count 0. Every wait (the answer, the counters,
// IsGoldMulti) ends after _MaxWaitSeconds, logged.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/physics/Collider2D.h"
#include "slot/flow/SlotModule_BonusResponse.h"

class DoubleCounter;
namespace platform {
class Sprite;
}

struct VazozaDEBGDPlayerDataInfo {
    int32_t _path_obj_value = 0;
    std::vector<int32_t> _path_multi;
    std::vector<int64_t> _path_real_win;  // money: 64 bits
    std::vector<int64_t> _path_win;
    std::vector<int32_t> _path_step_1_count;
    std::vector<int32_t> _path_step_2_count;
    std::vector<int32_t> _path_total_count;
};

// A coin counts once, at the first collider it meets other than a coin (the jack or the catch line): as a
// trigger in a physics step, or by the sweep of its move in a frame, so that a coin flying farther in a
// frame than the catch line is deep still counts. Coins never count on each other.
class VazozaDE_ColliderPlayer : public platform::Component, public platform::TriggerHandler2D {
  public:
    int32_t _roadIndex = 0;
    float _GoldFlySpeed = 0;  // distance per frame
    std::string _effectName;
    IntEvent _OnCollider;
    FloatEvent _OnFloat;
    DoubleEvent _OnDouble;

    int32_t RoadIndex() const { return _roadIndex; }
    void RoadIndex(int32_t v) { _roadIndex = v; }

    void OnTriggerEnter2D(platform::Collider2D* other) override;
    // The jack's win effect with a value.
    void ShowWin(double value);
    bool IsJack() const;
    bool IsCaught() const { return _caught; }

  protected:
    void OnEnable() override { _caught = false; }
    void Update() override;

  private:
    bool _caught = false;
    void Catch(platform::Collider2D* other);
};

struct DaduvoRerozIdarBGDItemInfo {
    int32_t index = 0;
    std::shared_ptr<platform::Sprite> image;
};

class VazozaDE_BonusGameDEggItem : public platform::Component {
  public:
    int32_t _roadIndex = 0;
    std::vector<DaduvoRerozIdarBGDItemInfo> _itemInfos;
    SpriteEvent _OnSprite;
    platform::Ref<platform::Animator> animator;

    int32_t RoadIndex() const { return _roadIndex; }
    void SetView(int32_t item);
    void AnimatorSetTrigger(const std::string& key) {
        if (animator) animator->SetTrigger(key);
    }

  protected:
    void Awake() override {
        if (!animator) animator = GetComponent<platform::Animator>();
    }
};

class VazozaDE_BonusGameDPlayer : public MonoSingleton<VazozaDE_BonusGameDPlayer> {
  public:
    using BonusResponse = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
    static constexpr int32_t kRoads = 3;

    int32_t _clickIndex = 0;
    bool _isApiDone = false, _isGoldMulti = false, _isScoreFin = false;
    std::string _EffectName;
    std::vector<platform::Ref<platform::Transform>> _EfffectRoots;  // one per road
    platform::Ref<platform::Animator> _JackMoveController;           // "Return"
    platform::Ref<platform::Animator> _JackAnimator;                 // "Rand"
    platform::Ref<platform::Transform> _GoldEggRoot;
    platform::Ref<platform::Transform> _PlayerWinRoot;
    float _StartDelaySecond = 0, _StopDelaySecond = 0, _StopSecondDelayTime = 0, _ToDownDelaySecond = 0,
          _GoldFlyDelaySecond = 0.05f;
    int32_t _RandRange = 1;
    std::vector<platform::Ref<DoubleCounter>> _playerSelectWins, _playerNoSelectWins;
    std::vector<platform::Ref<VazozaDE_BonusGameDEggItem>> _eggItems;
    BonusResponse bonusResponse;
    bool _isSelected = false;
    float _MaxWaitSeconds = 30.0f;

    Event<> _OnInit, _OnStart, _OnFlyStartBefore, _OnFirstStop, _OnSecondFlyBefore, _OnSecondStop, _OnPlayEggEffect,
        _OnTimeStart, _OnTimeStop;
    SlotModule::SlotModule_BonusResponseEvent _OnCallAPI, _OnStop;
    DoubleEvent _OnWinPrize;

    int32_t ClickIndex() const { return _clickIndex; }
    void ClickIndex(int32_t road);
    bool IsApiDone() const { return _isApiDone; }
    void IsApiDone(bool v) { _isApiDone = v; }
    bool IsGoldMulti() const { return _isGoldMulti; }
    void IsGoldMulti(bool v) { _isGoldMulti = v; }
    bool IsScoreFin() const { return _isScoreFin; }
    void IsScoreFin(bool v) { _isScoreFin = v; }
    const VazozaDEBGDPlayerDataInfo& GameDataInfo() const { return _GameDataInfo; }
    bool IsPicking() const { return _pick.isRunning(); }

    void OnInit(const BonusResponse& response);
    void SlotModule_BonusGameResponse(const BonusResponse& response);
    void Select();
    void RandomClick();
    void RandomJackAction();
    void ShowGoldEgg();
    void ScoreGoldEgg();
    void ShowWinPoint();
    void ColliderObject(int32_t roadIndex);

    // The roads in per-road order: the picked road, then the other two ascending.
    static std::array<int32_t, kRoads> RoadOrder(int32_t picked);
    // The data of a bonus step's sp (each key read when present); `short` is set when a road list holds
    // fewer than three values.
    static VazozaDEBGDPlayerDataInfo ReadData(const SlotModule::SlotSpDictionary& sp, bool* shortList = nullptr);
    // The win prize: the whole-number parts of the spin's total and current score and the bonus total.
    static double WinPrize(double spinTotal, double spinCurrent, double bonusTotal);

  protected:
    void Awake() override;

  private:
    VazozaDEBGDPlayerDataInfo _GameDataInfo;
    platform::Coroutine _pick;
    platform::Routine _FirstSelect();
    platform::Routine _SecondSelect();
    platform::Routine _CoinShot(int32_t step);
    platform::Routine Gate(std::function<bool()> done, const char* what);
    void MoveJack();
    void OpenSelectWinPoint();
    double CountersValue(bool current);
};
