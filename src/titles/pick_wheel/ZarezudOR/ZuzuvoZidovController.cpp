/*
 * Drives the card bonus as a chain in which each booked step leads to the request for the next. A
 * coroutine resets the state, sets the counters and then makes the first check; later checks come
 * through Next, which is called from outside once a step's answer has been read and its rounds
 * left have been stored. Between a request and its booking the code only waits, and stepPending_
 * marks that gap. The remaining count in GameProxy decides whether a check asks again or ends the
 * bonus, so it must be up to date before Next.
 */
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovController.h"

#include "foundation/core/Debug.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/RandEngineProxy.h"

namespace SlotModule {

void ZuzuvoZidovController::Initialize() {
    Initialize(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr);
}

// A second start replaces one that is still waiting. Without the stop, both routines would reach
// the first check and ask for two first steps.
void ZuzuvoZidovController::Initialize(const std::shared_ptr<SlotModule_SlotsResponse>& slotsResponse) {
    if (routine_.isRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(InitializeRoutine(slotsResponse, true));
}

void ZuzuvoZidovController::InitializeAtShownStep() {
    if (routine_.isRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(
        InitializeRoutine(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr, false));
}

// The response is taken by value, so the coroutine holds its own share of the result and does not
// depend on the caller's reference while it runs.
platform::Routine ZuzuvoZidovController::InitializeRoutine(std::shared_ptr<SlotModule_SlotsResponse> response,
                                                           bool askFirstStep) {
    finished_ = false;
    stepPending_ = false;
    winSoFar_ = 0;
    _OnInit.Invoke();
    int32_t plays = 0;
    if (response) {
        const auto& features = response->FeatureGameResult;
        const int32_t at = response->FeatureGameResultIndex;
        // An index outside the list leaves plays at 0. If no count was set earlier either, the
        // first check then finds no rounds left and ends the bonus with a total of 0.
        if (at >= 0 && static_cast<size_t>(at) < features.size()) plays = features[static_cast<size_t>(at)].PlayTimes;
        _bet = response->Bet;
        _backendType = response->_ResponseType;
    } else {
        Debug::LogError("ZuzuvoZidovController: the bonus starts without a main-game result");
    }
    if (GameProxy::IsExist()) {
        auto* game = GameProxy::Instance();
        game->BonusGameTotalCount(plays);
        // a count already set, as after a reconnect, is kept
        if (game->BonusGameCurrentCount() == 0) game->BonusGameCurrentCount(plays);
    }
    _currentType = CurrentType::Select;
    if (!askFirstStep) {
        // the shown step is a round step: its booking asks for the swap
        _currentType = CurrentType::Swap;
        // Nothing was requested here, yet the step counts as pending: StepMissing ignores calls
        // while this is false, so the shown step could not be given up otherwise.
        stepPending_ = true;
        routine_ = {};
        co_return;
    }
    _wait = _waitInitEffect;
    // EndWait clears _wait and releases the routine early; the deadline releases it in the other
    // case. With _waitInitEffect off, the condition holds from the beginning.
    const double until = platform::Time::time() + _waitLimit;
    co_await platform::WaitUntil{[this, until] { return !_wait || platform::Time::time() >= until; }};
    if (_wait) {
        Debug::LogError("ZuzuvoZidovController: the start presentation reported no end; the bonus goes on");
        _wait = false;
    }
    // The handle is dropped before the check, because the check raises events whose listeners may
    // start the bonus again, and Initialize stops a routine it finds running.
    routine_ = {};
    // An empty record carries a win of 0, so this check books nothing and only asks for the first
    // step or ends.
    NextStepCheck(ZuzuvoZidovData{});
}

void ZuzuvoZidovController::Next(const ZuzuvoZidovData& data) {
    if (finished_) return;
    // Cleared before the check, which sets it again when it asks for a further step.
    stepPending_ = false;
    winSoFar_ = data.TotalWin;
    NextStepCheck(data);
}

void ZuzuvoZidovController::NextStepCheck(const ZuzuvoZidovData& data) {
    auto* game = GameProxy::IsExist() ? GameProxy::Instance() : nullptr;
    // a step without a win reads -1: nothing is booked below 0
    if (game && game->SlotModule_Response() && data.Win > 0) game->SlotModule_Response()->CurrentScore += data.Win;
    const int32_t left = game ? game->BonusGameCurrentCount() : 0;
    if (left < 1) {
        Finish(data.TotalWin);
        return;
    }
    // Set before the request goes out: an answer or a failure may be reported inside the call, and
    // StepMissing would drop the failure if no step were pending.
    stepPending_ = true;
    switch (_backendType) {
        case ::BackendType::Server:
            if (_inBonusGameCallAPI) {
                _GetBonusSpinAPI.Invoke();
            } else {
                // the steps the first answer brought along, one at a time through the engine service
                const bool handed = GameProxyStorage::IsExist() && GameProxyStorage::Instance()->CallBonusGameData();
                if (!handed && stepPending_ && !finished_) StepMissing();
            }
            break;
        case ::BackendType::Dll: {
            auto* engine = RandEngineProxy::IsExist() ? RandEngineProxy::Instance() : nullptr;
            bool asked = false;
            if (_currentType == CurrentType::Select) {
                // The kind is switched before the engine is called, so an answer booked within the
                // call already finds the swap as the next request.
                _currentType = CurrentType::Swap;
#ifdef GLIX_TESTER_TOOLS
                if (_testResult) {
                    _OnTestResult.Invoke();
                    break;
                }
#endif
                asked = engine && engine->GetResultByMethodName(kRoundMethod, _bet);
            } else {
                _currentType = CurrentType::Select;
                platform::Json input = platform::Json::object();
                // the first swap of a bonus sends false: no golden offer has been answered yet
                if (game && game->BonusGameCurrentCount() == game->BonusGameTotalCount()) {
                    input["swap_flag"] = false;
                } else {
                    input["swap_flag"] = _select;
                }
                asked = engine && engine->GetResultByMethodName(kSwapMethod, _bet, input);
            }
            // an answer booked by now came through the events; otherwise none will come
            if (!asked && stepPending_ && !finished_) StepMissing();
            break;
        }
        case ::BackendType::Clinet:
            // Nothing was asked, so the mark is taken back; a later StepMissing then has no step
            // to give up.
            stepPending_ = false;
            break;
    }
}

void ZuzuvoZidovController::StepMissing() {
    if (finished_ || !stepPending_) return;
    Debug::LogError("ZuzuvoZidovController: the next card step did not come; the bonus ends with its win so far");
    Finish(winSoFar_);
}

// Looks only for the presence of a step and books nothing; booking is left to Next. A null or a
// value of another type under either key counts as absent.
void ZuzuvoZidovController::CheckServerAnswer(const platform::Json& answer) {
    if (!stepPending_ || finished_) return;
    const platform::Json* spin = nullptr;
    if (answer.is_object()) {
        if (auto it = answer.find("spinData"); it != answer.end() && it->is_object()) spin = &*it;
    }
    bool hasStep = false;
    if (spin) {
        auto bg = spin->find("bg_script");
        hasStep = bg != spin->end() && bg->is_object();
    }
    if (!hasStep) StepMissing();
}

void ZuzuvoZidovController::Finish(double totalWin) {
    // Closed before the events are raised, so a listener that calls Next or StepMissing cannot
    // book or end the bonus a second time.
    finished_ = true;
    stepPending_ = false;
    _OnFinalScore.Invoke(totalWin);
    _OnFinish.Invoke();
}

}  // namespace SlotModule
