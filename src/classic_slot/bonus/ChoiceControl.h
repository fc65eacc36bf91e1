// The board of a classic pick bonus. ChoiceControl places the positions (ChoiceObject), takes a pick,
// reveals the item the server decided for it (the click-select record's pick at nowGameIndex), fills
// the other positions with plausible results when a round ends and plays the prize effects; BoardControl
// is the prize table beside the board. The rules and identities are ClickGameControl's.
//
//   board->SetAllIndex();        // the positions under the board, numbered in scene order
//   board->SelectResult(index);  // reveal the pick; _OnResult(result) when shown
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classic_slot/bonus/ClickGameControl.h"
#include "classic_slot/core/SlotsResponse.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/text/Color.h"

class AnimationEffect;
namespace platform {
class Animator;
class Image;
class SceneObject;
class Sprite;
}  // namespace platform

// One position of the board.
class ChoiceObject : public platform::Component {
  public:
    int32_t _index = 0;
    std::vector<platform::Color> _numSelectColor;    // the number's gradient when picked: first, second
    std::vector<platform::Color> _numNoSelectColor;  // and when not
    platform::Ref<platform::Animator> _animator;     // the object's own when unset
    platform::Ref<AnimationEffect> _aniEffect;       // the pooled effect this position stands on
    Event<> _OnInit, _OnNotSelectShow, _OnAnswer;
    IntEvent _OnClick, _OnGetNothing, _OnGetPrize;
    SpriteEvent _OnSprite;
    std::vector<platform::Ref<platform::Image>> _resultImage;

    int32_t Index() const { return _index; }
    void Index(int32_t v) { _index = v; }
    void Init() { _OnInit.Invoke(); }
    void ClickButton() { _OnClick.Invoke(_index); }
    void ChangeImage(const std::shared_ptr<platform::Sprite>& sprite);
    void ResetResult();
    void NotSelectShow() { _OnNotSelectShow.Invoke(); }
    void ShowOtherResult() { _OnAnswer.Invoke(); }
    void SetSprite(const std::shared_ptr<platform::Sprite>& sprite) { _OnSprite.Invoke(sprite); }
    void GetPrize(int32_t result) { _OnGetPrize.Invoke(result); }
    void GetNothing(int32_t result) { _OnGetNothing.Invoke(result); }
    // The position's effect back to its pool, when it has one.
    void Despawn();
    // The number on `obj` takes the picked gradient (first and second colour), when it has one.
    void SetNumberColor(platform::SceneObject* obj);
};

// A prize effect that shows an amount.
class ChoiceObjectEffect : public platform::Component {
  public:
    DoubleEvent _OnScore;
    Event<> _OnInit;
    void Init() { _OnInit.Invoke(); }
    void SetScore(double score) { _OnScore.Invoke(score); }
};

class ChoiceControl : public platform::Component {
  public:
    std::vector<platform::Ref<platform::SceneObject>> _itemContainer;
    std::shared_ptr<const ClickGameParameter> _parameter;
    SlotsResponseEvent _OnStart, _OnStartInSameRound, _OnNext, _OnStop;
    IntEvent _OnDoRandEffect, _OnResult;
    float _delayNextTime = 0;
    std::shared_ptr<SlotsResponse> _response;
    std::vector<int32_t> _alreadyResult, _alreadySelect;
    std::vector<platform::Ref<ChoiceObject>> ListChoiceObject;

    void Init(std::shared_ptr<SlotsResponse> response) { _OnStart.Invoke(std::move(response)); }
    void InitInSameRound(std::shared_ptr<SlotsResponse> response) { _OnStartInSameRound.Invoke(std::move(response)); }
    void SetResponse(std::shared_ptr<SlotsResponse> response) { _response = std::move(response); }
    void DoNext() { _OnNext.Invoke(_response); }
    void CreateBonusItem();
    void ClearEffectItem();
    void SetAllIndex();
    void SetSprite();
    void SelectResult(int32_t index);
    bool GetNextIsSameRound() const;
    bool GetIsNeedShowOther() const;
    void CheckGameRule(int32_t index);
    void NotSelectShow(int32_t index);
    void ShowOtherResult(int32_t index);
    void ShowRandomOtherResult(int32_t index);
    // The results for the positions not opened: the parameter's list without the pick's result and this
    // round's earlier results, shuffled.
    std::vector<int32_t> GetRandomSequence(int32_t result) const;
    void GetEffectItem(const std::string& effName, int32_t index, double win);
    bool CheckAlreadyOpen(int32_t index) const;
    void ResetAlreadyResult() { std::fill(_alreadyResult.begin(), _alreadyResult.end(), -1); }
    void ResetAlreadySelect() { std::fill(_alreadySelect.begin(), _alreadySelect.end(), -1); }
    void ResetAnimator();
    void AutoSelect();
    void DoRandSelectResult();
    void CreateBonGetReward(int32_t selectIndex = 0);
    // The weighted prize kind of a draw from 0 to 99; null when no kind covers it.
    static const EffectKindObject* EffectKindOf(const std::vector<EffectKindObject>& kinds, int32_t draw);
    bool Picking() const { return _Coroutine.isRunning(); }

  protected:
    void Start() override;

  private:
    platform::Routine SelectRoutine(int32_t index);
    int32_t PerRound() const;
    platform::Coroutine _Coroutine;
};

// The prize table beside the board: each identity's prize at the current bet.
class BoardControl : public platform::Component {
  public:
    std::shared_ptr<const ClickGameParameter> _parameter;
    SlotsResponseEvent _OnStart, _OnStop, _OnNext;
    std::vector<DoubleEvent> _OnBoardScore, _OnBoardScoreFinish;
    std::vector<Event<>> _OnBoardScorePlay;

    void SetScoreBoardInit();
    void SetScoreBoardInitFinish();
    void AnimatorPlay(int32_t result);
    void SetScoreBoardInit(int32_t) {}
};
