/*
 * Runs a pick bonus whose items turn out good or bad by the Exit value of the turn's result, where
 * below 1 is good. It shares MirrorTurnResult and MirrorClickAnyEnabled with the mirror bonus.
 * Here the steps follow one another: the picked item's reveal ends first, then the figures react,
 * then the closing event fires. ReStartInit brings a resumed game back to its state by hiding the
 * items already taken.
 */
#include "titles/pick_wheel/RoroveZuridi/RoroveZuridi_BonusGame2.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "titles/pick_wheel/DidurArovid/DidurArovidKeeper.h"

namespace RoroveZuridi {

using DidurArovid::KeeperBounded;

platform::Routine RoroveZuridi_BonusGame2Item::PlaySelect() {
    // Must precede the trigger, or an old stop would cut the new reveal short.
    _CurrentEffectStop = false;
    const ChooseResult& pick = MirrorTurnResult();
    (pick.Exit < 1 ? _Good : _Bad).Invoke();
    _ItemScore.Invoke(pick.Win);
    if (_Animator) _Animator->SetTrigger("Select");
    co_await platform::WaitUntil{KeeperBounded([this] { return _CurrentEffectStop; }, _MaxWaitSeconds, "an item")};
    _EffectOnStop.Invoke();
}

// Sends just the prize, with no good or bad event, and fires nothing once the wait ends. If the
// list is short or absent, the animation still plays without a score.
platform::Routine RoroveZuridi_BonusGame2Item::PlayNonSelect(int32_t Index) {
    _CurrentEffectStop = false;
    const ChooseResult& pick = MirrorTurnResult();
    const auto k = static_cast<size_t>(Index);
    if (pick.RemainWin && k < pick.RemainWin->size()) _ItemScore.Invoke((*pick.RemainWin)[k]);
    if (_Animator) _Animator->SetTrigger("NonSelect");
    co_await platform::WaitUntil{KeeperBounded([this] { return _CurrentEffectStop; }, _MaxWaitSeconds, "an item")};
}

void RoroveZuridi_BonusGame2Player::Init() {
    // Makes repeated calls harmless: collecting again would append every item twice and break the
    // match between index and item. The thresholds below are likewise set once, so later changes
    // to the fractions have no effect.
    if (!_ListMirror_BonusGameItem.empty()) return;
    if (_BonusItemRoot)
        for (auto* item : _BonusItemRoot->sceneObject()->GetComponentsInChildren<RoroveZuridi_BonusGame2Item>(true)) {
            _ListMirror_BonusGameItem.push_back(item);
            _ListItemAnimator.push_back(item->sceneObject()->GetComponent<platform::Animator>());
            _ListMirror_Button.push_back(item->sceneObject()->GetComponent<platform::Button>());
        }
    QueenLookAroundProb = static_cast<int32_t>(_QueenLookAroundProb * 1000.0f);
    PrincessLookAroundProb = static_cast<int32_t>(_PrincessLookAroundProb * 1000.0f);
}

void RoroveZuridi_BonusGame2Player::ReStartInit(const platform::Json& Rpcresult) {
    // The lists must be filled before saved picks can be matched to items.
    Init();
    const platform::Json* at = &Rpcresult;
    // Steps down one nested object per key. A missing or null level means nothing to restore and
    // ends quietly, while a wrong type at the end is logged.
    for (const char* key : {"symbolRecord", "bg", "game3", "selectedItemList"}) {
        if (!at->is_object()) return;
        auto it = at->find(key);
        if (it == at->end() || it->is_null()) return;
        at = &*it;
    }
    if (!at->is_array()) {
        Debug::LogError("RoroveZuridi_BonusGame2Player: \"selectedItemList\" is no list; every item stays");
        return;
    }
    // Entry i belongs to item i, so [0, 1, 0] hides the second item. Surplus entries or items are
    // ignored.
    for (size_t i = 0; i < at->size() && i < _ListMirror_BonusGameItem.size(); ++i) {
        const auto& v = (*at)[i];
        // Text or true does not count as taken, only a number equal to 1.
        if (!v.is_number() || AnswerValue::Of<int64_t>(v).value_or(0) != 1) continue;
        // The item keeps its place in the lists, so the other indices stay valid, and the
        // automatic pick passes over it.
        if (i < _ListMirror_Button.size() && _ListMirror_Button[i]) _ListMirror_Button[i]->setInteractable(false);
        if (_ListMirror_BonusGameItem[i]) _ListMirror_BonusGameItem[i]->sceneObject()->SetActive(false);
    }
}

platform::Routine RoroveZuridi_BonusGame2Player::PlaySelectObj() {
    _SelectObjEffectStop = false;
    _QueenEffectStop = false;
    const auto picked = static_cast<size_t>(_selectItemIndex);
    if (picked < _ListMirror_BonusGameItem.size() && _ListMirror_BonusGameItem[picked]) {
        auto& item = _ListMirror_BonusGameItem[picked];
        item->StartCoroutine(item->PlaySelect());
    } else {
        // Nothing will report a stop for an index outside the list, so the wait is released here.
        _SelectObjEffectStop = true;
    }
    co_await platform::WaitUntil{
        KeeperBounded([this] { return _SelectObjEffectStop; }, _MaxWaitSeconds, "the picked item")};
    // Started after the reveal's wait, even if that ran out, so the figures don't give the outcome
    // away early.
    QueenPrincessSetTrigger();
    co_await platform::WaitUntil{KeeperBounded([this] { return _QueenEffectStop; }, _MaxWaitSeconds, "the figures")};
    _SelectObjEffectOnStop.Invoke();
}

void RoroveZuridi_BonusGame2Player::QueenPrincessSetTrigger() {
    (MirrorTurnResult().Exit < 1 ? _SelectGoog : _SelectBad).Invoke();
}

void RoroveZuridi_BonusGame2Player::QueenRandTrigger() {
    (random_.Range(0, 1000) < QueenLookAroundProb ? _QueenLookAround : _QueenIdle).Invoke();
}

void RoroveZuridi_BonusGame2Player::PrincessRandTrigger() {
    (random_.Range(0, 1000) < PrincessLookAroundProb ? _PrincessLookAround : _PrincessIdle).Invoke();
}

void RoroveZuridi_BonusGame2Player::SetSelectScore() {
    const ChooseResult& pick = MirrorTurnResult();
    // The exit event goes out before the score, and the score follows in both cases.
    if (pick.Exit > 0) _Exit.Invoke();
    _Score.Invoke(pick.Win);
}

void RoroveZuridi_BonusGame2Player::AutoChooseRound() {
    MirrorClickAnyEnabled(_ListMirror_Button);
}

}  // namespace RoroveZuridi
