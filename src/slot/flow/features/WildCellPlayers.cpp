#include "slot/flow/features/WildCellPlayers.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_Symbol.h"

namespace SlotModule {

// ---- SchemeEntrancePlayer ----

void SchemeEntrancePlayer::Play(SchemeResponse response) {
    if (!response) return;
    if (!SchemeSteps::AnyCell(*response, schemeType)) {
        OnStop.Invoke(response);
        return;
    }
    if (_routine.isRunning()) return;
    _routine = StartCoroutine(Entrance(std::move(response)));
}

platform::Routine SchemeEntrancePlayer::Entrance(SchemeResponse response) {
    _EffectStop = false;
    OnPlay.Invoke(response);
    co_await SchemeBoundedWait([this] { return _EffectStop; }, "SchemeEntrancePlayer", "the entrance's end");
    _routine = {};
    OnStop.Invoke(response);
}

// ---- GiveWildPlayer ----

void GiveWildPlayer::Start() {
    _windowsSymbol.clear();
    for (auto* symbol : SchemeSteps::WindowSymbols()) _windowsSymbol.emplace_back(symbol);
}

void GiveWildPlayer::Play(SchemeResponse response) {
    if (!response) return;
    if (!SchemeSteps::AnyCell(*response, Scheme::Wild_Rand)) {
        _OnPass.Invoke(response);
        return;
    }
    _OtherEffectStop = !HasOtherEffect;
    StartCoroutine(WildRoutine(std::move(response)));
}

platform::Routine GiveWildPlayer::WildRoutine(SchemeResponse response) {
    _OnStart.Invoke(response);
    co_await platform::WaitUntil{[this] { return _OtherEffectStop; }};
    if (_windowsSymbol.empty()) Start();
    counter_.Reset();
    _OnEffectStart.Invoke();
    const auto* scheme = SchemeSteps::EntryScheme(*response);
    for (size_t i = 0; i < _windowsSymbol.size(); ++i) {
        if (!SchemeSteps::CellHas(scheme, i, Scheme::Wild_Rand)) continue;
        if (Effect* e = SchemeSteps::SpawnAt(_EffectName, _windowsSymbol[i].get(), _EffectRoot.get())) {
            counter_.Count(*e, this);
            SchemeSteps::PlayEffect(e, 0, 0);
        }
        co_await platform::WaitForSeconds{delayTime};
    }
    _OnEffectEnd.Invoke();
    co_await counter_.Wait("GiveWildPlayer");
    _OnStop.Invoke(response);
}

// ---- GiveWildController ----

void GiveWildController::Play() {
    _routine = StartCoroutine(Repeat());
}

platform::Routine GiveWildController::Repeat() {
    for (int32_t k = 0; k < PlayEffectTime; ++k) {
        Effect* e = SchemeSteps::SpawnAt(_EffectName, _effectRoot.get(), _effectRoot.get());
        // an effect the pool lacks would never despawn: the repeat ends instead of waiting on it
        if (!e) break;
        effect = e;
        ++_effectCount;
        e->OnStop().AddListener(this, &GiveWildController::OnDespawn);
        SchemeSteps::PlayEffect(e, 0, 0);
        co_await SchemeBoundedWait([this] { return _effectCount <= 0; }, "GiveWildController", "its effect's end");
        _effectCount = 0;
    }
    _routine = {};
}

void GiveWildController::OnDespawn() {
    if (_effectCount > 0) --_effectCount;
    _OnEffectDespawn.Invoke();
    if (effect) effect->OnStop().RemoveAllListeners();
}

// ---- WildExpandPlayer ----

void WildExpandPlayer::Play(SchemeResponse response) {
    if (!response) return;
    if (!SchemeSteps::AnyCell(*response, Scheme::Wild_Expand)) {
        _OnPass.Invoke(response);
        return;
    }
    _routine = StartCoroutine(ExpandRoutine(std::move(response)));
}

std::vector<std::pair<SlotModule_Symbol*, std::string>> WildExpandPlayer::Targets(
    const SlotModule_SlotsResponse& response) const {
    std::vector<std::pair<SlotModule_Symbol*, std::string>> out;
    const auto window = SchemeSteps::WindowSymbols();
    auto isWild = [](const SlotModule_Symbol* s) { return s && s->Rank() == SlotModule_SymbolRank::WildAll; };
    if (_expandCountEffect.empty()) {
        for (auto* symbol : window)
            if (isWild(symbol)) out.emplace_back(symbol, _expandEffectName);
        return out;
    }
    const int32_t rows = SchemeSteps::Rows();
    const int32_t columns = SchemeSteps::Columns();
    const auto* scheme = SchemeSteps::EntryScheme(response);
    for (int32_t k = 0; k < rows; ++k) {
        int32_t n = 0;
        SlotModule_Symbol* last = nullptr;
        for (int32_t c = k * columns; c < k * columns + columns; ++c) {
            if (SchemeSteps::CellHas(scheme, static_cast<size_t>(c), Scheme::Wild_Expand)) ++n;
            if (auto* s = SchemeSteps::SymbolAt(window, c); isWild(s)) last = s;
        }
        if (n == 0) continue;
        // a run without a WildAll, or a count the table does not name, has nothing to expand
        const ExpandCountEffect* row = nullptr;
        for (const auto& e : _expandCountEffect)
            if (e.ExpandCount == n) {
                row = &e;
                break;
            }
        if (!last || !row) continue;
        out.emplace_back(last, row->EffectName);
    }
    return out;
}

platform::Routine WildExpandPlayer::ExpandRoutine(SchemeResponse response) {
    _OnStart.Invoke(response);
    counter_.Reset();
    for (const auto& [symbol, name] : Targets(*response)) {
        Effect* e = SchemeSteps::SpawnAt(name, symbol, _EffectRoot.get());
        if (!e) continue;
        counter_.Count(*e, this);
        SchemeSteps::PlayEffect(e, _effectDelayTime, 0);
        _effects.emplace_back(e);
    }
    _OnExpand.Invoke(response);
    co_await counter_.Wait("WildExpandPlayer");
    _routine = {};
    _OnStop.Invoke(response);
}

void WildExpandPlayer::DespawnAllEffect() {
    for (const auto& e : _effects)
        if (e) e->Despawn();
    _effects.clear();
}

}  // namespace SlotModule
