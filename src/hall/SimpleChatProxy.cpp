#include "hall/SimpleChatProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/DartBoardProxy.h"
#include "hall/MechActivityProxy.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"

bool SimpleChatProxy::InitialDartInfo() {
    // Without a machine there is no group to ask about.
    if (!PlayerProxy::IsExist()) return false;
    const auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
    if (machine.GameId.empty() || machine.Number < 1) return false;
    platform::Json query = platform::Json::object();
    query["gameId"] = machine.GameId;
    query["room"] = machine.Room;
    query["slotMacNumber"] = machine.Number;
    auto exchange = RpcExchange::Send(_RpcRequester.get(), kDartInfoPath, "GET", platform::Json::object(), query);
    if (exchange->end == RpcExchange::End::Refused) {
        Debug::LogError("[SimpleChatProxy] the dart board request could not be sent");
        return false;
    }
    _dartInfoAsked = true;
    StartCoroutine(AwaitDartInfo(std::move(exchange)));
    return true;
}

platform::Routine SimpleChatProxy::AwaitDartInfo(std::shared_ptr<RpcExchange> exchange) {
    co_await exchange->Ended();
    _dartInfoAsked = false;
    if (exchange->end == RpcExchange::End::Answer) {
        OnDartInfoAnswer(exchange->answer);
    } else if (exchange->end == RpcExchange::End::Error) {
        // Errors of the dart board request are only logged.
        Debug::LogError("[SimpleChatProxy] the dart board request failed: " + exchange->error.Message);
    }
}

void SimpleChatProxy::OnDartInfoAnswer(const platform::Json& answer) {
    if (!answer.is_object()) return;
    if (auto topic = AnswerValue::Read<std::string>(answer, "topicId"); topic && !topic->empty())
        _OnTopicIdEvent.Invoke(*topic);
    DartBoardProxy* board = DartBoardProxy::IsExist() ? DartBoardProxy::Instance() : nullptr;
    auto pokeData = answer.find("pokeData");
    if (pokeData != answer.end() && !pokeData->is_null()) {
        if (auto openBet = AnswerValue::Read<int64_t>(answer, "openBet")) {
            if (board) board->OpenBetValue(*openBet);
            _OnSetBetEvent.Invoke();
        }
    } else {
        _OnSetBetEvent.Invoke();
    }
    if (auto remaining = AnswerValue::Read<int32_t>(answer, "remaining"); remaining && board)
        board->SetDartRemainingTime(*remaining);
    if (auto status = AnswerValue::Read<bool>(answer, "status"); status && !*status && board) board->DartBoardEnd();
}

void SimpleChatProxy::RecvPlayerStatus(const SimpleChatPlayerStatus& status) {
    _OnSimpleChatPlayerStatusEvent.Invoke(status);
    if (MechActivityProxy::IsExist()) MechActivityProxy::Instance()->RecvPlayerStatus(status);
}
