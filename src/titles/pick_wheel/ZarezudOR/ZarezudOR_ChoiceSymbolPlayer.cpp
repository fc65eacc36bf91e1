/*
 * Lets the player touch one of the choice symbols and then reveals, on whichever was touched, the
 * feature the response already holds. One coroutine runs the sequence: start presentation, touch,
 * reveals, prize or bonus choice, exit. _waitSelect is its gate: raised before each WaitSelect,
 * and lowered by a touch, from outside, or by the wait itself once _waitLimit has passed.
 * revealing_ counts the reveals still playing, and the last wait, limited as well, holds _OnStop
 * back for them.
 */
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_ChoiceSymbolPlayer.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

std::vector<std::string> ZarezudOR_ChoiceSymbolPlayer::RevealNames(const std::vector<ChoiceTypeAndEffectName>& table,
                                                                   int32_t featureId) {
    std::vector<std::string> names;
    auto won = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.FeatureId == featureId; });
    if (won == table.end()) {
        Debug::LogError("ZarezudOR_ChoiceSymbolPlayer: no reveal for feature " + std::to_string(featureId));
        return names;
    }
    names.push_back(won->EffectName);
    // Compared by effect name, not by feature, so a row that shares the winner's effect is left
    // out too. With rows 1: A, 2: B, 3: C and feature 2 the order is B, A, C.
    for (const auto& r : table)
        if (r.EffectName != won->EffectName) names.push_back(r.EffectName);
    return names;
}

double ZarezudOR_ChoiceSymbolPlayer::InstantPrize(const SlotModule::SlotModule_FeatureGameResult& feature, double bet) {
    auto it = feature.Sp.find("instant_pays_bet");
    if (it == feature.Sp.end() || !it->second.is_number()) return 0;
    // a prize that does not fit is none
    return AnswerValue::Product(AnswerValue::Of<double>(it->second).value_or(0), bet).value_or(0.0);
}

void ZarezudOR_ChoiceSymbolPlayer::Play(const Response& response) {
    if (!response) return;
    // A new Play replaces a running pick, whose _OnStop is then not raised.
    if (routine_.isRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(PlayRoutine(response));
}

platform::Routine ZarezudOR_ChoiceSymbolPlayer::WaitSelect(const char* what) {
    const double until = platform::Time::time() + _waitLimit;
    co_await platform::WaitUntil{[this, until] { return !_waitSelect || platform::Time::time() >= until; }};
    // Still raised means that the limit ended the wait; it is lowered so that the caller goes on
    // as after an answer.
    if (_waitSelect) {
        Debug::LogError(std::string("ZarezudOR_ChoiceSymbolPlayer: ") + what + " did not come; the pick goes on");
        _waitSelect = false;
    }
}

platform::Routine ZarezudOR_ChoiceSymbolPlayer::PlayRoutine(Response response) {
    _OnStart.Invoke(response);
    _waitSelect = true;
    co_await WaitSelect("the start presentation's end");

    // the choice items, one over each choice symbol in window order
    _selectIndex = -1;
    auto* pool = EffectPool::IsExist() ? EffectPool::Instance() : nullptr;
    const auto symbols = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                                 : std::vector<SlotModule_Symbol*>{};
    // Counts the items made, not the window cells, so that an ordinal is an index into
    // _choiceItems: choice symbols in cells 2, 7 and 11 get 0, 1 and 2.
    int32_t counter = 0;
    for (SlotModule_Symbol* symbol : symbols) {
        if (!symbol || symbol->Rank() != _choiceRank || !pool) continue;
        Effect* item = pool->GetEffect(_choiceItemName, symbol->sceneObject()->transform(), _effectRoot.get());
        if (!item) continue;
        if (auto* button = item->sceneObject()->GetComponentInChildren<platform::Button>()) {
            button->onClick().RemoveAllListeners();
            // A click may come after this player is gone; the Ref can be tested for that, a bare
            // this could not.
            platform::Ref<ZarezudOR_ChoiceSymbolPlayer> self = this;
            const int32_t ordinal = counter;
            button->onClick().AddListener([self, ordinal] {
                if (!self) return;
                self->_waitSelect = false;
                self->_selectIndex = ordinal;
            });
        }
        item->Play();
        _choiceItems.push_back(item);
        ++counter;
    }
    _OnWaitSelect.Invoke();
    if (_choiceItems.empty()) {
        Debug::LogError("ZarezudOR_ChoiceSymbolPlayer: no choice symbol in the window; the feature is shown unpicked");
    } else {
        _waitSelect = true;
        co_await WaitSelect("the player's touch");
    }
    // Without a touch the index is still -1, and the first item counts as touched.
    if (_selectIndex < 0 || static_cast<size_t>(_selectIndex) >= _choiceItems.size()) _selectIndex = 0;
    _OnSelected.Invoke();
    // Brings the touched item to the front and keeps the others in order: a, b, c with index 2
    // become c, a, b. RevealNames puts the won effect first as well, so items and names pair up by
    // index below.
    if (!_choiceItems.empty())
        std::rotate(_choiceItems.begin(), _choiceItems.begin() + _selectIndex, _choiceItems.begin() + _selectIndex + 1);

    SlotModule::SlotModule_FeatureGameResult feature;
    const int32_t at = response->FeatureGameResultIndex;
    if (at >= 0 && static_cast<size_t>(at) < response->FeatureGameResult.size())
        feature = response->FeatureGameResult[static_cast<size_t>(at)];
    const std::vector<std::string> names = RevealNames(_choiceTypeAndEffectNames, feature.FeatureID);

    // the reveals: the won feature on the touched item, the others on the rest
    revealing_ = 0;
    std::vector<platform::Ref<Effect>> reveals;
    for (size_t k = 0; k < _choiceItems.size() && k < names.size() && pool; ++k) {
        if (!_choiceItems[k]) continue;
        Effect* reveal = pool->GetEffect(names[k], _choiceItems[k]->sceneObject()->transform(), _effectRoot.get());
        if (!reveal) continue;
        reveal->OnStop().RemoveAllListeners();
        platform::Ref<ZarezudOR_ChoiceSymbolPlayer> self = this;
        reveal->OnStop().AddListener([self] {
            if (self) --self->revealing_;
        });
        reveal->Play();
        if (auto* animator = reveal->sceneObject()->GetComponent<platform::Animator>())
            animator->SetTrigger(k == 0 ? "Select" : "NotSelect");
        reveals.push_back(reveal);
        ++revealing_;
    }
    if (feature.FeatureID == kInstantPrizeFeature) {
        co_await platform::WaitForSeconds{_showWait};
        _OnPrize.Invoke(InstantPrize(feature, response->Bet));
    }
    for (auto& item : _choiceItems)
        if (item) item->Despawn();
    co_await platform::WaitForSeconds{_waitEndTime};
    // Features below 2 and the instant prize skip the bonus choice and go straight to the exit.
    if (feature.FeatureID >= 2 && feature.FeatureID != kInstantPrizeFeature) {
        _OnWaitSelectBonus.Invoke(response);
        _waitSelect = true;
        co_await WaitSelect("the bonus choice's end");
    }
    for (auto& reveal : reveals) {
        if (!reveal) {
            // A reveal that is gone gets no trigger and is taken off the count, so that the wait
            // below is not held up for it.
            --revealing_;
            continue;
        }
        if (auto* animator = reveal->sceneObject()->GetComponent<platform::Animator>()) animator->SetTrigger("Exit");
    }
    const double until = platform::Time::time() + _waitLimit;
    co_await platform::WaitUntil{[this, until] { return revealing_ < 1 || platform::Time::time() >= until; }};
    for (auto& reveal : reveals) {
        if (!reveal) continue;
        // The listeners go first, so that a late end cannot lower the count of a following run. A
        // count still above 0 means that the limit was reached, and the reveals are then despawned
        // here.
        reveal->OnStop().RemoveAllListeners();
        if (revealing_ > 0) reveal->Despawn();
    }
    _choiceItems.clear();
    routine_ = {};
    _OnStop.Invoke(response);
}
