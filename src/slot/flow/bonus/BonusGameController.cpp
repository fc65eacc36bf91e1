/*
 * Runs a bonus game step by step: it derives a bonus response from the spin result, asks the
 * backend for the next step and reports the outcome through events. An answer only sets flags and
 * data; the WaitForStep coroutine polls them and raises _OnPlay or _OnFail. A new request stops
 * the earlier wait, so one step at a time is awaited. The staged controller puts delays, stage
 * changes and an optional hold in front of the same request.
 */
#include "slot/flow/bonus/BonusGameController.h"

#include "foundation/core/Debug.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/flow/BoundedWait.h"

void BonusGameController::ChooseData(const ChooseResult& data) {
    _ChooseData = data;
    _IsApiDone = true;
}

// Failure outranks an answer: WaitForStep tests this flag first, even when _IsApiDone is set.
void BonusGameController::BonusAnswerFailed() {
    failed_ = true;
}

// At least 1 in each case, because the bet is divided by it.
int32_t BonusGameController::PayLineCount() const {
    if (!_PayTableParameter || _PayTableParameter->_PayLines.empty()) return 1;
    return static_cast<int32_t>(_PayTableParameter->_PayLines.size());
}

void BonusGameController::Initialize() {
    Initialize(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response()
                                    : std::shared_ptr<SlotModule::SlotModule_SlotsResponse>{});
}

// Returns null for a null response, which callers take as "do not start". Without a GameProxy the
// response is still built, but no counts are set and it is not registered.
BonusGameController::BonusResponse BonusGameController::StartBonusResponse(
    const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response, bool countRoundInPlay) {
    if (!response) {
        Debug::LogError("BonusGameController: no spin result to start the bonus from");
        return nullptr;
    }
    auto bonus = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    // a client-random result has no bonus source of its own: it takes the stored (server) steps
    if (response->_ResponseType == BackendType::Server || response->_ResponseType == BackendType::Dll)
        bonus->_ResponseType = response->_ResponseType;
    if (GameProxy::IsExist()) {
        GameProxy* game = GameProxy::Instance();
        const int32_t index = response->FeatureGameResultIndex;
        if (index >= 0 && static_cast<size_t>(index) < response->FeatureGameResult.size()) {
            const int32_t times = response->FeatureGameResult[static_cast<size_t>(index)].PlayTimes;
            game->BonusGameTotalCount(times);
            // A count other than 0 is kept. From 0, five PlayTimes give a total of 5 and a current
            // count of 4, or 5 with countRoundInPlay.
            if (game->BonusGameCurrentCount() == 0) game->BonusGameCurrentCount(countRoundInPlay ? times : times - 1);
        }
        // Registered so that the NextRoundResult without arguments finds it; the bets set below
        // reach the same shared object.
        game->SlotModule_BonusGameResponse(bonus);
    }
    bonus->BetLevel = response->BetLevel;
    bonus->SubBetLevel = response->SubBetLevel;
    bonus->Bet = response->Bet;
    return bonus;
}

void BonusGameController::Initialize(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
    BonusResponse bonus = StartBonusResponse(response, false);
    if (!bonus) return;
    _OnInit.Invoke(bonus);
    if (_IsFirstApi) NextRoundResult(bonus);
}

// Takes a ready response as it is: the round counts and the registered response stay untouched.
void BonusGameController::Initialize(const BonusResponse& response) {
    if (!response) return;
    _OnInit.Invoke(response);
    if (_IsFirstApi) NextRoundResult(response);
}

void BonusGameController::NextRoundResult() {
    if (!GameProxy::IsExist() || !GameProxy::Instance()->SlotModule_BonusGameResponse()) {
        Debug::LogError("BonusGameController: no bonus response to play");
        return;
    }
    NextRoundResult(GameProxy::Instance()->SlotModule_BonusGameResponse());
}

void BonusGameController::NextRoundResult(const BonusResponse& response) {
    if (!response) return;
    response->CleanData();
    response->CurrentScore = 0;
    // Reset before the request, since a stored or local call can set it again before this method
    // returns.
    failed_ = false;
    StopCoroutine(waiting_);
    // the server answers later; the stored steps and the local engine answer inside the call
    switch (response->_ResponseType) {
        case BackendType::Server:
            if (_BonusGameToServer) {
                // Lowered before the event, so an answer given inside the call is not wiped out.
                _IsApiDone = false;
                GetBonusSpinAPI.Invoke(response);
            } else {
                _IsApiDone = true;
                if (!GameProxyStorage::IsExist() || !GameProxyStorage::Instance()->CallBonusGameData()) failed_ = true;
            }
            break;
        case BackendType::Dll:
            _IsApiDone = true;
            // The engine takes the bet per line: a bet of 100 on 20 lines is passed as 5.
            if (!CallDll(response->Bet / PayLineCount())) failed_ = true;
            break;
        case BackendType::Clinet:
            _IsApiDone = false;  // nothing is asked: the step ends at its time limit
            break;
    }
    waiting_ = StartCoroutine(WaitForStep(response));
}

// Holds the response by value, so it stays alive while the coroutine is suspended.
platform::Routine BonusGameController::WaitForStep(BonusResponse response) {
    const double deadline = platform::Time::time() + _AnswerTimeout;
    co_await platform::WaitUntil{
        [this, deadline] { return _IsApiDone || failed_ || platform::Time::time() >= deadline; }};
    // a stored or local call that gave no answer has failed, though it marked the step as answered
    if (failed_ || !_IsApiDone) {
        Debug::LogError(failed_ ? "BonusGameController: the bonus step failed"
                                : "BonusGameController: the bonus step did not come in time");
        _OnFail.Invoke(response);
        co_return;
    }
    // Stored before the event, so listeners find the new choice in the response.
    response->BonusChooseData = _ChooseData;
    _OnPlay.Invoke(response);
}

bool BonusGameController::CallDll(double betPerLine) {
    if (!RandEngineProxy::IsExist()) {
        Debug::LogError("BonusGameController: no engine service");
        return false;
    }
#ifdef GLIX_TESTER_TOOLS
    // In test mode the engine gets _InputData and the bet is ignored.
    if (OpenTestMode && RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::BonusGame)
        return RandEngineProxy::Instance()->GetResult(_InputData);
#endif
    return RandEngineProxy::Instance()->GetResult(betPerLine);
}

// ---- the staged driver ----

void BonusGameChooseDataController::Initialize(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
    BonusResponse bonus = StartBonusResponse(response, false);
    if (!bonus) return;
    latest_ = StartCoroutine(StartRoutine(std::move(bonus)));
}

platform::Routine BonusGameChooseDataController::StartRoutine(BonusResponse response) {
    _OnInit.Invoke(response);
    co_await platform::WaitForSeconds{_initDelay};
    if (_IsFirstApi) co_await RoundRoutine(response);
    co_await platform::NextFrame{};
}

void BonusGameChooseDataController::NextRoundResult(const BonusResponse& response) {
    if (!response) return;
    latest_ = StartCoroutine(RoundRoutine(response));
}

// Acts on the choice of the previous step before it asks for another. A stage change or an exit
// ends the routine without a request.
platform::Routine BonusGameChooseDataController::RoundRoutine(BonusResponse response) {
    // Copied, because listeners may change the response while the routine waits.
    const ChooseResult shown = response->BonusChooseData;
    response->CurrentScore = 0;
    // With _currentState 1, a State of 2 announces the stage and returns; the next call finds 2 >
    // 2 false and goes on.
    if (shown.State > _currentState) {
        _currentState = shown.State;
        _OnNextStage.Invoke(response);
        co_await platform::NextFrame{};
        co_return;
    }
    // Tested before Exit, so a step that sets both starts another round.
    if (shown.Next == 1) {
        _OnNextRound.Invoke(response);
        co_await platform::WaitForSeconds{_nextRoundDelay};
    } else if (shown.Exit == 1) {
        _OnFinish.Invoke(response);
        co_return;
    }
    if (_waitBeforeCallApi) {
        // Raised before the event, so a listener may release the hold at once.
        _wait = true;
        _OnWaitBeforeCallAPI.Invoke(response);
        bool released = false;
        co_await SlotBoundedWait([this] { return !_wait; }, _MaxHoldSeconds, &released);
        // A hold that runs out is only logged; the request still goes out.
        if (!released) Debug::LogError("BonusGameChooseDataController: nothing released the held round");
        _wait = false;
    }
    // the request and its wait (its answer raises _OnPlay, a failure _OnFail)
    BonusGameController::NextRoundResult(response);
}
