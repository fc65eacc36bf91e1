#include "slot/flow/bonus/BonusGameController.h"

#include "foundation/core/Debug.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/RandEngineProxy.h"

void BonusGameController::ChooseData(const ChooseResult& data) {
    _ChooseData = data;
    answerIn_ = true;
}

void BonusGameController::BonusAnswerFailed() {
    failed_ = true;
}

int32_t BonusGameController::PayLineCount() const {
    if (!_PayTableParameter || _PayTableParameter->_PayLines.empty()) return 1;
    return static_cast<int32_t>(_PayTableParameter->_PayLines.size());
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
    answerIn_ = false;
    failed_ = false;
    StopCoroutine(waiting_);
    switch (response->_ResponseType) {
        case BackendType::Server:
            if (_BonusGameToServer) {
                GetBonusSpinAPI.Invoke(response);
            } else if (!GameProxyStorage::IsExist() || !GameProxyStorage::Instance()->CallBonusGameData()) {
                failed_ = true;
            }
            break;
        case BackendType::Dll:
            if (!CallDll(response->Bet / PayLineCount())) failed_ = true;
            break;
        case BackendType::Clinet:
            break;
    }
    waiting_ = StartCoroutine(WaitForStep(response));
}

platform::Routine BonusGameController::WaitForStep(BonusResponse response) {
    const double deadline = platform::Time::time() + _AnswerTimeout;
    co_await platform::WaitUntil{
        [this, deadline] { return answerIn_ || failed_ || platform::Time::time() >= deadline; }};
    if (!answerIn_) {
        Debug::LogError(failed_ ? "BonusGameController: the bonus step failed"
                                : "BonusGameController: the bonus step did not come in time");
        _OnFail.Invoke(response);
        co_return;
    }
    response->BonusChooseData = _ChooseData;
    _OnPlay.Invoke(response);
}

bool BonusGameController::CallDll(double betPerLine) {
    if (!RandEngineProxy::IsExist()) {
        Debug::LogError("BonusGameController: no engine service");
        return false;
    }
    return RandEngineProxy::Instance()->GetResult(betPerLine);
}
