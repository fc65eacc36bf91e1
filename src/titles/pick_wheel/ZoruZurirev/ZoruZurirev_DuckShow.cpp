/*
 * Given a response, each player either hands it on at once through _OnPass or starts a coroutine
 * that raises _OnPlay, waits and ends with _OnStop. The waits watch a flag cleared by EndWait or a
 * count of running effects, and each is capped by _MaxWaitSeconds. Both players decide from the
 * same helpers, which read the "sp" data and the cell flags. SetJPWin has to run before the
 * jackpot's passes end, because _jpWin is read only then.
 */
#include "titles/pick_wheel/ZoruZurirev/ZoruZurirev_DuckShow.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

namespace {

// The pointer leads into the response's own map, so it must not outlive the response.
const platform::Json* ZoruZurirevSpKey(const SlotModule_SlotsResponse& response, const char* name) {
    if (response.SCRIPT_DATA_ST.empty()) return nullptr;
    const auto& sp = response.SCRIPT_DATA_ST[0].sp;
    auto it = sp.find(name);
    return it == sp.end() ? nullptr : &it->second;
}

// The current entry's cell flags (the pay step copies them into Scheme only after the duck has played).
bool ZoruZurirevSchemeHas(const SlotModule_SlotsResponse& response, Scheme flag) {
    const auto scheme = response.Scheme.empty() ? response.GetCurScheme() : response.Scheme;
    return std::any_of(scheme.begin(), scheme.end(), [flag](Scheme s) { return HasScheme(s, flag); });
}

// Continues once `done` holds, or after `limit` seconds of game time: no scene call is waited for forever.
platform::WaitUntil ZoruZurirevWaitAtMost(float limit, std::function<bool()> done) {
    // The deadline is fixed at this call, so each wait gets the full limit of its own.
    const double end = platform::Time::time() + limit;
    return platform::WaitUntil{[end, done = std::move(done)] { return done() || platform::Time::time() >= end; }};
}

}  // namespace

int32_t ZoruZurirevShowType(const SlotModule_SlotsResponse& response) {
    const platform::Json* v = ZoruZurirevSpKey(response, "show_type");
    return v && v->is_number() ? AnswerValue::Of<int32_t>(*v).value_or(-1) : -1;  // -1 beyond 32 bits
}

std::vector<int32_t> ZoruZurirevDuckFlags(const SlotModule_SlotsResponse& response) {
    std::vector<int32_t> flags;
    const platform::Json* v = ZoruZurirevSpKey(response, "jp_sp_flag");
    if (!v || !v->is_array()) return flags;
    // An entry that is no number becomes 0 instead of being dropped, which keeps the others in
    // place. The list [2, 0, 1] comes back as [1, 0, 2].
    for (const auto& f : *v) flags.push_back(f.is_number() ? AnswerValue::Of<int32_t>(f).value_or(0) : 0);
    std::reverse(flags.begin(), flags.end());
    return flags;
}

// ---- the duck's show ----

void ZoruZurirev_DuckShow::Play(const ZoruZurirevResponse& response) {
    if (!response) return;
    const bool changed = ZoruZurirevSchemeHas(*response, Scheme::Symbol_Change);
    const auto flags = ZoruZurirevDuckFlags(*response);
    const bool flagged = std::find(flags.begin(), flags.end(), 1) != flags.end();
    // The size is cast before the subtraction, so an empty list gives -1 and not a huge unsigned
    // value. With two entries only index 1 is the last.
    const bool last = response->DllIndex == static_cast<int32_t>(response->SCRIPT_DATA_ST.size()) - 1;
    if (ZoruZurirevShowType(*response) == kShowType && (changed || (flagged && last))) {
        // Set before the coroutine starts, because the routine runs up to its first wait inside
        // this call. An EndWait from an _OnPlay listener is therefore kept and not overwritten.
        _wait = true;
        routine_ = StartCoroutine(ShowRoutine(response));
        return;
    }
    _OnPass.Invoke(response);
}

// The response is taken by value so that the coroutine shares ownership of it across the wait; a
// reference could dangle by the time _OnStop is raised.
platform::Routine ZoruZurirev_DuckShow::ShowRoutine(ZoruZurirevResponse response) {
    _OnPlay.Invoke(response);
    co_await ZoruZurirevWaitAtMost(_MaxWaitSeconds, [this] { return !_wait; });
    _wait = false;
    // The handle is dropped before _OnStop, so listeners see Running() as false, and a Play they
    // start keeps its new handle.
    routine_ = {};
    _OnStop.Invoke(response);
}

void ZoruZurirev_DuckShow::SetDuckState(const ZoruZurirevResponse& response) {
    if (!response || !_duckAnimator) return;
    const auto flags = ZoruZurirevDuckFlags(*response);
    // Parameter names count from 1. States beyond the end of the list keep their earlier values.
    for (size_t i = 0; i < flags.size(); ++i) _duckAnimator->SetInteger("State" + std::to_string(i + 1), flags[i]);
}

// ---- the duck jackpot ----

void ZoruZurirev_DuckJPPlayer::Play(const ZoruZurirevResponse& response) {
    // A null response also goes on to _OnPass here, while the show's Play drops it without an
    // event.
    if (response && ZoruZurirevShowType(*response) == ZoruZurirev_DuckShow::kShowType &&
        ZoruZurirevSchemeHas(*response, Scheme::Score)) {
        routine_ = StartCoroutine(JackpotRoutine(response));
        return;
    }
    _OnPass.Invoke(response);
}

void ZoruZurirev_DuckJPPlayer::SetJPWin(const platform::Json& spinResult) {
    // Starting from -1 keeps an earlier spin's win from being paid out when this result has no
    // numeric "duckWin".
    _jpWin = -1;
    if (!spinResult.is_object()) return;
    auto data = spinResult.find("spinData");
    if (data == spinResult.end() || !data->is_object()) return;
    auto win = data->find("duckWin");
    if (win != data->end() && win->is_number()) _jpWin = AnswerValue::Of<double>(*win).value_or(0);
}

Effect* ZoruZurirev_DuckJPPlayer::PlayEffect(SlotModule_Symbol* symbol) {
    if (!symbol || !EffectPool::IsExist()) return nullptr;
    if (_effectRoot)
        return EffectPool::Instance()->GetEffect(symbol->WinEffectName(), symbol->transform(), _effectRoot.get());
    return EffectPool::Instance()->GetEffect(symbol->WinEffectName(), nullptr, symbol->transform());
}

// Runs the effect passes, then shows the prize and waits for EndWait. Without a machine the sizes
// are all 0: the passes find no column, yet _OnEffectPlay, the prize and _OnStop are still raised,
// so the spin chain goes on.
platform::Routine ZoruZurirev_DuckJPPlayer::JackpotRoutine(ZoruZurirevResponse response) {
    _OnPlay.Invoke(response);
    SlotsMachine* machine = SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
    const std::vector<SlotModule_Symbol*> symbols =
        machine ? machine->SlotModule_GetWindowSymbols() : std::vector<SlotModule_Symbol*>{};
    const size_t rows = machine ? machine->SlotModule_WindowRowCount() : 0;
    const size_t columns = machine ? machine->SlotModule_WindowColumnCount() : 0;
    const auto& parameter = machine ? machine->SlotModule_SlotMachineParameter() : nullptr;
    const int32_t winCount =
        parameter && parameter->IsWinCountTrigger() ? static_cast<int32_t>(parameter->ReelCount()) : 0;
    const auto bits = static_cast<int64_t>(_playRank);
    // Symbols are indexed column by column as j * rows + k, so with 3 rows, column 2 row 1 is cell
    // 7. Checking the product first keeps each index inside the list; a window of 3 rows and 5
    // columns needs 15 symbols.
    const std::optional<size_t> cells = AnswerValue::Product(rows, columns);
    if (!cells || *cells > symbols.size()) {
        Debug::LogWarning("ZoruZurirev: the window is smaller than the machine's rows and columns");
    } else {
        for (int32_t n = 0; n < _playTimes; ++n) {
            effectCount_ = 0;
            for (size_t j = 0; j < columns; ++j) {
                // A column with no rows is never full. A null symbol also clears the flag, which
                // is why the second loop can use its symbols without a check.
                bool full = rows > 0;
                for (size_t k = 0; k < rows; ++k) {
                    SlotModule_Symbol* s = symbols[j * rows + k];
                    if (!s || (static_cast<int64_t>(s->Rank()) & bits) == 0) full = false;
                }
                if (!full) continue;
                for (size_t k = 0; k < rows; ++k) {
                    SlotModule_Symbol* symbol = symbols[j * rows + k];
                    if (_isBlackSymobl) symbol->Black(false);
                    Effect* effect = PlayEffect(symbol);
                    if (!effect) continue;  // an effect the pool cannot give is not waited for
                    // The count goes up and the listener is attached before the effect is played,
                    // so an effect that stops at once is still balanced.
                    ++effectCount_;
                    platform::Ref<Effect> handle = effect;
                    effect->OnStop().AddListener(this, [this, handle] {
                        --effectCount_;
                        // Listeners are removed after the stop, so an effect object that the pool
                        // hands out again does not count down twice.
                        if (handle) handle->OnStop().RemoveAllListeners();
                    });
                    if (auto* a = effect->sceneObject()->GetComponent<platform::Animator>())
                        a->SetInteger("WinCount", winCount);
                    EffectPool::Instance()->PlayEffect(effect, _effectDelayTime, n);
                    if (_isSymbolImageEnable)
                        if (const std::optional<int32_t> cell = AnswerValue::Fit<int32_t>(j * rows + k))
                            machine->SlotModule_SymbolTransparent(*cell, true);
                }
            }
            _OnEffectPlay.Invoke();
            // A pass that started no effect meets this condition at once.
            co_await ZoruZurirevWaitAtMost(_MaxWaitSeconds, [this] { return effectCount_ <= 0; });
        }
    }
    // Undoes the transparency set during the passes, once for the whole window.
    if (machine) machine->SlotModule_AllSymbolTransparent(false);
    // Raised before _OnPrize for the same reason as in the show: a listener may end the wait
    // immediately.
    _wait = true;
    _OnPrize.Invoke(_jpWin);
    co_await ZoruZurirevWaitAtMost(_MaxWaitSeconds, [this] { return !_wait; });
    _wait = false;
    routine_ = {};
    _OnStop.Invoke(response);
}

}  // namespace SlotModule
