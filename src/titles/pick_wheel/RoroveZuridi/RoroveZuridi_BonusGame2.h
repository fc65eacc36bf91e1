// RoroveZuridi's good-or-bad pick bonus: each opened item is good (its prize paid, the game goes on) or
// bad ("exit" above 0: the game ends with the prize shown); the queen and the princess react to each
// pick. A reconnect record's "symbolRecord"."bg"."game3"."selectedItemList" (1 for an item opened) hides
// the items already opened when the scene is rebuilt; a short list hides only the items it gives.
//
//   item click → _NextRoundResult → (the pick's result) → PlaySelectObj: the item's reveal → the figures'
//   reaction → _SelectObjEffectOnStop;  SetSelectScore: _Exit (bad) then _Score
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "titles/pick_wheel/RoroveZuridi/RoroveZuridi_BonusGame.h"

namespace platform {
class Animator;
class Button;
class Transform;
}  // namespace platform

namespace RoroveZuridi {

class RoroveZuridi_BonusGame2Item : public platform::Component {
  public:
    int32_t _selectItemIndex = -1;
    IntEvent _NextRoundResult;
    Event<> _Good, _Bad;
    LongEvent _ItemScore;
    Event<> _EffectOnStop;
    bool _CurrentEffectStop = false;
    platform::Ref<platform::Animator> _Animator;
    float _MaxWaitSeconds = 10.0f;

    void SelectObj() { _NextRoundResult.Invoke(_selectItemIndex); }
    platform::Routine PlaySelect();
    platform::Routine PlayNonSelect(int32_t Index);
    void EffectStop() { _CurrentEffectStop = true; }
};

class RoroveZuridi_BonusGame2Player : public platform::Component {
  public:
    int32_t _selectItemIndex = -1;
    float _QueenLookAroundProb = 0.2f, _PrincessLookAroundProb = 0.2f;
    int32_t QueenLookAroundProb = 0, PrincessLookAroundProb = 0;
    platform::Ref<platform::Transform> _BonusItemRoot;
    Event<> _QueenIdle, _QueenLookAround, _PrincessIdle, _PrincessLookAround;
    BoolEvent _AfterSelectButton;
    Event<> _SelectGoog, _SelectBad;
    LongEvent _Score;
    Event<> _Exit;
    Event<> _ResetScore, _SelectObjEffectOnStop;
    std::vector<platform::Ref<RoroveZuridi_BonusGame2Item>> _ListMirror_BonusGameItem;
    std::vector<platform::Ref<platform::Animator>> _ListItemAnimator;
    std::vector<platform::Ref<platform::Button>> _ListMirror_Button;
    bool _SelectObjEffectStop = false, _QueenEffectStop = false;
    float _MaxWaitSeconds = 15.0f;

    int32_t selectItemIndex() const { return _selectItemIndex; }
    void selectItemIndex(int32_t v) { _selectItemIndex = v; }
    void Init();
    void ReStartInit(const platform::Json& Rpcresult);
    platform::Routine PlaySelectObj();
    void QueenPrincessSetTrigger();
    void QueenRandTrigger();
    void PrincessRandTrigger();
    void SelectObjEffectState(bool v) { _SelectObjEffectStop = v; }
    void QueenEffectState(bool v) { _QueenEffectStop = v; }
    void SetSelectScore();
    void ResetScore() { _ResetScore.Invoke(); }
    void ButtonMaskActive(bool State) { _AfterSelectButton.Invoke(State); }
    void AutoChooseRound();

  private:
    platform::RandomStream random_ = MirrorFreshStream();
};

}  // namespace RoroveZuridi
