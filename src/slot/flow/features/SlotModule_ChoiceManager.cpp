/*
 * Takes the special symbol from a spin answer, stores it in the player preferences and shows it
 * through a pick among covered items or, later in the series, directly. SetSpObj has to run before
 * ChoiceItem or CheckTotalTimes, since both read the stored rank back rather than taking one as an
 * argument. ChoiceItem hands every shown item an effect name, and the picked item reports back
 * through End once its effect stops. The index tapped therefore decides where the symbol appears,
 * not which symbol it is.
 */
#include "slot/flow/features/SlotModule_ChoiceManager.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "slot/core/RandEngineProxy.h"

namespace {

// Saving and loading both go through this key; changing it would leave ranks already stored on a
// device unread.
constexpr const char* kChoiceManagerKey = "ChoiceSymbol";

}  // namespace

// Without a parameter table the names are empty; ChoiceAni then spawns no effect and a pick ends
// at once.
SlotModule::ChoiceSymbolData SlotModule_ChoiceManager::Choice(Rank rank) const {
    return _parameter ? _parameter->GetChoice(rank) : SlotModule::ChoiceSymbolData{};
}

// More than a getter: it overwrites _choiceSymbol with the stored rank, or with rank 0 when
// nothing is stored. Code that reads the field directly relies on this call, or SetSpObj, having
// run first.
SlotModule_ChoiceManager::Rank SlotModule_ChoiceManager::ChoiceSymbol() {
    _choiceSymbol = PlayerPrefsUtility::LoadData<Rank>(kChoiceManagerKey).value_or(Rank{});
    return _choiceSymbol;
}

void SlotModule_ChoiceManager::SetSpObj(const std::string& rawData) {
    platform::Json answer;
    try {
        answer = platform::Json::parse(rawData);
    } catch (const std::exception&) {
        // There is no return here: the empty answer still goes to the overload below, which stores
        // rank 0, so the symbol of an earlier series does not stay behind.
        Debug::LogError("SlotModule_ChoiceManager: the spin answer is no JSON");
    }
    SetSpObj(answer);
}

void SlotModule_ChoiceManager::SetSpObj(const platform::Json& answer) {
    // "reel"."script"[0]."sp"."obj" as text; anything missing names no row
    std::string obj;
    // Each level is tested for its type and key before it is indexed, so an answer of another
    // shape ends with an empty obj instead of an exception.
    const platform::Json* reel = answer.is_object() && answer.contains("reel") ? &answer["reel"] : nullptr;
    const platform::Json* script = reel && reel->is_object() && reel->contains("script") ? &(*reel)["script"] : nullptr;
    if (script && script->is_array() && !script->empty() && (*script)[0].is_object()) {
        const platform::Json& first = (*script)[0];
        if (first.contains("sp") && first["sp"].is_object() && first["sp"].contains("obj")) {
            const platform::Json& value = first["sp"]["obj"];
            if (value.is_string()) {
                obj = value.get<std::string>();
            } else if (value.is_number_integer()) {
                // The table compares text, so the number 3 becomes "3" and finds the same row as a
                // string would.
                obj = AnswerValueNumberText(value);
            }
        }
    }
    Rank rank{};
    if (!obj.empty() && RandEngineProxy::IsExist())
        if (const auto& table = RandEngineProxy::Instance()->_SymbolRankParameter)
            for (const auto& row : table->ServerSymbolRank())
                if (row.KeyString == obj) {
                    rank = row.Rank;
                    break;
                }
    // The field and the preference are written together, also for rank 0, so they agree after
    // every answer.
    _choiceSymbol = rank;
    PlayerPrefsUtility::SaveData(rank, kChoiceManagerKey);
}

void SlotModule_ChoiceManager::CheckTotalTimes(const platform::Json& result) {
    auto number = [&result](const char* key) -> int64_t {
        if (!result.is_object() || !result.contains(key)) return -1;
        const platform::Json& v = result[key];
        // a count beyond 64 bits counts as none, as a missing one does
        return v.is_number() ? AnswerValue::Of<int64_t>(v).value_or(-1) : -1;
    };
    // Equal counts mean no game of the series has been played: 10 and 10 show the pick, 10 and 7
    // do not. Two missing counts are both -1 and so show the pick as well.
    if (number("fgTotalTimes") == number("fgRemainder")) {
        _OnShow.Invoke();
        return;
    }
    const Rank rank = ChoiceSymbol();
    _OnSymbol.Invoke(Choice(rank).Image);
    _OnReturn.Invoke(rank);
}

void SlotModule_ChoiceManager::ChoiceItem(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _choiceItems.size()) return;
    const Rank chosen = ChoiceSymbol();
    // When the picked item has no effect to wait for, this call raises _OnEnd before the events
    // below are raised.
    if (auto& item = _choiceItems[static_cast<size_t>(index)]) item->ChoiceAni(Choice(chosen).Choice, true);
    _OnSymbol.Invoke(Choice(chosen).Image);
    _GotSpecialSymbolRankEvent.Invoke(_choiceSymbol);
    const std::vector<Rank> others = GetRandomSequence(_choiceSymbol);
    // Counts symbols handed out apart from the item index, so the picked item uses none up. With
    // four items and index 2, items 0, 1 and 3 take others 0, 1 and 2.
    size_t next = 0;
    for (size_t i = 0; i < _choiceItems.size(); ++i) {
        if (static_cast<int32_t>(i) == index) continue;
        if (next >= others.size()) break;  // a table shorter than the items: the rest show nothing
        const Rank rank = others[next++];
        if (_choiceItems[i]) _choiceItems[i]->ChoiceAni(Choice(rank).NoChoice, false);
    }
}

void SlotModule_ChoiceManager::TimeStopChoiceItem() {
    if (_choiceItems.empty()) return;
    ChoiceItem(platform::Random::Range(0, static_cast<int32_t>(_choiceItems.size())));
}

// The result has one entry fewer than the table whether or not it holds the symbol. From {One,
// Two, Three, Four}, Two leaves One, Three and Four in some order. Only the first match is
// dropped, so a symbol listed twice can still appear among the others.
std::vector<SlotModule_ChoiceManager::Rank> SlotModule_ChoiceManager::GetRandomSequence(Rank result) const {
    std::vector<Rank> out;
    if (_symbolTable.empty()) return out;
    bool dropped = false;
    for (const Rank r : _symbolTable) {
        if (!dropped && r == result) {
            dropped = true;
            continue;
        }
        out.push_back(r);
    }
    // The table is not empty here and nothing was skipped, so there is an entry to remove.
    if (!dropped) out.pop_back();  // not in the table: its last entry is left out
    const int32_t L = static_cast<int32_t>(out.size());
    for (int32_t k = 0; k < L; ++k) {
        const int32_t a = platform::Random::Range(0, L);
        const int32_t b = platform::Random::Range(0, L);
        if (a != b) std::swap(out[static_cast<size_t>(a)], out[static_cast<size_t>(b)]);
    }
    return out;
}

// ---- SlotModule_ChoiceItem ----

void SlotModule_ChoiceItem::ChoiceAni(const std::string& name, bool show) {
    _OnStart.Invoke();
    Effect* effect = nullptr;
    if (EffectPool::IsExist() && !name.empty()) {
        // Without an effect root of its own, the item is both the place and the parent of the
        // effect.
        platform::Transform* root = _effectRoot ? _effectRoot.get() : transform();
        effect = EffectPool::Instance()->GetEffect(name, transform(), root);
    }
    if (show) {
        _OnAudio.Invoke();
        // the pick ends with the picked item's effect; without one it ends at once
        if (effect) {
            auto done = std::make_shared<bool>(false);
            // The listener is added before the effect plays, so that even a stop raised during the
            // start is heard. The shared flag lets a second stop of the same effect pass without
            // ending the pick twice.
            effect->OnStop().AddListener(this, [done] {
                if (*done) return;
                *done = true;
                // The manager is looked up when the effect stops, since it may have gone while the
                // effect was running.
                if (SlotModule_ChoiceManager::IsExist()) SlotModule_ChoiceManager::Instance()->End();
            });
        } else if (SlotModule_ChoiceManager::IsExist()) {
            SlotModule_ChoiceManager::Instance()->End();
        }
    }
    // An effect exists only if the pool did above, so the pool needs no second test.
    if (effect) EffectPool::Instance()->PlayEffect(effect, 0, 0);
}
