// The players of a pick bonus game, driven like the spin chain's players with the bonus response in place
// of the spin result; none of them passes, each ends by raising one of its own events. The scene wires
// them to each other and to BonusGameController, so the order of the steps is set per title:
//
//   BonusGameSelectController  creates the pick buttons (pooled effects); a tap runs its row's event
//   BonusCurrentPlayer         after _DelayTime: _OnRound while the round does not end the game, else _OnNextRound
//   BonusNextPlayer            after _DelayTime: _OnFinish when no round follows, else counts a round down, _OnNext
//   BonusWaitPlayer            _OnStart, holds until EndWait (at most _MaxWaitSeconds), _OnStop
//   BonusPayResultPlayer       PlayAdd: a round's win into the game state's bonus total; Play: the game's total
//
// The bonus wins are money and kept in 64 bits (the main result's scores are whole coins, so the amount
// Play reports is counted from their whole parts).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "slot/flow/SlotModule_BonusResponse.h"

class Effect;

namespace SlotModule {

using BonusResponsePtr = std::shared_ptr<SlotModule_BonusResponse>;

struct BonusSelectEvent {
    std::string indexTitle;
    Event<> indexEvent;
};

class BonusGameSelectController : public platform::Component {
  public:
    // ---- scene data ----
    int32_t _buttonCount = 0;
    std::string _buttonEffectName;
    platform::Ref<platform::Transform> _effectRoot;
    Event<> OnInit, OnCommon;
    std::vector<BonusSelectEvent> bonusSelectEvent;
    // ---- run time ----
    std::vector<platform::Ref<Effect>> bonusSelectEffects;

    // Creates the buttons: one pooled effect per row, up to _buttonCount (a count beyond the rows is
    // clipped to them, with an error); each effect's button taps Click with the title its event
    // processor holds.
    void OnInitial();
    // Raises the first row of that title, then OnCommon.
    void Click(const std::string& title);
};

class BonusCurrentPlayer : public platform::Component {
  public:
    bool HasEffect = false;
    float _DelayTime = 0;
    SlotModule_BonusResponseEvent _OnRound, _OnNextRound;
    bool _EffectStop = false;

    void Play(BonusResponsePtr response);
    void EffectStop() { _EffectStop = true; }

  private:
    platform::Routine Run(BonusResponsePtr response);
};

class BonusNextPlayer : public platform::Component {
  public:
    bool HasEffect = false;
    float _DelayTime = 0;
    SlotModule_BonusResponseEvent _OnFinish, _OnNext;
    bool _EffectStop = false;

    void Play(BonusResponsePtr response);
    void EffectStop() { _EffectStop = true; }

  private:
    platform::Routine Run(BonusResponsePtr response);
};

class BonusWaitPlayer : public platform::Component {
  public:
    float _MaxWaitSeconds = 60;  // a release that never comes ends the wait then, with an error
    SlotModule_BonusResponseEvent _OnStart, _OnStop;
    bool _wait = false;

    void Play(BonusResponsePtr response);
    void EndWait() { _wait = false; }

  private:
    platform::Routine Run(BonusResponsePtr response);
    platform::Coroutine running_;
};

class BonusPayResultPlayer : public platform::Component {
  public:
    BonusResponsePtr _GameResponse;
    LongEvent _OnWinPrize;
    DoubleEvent _OnDoubleWinPrize;
    SlotModule_BonusResponseEvent _OnStop;

    const BonusResponsePtr& GameResponse() const { return _GameResponse; }
    void GameResponse(BonusResponsePtr response) { _GameResponse = std::move(response); }

    // The game's total: the game state's bonus total becomes the round's TotalWin; reports it beside the
    // main result's whole scores.
    void Play();
    // One round's win added to the game state's bonus total.
    void PlayAdd();
    void PlayAdd(const BonusResponsePtr& response);
};

}  // namespace SlotModule
