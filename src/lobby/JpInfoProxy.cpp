#include "lobby/JpInfoProxy.h"

#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "hall/DartBoardProxy.h"
#include "hall/MechActivityProxy.h"
#include "lobby/JackpotProvider.h"
#include "lobby/JackpotUpdater.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotMachineProxy.h"

void JpInfoProxy::Start() {
    StartCoroutine(Poll());
}

platform::Routine JpInfoProxy::Poll() {
    while (true) {
        if (CanRunJP) GetJpList();
        // a period of 0 or less would ask every frame: the default period stands in; the period is real
        // time, so a panel that stops the game clock does not stop the list
        co_await platform::WaitForSecondsRealtime{Duration > 0 ? Duration : 10.0f};
    }
}

void JpInfoProxy::GetJpList() {
    if (!_RpcRequester) {
        Debug::LogError("JpInfoProxy: no requester for the jackpot list");
        return;
    }
    if (_RpcRequester->IsCarryingRequest()) return;
    platform::Json query = platform::Json();
    if (DartBoardProxy::IsExist() && SlotMachineProxy::IsExist())
        query = platform::Json{{"slotMacGroupId", SlotMachineProxy::Instance()->PlayerSlotMacGroup()}};
    platform::Ref<JpInfoProxy> self = this;
    _RpcRequester->Request(
        kJpListPath, "GET", platform::Json(), query,
        [self](const platform::Json& answer) {
            if (self) self->SetJpList(answer);
        },
        [](const ErrorInfo&) {});
}

void JpInfoProxy::SetJpList(const platform::Json& answer) {
    // during a jackpot prize the list is not used; the dart score still is
    bool useList = true;
    if (GameProxy::IsExist()) {
        const auto& jackpot = GameProxy::Instance()->Response().JackpotPayResult;
        if (jackpot && jackpot->PayPrize.Prize > 0) useList = false;
    }
    if (useList) {
        auto it = answer.is_object() ? answer.find("jpList") : answer.end();
        // a list to be used that the answer leaves out builds nothing and raises nothing, the dart score
        // included; the tickers keep what they show
        if (!answer.is_object() || it == answer.end() || !it->is_array()) return;
        GenerateJackpot(std::vector<platform::Json>(it->begin(), it->end()));
    }

    const bool dartRuns =
        !MechActivityProxy::IsExist() || MechActivityProxy::Instance()->currentType() == MechTypeEnum::dart;
    if (dartRuns && DartBoardProxy::IsExist())
        AnswerValue::Take<int32_t>(answer, "pokeScore",
                                   [this](int32_t score) { _OnDartBoardIslandScore.Invoke(score); });
}

void JpInfoProxy::GenerateJackpot(const std::vector<platform::Json>& list) {
    _OnJpObjectResult.Invoke(list);
    jackpotInfos.clear();
    for (const platform::Json& row : list) {
        Jackpot jackpot;
        bool ok = row.is_object();
        ok = ok && AnswerValue::ReadOr<std::string>(row, "jpClass", "", jackpot.jpClass);
        ok = ok && AnswerValue::ReadOr<std::string>(row, "gameId", "", jackpot.gameId);
        ok = ok && AnswerValue::ReadOr<int32_t>(row, "room", -1, jackpot.room);
        ok = ok && AnswerValue::ReadOr<double>(row, "jp", -1.0, jackpot.jp);
        ok = ok && AnswerValue::ReadOr<double>(row, "jpDefault", -1.0, jackpot.jpDefault);
        if (!ok) {
            Debug::LogError("JpInfoProxy: a jackpot entry of the wrong shape; the list shown is kept");
            jackpotInfos.clear();
            return;
        }
        jackpot.key = Jackpot::MakeKey(jackpot.jpClass, jackpot.gameId, jackpot.room);
        jackpotInfos.push_back(std::move(jackpot));
    }
    _OnJpEvent.Invoke(jackpotInfos);
}

void JpInfoProxy::UpdateJackpot(const std::vector<Jackpot>& jackpots) {
    if (!JackpotProvider::IsExist()) return;
    JackpotProvider::Instance()->Jackpots(jackpots);
    if (!_JpUpdaterInit && JackpotUpdater::IsExist()) {
        JackpotUpdater::Instance()->Initialize();
        _JpUpdaterInit = true;
    }
}
