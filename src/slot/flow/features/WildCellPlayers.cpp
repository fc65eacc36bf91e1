/*
 * Runs the wild effects of a spin: an entrance, effects on flagged cells, expanding wilds, one
 * repeated effect, ribbons over the reels and the sorting of effects under row nodes. Players that
 * test the record's flags either report at once that there is nothing to do or start a routine.
 * The routine spawns its effects, waits for a counter, a flag or a set time, and then fires its
 * stop event. Cell numbers tie the record's flags to cached window symbols or layout rects, so
 * those lists must keep window order.
 */
#include "slot/flow/features/WildCellPlayers.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"

namespace SlotModule {

// ---- SchemeEntrancePlayer ----

void SchemeEntrancePlayer::Play(SchemeResponse response) {
    if (!response) return;
    if (!SchemeSteps::AnyCell(*response, schemeType)) {
        OnStop.Invoke(response);
        return;
    }
    // A Play during a running entrance is dropped, and its response gets neither OnPlay nor
    // OnStop.
    if (_routine.isRunning()) return;
    _routine = StartCoroutine(Entrance(std::move(response)));
}

platform::Routine SchemeEntrancePlayer::Entrance(SchemeResponse response) {
    // Cleared before OnPlay, so an end reported by one of its listeners is not lost.
    _EffectStop = false;
    OnPlay.Invoke(response);
    co_await SchemeBoundedWait([this] { return _EffectStop; }, "SchemeEntrancePlayer", "the entrance's end");
    // Must come before OnStop: with the old handle still held, a Play from a listener could be
    // turned away by the running test.
    _routine = {};
    OnStop.Invoke(response);
}

// ---- GiveWildPlayer ----

void GiveWildPlayer::Start() {
    _windowsSymbol.clear();
    // Null symbols are kept too, so that index i in the list stays cell i.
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
    // Fills the cache if the window had no symbols yet when Start first ran.
    if (_windowsSymbol.empty()) Start();
    counter_.Reset();
    _OnEffectStart.Invoke();
    // Taken from the record, which the routine's own shared pointer keeps alive across the waits
    // below.
    const auto* scheme = SchemeSteps::EntryScheme(*response);
    for (size_t i = 0; i < _windowsSymbol.size(); ++i) {
        if (!SchemeSteps::CellHas(scheme, i, Scheme::Wild_Rand)) continue;
        if (Effect* e = SchemeSteps::SpawnAt(_EffectName, _windowsSymbol[i].get(), _EffectRoot.get())) {
            counter_.Count(*e, this);
            SchemeSteps::PlayEffect(e, 0, 0);
        }
        // Unflagged cells have already been skipped, so three flagged cells cost three delays
        // whatever the window's size. A failed spawn still takes its delay.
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
    // Plays the effect PlayEffectTime times, one after the other; 0 or less plays none.
    for (int32_t k = 0; k < PlayEffectTime; ++k) {
        Effect* e = SchemeSteps::SpawnAt(_EffectName, _effectRoot.get(), _effectRoot.get());
        // an effect the pool lacks would never despawn: the repeat ends instead of waiting on it
        if (!e) break;
        effect = e;
        ++_effectCount;
        // Added before the effect is played, so a stop that comes during the play call still
        // lowers the count.
        e->OnStop().AddListener(this, &GiveWildController::OnDespawn);
        SchemeSteps::PlayEffect(e, 0, 0);
        co_await SchemeBoundedWait([this] { return _effectCount <= 0; }, "GiveWildController", "its effect's end");
        // If the wait ends with the count still at 1, the next round would start at 2 and a single
        // despawn could not bring it to 0.
        _effectCount = 0;
    }
    _routine = {};
}

void GiveWildController::OnDespawn() {
    // Keeps the count from going below 0, which would let a later round's wait pass before its
    // effect has ended.
    if (_effectCount > 0) --_effectCount;
    _OnEffectDespawn.Invoke();
    // The next round may get the same effect back from the pool; listeners left on it would make
    // one stop call this method twice. This clears listeners added by others as well.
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
    // Without a count table, each WildAll in the window is a target, whether or not its cell is
    // flagged.
    if (_expandCountEffect.empty()) {
        for (auto* symbol : window)
            if (isWild(symbol)) out.emplace_back(symbol, _expandEffectName);
        return out;
    }
    const int32_t rows = SchemeSteps::Rows();
    const int32_t columns = SchemeSteps::Columns();
    const auto* scheme = SchemeSteps::EntryScheme(response);
    // Takes the cells in runs of columns: with 3 rows and 5 columns, k = 1 covers cells 5 to 9. A
    // run gives at most one target, its last WildAll, with the effect named for its number of
    // flagged cells. If cells 5 and 7 are flagged and 7 is the last WildAll, the entry for count 2
    // plays on 7.
    for (int32_t k = 0; k < rows; ++k) {
        int32_t n = 0;
        SlotModule_Symbol* last = nullptr;
        // the row's cells; a row past 32 bits' cells is none of the window
        const std::optional<int32_t> first = AnswerValue::Product(k, columns);
        const std::optional<int32_t> end = first ? AnswerValue::Sum(*first, columns) : std::nullopt;
        // Later runs start higher still, so the loop can end here instead of trying them.
        if (!end) break;
        for (int32_t c = *first; c < *end; ++c) {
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
        // Kept beyond the routine's end, as DespawnAllEffect is what takes these effects away.
        // Until it is called, the list grows with each run.
        _effects.emplace_back(e);
    }
    _OnExpand.Invoke(response);
    co_await counter_.Wait("WildExpandPlayer");
    _routine = {};
    _OnStop.Invoke(response);
}

void WildExpandPlayer::DespawnAllEffect() {
    // Handles can be empty by now if an effect is already gone, hence the test.
    for (const auto& e : _effects)
        if (e) e->Despawn();
    _effects.clear();
}

// ---- GiveWildPlayer_V2 ----

void GiveWildPlayer_V2::Init() {
    // Runs once: a Layout assigned after the first call is not picked up. WildRoutine places its
    // effects by the _rectLayouts filled here, so this has to come before it.
    if (_IsInit) return;
    _IsInit = true;
    _windowsSymbol.clear();
    for (auto* symbol : SchemeSteps::WindowSymbols()) _windowsSymbol.emplace_back(symbol);
    if (!Layout) return;
    _rectLayouts.clear();
    for (int i = 0; i < Layout->childCount(); ++i) {
        platform::Transform* rect = Layout->GetChild(i);
        // Inactive children take no cell: if the second of three is inactive, the third stands for
        // cell 1.
        if (rect->sceneObject()->activeSelf()) _rectLayouts.emplace_back(rect);
    }
    // Moves each rect onto the symbol of the same index, stopping at the shorter list; a missing
    // symbol leaves its rect in place.
    for (size_t j = 0; j < _rectLayouts.size() && j < _windowsSymbol.size(); ++j)
        if (_windowsSymbol[j]) _rectLayouts[j]->setPosition(_windowsSymbol[j]->transform()->position());
}

void GiveWildPlayer_V2::Play(SchemeResponse response) {
    if (!response) return;
    if (!SchemeSteps::AnyCell(*response, SchemeType)) {
        _OnPass.Invoke(response);
        return;
    }
    _OtherEffectStop = !HasOtherEffect;
    if (_routine.isRunning()) return;
    _routine = StartCoroutine(WildRoutine(std::move(response)));
}

platform::Routine GiveWildPlayer_V2::WildRoutine(SchemeResponse response) {
    // without a layout there is no cell rect to place an effect on: the cells are passed over
    if (!Layout) Debug::LogError("若要使用GiveWildPlayer_V2，需掛上對應的Layout");
    _OnStart.Invoke(response);
    co_await platform::WaitUntil{[this] { return _OtherEffectStop; }};
    counter_.Reset();
    _OnEffectStart.Invoke();
    for (int32_t c : SchemeSteps::FlaggedCells(*response, SchemeType)) {
        // A cell beyond the rects gives null and so no effect, though its delay below is still
        // taken.
        const platform::Transform* rect =
            static_cast<size_t>(c) < _rectLayouts.size() ? _rectLayouts[static_cast<size_t>(c)].get() : nullptr;
        if (Effect* e = rect ? SchemeSteps::SpawnAt(_EffectName, rect, _EffectRoot.get()) : nullptr) {
            _OnEveryEffectStart.Invoke(e);
            // This flag picks the kind of ending and must agree with the test after the loop:
            // effects are counted only when the routine will wait for the counter, else a fixed
            // specialDelayTime closes the run.
            if (_IsEffectStop) {
                counter_.Count(*e, this);
                platform::Ref<Effect> handle(e);
                // Added before PlayEffect so the start is not missed. Zorder is read when the
                // effect plays, not now, and the handle is tested because the effect may be gone
                // by then.
                e->OnPlay().AddListener(this, [this, handle] {
                    if (handle) _OnStopReel.Invoke(handle->Zorder());
                });
            }
            SchemeSteps::PlayEffect(e, 0, c);
        }
        co_await platform::WaitForSeconds{delayTime};
    }
    _OnEffectEnd.Invoke();
    if (_IsEffectStop) {
        co_await counter_.Wait("GiveWildPlayer_V2");
    } else {
        co_await platform::WaitForSeconds{specialDelayTime};
    }
    _routine = {};
    _OnStop.Invoke(response);
}

// ---- ReSetSiblingIndexPlayer ----

void ReSetSiblingIndexPlayer::changeZorder() {
    const int32_t rows = SchemeSteps::Rows();
    // Also keeps the remainder and quotient below from dividing by 0.
    if (!_effectRoot || rows <= 0) return;
    for (auto* effect : _effectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>(false)) {
        const int32_t z = effect->Zorder();
        if (z < 0 || !effect->isActiveAndEnabled()) continue;
        // Splits the order value into node and place: with 3 rows, 7 gives remainder 1 and
        // quotient 2, so the effect goes under _ZorderRoot[1] as sibling 2.
        const std::optional<int32_t> row = ReelTool::Remainder(z, rows);
        const std::optional<int32_t> sibling = AnswerValue::Quotient(z, rows);
        // a row without its node keeps its effects where they are
        if (!row || !sibling || static_cast<size_t>(*row) >= _ZorderRoot.size() ||
            !_ZorderRoot[static_cast<size_t>(*row)])
            continue;
        // The parent has to change first, because a sibling index counts among the children of the
        // current parent.
        effect->transform()->SetParent(_ZorderRoot[static_cast<size_t>(*row)].get(), true);
        effect->transform()->SetSiblingIndex(*sibling);
    }
}

// ---- AddRibbonsWildEffect ----

void AddRibbonsWildEffect::WildPlay(SchemeResponse) {
    // The record is not looked at: no flag is tested, so each call starts the ribbons.
    StartCoroutine(RibbonRoutine());
}

platform::Routine AddRibbonsWildEffect::RibbonRoutine() {
    counter_.Reset();
    // _SpEffect counts from 1: with three names, 1 to 3 are valid and 1 means EffectName[0].
    const bool named = _SpEffect >= 1 && static_cast<size_t>(_SpEffect) <= EffectName.size();
    if (!named)
        Debug::LogError("AddRibbonsWildEffect: SpEffect " + std::to_string(_SpEffect) + " names none of its " +
                        std::to_string(EffectName.size()) + " ribbons");
    for (const auto& pos : _ReelPos) {
        // An unknown number spawns no ribbon, yet _OnAudio and _OnStop still fire, so whatever
        // follows this step is not held up.
        if (!named) break;
        Effect* e = SchemeSteps::SpawnAt(EffectName[static_cast<size_t>(_SpEffect - 1)], pos.get(), _EffectRoot.get());
        if (!e) continue;
        counter_.Count(*e, this);
        SchemeSteps::PlayEffect(e, 0, 0);
        SchemeSteps::SetEffectFloat(e, "Boost", _EffectSpeed);
    }
    _OnAudio.Invoke();
    co_await counter_.Wait("AddRibbonsWildEffect");
    _OnStop.Invoke();
}

}  // namespace SlotModule
