// The lucky coin pick: a full points row lets the player choose one of the face-down coins
// ("lobby.pickUpLuckyCoin" {"choice"}); the server reveals every coin's chips and the VIP bonus, and the
// presentation shows them, counts the win and keeps it with the points row for the lobby to show once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/rewards/timed/LuckyCoinRecords.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcRequester;
namespace platform {
class Animator;
class Text;
}  // namespace platform

class LuckyCoinRequest : public platform::Component {
  public:
    static constexpr const char* kPickPath = "lobby.pickUpLuckyCoin";

    platform::Ref<RpcRequester> _rpcRequester;
    IntEvent _selectCoinIndex;
    LuckyCoinPickInfoEvent _OnLuckyCoinPickInfoEvent;
    Event<> _requestSuccess, _requestFail;

    // A second tap in the same frame is ignored.
    void PickUpCoin(int32_t index);
    void SetPick(int32_t index, const platform::Json& answer);

  private:
    platform::Routine PickRoutine(int32_t index);
    bool _picking = false;
};

// The end of the pick's animation: a behaviour of its last state, which tells when that state is left.
class LuckyCoinExit : public platform::StateMachineBehaviour {
  public:
    static constexpr const char* kTypeName = "LuckyCoinExit";
    Event<> OnExitEvent;

    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
    // Lets animator controllers name the behaviour by kTypeName.
    static void Register();
};

class LuckyCoinManager : public platform::Component {
  public:
    platform::Ref<platform::Animator> _luckyCoinAni;
    std::vector<platform::Ref<platform::Animator>> _coinAni;
    std::vector<platform::Ref<platform::Text>> _coinArray;
    LuckyCoinExit* _LuckyCoinExit = nullptr;  // found on the pick's state machine
    LuckyCoinData _luckyCoinData;
    double _totalChip = 0;
    std::vector<std::string> _chipArray;
    int32_t _coinIndex = 0;
    double _chipValue = 0, _vipBonus = 0, _resultChip = 0;
    DoubleEvent _OnChipDef, _OnChipBonus, _OnChipTotal, _OnBounsValue, _OnExit, _OnChip, _OnVipPlus, _OnResult,
        _OnWashScore;
    IntEvent _OnVip;
    Event<> _OnEnableChip, _OnPlay;

    const std::vector<std::string>& ChipArray() const { return _chipArray; }
    void ChipArray(std::vector<std::string> value) { _chipArray = std::move(value); }
    int32_t CoinIndex() const { return _coinIndex; }
    void CoinIndex(int32_t value) { _coinIndex = value; }
    double Chip() const { return _chipValue; }
    void Chip(double value) { _chipValue = value; }
    double VipBonus() const { return _vipBonus; }
    void VipBonus(double value);
    double ResultChip() const { return _resultChip; }
    void ResultChip(double value) { _resultChip = value; }
    const LuckyCoinData& Record() const { return _luckyCoinData; }

    void Initialize();
    void SetRequestInfo(const LuckyCoinPickInfo& info);
    void SetChip(const std::vector<std::string>& array);
    void SetChip() { SetChip(_chipArray); }
    void ExitLuckyCoin() { _OnExit.Invoke(_totalChip); }
    void EnterWashScore() { _OnWashScore.Invoke(_totalChip); }
    void AddChip() { _OnChip.Invoke(_chipValue); }
    // The bonus shown in percent: the fraction times 100, cut to a whole number, once per bonus value.
    void AddVipPlus();
    void AddResult();
    void ClearTimer();
    // The coin's own animation (coins counted from 1): chosen, and played.
    void PlayCoinAnimation(int32_t index);

  protected:
    void OnDestroy() override;

  private:
    void AnimatorInt(platform::Animator* animator, const char* name, int32_t value);
    bool _vipPlusApplied = false;
};

class CoinController : public platform::Component {
  public:
    platform::Vector3 _targetPos;
    platform::Vector3 _originPos;
    float _endFrameCount = 60;
    platform::Ref<platform::Animator> _animator;
    Event<> _OnStop, _OnSelected;

    void Play();
    void Select();

  private:
    platform::Routine Fly();
    platform::Routine Selected();
};
