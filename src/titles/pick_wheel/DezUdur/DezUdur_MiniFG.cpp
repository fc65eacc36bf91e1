/*
 * Runs a short game of extra spins inside the main scene. The manager turns a result's "sp" into
 * run state, counters and scene triggers; the controller stops the wild reels, sums the wins and
 * decides whether the run spins on or finishes. The two share state directly: the manager copies
 * the controller's win total into the response, while the controller reads the manager's run flag
 * and takes the starting spin off its count. A result has to pass the manager's Play before the
 * controller's, which goes by the flag and count set there.
 */
#include "titles/pick_wheel/DezUdur/DezUdur_MiniFG.h"

#include <cmath>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "titles/TitleAmounts.h"

namespace {

void DezUdurMiniTrigger(const platform::Ref<platform::Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

// Looks a reel up by its _OrderIndex, which need not be its place in the list. Null stands for no
// machine or no such reel; StopRoutine relies on that when it passes -1 for "nothing marked".
SlotModule_Reel* DezUdurMiniReelByOrder(int32_t orderIndex) {
    if (!SlotsMachine::IsExist()) return nullptr;
    for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels)
        if (reel && reel->_OrderIndex == orderIndex) return reel.get();
    return nullptr;
}

}  // namespace

std::optional<int64_t> DezUdurNumber(const platform::Json& object, const std::string& key, const char* where) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    // a fraction rounds to the nearest, halves away from zero; nothing beyond 64 bits
    if (it->is_number()) {
        // The double shows whether there is a fraction: 2.5 rounds to 3 and -2.5 to -3. A whole
        // number is read straight as int64_t instead, since a double cannot hold each whole number
        // beyond 2^53.
        const std::optional<double> d = AnswerValue::Of<double>(*it);
        const std::optional<int64_t> n =
            d && *d != std::trunc(*d) ? AnswerValue::Whole(std::round(*d)) : AnswerValue::Of<int64_t>(*it);
        if (n) return n;
    }
    // Reached by a text, a boolean, a list or a number that does not fit. The caller gets the same
    // nullopt as for an absent key and so keeps the state it had.
    Debug::LogError(std::string(where) + ": \"" + key + "\" is no number of 64 bits: " + it->dump());
    return std::nullopt;
}

std::optional<int64_t> DezUdurNumber(const SlotModule::SlotSpDictionary& sp, const std::string& key,
                                     const char* where) {
    auto it = sp.find(key);
    if (it == sp.end()) return std::nullopt;
    // Wrapping the one entry in an object sends it through the overload above, so both sources
    // share the rules for null, fractions and range.
    return DezUdurNumber(platform::Json{{key, it->second}}, key, where);
}

// ---- DezUdur_MainSceneManager ----

void DezUdur_MainSceneManager::Play(Response response) {
    if (!response) return;
    if (auto flag = DezUdurNumber(response->sp, "mini_fg_flag", "DezUdur")) _isFreeSpinning = *flag == 1;
    if (!_isFreeSpinning) {
        // A total of 0 is what lets the next running result with "times" open a new run. _current
        // keeps its last value, and the counter events are not raised on this path.
        _total = 0;
        OnStop.Invoke(response);
        return;
    }
    if (auto times = DezUdurNumber(response->sp, "times", "DezUdur")) {
        // Decided anew by each result that has "times": true just for the one that opens the run.
        // StopRoutine reads it to take the starting spin off the count.
        _isInit = false;
        if (_total < 1) {
            // the spin that starts the mini free game counts as one of its spins
            _isInit = true;
            _total = TitleCount(*times);
            // "times" 7 makes a run of 8, and _current starts at 8 too. A count already at the
            // int32_t limit stays there instead of overflowing.
            if (_total < std::numeric_limits<int32_t>::max()) ++_total;
            OnStart.Invoke(response);
            DezUdurMiniTrigger(_sceneAni, "Dark");
            DezUdurMiniTrigger(_freeSpinAni, "Move");
            _current = _total;
        } else {
            _current = TitleCount(*times);
        }
    }
    // The response's total becomes the run's sum so far. This result's own CurrentScore joins that
    // sum in the controller's Play, so the order of the two calls decides whether it is included.
    if (_MiniFGController) response->TotalScore = _MiniFGController->_MiniFGTotal;
    OnCurrent.Invoke(_current);
    OnTotal.Invoke(_total);
    OnStop.Invoke(response);
}

void DezUdur_MainSceneManager::Reset(Response response) {
    // With spins left or no run on there is nothing to light up, but OnEffectStop is still raised,
    // so its listeners get their end on this path too.
    if (!_isFreeSpinning || _current > 0) {
        OnEffectStop.Invoke(response);
        return;
    }
    _isSceneResetFin = false;
    if (reset_.isRunning()) return;
    reset_ = StartCoroutine(ResetRoutine(std::move(response)));
}

// Runs up to its wait within the Reset call, so _total is 0 before Reset returns. The response is
// held by value because the routine outlives that call.
platform::Routine DezUdur_MainSceneManager::ResetRoutine(Response response) {
    OnMiniEffectStart.Invoke(response);
    _total = 0;
    if (_MiniFGController) _MiniFGController->EffectStop();
    DezUdurMiniTrigger(_sceneAni, "Light");
    DezUdurMiniTrigger(_freeSpinAni, "Reset");
    bool held = false;
    co_await SlotBoundedWait([this] { return _isSceneResetFin; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("DezUdur: the backdrop's light-up never reported its end");
    OnMiniEffectStop.Invoke(response);
    OnEffectStop.Invoke(response);
}

void DezUdur_MainSceneManager::Initial() {
    const bool server = SlotsMachine::IsExist() && SlotsMachine::Instance()->GetBackendType() == BackendType::Server;
    if (!server || _total <= 0) return;
    DezUdurMiniTrigger(_sceneAni, "Dark");
    DezUdurMiniTrigger(_freeSpinAni, "Move");
    SetFreeSpinInfo();
}

void DezUdur_MainSceneManager::SetFreeSpinInfo() {
    OnCurrent.Invoke(_current);
    OnTotal.Invoke(_total);
}

void DezUdur_MainSceneManager::SceneRecconect() {
    DezUdurMiniTrigger(_sceneAni, "Collect");
}

// Walks the script entries of the last roll. An entry in a run with spins left restores the run
// and the walk goes on; the first one outside a run, or with 0 spins left, raises OnReconnect and
// ends the method before _LastRollEvent and the window. A roll without a script skips the walk and
// goes on to those.
void DezUdur_MainSceneManager::ServerLastrollToDezudur(const platform::Json& lastRoll) {
    const platform::Json* script = nullptr;
    if (lastRoll.is_object()) {
        auto reel = lastRoll.find("reel");
        if (reel != lastRoll.end() && reel->is_object()) {
            auto s = reel->find("script");
            if (s != reel->end() && s->is_array()) script = &*s;
        }
    }
    bool walked = true;
    if (script) {
        for (const auto& entry : *script) {
            if (!entry.is_object() || !entry.contains("sp") || !entry["sp"].is_object()) continue;
            const platform::Json& sp = entry["sp"];
            // Flag and count carry over between entries: one that lacks a key is judged by the
            // value read before it.
            if (auto flag = DezUdurNumber(sp, "mini_fg_flag", "DezUdur")) _isFreeSpinning = *flag == 1;
            if (_isFreeSpinning) {
                if (auto times = DezUdurNumber(sp, "times", "DezUdur")) _current = TitleCount(*times);
                if (_current != 0) {
                    _total = 8;
                    ReconnectInitial(lastRoll);
                    continue;
                }
            }
            _total = 0;
            OnReconnect.Invoke(lastRoll);
            walked = false;
            break;
        }
    }
    if (!walked) return;
    _LastRollEvent.Invoke(lastRoll);
    if (!RandEngineProxy::IsExist()) return;
    const RandEngineProxy* engine = RandEngineProxy::Instance();
    std::optional<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>> window;
    auto record = lastRoll.is_object() ? lastRoll.find("symbolRecord") : lastRoll.end();
    if (lastRoll.is_object() && record != lastRoll.end() && record->is_object() &&
        engine->GameSlotType() == SlotModule::SlotType::MainGame) {
        auto mg = record->find("mg");
        if (mg != record->end() && mg->is_object()) {
            auto symbol = mg->find("symbol");
            if (symbol != mg->end() && symbol->is_array()) {
                std::vector<int32_t> ids;
                for (const auto& id : *symbol)
                    ids.push_back(id.is_number() ? AnswerValue::Of<int32_t>(id).value_or(0) : 0);  // 0 beyond 32 bits
                window = SlotModule_TransFormToSymbolRank(ids, 0);
            }
        }
    }
    _WindowSymbolInitial.Invoke(window);
}

void DezUdur_MainSceneManager::ReconnectInitial(const platform::Json& lastRoll) {
    StartCoroutine(RestoreRoutine(lastRoll));
}

platform::Routine DezUdur_MainSceneManager::RestoreRoutine(platform::Json lastRoll) {
    // Cleared before the triggers and OnReconnectInit, because the report may come while those
    // run. Clearing it later would lose that report and cost the full wait.
    _isReconnectInit = false;
    DezUdurMiniTrigger(_sceneAni, "Collect");
    if (_total > 0) {
        DezUdurMiniTrigger(_freeSpinAni, "Move");
        SetFreeSpinInfo();
    }
    OnReconnectInit.Invoke();
    // the run's total so far; money stays whole and 64-bit (a half rounds to the even number)
    if (lastRoll.is_object() && lastRoll.contains("allTotalWin") && !lastRoll["allTotalWin"].is_null()) {
        const platform::Json& v = lastRoll["allTotalWin"];
        if (const std::optional<double> won = v.is_number() ? AnswerValue::Of<double>(v) : std::nullopt) {
            // 5000000000.5 becomes 5000000000. The same score goes to the current response, the
            // controller and the event, so they agree before the run resumes.
            const double score = std::nearbyint(*won);
            if (GameProxy::IsExist() && GameProxy::Instance()->SlotModule_Response())
                GameProxy::Instance()->SlotModule_Response()->TotalScore = score;
            if (_MiniFGController) _MiniFGController->_MiniFGTotal = score;
            OnReconnectTotalWin.Invoke(score);
        } else {
            Debug::LogError("DezUdur: the last roll's \"allTotalWin\" is no number: " + v.dump());
        }
    }
    if (_MiniFGController) _MiniFGController->ReconnectEffect();
    bool held = false;
    co_await SlotBoundedWait([this] { return _isReconnectInit; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("DezUdur: the restore animation never reported its end");
    if (!_MiniFGController) co_return;
    // the run goes on from the restored total: the response handed on adds no win of its own
    auto current = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    // A copy is changed, so the current response keeps its own CurrentScore. With 0 there, the
    // controller's Play adds nothing to the restored total and picks the next spin or the finish
    // from _current.
    auto resumed = current ? std::make_shared<SlotModule::SlotModule_SlotsResponse>(*current)
                           : std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    resumed->CurrentScore = 0;
    resumed->TotalScore = _MiniFGController->_MiniFGTotal;
    _MiniFGController->Play(resumed);
}

std::optional<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>>
DezUdur_MainSceneManager::SlotModule_TransFormToSymbolRank(const std::vector<int32_t>& ids, int32_t type) {
    (void)type;
    if (!RandEngineProxy::IsExist()) return std::nullopt;
    const RandEngineProxy* engine = RandEngineProxy::Instance();
    if (!engine->_SymbolRankParameter || !engine->_SlotModule_SlotsMachineParameter) return std::nullopt;
    const auto rows = static_cast<size_t>(engine->_SlotModule_SlotsMachineParameter->WindowRowCount());
    const auto columns = static_cast<size_t>(engine->_SlotModule_SlotsMachineParameter->WindowColumnCount());
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> out;
    for (size_t c = 0; c < columns; ++c) {
        for (size_t r = 0; r < rows; ++r) {
            // The list runs along the rows, the output down the reels: with 3 rows and 5 columns,
            // reel 0 takes entries 0, 5, 10 and reel 1 takes 1, 6, 11.
            const size_t at = r * columns + c;
            SlotModule::SlotModule_SymbolAndAttachementRank pair;
            // a short list leaves the cells it lacks at rank 0
            if (at < ids.size()) pair.Rank = engine->_SymbolRankParameter->RankOf(ids[at]);
            out.push_back(pair);
        }
    }
    return out;
}

// ---- DezUdur_MiniFGController ----

std::vector<int32_t> DezUdur_MiniFGController::WildRowReels(const std::vector<SlotModule::Scheme>& scheme,
                                                            int32_t reels, int32_t cellsPerReel) {
    std::vector<int32_t> out;
    // With no cells per reel the inner loop would not run, and each reel would count as fully
    // wild.
    if (cellsPerReel <= 0) return out;
    for (int32_t a = 0; a < reels; ++a) {
        bool all = true;
        for (int32_t k = 0; k < cellsPerReel && all; ++k) {
            // With 3 cells per reel, reel 2 covers entries 6 to 8. An entry beyond a short scheme
            // counts as not wild, so a reel that is partly missing is not listed.
            const size_t at = static_cast<size_t>(a * cellsPerReel + k);
            all = at < scheme.size() &&
                  (static_cast<int32_t>(scheme[at]) & static_cast<int32_t>(SlotModule::Scheme::Wild_Row)) != 0;
        }
        if (all) out.push_back(a);
    }
    return out;
}

void DezUdur_MiniFGController::MiniFGPlay(Response response) {
    if (!response) return;
    bool any = false;
    for (auto s : response->Scheme)
        any = any || (static_cast<int32_t>(s) & static_cast<int32_t>(SlotModule::Scheme::Wild_Row)) != 0;
    if (!any) {
        _OnStop.Invoke(response);
        return;
    }
    if (stop_.isRunning()) return;
    stop_ = StartCoroutine(StopRoutine(std::move(response)));
}

platform::Routine DezUdur_MiniFGController::StopRoutine(Response response) {
    // Off until the branch for the starting spin turns it on again; StartSpinJpRank does nothing
    // while it is off.
    _isFreeSpinning = false;
    co_await platform::WaitForSeconds{_MiniFGReelDelatTime};
    const auto* machine = SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
    const int32_t reels = machine ? static_cast<int32_t>(machine->SlotModule_ReelCount()) : 0;
    const int32_t cells = machine ? static_cast<int32_t>(machine->SlotModule_ReelSymbolCount()) : 0;
    int32_t marked = -1;
    for (int32_t a : WildRowReels(response->Scheme, reels, cells)) {
        if (SlotModule_Reel* reel = DezUdurMiniReelByOrder(a)) {
            reel->StopSpin();
            // Each full reel is stopped, but the last one found is the one that is waited for and
            // marked.
            marked = a;
        }
    }
    // a scheme whose wild rows fill no whole reel has no reel to wait for
    platform::Ref<SlotModule_Reel> reel = DezUdurMiniReelByOrder(marked);
    co_await SlotBoundedWait([reel] { return !reel || !reel->IsSpin(); }, _MaxWaitSeconds);
    // The starting spin was counted as one of the run's, so its stop takes it off: a run opened at
    // 8 now shows 7 left.
    if (_MainSceneManager && _MainSceneManager->_isInit) {
        _MainSceneManager->_current -= 1;
        _MainSceneManager->SetFreeSpinInfo();
        _isFreeSpinning = true;
    }
    if (marked >= 0) MarkReel(marked);
    _OnFirstStop.Invoke(response);
    _OnStop.Invoke(response);
}

void DezUdur_MiniFGController::MarkReel(int32_t orderIndex) {
    SlotModule_Reel* reel = DezUdurMiniReelByOrder(orderIndex);
    if (!reel || _EffectName.empty() || !EffectPool::IsExist()) return;
    platform::Transform* at = reel->transform()->parent() ? reel->transform()->parent() : reel->transform();
    if (Effect* effect = EffectPool::Instance()->GetEffect(_EffectName, at, _EffectRoot.get())) effect->Play();
}

// Goes by the manager's flag, not by the controller's own _isFreeSpinning; no manager counts as no
// run. Each path raises exactly one of _OnSpin and _OnFinish, and the total is already 0 when
// _OnFinish is raised.
void DezUdur_MiniFGController::Play(Response response) {
    const bool running = _MainSceneManager && _MainSceneManager->_isFreeSpinning;
    if (running) {
        if (response) AnswerValue::Add<double>(_MiniFGTotal, response->CurrentScore, "a round's win");
        if (_MainSceneManager->_current < 1) {
            _isFreeSpinning = false;
            _MiniFGTotal = 0;
            _OnFinish.Invoke(response);
        } else {
            _OnSpin.Invoke(response);
        }
        return;
    }
    _MiniFGTotal = 0;
    _OnFinish.Invoke(response);
    _isFreeSpinning = false;
}

void DezUdur_MiniFGController::StartSpinJpRank() {
    if (!_isFreeSpinning || !SlotsMachine::IsExist()) return;
    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
    // Takes the third reel by its place in the list, not by _OrderIndex.
    if (reels.size() < 3 || !reels[2]) return;
    bool attached = false;
    for (const auto& pair : reels[2]->FrontSymbols())
        attached = attached || static_cast<int32_t>(pair.AttachementRank) != 0;
    if (!attached || jp_.isRunning()) return;
    jp_ = StartCoroutine(JpRoutine());
}

platform::Routine DezUdur_MiniFGController::JpRoutine() {
    _isJpAniFin = false;
    _OnStartSpin.Invoke();
    bool held = false;
    co_await SlotBoundedWait([this] { return _isJpAniFin; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("DezUdur: the jackpot clearing never reported its end");
    // Done after a timeout too. The machine is looked up again because it may have gone during the
    // wait; the front symbols are changed in a copy and written back with WildAll and no
    // attachment.
    if (SlotsMachine::IsExist()) {
        const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
        if (reels.size() >= 3 && reels[2]) {
            auto front = reels[2]->FrontSymbols();
            for (auto& pair : front) pair = {SlotModule::SlotModule_SymbolRank::WildAll, {}};
            reels[2]->FrontSymbols(front);
        }
    }
    _isJpAniFin = false;
}

void DezUdur_MiniFGController::ReconnectEffect() {
    MarkReel(2);
}

void DezUdur_MiniFGController::EffectStop() {
    if (!_EffectRoot) return;
    for (auto* effect : _EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>()) effect->End();
}
