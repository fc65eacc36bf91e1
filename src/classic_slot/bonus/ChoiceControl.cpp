/*
 * Runs a pick-bonus board from the click-select record, which already holds the outcome of each
 * pick: nothing here decides a win, and the random draws only affect presentation and automatic
 * picks. CreateBonusItem puts pooled effects in place, and SetAllIndex then numbers the
 * ChoiceObject components found under the board. Later calls match positions by those numbers, so
 * SetAllIndex has to run before a pick. SelectResult starts SelectRoutine, which reads the pick at
 * nowGameIndex, swaps sprites, raises the outcome events and stores the pick in _alreadyResult and
 * _alreadySelect. BoardControl separately turns the bet into prize amounts for its listeners.
 */
#include "classic_slot/bonus/ChoiceControl.h"

#include <algorithm>

#include "classic_slot/bonus/BonusGameNewProxy.h"
#include "foundation/assets/TextFormator.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextEffects.h"
#include "slot/core/GameProxy.h"

namespace {

const ClickSelectBonusGameData* ChoiceRecord() {
    return BonusGameNewProxy::IsExist() ? BonusGameNewProxy::Instance()->GetBonusGameData<ClickSelectBonusGameData>()
                                        : nullptr;
}

// Without a record this reads as 0, so the round checks below treat the board as being on its
// first pick.
int32_t ChoiceNowIndex() {
    const auto* record = ChoiceRecord();
    return record ? record->nowGameIndex : 0;
}

// Looks the result up by symbol rank through ClickGameControl, whereas _parameter->GetItemIdentity
// matches on _Index. SelectRoutine uses both, so the two lookups are not interchangeable.
const ItemIdentity* ChoiceServerIdentity(int32_t result) {
    return ClickGameControl::IsExist() ? ClickGameControl::Instance()->GetItemIdentity(result) : nullptr;
}

}  // namespace

// ---- one position ----

void ChoiceObject::ChangeImage(const std::shared_ptr<platform::Sprite>& sprite) {
    for (auto& image : _resultImage)
        if (image) image->setSprite(sprite);
}

void ChoiceObject::Despawn() {
    if (_aniEffect) _aniEffect->Despawn();
}

// Colours are applied as far as the list goes: with one entry only the first gradient colour
// changes, and with none the gradient keeps its own.
void ChoiceObject::SetNumberColor(platform::SceneObject* obj) {
    auto* gradient = obj ? obj->GetComponent<platform::UIGradient>() : nullptr;
    if (!gradient) return;
    if (_numSelectColor.size() > 0) gradient->setFirstColor(_numSelectColor[0]);
    if (_numSelectColor.size() > 1) gradient->setSecondColor(_numSelectColor[1]);
}

void ChoiceObject::ResetResult() {
    platform::Animator* animator = _animator ? _animator.get() : GetComponent<platform::Animator>();
    if (animator) animator->SetTrigger("Reset");
}

// ---- the board ----

void ChoiceControl::Start() {
    // A negative rule value, such as the -1 that ClickGameControl reads as no round limit, would
    // become a huge size in the cast, so it is clamped to 0. In both lists -1 marks a slot with no
    // pick yet.
    const int32_t n = std::max(0, PerRound());
    _alreadyResult.assign(static_cast<size_t>(n), -1);
    _alreadySelect.assign(static_cast<size_t>(n), -1);
}

int32_t ChoiceControl::PerRound() const {
    return _parameter ? _parameter->_rule._PerRoundTimes : 0;
}

// The Reset trigger is sent before Despawn, while the effect still belongs to this board.
void ChoiceControl::ClearEffectItem() {
    for (AnimationEffect* effect : GetComponentsInChildren<AnimationEffect>()) {
        if (auto* animator = effect->GetComponent<platform::Animator>()) animator->SetTrigger("Reset");
        effect->Despawn();
    }
}

// Replaces the whole set: old effects go back first, then item i is placed in container i. An item
// that asks for a container but has none at its index falls back to its own Pos under the board.
void ChoiceControl::CreateBonusItem() {
    ClearEffectItem();
    if (_parameter && !_parameter->_effectName.empty() && EffectPool::IsExist()) {
        for (size_t i = 0; i < _parameter->_item.size(); ++i) {
            const ItemObject& item = _parameter->_item[i];
            platform::Transform* container =
                i < _itemContainer.size() && _itemContainer[i] ? _itemContainer[i]->transform() : nullptr;
            Effect* effect = nullptr;
            if (item.useContainer && container)
                effect = EffectPool::Instance()->GetEffect(_parameter->_effectName, container, container);
            else
                effect = EffectPool::Instance()->GetEffect(_parameter->_effectName, item.Pos,
                                                           platform::Quaternion::identity(), transform());
            if (effect) effect->Play();
        }
    }
    // Runs even when no effect was placed, so the list also covers positions that are already part
    // of the scene.
    SetAllIndex();
}

// Numbers follow the order in which GetComponentsInChildren returns the positions, so adding or
// removing one shifts those after it. The index is set before Init so that _OnInit listeners
// already see the new number.
void ChoiceControl::SetAllIndex() {
    ListChoiceObject.clear();
    int32_t i = 0;
    for (ChoiceObject* choice : GetComponentsInChildren<ChoiceObject>()) {
        choice->Index(i++);
        choice->Init();
        ListChoiceObject.emplace_back(choice);
    }
}

void ChoiceControl::SetSprite() {
    if (!_parameter) return;
    // Items and positions are paired by order, and the loop ends with the shorter list.
    for (size_t i = 0; i < ListChoiceObject.size() && i < _parameter->_item.size(); ++i)
        if (ListChoiceObject[i] && _parameter->_item[i]._sprite)
            ListChoiceObject[i]->SetSprite(_parameter->_item[i]._sprite);
}

// Tells whether the pick after the current one stays in this round. With 3 picks per round,
// indices 0 and 1 give true, while 2 gives false because (2 + 1) % 3 is 0. The p > 0 test also
// keeps the modulo from dividing by zero.
bool ChoiceControl::GetNextIsSameRound() const {
    const int32_t p = PerRound();
    return p > 0 && (ChoiceNowIndex() + 1) % p != 0;
}

// True on the last pick of a round when the rule forces the rest open. With 3 per round that is
// index 2, 5, 8 and so on; with 1 per round it is every pick.
bool ChoiceControl::GetIsNeedShowOther() const {
    const int32_t p = PerRound();
    return _parameter && _parameter->_rule._ForceOpenOtherChoice && p > 0 && ChoiceNowIndex() % p == p - 1;
}

// On a round's last pick the other positions get both events, the not-selected one first and the
// answer after it.
void ChoiceControl::CheckGameRule(int32_t index) {
    NotSelectShow(index);
    if (GetIsNeedShowOther()) ShowOtherResult(index);
}

void ChoiceControl::NotSelectShow(int32_t index) {
    for (auto& choice : ListChoiceObject)
        if (choice && choice->Index() != index) choice->NotSelectShow();
}

void ChoiceControl::ShowOtherResult(int32_t index) {
    for (auto& choice : ListChoiceObject)
        if (choice && choice->Index() != index) choice->ShowOtherResult();
}

// Opens one other position for show, chosen at random, unless the current pick is an exit. Without
// a record or a valid current pick it does nothing.
void ChoiceControl::ShowRandomOtherResult(int32_t index) {
    if (ListChoiceObject.size() < 2) return;
    const auto* record = ChoiceRecord();
    if (!record) return;
    const int32_t k = record->nowGameIndex;
    if (k < 0 || static_cast<size_t>(k) >= record->data.size()) return;
    const ItemIdentity* identity = ChoiceServerIdentity(record->data[static_cast<size_t>(k)].result);
    if (identity && identity->_Reflection.Type == ReflectionType::Exit) return;
    std::vector<ChoiceObject*> others;
    for (auto& choice : ListChoiceObject)
        if (choice && choice->Index() != index) others.push_back(choice.get());
    if (others.empty()) return;
    // Range is used with the list size as its upper bound, so this relies on the integer form
    // excluding that bound.
    others[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(others.size())))]->ShowOtherResult();
}

// Treats the list as a bag and takes out one copy per known result. With {1, 1, 2, 3}, result 1
// and _alreadyResult {2, -1, -1}, one 1 and the 2 go, leaving {1, 3} to shuffle. Values not found,
// such as the -1 markers, normally remove nothing. Without ClickGameControl or its parameter the
// sequence is empty.
std::vector<int32_t> ChoiceControl::GetRandomSequence(int32_t result) const {
    std::vector<int32_t> list;
    if (ClickGameControl::IsExist() && ClickGameControl::Instance()->ClickGameParameter())
        list = ClickGameControl::Instance()->ClickGameParameter()->_itemResultCount;
    auto removeOne = [&list](int32_t v) {
        auto it = std::find(list.begin(), list.end(), v);
        if (it != list.end()) list.erase(it);
    };
    removeOne(result);
    for (int32_t v : _alreadyResult) removeOne(v);
    const int32_t n = static_cast<int32_t>(list.size());
    // Shuffles by n random swaps, which reorder the entries but never add or lose one. An empty
    // list skips the loop, so Range is not called with an empty span.
    for (int32_t t = 0; t < n; ++t) {
        const int32_t a = platform::Random::Range(0, n);
        const int32_t b = platform::Random::Range(0, n);
        if (a != b) std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
    }
    return list;
}

void ChoiceControl::GetEffectItem(const std::string& effName, int32_t index, double win) {
    if (effName.empty() || !EffectPool::IsExist()) return;
    if (index < 0 || static_cast<size_t>(index) >= _itemContainer.size() || !_itemContainer[static_cast<size_t>(index)])
        return;
    // on the picked item, not at the screen's corner
    platform::Transform* item = _itemContainer[static_cast<size_t>(index)]->transform();
    Effect* effect = EffectPool::Instance()->GetEffect(effName, item, item);
    if (!effect) return;
    // The amount is set before Play so that it is in place when the effect starts; an effect
    // without this component simply plays.
    if (auto* amount = effect->GetComponent<ChoiceObjectEffect>()) amount->SetScore(win);
    effect->Play();
}

bool ChoiceControl::CheckAlreadyOpen(int32_t index) const {
    return std::find(_alreadySelect.begin(), _alreadySelect.end(), index) != _alreadySelect.end();
}

void ChoiceControl::ResetAnimator() {
    for (auto& choice : ListChoiceObject)
        if (choice) choice->ResetResult();
}

// Draws evenly among positions not in _alreadySelect and presses the chosen one through
// ClickButton, so _OnClick listeners handle it just like a player's press.
void ChoiceControl::AutoSelect() {
    if (ListChoiceObject.empty()) {
        Debug::LogError("[WARRING] ListChoiceObject count is 0");
        return;
    }
    std::vector<ChoiceObject*> open;
    for (auto& choice : ListChoiceObject)
        if (choice && !CheckAlreadyOpen(choice->Index())) open.push_back(choice.get());
    if (open.empty()) return;
    open[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(open.size())))]->ClickButton();
}

// Draws from the positions that have a matching item, so 5 positions and 3 items give index 0 to
// 2. Unlike AutoSelect, it does not look at _alreadySelect.
void ChoiceControl::DoRandSelectResult() {
    const size_t n = std::min(ListChoiceObject.size(), _parameter ? _parameter->_item.size() : 0);
    if (n == 0) return;
    auto& choice = ListChoiceObject[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(n)))];
    if (choice) choice->ClickButton();
}

// Lays the rates end to end and returns the kind whose span holds the draw. With rates 50 and 30,
// draws 0 to 49 give the first, 50 to 79 the second, and 80 to 99 null. A rate of 0 has an empty
// span and is never chosen.
const EffectKindObject* ChoiceControl::EffectKindOf(const std::vector<EffectKindObject>& kinds, int32_t draw) {
    int32_t sum = 0;
    for (const auto& kind : kinds) {
        if (draw >= sum && draw < sum + kind._Rate) return &kind;
        sum += kind._Rate;
    }
    return nullptr;
}

// Places a weighted random reward effect on the selected position, showing the current pick's win,
// or 0 when the record has no such pick. The draw picks only the look; the amount comes from the
// record.
void ChoiceControl::CreateBonGetReward(int32_t selectIndex) {
    if (_parameter && !_parameter->_itemIdentity.empty()) {
        const auto* record = ChoiceRecord();
        const int32_t k = record ? record->nowGameIndex : 0;
        const double win = record && k >= 0 && static_cast<size_t>(k) < record->data.size()
                               ? record->data[static_cast<size_t>(k)].win
                               : 0;
        const auto* parameter =
            ClickGameControl::IsExist() ? ClickGameControl::Instance()->ClickGameParameter().get() : nullptr;
        const EffectKindObject* kind =
            parameter ? EffectKindOf(parameter->_EffectKindObj, platform::Random::Range(0, 100)) : nullptr;
        // All conditions are checked before the pool is asked, so no effect is taken out without a
        // container to hold it.
        const bool placed = kind && !kind->_EffectName.empty() && EffectPool::IsExist() && selectIndex >= 0 &&
                            static_cast<size_t>(selectIndex) < _itemContainer.size() &&
                            _itemContainer[static_cast<size_t>(selectIndex)];
        if (placed) {
            platform::Transform* item = _itemContainer[static_cast<size_t>(selectIndex)]->transform();
            if (Effect* effect = EffectPool::Instance()->GetEffect(kind->_EffectName, item, item)) {
                // the reward shows its amount through its text formatter
                if (auto* amount = effect->GetComponentInChildren<TextFormator>()) amount->Double(win);
                effect->Play();
            }
        }
    }
    // The positions are renumbered whether or not a reward was placed.
    SetAllIndex();
}

void ChoiceControl::SelectResult(int32_t index) {
    // One reveal at a time: a second pick made while the routine is running is dropped, not
    // queued.
    if (_Coroutine.isRunning()) return;
    _Coroutine = StartCoroutine(SelectRoutine(index));
}

platform::Routine ChoiceControl::SelectRoutine(int32_t index) {
    // With no identities there is nothing to reveal, so _OnResult carries the position index here,
    // not a result as it does at the end of the routine. This branch also moves on by itself
    // through DoNext after the delay.
    if (!_parameter || _parameter->_itemIdentity.empty()) {
        _OnResult.Invoke(index);
        co_await platform::WaitForSeconds{_delayNextTime};
        DoNext();
        co_return;
    }
    const auto* record = ChoiceRecord();
    const int32_t k = record ? record->nowGameIndex : 0;
    if (!record || k < 0 || static_cast<size_t>(k) >= record->data.size()) co_return;
    // The pick is copied, so the steps after the events below do not depend on the record staying
    // unchanged.
    const ClickSelectData pick = record->data[static_cast<size_t>(k)];
    const int32_t result = pick.result;
    // Must be built before this pick is stored in _alreadyResult. Otherwise its result would be
    // taken out twice, and a list {1, 1, 2} with result 1 would lose both copies.
    const std::vector<int32_t> sequence = GetRandomSequence(result);
    const bool sameRound = GetNextIsSameRound();
    const ItemIdentity* server = ChoiceServerIdentity(result);
    const std::string effect = server ? server->_ItemEffectName : std::string();

    // the picked position shows its item; at a round's end the others show the sequence while it lasts
    size_t next = 0;
    for (auto& choice : ListChoiceObject) {
        if (!choice) continue;
        if (choice->Index() == index) {
            if (const ItemIdentity* own = _parameter->GetItemIdentity(result); own && own->_sprite)
                choice->ChangeImage(own->_sprite);
            continue;
        }
        // Skipped positions do not use up the sequence, so its entries go in order to the
        // positions still closed. An entry whose identity has no sprite is used up and leaves that
        // position's image as it was.
        if (sameRound || CheckAlreadyOpen(choice->Index()) || next >= sequence.size()) continue;
        if (const ItemIdentity* shown = ChoiceServerIdentity(sequence[next++]); shown && shown->_sprite)
            choice->ChangeImage(shown->_sprite);
    }
    // A result with its own effect name plays that effect with the win; otherwise listeners of
    // _OnDoRandEffect are left to choose one.
    if (!effect.empty())
        GetEffectItem(effect, index, pick.win);
    else
        _OnDoRandEffect.Invoke(index);
    ChoiceObject* picked = nullptr;
    for (auto& choice : ListChoiceObject)
        if (choice && choice->Index() == index) picked = choice.get();
    // Exit and WinPrize are the only types that raise an event on the position. If no position has
    // this index, that event is skipped but the pick is still stored and reported.
    if (const ItemIdentity* own = _parameter->GetItemIdentity(result); own && picked) {
        if (own->_Reflection.Type == ReflectionType::Exit)
            picked->GetNothing(result);
        else if (own->_Reflection.Type == ReflectionType::WinPrize)
            picked->GetPrize(result);
    }
    const int32_t p = PerRound();
    // The first pick of a round wipes the previous round's entries before storing its own. Doing
    // it this late does not disturb the sequence: with 2 or more picks per round, the first pick
    // has sameRound true and shows none of it.
    if (p > 0 && k % p == 0) {
        ResetAlreadyResult();
        ResetAlreadySelect();
    }
    // The slot is the pick's place within its round: with 3 per round, k = 4 writes slot 1. Start
    // gives both lists the same size, so one bounds check covers both.
    if (p >= 2 && static_cast<size_t>(k % p) < _alreadyResult.size()) {
        _alreadyResult[static_cast<size_t>(k % p)] = result;
        _alreadySelect[static_cast<size_t>(k % p)] = index;
    }
    // Raised last, so a listener that calls CheckAlreadyOpen already finds this pick.
    _OnResult.Invoke(result);
}

// ---- the prize table ----

void BoardControl::SetScoreBoardInit() {
    // Entry i shows the bet times the Value of the identity at place i in the list, whatever its
    // _Index: a bet of 2 and a Value of 5 give 10. Without GameProxy the bet is 0, and a product
    // that yields no value is shown as 0.
    const double bet = GameProxy::IsExist() ? GameProxy::Instance()->Response().Bet : 0;
    for (size_t i = 0; i < _OnBoardScore.size(); ++i)
        if (_parameter && i < _parameter->_itemIdentity.size())
            _OnBoardScore[i].Invoke(
                AnswerValue::Product<double>(bet, _parameter->_itemIdentity[i]._Reflection.Value).value_or(0.0));
}

// Same pairing as SetScoreBoardInit, but with Value2 and the finish events.
void BoardControl::SetScoreBoardInitFinish() {
    const double bet = GameProxy::IsExist() ? GameProxy::Instance()->Response().Bet : 0;
    for (size_t i = 0; i < _OnBoardScoreFinish.size(); ++i)
        if (_parameter && i < _parameter->_itemIdentity.size())
            _OnBoardScoreFinish[i].Invoke(
                AnswerValue::Product<double>(bet, _parameter->_itemIdentity[i]._Reflection.Value2).value_or(0.0));
}

void BoardControl::AnimatorPlay(int32_t result) {
    // Results with no row in the table are ignored.
    if (result >= 0 && static_cast<size_t>(result) < _OnBoardScorePlay.size())
        _OnBoardScorePlay[static_cast<size_t>(result)].Invoke();
}
