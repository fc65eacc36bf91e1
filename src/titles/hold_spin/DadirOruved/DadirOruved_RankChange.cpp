/*
 * Runs a symbol change as a coroutine and keeps the count of dance effects. Play lets a response
 * through by the feature state's show type, ChangeRoutine works out the marked cells and the rank
 * they turn into, and SpawnOn puts pooled effects over the window cells. Two waves of effects
 * share EffectsList: the first wave leaves the list as it stops, while the second stays in it and
 * is tracked by a counter. EffectListClear therefore belongs between two runs. The dance player is
 * separate and reports through the feature state whether its count is above zero.
 */
#include "titles/hold_spin/DadirOruved/DadirOruved_RankChange.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_FeatureState.h"

namespace {

// A missing key or a value that is not an array gives an empty table. A row whose Rank does not
// read is still kept, with rank 0.
template <class Row>
std::vector<Row> DadirOruvedRankRows(const platform::Json& json, const char* key) {
    std::vector<Row> rows;
    if (!json.is_object() || !json.contains(key) || !json[key].is_array()) return rows;
    for (const auto& item : json[key]) {
        if (!item.is_object()) continue;
        Row row;
        row.StringEffectName = item.value("StringEffectName", std::string());
        row.Rank = static_cast<SlotModule::SlotModule_SymbolRank>(AnswerValue::Read<int32_t>(item, "Rank").value_or(0));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Null while the feature state does not exist, so callers test the result before use.
DadirOruved_SpecialPlayerData* DadirOruvedRankData() {
    return DadirOruved_SpecialPlayerData::IsExist() ? DadirOruved_SpecialPlayerData::Instance() : nullptr;
}

}  // namespace

std::shared_ptr<DadirOruved_SymbolChangeRankParameter> DadirOruved_SymbolChangeRankParameter::FromJson(
    const platform::Json& json) {
    auto p = std::make_shared<DadirOruved_SymbolChangeRankParameter>();
    p->_ChangeOutEffect = DadirOruvedRankRows<AnimalRankChangeOutEffect>(json, "_ChangeOutEffect");
    p->_ChangeInEffect = DadirOruvedRankRows<AnimalRankChangeInEffect>(json, "_ChangeInEffect");
    p->_DanceEffectName = DadirOruvedRankRows<AnimalDanceEffectName>(json, "_DanceEffectName");
    return p;
}

// ---- DadirOruved_RankChangeEffectPlayer ----

void DadirOruved_RankChangeEffectPlayer::Play(Response response) {
    auto* data = DadirOruvedRankData();
    // A response of another show type, or no response at all, goes straight to _OnPass, so its
    // listeners can receive null.
    if (!response || !data || data->Show_Type() != 4) {
        _OnPass.Invoke(response);
        return;
    }
    // A call during a running change is dropped: it raises neither _OnPass nor _OnStop.
    if (_routine.isRunning()) return;
    _routine = StartCoroutine(ChangeRoutine(std::move(response)));
}

Effect* DadirOruved_RankChangeEffectPlayer::SpawnOn(const std::string& name, int32_t cell) {
    if (!_EffectRoot || !EffectPool::IsExist() || !SlotsMachine::IsExist()) return nullptr;
    const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    // The symbol is looked up again at each spawn, and a cell outside the window or without a
    // symbol yields no effect.
    if (cell < 0 || static_cast<size_t>(cell) >= window.size() || !window[static_cast<size_t>(cell)]) return nullptr;
    Effect* e = EffectPool::Instance()->GetEffect(name, window[static_cast<size_t>(cell)]->transform(),
                                                  window[static_cast<size_t>(cell)]->transform());
    // The effect is fetched at the symbol's transform and then hung under _EffectRoot, so it is no
    // longer a child of the symbol.
    if (e) e->transform()->SetParent(_EffectRoot.get(), true);
    return e;
}

platform::Routine DadirOruved_RankChangeEffectPlayer::ChangeRoutine(Response response) {
    auto* data = DadirOruvedRankData();
    const auto scheme = DadirOruved_SpecialPlayerData::EntryScheme(*response);
    // The conditional yields a temporary optional, which lives as long as this reference does; a
    // response without entries gives nullopt.
    const auto& last = response->SCRIPT_DATA_ST.empty() ? std::optional<std::vector<int32_t>>{}
                                                        : response->SCRIPT_DATA_ST.back().symbol;
    const auto window = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                                : std::vector<SlotModule_Symbol*>{};
    const auto parameter = data ? data->SymbolRankChangeParameter : nullptr;
    // Without the feature state the mask is 0 and no cell is marked, yet the routine still raises
    // its events through to _OnStop.
    const int32_t mask = data ? static_cast<int32_t>(data->SchemeType_RankChange) : 0;
    std::vector<int32_t> marked;
    for (size_t i = 0; i < scheme.size(); ++i)
        if ((scheme[i] & mask) > 0) marked.push_back(static_cast<int32_t>(i));

    // the first marked cell names the animal every marked cell becomes
    SlotModule::SlotModule_SymbolRank finalRank{};
    if (!marked.empty() && last && static_cast<size_t>(marked.front()) < last->size() && SlotsMachine::IsExist()) {
        // The rank table is keyed by text, so the symbol number is converted first: with cells 3
        // and 7 marked and symbol 5 at cell 3, the key is "5". A key without a row leaves
        // finalRank at its initial value.
        const std::string key = std::to_string((*last)[static_cast<size_t>(marked.front())]);
        if (const auto* table = SlotsMachine::Instance()->SlotModule_SymbolRankParameter())
            for (const auto& row : table->_ServerSymbolRank)
                if (row.KeyString == key) {
                    finalRank = row.Rank;
                    break;
                }
        std::optional<std::string> dance;
        if (parameter) dance = DadirOruved_SymbolChangeRankParameter::NameOf(parameter->DanceEffectName(), finalRank);
        // The name is empty when the table has no dance for the rank; AnimalDanceEffectPlayer
        // ignores an empty name.
        _OnStartPlayDanceEffect.Invoke(dance.value_or(""));
    }
    co_await platform::WaitForSeconds{WaitAnimalEffectTime};

    _OnStart.Invoke(response);
    for (int32_t cell : marked) {
        const SlotModule_Symbol* shown =
            static_cast<size_t>(cell) < window.size() ? window[static_cast<size_t>(cell)] : nullptr;
        if (!parameter || !shown) continue;
        // The change-out effect depends on the rank the cell shows now, so marked cells with
        // different animals can play different effects.
        auto name = DadirOruved_SymbolChangeRankParameter::NameOf(parameter->ChangeOutEffect(), shown->Rank());
        if (!name) continue;
        Effect* e = SpawnOn(*name, cell);
        if (!e) continue;
        platform::Ref<Effect> handle(e);
        EffectsList.push_back(handle);
        // The listener is added before Play, so an effect that stops at once is still taken off
        // the list.
        e->OnStop().AddListener(this, [this, handle] {
            EffectsList.erase(std::remove(EffectsList.begin(), EffectsList.end(), handle), EffectsList.end());
        });
        e->Play();
    }
    _OnEffectStart.Invoke();
    bool held = false;
    // References that have become null are removed too, so an effect destroyed without a stop does
    // not hold the wait. The whole list must empty, including change-in effects left by an earlier
    // run. Reaching the limit is logged and the change goes on.
    co_await SlotBoundedWait(
        [this] {
            EffectsList.erase(std::remove_if(EffectsList.begin(), EffectsList.end(), [](const auto& e) { return !e; }),
                              EffectsList.end());
            return EffectsList.empty();
        },
        kDadirOruvedWaitLimit, &held);
    if (!held) Debug::LogError("DadirOruved_RankChangeEffectPlayer: the change-out effects did not stop in time");

    // The counter is shared because the stop listeners may outlive this coroutine's frame.
    auto counter = std::make_shared<int32_t>(0);
    const auto inName = parameter
                            ? DadirOruved_SymbolChangeRankParameter::NameOf(parameter->ChangeInEffect(), finalRank)
                            : std::nullopt;
    for (int32_t cell : marked) {
        if (!inName) break;
        Effect* e = SpawnOn(*inName, cell);
        if (!e) continue;
        platform::Ref<Effect> handle(e);
        EffectsList.push_back(handle);
        ++*counter;
        // The handle stays in the list after its stop and the counter alone goes down, for
        // instance 3, 2, 1, 0 for three cells. A stop that arrives after the list was cleared is
        // not counted.
        e->OnStop().AddListener(this, [this, handle, counter] {
            if (std::find(EffectsList.begin(), EffectsList.end(), handle) != EffectsList.end() && *counter > 0)
                --*counter;
        });
        e->transform()->setLocalScale({1, 1, 1});
        e->Play();
    }
    bool over = false;
    co_await SlotBoundedWait(
        [this, counter] {
            // Once the counter is 0, an enabled animator under _DanceEffectRoot still keeps the
            // wait open; without that root the counter decides alone.
            if (*counter > 0) return false;
            if (!_DanceEffectRoot) return true;
            for (auto* a : _DanceEffectRoot->sceneObject()->GetComponentsInChildren<platform::Animator>(false))
                if (a->isActiveAndEnabled()) return false;
            return true;
        },
        kDadirOruvedWaitLimit, &over);
    if (!over)
        Debug::LogError("DadirOruved_RankChangeEffectPlayer: the change-in effects or the dance did not end in time");
    // Cleared before _OnStop, so a listener that calls Play again is not turned away by the
    // running check.
    _routine = {};
    _OnStop.Invoke(response);
}

void DadirOruved_RankChangeEffectPlayer::EffectListClear() {
    for (const auto& e : EffectsList)
        if (e) e->Despawn();
    EffectsList.clear();
}

// ---- DadirOruved_AnimalDancePlayer ----

void DadirOruved_AnimalDancePlayer::EffectNum(int32_t value) {
    // Count changes go through this setter so that the feature state's flag follows: 1 or more
    // sets it, 0 clears it.
    _EffectNum = value;
    if (auto* data = DadirOruvedRankData()) data->IsAnimalDancing(value > 0);
}

void DadirOruved_AnimalDancePlayer::AnimalDanceEffectPlayer(const std::string& EffectName) {
    if (EffectName.empty() || !EffectPool::IsExist()) return;
    Effect* e = EffectPool::Instance()->GetEffect(EffectName, _EffectRoot.get(), _EffectRoot.get());
    if (!e) return;
    platform::Ref<Effect> handle(e);
    // Looking the handle up first makes a repeated stop of the same effect count once.
    e->OnStop().AddListener(this, [this, handle] {
        auto at = std::find(effects.begin(), effects.end(), handle);
        if (at == effects.end()) return;
        effects.erase(at);
        EffectNum(EffectNum() - 1);
    });
    // Count and list are updated before Play, so a stop raised during Play finds its entry and
    // brings the count back down.
    EffectNum(EffectNum() + 1);
    effects.push_back(handle);
    e->Play();
}
