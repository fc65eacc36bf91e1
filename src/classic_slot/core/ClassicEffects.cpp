/*
 * Reaches the machine and the effect pool through their singletons and tests that they exist
 * before use, so a scene without them yields empty results. ClassicLiveEffects is the part with
 * state: Track adds an effect, its stop event removes it, and Count looks at what remains.
 * DropListeners cuts that link once a step no longer waits.
 */
#include "classic_slot/core/ClassicEffects.h"

#include <algorithm>

#include "classic_slot/core/Symbol.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotsMachine.h"

bool ClassicMachineSkip() {
    return SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
}

std::vector<Symbol*> ClassicWindowSymbols() {
    return SlotsMachine::IsExist() ? SlotsMachine::Instance()->GetWindowSymbols() : std::vector<Symbol*>{};
}

Symbol* ClassicCell(const std::vector<Symbol*>& window, int32_t cell) {
    if (cell < 0 || static_cast<size_t>(cell) >= window.size()) return nullptr;
    return window[static_cast<size_t>(cell)];
}

Effect* ClassicSpawnAt(const std::string& name, Symbol* symbol, platform::Transform* root) {
    if (name.empty() || !symbol || !EffectPool::IsExist()) return nullptr;
    if (root) return EffectPool::Instance()->GetEffect(name, symbol->transform(), root);
    return EffectPool::Instance()->GetEffect(name, symbol->transform(), symbol->transform());
}

void ClassicSetEffectInt(Effect* effect, const char* parameter, int32_t value) {
    // dynamic_cast gives null for a null effect as well as for another kind of effect, so one test
    // covers both.
    auto* animated = dynamic_cast<AnimationEffect*>(effect);
    if (animated && animated->Animator()) animated->Animator()->SetInteger(parameter, value);
}

void ClassicSetEffectTrigger(Effect* effect, const char* trigger) {
    auto* animated = dynamic_cast<AnimationEffect*>(effect);
    if (animated && animated->Animator()) animated->Animator()->SetTrigger(trigger);
}

void ClassicZeroDelayUnder(platform::Transform* root, bool despawn) {
    if (!root) return;
    for (auto* effect : root->sceneObject()->GetComponentsInChildren<AnimationEffect>()) {
        effect->setDelaySecend(0);
        if (despawn) effect->Despawn();
    }
}

void ClassicEndEffectsUnder(platform::SceneObject* holder) {
    if (!holder) return;
    for (auto* effect : holder->GetComponentsInChildren<AnimationEffect>()) effect->End();
}

void ClassicLiveEffects::Track(Effect* effect, const platform::Object* owner,
                               platform::Ref<platform::SceneObject> line) {
    if (!effect) return;
    state_->live.emplace_back(effect);
    // Held weakly, the state can go with its tracker; a later stop then skips the erase but still
    // hides the line.
    std::weak_ptr<State> weak = state_;
    // Compared as an address when the stop arrives, not dereferenced.
    const Effect* key = effect;
    int id = effect->OnStop().AddListener(owner, [weak, key, line] {
        if (auto state = weak.lock())
            state->live.erase(
                std::remove_if(state->live.begin(), state->live.end(), [key](const auto& e) { return e.get() == key; }),
                state->live.end());
        if (line && line->activeSelf()) line->SetActive(false);
    });
    // The id is kept so that DropListeners can remove this listener and leave others on the same
    // effect alone.
    state_->listeners.emplace_back(effect, id);
}

int32_t ClassicLiveEffects::Count() const {
    int32_t n = 0;
    // An entry whose effect is gone or hidden is passed over here but stays in the list.
    for (const auto& e : state_->live)
        if (e && e->sceneObject()->activeSelf()) ++n;
    return n;
}

void ClassicLiveEffects::DropListeners() {
    for (auto& [effect, id] : state_->listeners)
        if (effect) effect->OnStop().RemoveListener(id);
    state_->listeners.clear();
    state_->live.clear();
}
