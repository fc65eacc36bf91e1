// RoroveZuridi's mirror pick bonus. Each turn the player picks a mirror: it turns to show the queen or the
// princess with the pick's prize (the turn's result in the game state's bonus response), the other
// mirrors show what they hid ("remain_id", "remain_win" in mirror order without the picked one), and the
// mirrors close again while turns remain; the queen reacts when the game goes on, the princess when it
// ends. RoroveZuridi_BonusGamePayResultPlayer adds a turn's prize to the bonus total (either bonus).
//
//   mirror click → _NextRoundResult → (the turn's result) → PlaySelectObj: picked reveal + queen →
//   unpicked reveals → _ResetMirror … _ResetStart → _SelectObjEffectOnStop
//
// Short remain lists reveal only the mirrors they give; every wait on an animation's end ends after
// _MaxWaitSeconds (logged).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "slot/core/EngineResultRecords.h"
#include "slot/flow/SlotModule_BonusResponse.h"

namespace platform {
class Animator;
class Button;
class SceneObject;
class Transform;
}  // namespace platform

namespace RoroveZuridi {

inline constexpr int32_t kMirrorPrincess = 4;  // a mirror's content: 4 the princess, any other the queen

// The turn's result in the game state's bonus response (an empty one without it).
const ChooseResult& MirrorTurnResult();
// A generator seeded from a fresh unique identifier, for the figures' random looks.
platform::RandomStream MirrorFreshStream();

class RoroveZuridi_BonusGameItem : public platform::Component {
  public:
    struct ShowEvent {
        Event<> SelectQueen, SelectPrincess;
    };
    int32_t _selectItemIndex = -1;
    platform::Ref<platform::SceneObject> _SelectQueen, _SelectPrincess, _NonSelectQueen, _NonSelectPrincess;
    platform::Ref<platform::Animator> _Animator;
    IntEvent _NextRoundResult;
    LongEvent _ItemScore;
    ShowEvent _SelectItemImageShow, _NonSelectItemImageShow;
    Event<> _EffectOnStop, _NonSelectEffectOnStop;
    bool _CurrentEffectStop = false;
    float _MaxWaitSeconds = 10.0f;

    bool CurrentEffectStop() const { return _CurrentEffectStop; }
    void SelectObj() { _NextRoundResult.Invoke(_selectItemIndex); }
    platform::Routine PlaySelect();
    platform::Routine PlayNonSelect(int32_t Index);
    void EffectStop() { _CurrentEffectStop = true; }
    void ItemInit();
};

class RoroveZuridi_BonusGamePlayer : public platform::Component {
  public:
    int32_t _selectItemIndex = -1;
    float _WaitMriiorOpenTime = 0.5f;
    float _WaitQueenAudioTime = 0.3f;
    float QueenLookAroundProb = 0.25f;
    int32_t LookAroundProb = 0;
    platform::Ref<platform::SceneObject> _ButtonMask;
    platform::Ref<platform::Transform> _BonusItemRoot;
    Event<> _QueenIdle, _QueenLookAround;
    Event<> _SelectQueen, _SelectQueenAudio, _SelectPrincess, _SelectPrincessAudio;
    Event<> _ResetMirror, _SelectObjEffectOnStop;
    std::vector<platform::Ref<RoroveZuridi_BonusGameItem>> _ListMirror_BonusGameItem;
    std::vector<platform::Ref<platform::Animator>> _ListItemAnimator;
    std::vector<platform::Ref<platform::Button>> _ListItemButton;
    int32_t SelectItemCount = 0, NonSelectItemCount = 0;
    bool _SelectObjEffectStop = false, _QueenEffectStop = false, _ResetStart = false;
    float _MaxWaitSeconds = 15.0f;

    int32_t selectItemIndex() const { return _selectItemIndex; }
    void selectItemIndex(int32_t v) { _selectItemIndex = v; }
    void Init();
    platform::Routine PlaySelectObj();
    void SelectObjEffectState(bool v) { _SelectObjEffectStop = v; }
    void QueenEffectState(bool v) { _QueenEffectStop = v; }
    void ReduceNonSelectEffectPlayCount() { --NonSelectItemCount; }
    void ResetTriggerOrEnd();
    void _ResetTrigger();
    void ButtonMaskActive(bool State);
    void QueenRandTrigger();
    // The look for a draw of 0 … 999: true for the look-around.
    bool QueenLooksAround(int32_t draw) const { return draw < LookAroundProb; }
    void AutoChooseRound();

  protected:
    void Awake() override;

  private:
    platform::Routine QueenSetTrigger();
    platform::Routine ResetTrigger();
    platform::RandomStream random_ = MirrorFreshStream();
};

class RoroveZuridi_BonusGamePayResultPlayer : public platform::Component {
  public:
    using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
    Bonus _GameResponse;
    LongEvent _OnWinPrize;
    DoubleEvent _OnDoubleWinPrize;
    SlotModule::SlotModule_BonusResponseEvent _OnStop;

    void InitBonusGameResponse(Bonus response) { _GameResponse = std::move(response); }
    void WinAddToTotalWin() { WinAddToTotalWin(_GameResponse); }
    void WinAddToTotalWin(const Bonus& response);
};

// Fires the click of one still enabled button, chosen uniformly; false when none is enabled.
bool MirrorClickAnyEnabled(const std::vector<platform::Ref<platform::Button>>& buttons);

}  // namespace RoroveZuridi
