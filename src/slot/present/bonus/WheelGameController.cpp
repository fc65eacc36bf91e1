/*
 * Runs a wheel game as a repeated step that books the finished round, checks how many rounds are
 * left, and requests the next result from the source named in the response. The game proxy holds
 * the shared state: the main result that receives the scores and the count that decides when the
 * game ends. Starting from a spin goes through a held and delayed coroutine, while starting from a
 * ready response takes the first step at once. Later steps have to be triggered from outside,
 * since a step returns without waiting for its answer.
 */
#include "slot/present/bonus/WheelGameController.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/bonus/BonusGameController.h"

using SlotModule::SlotModule_BonusResponse;

void WheelGameController::Initialize() {
    Initialize(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response()
                                    : std::shared_ptr<SlotModule::SlotModule_SlotsResponse>{});
}

void WheelGameController::Initialize(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& slotsResponse) {
    // the wheel counts the round in play among those left
    auto record = BonusGameController::StartBonusResponse(slotsResponse, true);
    if (!record) return;
    // The count is read after the bonus response is made, because making it sets the counts from
    // the spin.
    const int32_t current = GameProxy::IsExist() ? GameProxy::Instance()->BonusGameCurrentCount() : 0;
    _OnInit.Invoke(record);
    _OnBet.Invoke(record->Bet);
    _OnTimes.Invoke(current);
    StartCoroutine(StartRoutine(record));
}

void WheelGameController::Initialize(const BonusResponse& response) {
    if (!response) return;
    auto spin = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    // The inner wheel symbols are passed on as a spin's top row, each with a default attachment,
    // before the step below clears the round.
    for (auto rank : response->WheelResultData.InnerObj)
        spin->WindowTopSymbolAndAttachementRanks.push_back({rank, SlotModule::SlotModule_SymbolRank{}});
    _OnSlotMachine.Invoke(spin);
    CheckNextResult(response);
}

platform::Routine WheelGameController::StartRoutine(BonusResponse response) {
    bool held = false;
    // If _waitInit is off, the condition already holds. When the time limit runs out, the error is
    // logged and the game goes on regardless.
    co_await SlotBoundedWait([this] { return !_waitInit; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("WheelGameController: nothing released the first round");
    co_await platform::WaitForSeconds{_addTimesSec};
    CheckNextResult(response);
}

void WheelGameController::CheckNextResult() {
    if (!GameProxy::IsExist() || !GameProxy::Instance()->SlotModule_BonusGameResponse()) {
        Debug::LogError("WheelGameController: no bonus response to play");
        return;
    }
    CheckNextResult(GameProxy::Instance()->SlotModule_BonusGameResponse());
}

int32_t WheelGameController::PayLineCount() const {
    // The result divides the bet, so it is never 0: a missing or empty pay table counts as one
    // line.
    if (!_PayTableParameter || _PayTableParameter->_PayLines.empty()) return 1;
    return static_cast<int32_t>(_PayTableParameter->_PayLines.size());
}

std::optional<std::string> WheelGameController::ChooseMethodName(int32_t current) {
    std::optional<std::string> first;
    // First-call rows take precedence over the round count. One call clears the mark on all of
    // them, and the last marked row supplies the name.
    for (auto& row : _callApiByMethodNames)
        if (row.CallFirst) {
            first = row.MethodName;
            row.CallFirst = false;
        }
    if (first) return first;
    // An exact count beats the -1 catch-all wherever the rows stand. With rows for 3 and -1, three
    // rounds left picks the first and two left picks the second.
    for (const auto& row : _callApiByMethodNames)
        if (row.WhenCallApi == current) return row.MethodName;
    for (const auto& row : _callApiByMethodNames)
        if (row.WhenCallApi == -1) return row.MethodName;
    return std::nullopt;
}

void WheelGameController::CheckNextResult(const BonusResponse& response) {
    if (!response) return;
    GameProxy* game = GameProxy::IsExist() ? GameProxy::Instance() : nullptr;
    if (game)
        if (const auto& main = game->SlotModule_Response()) {
            // Scores are booked before the count is checked, otherwise the last round would be
            // missing from the main result when _OnFinish is raised.
            AnswerValue::Add<double>(main->CurrentScore, response->CurrentScore, "a total score");
            AnswerValue::Add<double>(main->TotalScore, response->TotalScore, "a total score");
        }
    // Past this check the proxy is known to exist, which the use of game further down relies on.
    if (!game || game->BonusGameCurrentCount() < 1) {
        _OnFinish.Invoke(response);
        return;
    }
    // The booked round is wiped here so that the next step does not add the same scores again.
    response->WheelResultData = {};
    response->CurrentScore = 0;
    response->TotalScore = 0;
    switch (response->_ResponseType) {
        case BackendType::Server:
            if (InBonusGameCallAPI) {
                _GetBonusSpinAPI.Invoke(response);
            } else if (GameProxyStorage::IsExist()) {
                GameProxyStorage::Instance()->CallBonusGameData();
            }
            break;
        case BackendType::Dll: {
            // The engine is given the bet per line: 180 on 9 pay lines becomes 20.
            const double bet = response->Bet / PayLineCount();
            // Leaving the switch here skips only the request; _OnPlay below is still raised.
            if (!RandEngineProxy::IsExist()) break;
            if (_useCallAPIByMethodName) {
                // The name is chosen even in test mode, so first-call rows are used up there too.
                // If no row matches, nothing is requested.
                const auto name = ChooseMethodName(game->BonusGameCurrentCount());
                if (OpenTestMode) {
                    _OnTestResult.Invoke();
                } else if (name) {
                    RandEngineProxy::Instance()->GetResultByMethodName(*name, bet);
                }
            } else {
#ifdef GLIX_TESTER_TOOLS
                if (OpenTestMode) {
                    RandEngineProxy::Instance()->CheckResult(_InputData);
                    // This skips the regular request, so a test round asks for one result, not
                    // two.
                    break;
                }
#endif
                RandEngineProxy::Instance()->GetResult(bet);
            }
            break;
        }
        case BackendType::Clinet:
            break;
    }
    // Raised once the request is out, whichever source was used, so listeners can't assume that
    // the result has arrived.
    _OnPlay.Invoke(response);
}

#ifdef GLIX_TESTER_TOOLS
void WheelGameController::Test() {
    if (RandEngineProxy::IsExist()) RandEngineProxy::Instance()->GetResult(180.0);
}
#endif
