/*
 * Reads cell flags, symbol numbers and the expanding symbol out of a spin result's current script
 * entry, and runs pooled effects over the window cells they point to. The SchemeSteps functions
 * keep no state of their own and answer with an empty value when the entry, the machine, the rank
 * table or the pool is absent. The one shared state is the count in SchemeEffectCounter, which
 * Count raises and the effects' own end events lower. Count an effect before playing it, so that
 * its end finds the listener in place.
 */
#include "slot/flow/features/SchemeSteps.h"

#include <cmath>

#include "foundation/core/AnswerValueHeld.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

namespace SchemeSteps {

// The pointer reaches into the entry's own list and copies nothing, so it must not be kept longer
// than the entry itself.
const std::vector<int32_t>* EntryScheme(const SlotModule_SlotsResponse& response) {
    const SCRIPT_DATA_ST* entry = response.GetCurSCRIPT_DATA_ST();
    return entry && entry->scheme ? &*entry->scheme : nullptr;
}

bool CellHas(const std::vector<int32_t>* scheme, size_t cell, Scheme flag) {
    if (!scheme || cell >= scheme->size()) return false;
    // One shared bit is enough: a cell value of 6 with flag 2 gives 2, while 5 with flag 2 gives
    // 0. The comparison is signed, so an AND that leaves the sign bit set is negative and counts
    // as not carried.
    return ((*scheme)[cell] & static_cast<int32_t>(flag)) > 0;
}

bool AnyCell(const SlotModule_SlotsResponse& response, Scheme flag) {
    return AnyCell(EntryScheme(response), flag);
}

bool AnyCell(const std::vector<int32_t>* scheme, Scheme flag) {
    if (!scheme) return false;
    for (size_t c = 0; c < scheme->size(); ++c)
        if (CellHas(scheme, c, flag)) return true;
    return false;
}

std::vector<int32_t> FlaggedCells(const SlotModule_SlotsResponse& response, Scheme flag) {
    std::vector<int32_t> cells;
    const auto* scheme = EntryScheme(response);
    // Without a machine the window counts 0 cells, so the loop adds nothing even when the entry
    // has flags. With a window of 15 cells and 20 flags, cells 0 to 14 are looked at.
    const std::optional<size_t> window =
        SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_WindowCellCount() : size_t{0};
    if (!scheme || !window) return cells;
    for (size_t c = 0; c < scheme->size() && c < *window; ++c)
        if (CellHas(scheme, c, flag)) cells.push_back(static_cast<int32_t>(c));
    return cells;
}

std::vector<SlotModule_Symbol*> WindowSymbols() {
    return SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                   : std::vector<SlotModule_Symbol*>{};
}

SlotModule_Symbol* SymbolAt(const std::vector<SlotModule_Symbol*>& window, int32_t cell) {
    if (cell < 0 || static_cast<size_t>(cell) >= window.size()) return nullptr;
    return window[static_cast<size_t>(cell)];
}

int32_t Rows() {
    return SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_WindowRowCount()) : 0;
}

int32_t Columns() {
    return SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_WindowColumnCount()) : 0;
}

// Walks the rows from the top, so the first of two rows with the same key decides. A missing proxy
// or table gives the same zero rank as an unknown key, and the caller cannot tell them apart.
SlotModule_SymbolRank RankOfKey(const std::string& key) {
    if (!RandEngineProxy::IsExist() || !RandEngineProxy::Instance()->_SymbolRankParameter) return {};
    for (const auto& row : RandEngineProxy::Instance()->_SymbolRankParameter->ServerSymbolRank())
        if (row.KeyString == key) return row.Rank;
    return {};
}

SlotModule_SymbolRank ServerRank(const SlotModule_SlotsResponse& response, size_t cell) {
    const SCRIPT_DATA_ST* entry = response.GetCurSCRIPT_DATA_ST();
    if (!entry || !entry->symbol || cell >= entry->symbol->size()) return {};
    return ReelTool::TransFormToSymbolRank((*entry->symbol)[cell]);
}

std::optional<ExpandingSymbol> ReadExpandingSymbol(const SlotModule_SlotsResponse& response, const char* who) {
    const SCRIPT_DATA_ST* entry = response.GetCurSCRIPT_DATA_ST();
    // Returns nullopt itself, so that each check below can log its reason and leave in one
    // statement.
    auto fail = [who](const char* what) {
        Debug::LogError(std::string(who) + ": the entry's \"sp\" " + what + "; the player passes");
        return std::nullopt;
    };
    if (!entry) return fail("is missing");
    auto obj = entry->sp.find("obj");
    auto win = entry->sp.find("win");
    if (obj == entry->sp.end() || win == entry->sp.end()) return fail("lacks \"obj\" or \"win\"");
    std::string key;
    if (obj->second.is_string()) {
        key = obj->second.get<std::string>();
    } else if (obj->second.is_number_integer()) {
        // The rank table is keyed by text, so a whole number is looked up by its digits: 4 and "4"
        // find the same row. A fraction such as 4.5 falls through to the failure below.
        key = AnswerValueNumberText(obj->second);
    } else {
        return fail("holds an \"obj\" that is no symbol key");
    }
    // The prize is empty both for a value that is no number and for a number that cannot be read
    // as a double; either way the entry is refused.
    const std::optional<double> prize = win->second.is_number() ? AnswerValue::Of<double>(win->second) : std::nullopt;
    if (!prize) return fail("holds a \"win\" that is no number");
    // A well-formed key that no row has is not a failure: the result then holds rank 0 together
    // with the prize.
    return ExpandingSymbol{RankOfKey(key), *prize};
}

Effect* SpawnAt(const std::string& name, const platform::Transform* at, platform::Transform* root) {
    if (name.empty() || !at || !EffectPool::IsExist()) return nullptr;
    EffectPool* pool = EffectPool::Instance();
    // The pool wants a parent it can change, while `at` is otherwise only read for its pose; the
    // cast serves the case where `at` becomes the parent.
    return pool->GetEffect(name, at, root ? root : const_cast<platform::Transform*>(at));
}

Effect* SpawnAt(const std::string& name, const SlotModule_Symbol* symbol, platform::Transform* root) {
    return symbol ? SpawnAt(name, symbol->transform(), root) : nullptr;
}

void PlayEffect(Effect* effect, float delay, int32_t zorder) {
    if (!effect) return;
    if (EffectPool::IsExist()) {
        EffectPool::Instance()->PlayEffect(effect, delay, zorder);
        return;
    }
    // Without a pool the effect gets the same two settings directly, before Play, so that it
    // starts with them.
    effect->setDelaySecend(delay);
    effect->setZorder(zorder);
    effect->Play();
}

void EndAllEffects(platform::Transform* root) {
    if (!root) return;
    // The false leaves inactive objects out of the search, and the test below also passes over
    // components that are disabled themselves.
    for (auto* effect : root->sceneObject()->GetComponentsInChildren<AnimationEffect>(false))
        if (effect->isActiveAndEnabled()) effect->End();
}

void DespawnAllEffects(platform::Transform* root) {
    // A root without children returns here, so components on the root itself get neither message
    // in that case.
    if (!root || root->childCount() == 0) return;
    root->sceneObject()->BroadcastMessage("OnDespawn", {}, false);
    root->sceneObject()->BroadcastMessage("Despawn", {}, false);
}

void SetEffectFloat(Effect* effect, const char* name, float value) {
    // The cast gives null for a null effect as well as for one of another kind, so callers may
    // pass on what SpawnAt returned without testing it.
    auto* animation = dynamic_cast<AnimationEffect*>(effect);
    if (animation && animation->Animator()) animation->Animator()->SetFloat(name, value);
}

void SetEffectInt(Effect* effect, const char* name, int32_t value) {
    auto* animation = dynamic_cast<AnimationEffect*>(effect);
    if (animation && animation->Animator()) animation->Animator()->SetInteger(name, value);
}

}  // namespace SchemeSteps

void SchemeEffectCounter::Count(Effect& effect, const platform::Object* owner, EndAt at) {
    // The count goes up at once, not when the effect starts, so a Wait begun before a delayed
    // effect plays already includes it.
    ++*count_;
    // The listener holds the count weakly: an effect may end after the counter is gone, and lock
    // then gives null and nothing is changed.
    std::weak_ptr<int32_t> count = count_;
    // each counted effect lowers the count once, however often it ends before it goes back to its pool
    auto once = std::make_shared<bool>(false);
    // The flag is shared because the event may copy this lambda, and all copies must agree on
    // whether it has run. The test above 0 covers an effect that ends after Reset: the count stays
    // 0 instead of falling to -1.
    auto lower = [count, once] {
        if (*once) return;
        *once = true;
        if (auto c = count.lock(); c && *c > 0) --*c;
    };
    if (at == EndAt::Stop)
        effect.OnStop().AddListener(owner, lower);
    else
        effect.OnAnimationEnd().AddListener(owner, lower);
}

platform::Routine SchemeEffectCounter::Wait(std::string who) const {
    // The routine takes its own share of the count, so the condition can still be read if the
    // counter is destroyed during the wait.
    auto count = count_;
    co_await SchemeBoundedWait([count] { return *count < 1; }, std::move(who), "the end of its effects");
}

}  // namespace SlotModule
