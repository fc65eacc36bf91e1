/*
 * Pushes scores out through four event channels while a title object is up above the cannon.
 * CreateTitlePlay takes the object from the pool, and Init must run before the animator starts,
 * because the animation's ScorePlay calls walk the step list and the index that Init prepares.
 * UpdateScore feeds the two critical channels and leaves that count untouched. Updating, finishing
 * and removing do nothing while the control holds no title.
 */
#include "fish/seat/CannonTitleControl.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

void CannonTitleObject::Init(const DrawResultResponse& drawResponse) {
    _curScoreState = 0;
    _drawResultResponse = drawResponse;
    double normalWin = 0;
    const platform::Json& result = drawResponse.result;
    // Each level is checked before the next is read, so an answer without weapon.extra.normalWin,
    // or with something other than a number there, counts to 0 instead of failing.
    if (result.is_object())
        if (auto w = result.find("weapon"); w != result.end() && w->is_object())
            if (auto e = w->find("extra"); e != w->end() && e->is_object())
                if (auto n = e->find("normalWin"); n != e->end() && n->is_number())
                    normalWin = AnswerValue::Of<double>(*n).value_or(normalWin);
    SetRandPlayNormalScore(normalWin);
    NormalPlay(0);
}

void CannonTitleObject::PlayAnimator() {
    if (_titleAnimator) _titleAnimator->setEnabled(true);
}

void CannonTitleObject::SetRandPlayNormalScore(double total) {
    _listPlayScore.clear();
    // Multiplying before dividing lets a whole win end on its exact total: 100 over 20 steps gives
    // 5, 10 and so on up to 100. A count of 0 leaves the list empty and divides nothing.
    for (int32_t k = 1; k <= _playCount; ++k) _listPlayScore.push_back(k * total / _playCount);
}

void CannonTitleObject::NormalPlay(double score) {
    _OnScorePlay[0].Invoke(score);
    if (_curScoreState >= 0 && static_cast<size_t>(_curScoreState) < _listPlayScore.size())
        _OnScorePlay[1].Invoke(_listPlayScore[static_cast<size_t>(_curScoreState)]);
}

void CannonTitleObject::ScorePlay() {
    // Calls past the last step are ignored, so an animation that fires more often than _playCount
    // leaves the final score standing.
    if (_curScoreState >= _playCount || static_cast<size_t>(_curScoreState) >= _listPlayScore.size()) return;
    _OnScorePlay[0].Invoke(_listPlayScore[static_cast<size_t>(_curScoreState)]);
    ++_curScoreState;
    if (_curScoreState < _playCount && static_cast<size_t>(_curScoreState) < _listPlayScore.size())
        _OnScorePlay[1].Invoke(_listPlayScore[static_cast<size_t>(_curScoreState)]);
}

void CannonTitleObject::NormalScorePlay(double) {
    _OnScorePlay[0].Invoke(_drawResultResponse.totalWinGold);
}

void CannonTitleObject::FinishTitlePlay() {
    if (_titleAnimator) _titleAnimator->SetTrigger("FadeOut");
}

void CannonTitleObject::Remove() {
    if (GameObjectPool::IsExist())
        GameObjectPool::Instance()->DesGameObject(sceneObject(), 0);
    else
        platform::Object::Destroy(sceneObject());
}

void CannonTitleControl::CreateTitlePlay(platform::Transform* root, const DrawResultResponse& drawResponse) {
    if (_titlePrefabName.empty() || !GameObjectPool::IsExist()) return;
    // The old title goes back before the reference is replaced; otherwise it would stay up with
    // nothing here able to remove it.
    RemoveNewCannonTitle();
    platform::SceneObject* object = GameObjectPool::Instance()->GetGameObject(_titlePrefabName, root, root);
    auto* title = object ? object->GetComponent<CannonTitleObject>() : nullptr;
    if (!title) return;
    _newCannonTitle = platform::Ref<CannonTitleObject>(title);
    title->Init(drawResponse);
    title->PlayAnimator();
}

void CannonTitleControl::UpdateScore(double current, double total) {
    if (!_newCannonTitle) return;
    _newCannonTitle->CriticalScoreSet(current);
    _newCannonTitle->CriticalScorePlay(total);
}

void CannonTitleControl::RemoveNewCannonTitle() {
    if (_newCannonTitle) _newCannonTitle->Remove();
    _newCannonTitle = platform::Ref<CannonTitleObject>();
}

void CannonTitleControl::FinishTitlePlay() {
    if (_newCannonTitle) _newCannonTitle->FinishTitlePlay();
}
