/*
 * Three players show what a response holds, each in a coroutine of its own. Play is the gate: with
 * nothing to show it raises _OnPass in the same call, otherwise it starts the routine, which
 * raises _OnStart, spawns effects between timed waits and ends with _OnStop. routine_ is the busy
 * mark and is reset just before _OnStop, so a listener may call Play again from there. The hint
 * player needs Init first, which gives it the rects its effects are placed on.
 */
#include "titles/pick_wheel/ZarezudOR/ZarezudORWildPlayers.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/flow/features/SchemeSteps.h"

using SlotModule::SchemeBoundedWait;
namespace SchemeSteps = SlotModule::SchemeSteps;

// ---- sending ----

void ZarezudOR_RandomSendWildPlayer::Play(const Response& response) {
    if (!response) return;
    if (!SchemeSteps::AnyCell(*response, SlotModule::Scheme::Wild_Rand)) {
        _OnPass.Invoke(response);
        return;
    }
    // A second Play during a run is dropped without any event, so its caller gets neither a pass
    // nor a stop for it.
    if (routine_.isRunning()) return;
    routine_ = StartCoroutine(SendRoutine(response));
}

// The response is taken by value, so that the coroutine's own share keeps it alive across the
// waits.
platform::Routine ZarezudOR_RandomSendWildPlayer::SendRoutine(Response response) {
    _OnStart.Invoke();
    // game time, so that the step follows the scene's clock (and a test's stepped frames)
    const double start = platform::Time::time();
    double elapsed = 0;
    // elapsed is renewed only after a sending has ended, so the last one may overrun: with 1.2 s
    // and sendings of 0.5 s the checks see about 0, 0.5 and 1.0 and stop at 1.5, after three.
    while (elapsed <= _totalShowTime && !_effectRoots.empty()) {
        const auto& root =
            _effectRoots[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(_effectRoots.size())))];
        Effect* effect = root ? SchemeSteps::SpawnAt(_effectName, root.get(), root.get()) : nullptr;
        if (!effect) break;  // nothing to send: the pool lacks the effect or the root is gone
        if (auto* animator = effect->sceneObject()->GetComponent<platform::Animator>()) animator->setSpeed(_speed);
        // Shared with the listener, which may still fire after the bounded wait has given up and
        // this pass of the loop is over.
        auto stopped = std::make_shared<bool>(false);
        effect->OnStop().RemoveAllListeners();
        effect->OnStop().AddListener([stopped] { *stopped = true; });
        effect->Play();
        co_await SchemeBoundedWait([stopped] { return *stopped; }, "ZarezudOR_RandomSendWildPlayer", "a sending's end");
        elapsed = platform::Time::time() - start;
        // Gives up a frame on every pass. If the effects ended at once, game time would stand
        // still within the frame and the loop could not reach its end.
        co_await platform::EndOfFrame{};
    }
    routine_ = {};
    _OnStop.Invoke(response);
}

// ---- hints and change ----

void ZarezudOR_GiveWildPlayer::Init() {
    // Works once: _layout has to be set before the first call, since later calls return here.
    if (_isInit) return;
    _isInit = true;
    _windowsSymbol.clear();
    for (auto* symbol : SchemeSteps::WindowSymbols()) _windowsSymbol.emplace_back(symbol);
    if (!_layout) return;
    _rectLayouts.clear();
    for (int i = 0; i < _layout->childCount(); ++i) _rectLayouts.emplace_back(_layout->GetChild(i));
    // Rect j takes the position of window symbol j, up to the end of the shorter list. The
    // position is copied, so a symbol that moves later does not take its rect along.
    for (size_t j = 0; j < _rectLayouts.size() && j < _windowsSymbol.size(); ++j)
        if (_windowsSymbol[j]) _rectLayouts[j]->setPosition(_windowsSymbol[j]->transform()->position());
}

void ZarezudOR_GiveWildPlayer::Play(const Response& response) {
    if (!response) return;
    if (!SchemeSteps::AnyCell(*response, _schemeType)) {
        _OnPass.Invoke(response);
        return;
    }
    // Without another effect the wait is over from the start. With one, OtherEffectStop has to
    // come after this Play, as an earlier call is overwritten here.
    _otherEffectStop = !_hasOtherEffect;
    if (routine_.isRunning()) return;
    routine_ = StartCoroutine(WildRoutine(response));
}

void ZarezudOR_GiveWildPlayer::ClearAllEffect(const Response& response) {
    if (!response || !SchemeSteps::AnyCell(*response, SlotModule::Scheme::Score)) return;
    for (auto& effect : _effects)
        if (effect) effect->Despawn();
    _effects.clear();
}

platform::Routine ZarezudOR_GiveWildPlayer::WildRoutine(Response response) {
    _OnStart.Invoke(response);
    co_await SchemeBoundedWait([this] { return _otherEffectStop; }, "ZarezudOR_GiveWildPlayer",
                               "the effect before the wilds");
    _effects.clear();
    const std::vector<int32_t> cells = SchemeSteps::FlaggedCells(*response, _schemeType);
    auto rectOf = [this](int32_t cell) -> platform::Transform* {
        const auto at = static_cast<size_t>(cell);
        return at < _rectLayouts.size() ? _rectLayouts[at].get() : nullptr;
    };
    for (int32_t cell : cells) {
        platform::Transform* rect = rectOf(cell);
        // the hints of a window row share one parent (the first rects), so that rows draw in order
        platform::Transform* parent = rectOf(cell % 3);
        if (!rect) {
            Debug::LogError("ZarezudOR_GiveWildPlayer: no layout rect for cell " + std::to_string(cell));
            continue;
        }
        if (Effect* hint = SchemeSteps::SpawnAt(_hintEffectName, rect, parent ? parent : rect)) {
            hint->Play();
            _effects.emplace_back(hint);
        }
        // Raised, and followed by the delay, even when no hint could be spawned, so the rhythm
        // does not depend on the effect. The delay also follows the last hint: three at 0.3 s put
        // the change at 0.9 s.
        _OnEffectSpawn.Invoke();
        co_await platform::WaitForSeconds{_delayTime};
    }
    for (int32_t cell : cells) {
        platform::Transform* rect = rectOf(cell);
        if (Effect* change = rect ? SchemeSteps::SpawnAt(_changeEffectName, rect, _effectRoot.get()) : nullptr) {
            change->Play();
            _effects.emplace_back(change);
        }
    }
    co_await platform::WaitForSeconds{_lastDelayTime};
    routine_ = {};
    _OnStop.Invoke(response);
}

// ---- added free spins ----

std::vector<int32_t> ZarezudOR_FreeGameAddTimesPlayer::AddedTimes(const SlotModule::SlotModule_SlotsResponse& response,
                                                                  int32_t rows, int32_t columns) {
    const int32_t at = response.FeatureGameResultIndex;
    if (at < 0 || static_cast<size_t>(at) >= response.FeatureGameResult.size()) return {};
    const auto& sp = response.FeatureGameResult[static_cast<size_t>(at)].Sp;
    auto it = sp.find("scatter_add_times");
    // No entry and no list give an empty result without a log line; a bad value or a wrong size
    // further down is logged.
    if (it == sp.end() || !it->second.is_array()) return {};
    std::vector<int32_t> rowMajor;
    for (const auto& v : it->second) {
        // One bad value voids the list, since leaving it out would shift every later count to a
        // wrong cell.
        const std::optional<int32_t> n = v.is_number() ? AnswerValue::Of<int32_t>(v) : std::nullopt;
        if (!n) {
            Debug::LogError("ZarezudOR_FreeGameAddTimesPlayer: \"scatter_add_times\" holds a value that is no count");
            return {};
        }
        rowMajor.push_back(*n);
    }
    // Moves index row x columns + column to column x rows + row: with 5 columns and 3 rows, index
    // 10 is row 2 of column 0 and becomes cell 2.
    auto moved = ReelTool::TransportationVal(rowMajor, columns, rows);
    if (!moved) {
        Debug::LogError("ZarezudOR_FreeGameAddTimesPlayer: \"scatter_add_times\" does not fit the window");
        return {};
    }
    return *moved;
}

void ZarezudOR_FreeGameAddTimesPlayer::Play(const Response& response) {
    if (!response) return;
    const int32_t at = response->FeatureGameResultIndex;
    const bool awards = at >= 0 && static_cast<size_t>(at) < response->FeatureGameResult.size() &&
                        response->FeatureGameResult[static_cast<size_t>(at)].PlayTimes >= 1;
    // Unlike the two players above, this one passes a Play that comes during a run instead of
    // dropping it.
    if (!awards || routine_.isRunning()) {
        _OnPass.Invoke(response);
        return;
    }
    routine_ = StartCoroutine(AddRoutine(response));
}

platform::Routine ZarezudOR_FreeGameAddTimesPlayer::AddRoutine(Response response) {
    _OnStart.Invoke(response);
    const std::vector<int32_t> times = AddedTimes(*response, SchemeSteps::Rows(), SchemeSteps::Columns());
    const auto window = SchemeSteps::WindowSymbols();
    auto counter = std::make_shared<int32_t>(0);
    std::vector<platform::Ref<Effect>> shown;
    for (size_t cell = 0; cell < times.size(); ++cell) {
        if (times[cell] < 1) continue;
        // The count must match a table row exactly; one without a row is logged and skipped, with
        // no wait.
        auto row = std::find_if(_timesAndEffectNames.begin(), _timesAndEffectNames.end(),
                                [&](const TimesAndEffectName& r) { return r.AddTimes == times[cell]; });
        SlotModule_Symbol* symbol = SchemeSteps::SymbolAt(window, static_cast<int32_t>(cell));
        if (row == _timesAndEffectNames.end() || !symbol) {
            Debug::LogError("ZarezudOR_FreeGameAddTimesPlayer: no effect for " + std::to_string(times[cell]) +
                            " added spins");
            continue;
        }
        Effect* effect = SchemeSteps::SpawnAt(row->EffectName, symbol, _effectRoot.get());
        if (!effect) continue;
        effect->OnStop().RemoveAllListeners();
        effect->OnStop().AddListener([counter] {
            if (*counter > 0) --*counter;
        });
        effect->Play();
        shown.emplace_back(effect);
        ++*counter;
        co_await platform::WaitForSeconds{_effectPlayWait};
    }
    // Two shown effects at 0.5 s each and a delay of 1 s bring the Exit triggers after 2 s. With
    // nothing shown the delay still runs, and the wait below then ends at once.
    co_await platform::WaitForSeconds{_allEffectDelay};
    for (auto& effect : shown)
        if (effect)
            if (auto* animator = effect->sceneObject()->GetComponent<platform::Animator>())
                animator->SetTrigger("Exit");
    co_await SchemeBoundedWait([counter] { return *counter < 1; }, "ZarezudOR_FreeGameAddTimesPlayer",
                               "the added spins' effects' end");
    routine_ = {};
    _OnStop.Invoke(response);
}
