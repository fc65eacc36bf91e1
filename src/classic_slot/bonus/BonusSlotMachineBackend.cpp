/*
 * Supplies a bonus scene with windows computed on the spot and with choices answered by the
 * server. Request fills a response from the configured strips and hands it over before returning.
 * RequestSelect starts SelectRoutine, which sends the choice, suspends until the exchange ends and
 * lets TakeSelectAnswer spread the answer over the proxy, the current result and the events.
 * Callers follow a choice through two flags: _IsGetAPIDone says it is over, APIReceivedSucced
 * whether its answer could be read.
 */
#include "classic_slot/bonus/BonusSlotMachineBackend.h"

#include <optional>

#include "classic_slot/wheel/WheelBackends.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonConvert.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "slot/core/GameProxy.h"

namespace {

// The scene machine's game; a bonus scene without a machine names its game on the proxy.
std::string BonusBackendGameId() {
    if (SlotsMachine::IsExist() && SlotsMachine::Instance()) return SlotsMachine::Instance()->GameId();
    // With neither object in the scene the id is an empty string.
    return BonusGameNewProxy::IsExist() ? BonusGameNewProxy::Instance()->_GameId : std::string();
}

}  // namespace

// ---- local spin ----

void BonusSlotMachineBackend::Request(const SlotsRequest& request,
                                      const std::function<void(std::shared_ptr<SlotsResponse>)>& handler) {
    auto response = std::make_shared<SlotsResponse>();
    response->BetLevel = request.BetLevel;
    response->ChildBetLevel = request.ChildBetLevel;
    response->Bet = WheelBet(request.BetLevel, request.ChildBetLevel, request.Bet);
    GenerateWindowSymbolRanksFromReelRanks(*response);
    if (handler) handler(response);
}

SlotsResponse& BonusSlotMachineBackend::GenerateWindowSymbolRanksFromReelRanks(SlotsResponse& response) {
    // A window starts one past the stop: on a strip of ten, stop 3 shows positions 4, 5 and 6,
    // while stop 9 wraps round to 0, 1 and 2.
    return SlotsStripWindow(response, _Types, _Indices, std::nullopt);
}

std::vector<SymbolAndAttachementRank> BonusSlotMachineBackend::TransFormToSymbolRank(
    const std::vector<std::string>& keys) const {
    return WheelTransFormToSymbolRank(_SymbolRankParameter.get(), keys);
}

// ---- the player's choice ----

platform::Json BonusSlotMachineBackend::SelectBody(const std::string& gameId, const SelectRequest& request) {
    platform::Json body = platform::Json::object();
    body["gameId"] = gameId;
    body["useBet"] = std::to_string(request.BetLevel);
    body["select"] = request.SelectIndex;
    return body;
}

void BonusSlotMachineBackend::RequestSelect(const SelectRequest& request,
                                            const std::function<void(std::shared_ptr<SlotsResponse>)>&) {
    // One choice runs at a time; a call made meanwhile is dropped and leaves both flags alone. The
    // handler is never called, as results arrive through the events.
    if (Busy()) return;
    if (SlotsMachine::IsExist() && SlotsMachine::Instance() && !SlotsMachine::Instance()->CanSpin()) return;
    _Coroutine = StartCoroutine(SelectRoutine(request));
}

void BonusSlotMachineBackend::RequestSelectTmp(const SelectRequest&,
                                               const std::function<void(std::shared_ptr<SlotsResponse>)>&) {
    // The parse is synchronous, so the flag is true again by the time the caller gets control
    // back.
    _IsGetAPIDone = false;
    if (BonusGameNewProxy::IsExist()) BonusGameNewProxy::Instance()->SetBonusServerDataTmp();
    _IsGetAPIDone = true;
}

// Taking the request by value gives the coroutine frame its own copy, independent of the caller's
// object.
platform::Routine BonusSlotMachineBackend::SelectRoutine(SelectRequest request) {
    // Both flags drop before the send, so the previous choice's outcome cannot be taken for this
    // one's.
    APIReceivedSucced = false;
    _IsGetAPIDone = false;
    if (!_RpcRequester) _RpcRequester = GetComponent<RpcRequester>();
    auto exchange = RpcExchange::Send(_RpcRequester.get(), kSelectPath, "POST",
                                      SelectBody(BonusBackendGameId(), request), platform::Json());
    co_await exchange->Ended();
    // a request error, a refused send and an answer that cannot be read all end the choice as failed
    const bool read = exchange->end == RpcExchange::End::Answer && TakeSelectAnswer(exchange->answer);
    // Set only after the answer is taken in, so lucky-time listeners still see the choice as
    // pending.
    _IsGetAPIDone = true;
    APIReceivedSucced = read;
    if (!read) co_return;
    _gettedRequest.Invoke(exchange->answer);
    // The same conversion has already succeeded in TakeSelectAnswer, hence no try here.
    _OnSetDisconnectedInfo.Invoke(BonusBackendGameId(),
                                  json_detail::ToDouble(json_detail::ScalarOf(exchange->answer["totalWin"])));
}

// Every check that can refuse the answer comes before the first notice, total or event, so a false
// return leaves those untouched.
bool BonusSlotMachineBackend::TakeSelectAnswer(const platform::Json& answer) {
    if (!answer.is_object() || !answer.contains("totalWin") || answer["totalWin"].is_null()) return false;
    double total = 0;
    try {
        total = json_detail::ToDouble(json_detail::ScalarOf(answer["totalWin"]));
    } catch (const std::exception&) {
        return false;
    }
    const std::string gameId = BonusBackendGameId();
    // A null or absent bonus object is valid: its achievements are skipped, but the total and
    // lucky-time values still count.
    if (answer.contains("bg") && answer["bg"].is_object()) {
        const platform::Json& bg = answer["bg"];
        if (!bg.contains("gameNo")) return false;
        int32_t gameNo = 0;
        try {
            gameNo = json_detail::ToInt32(json_detail::ScalarOf(bg["gameNo"]));
        } catch (const std::exception&) {
            return false;
        }
        // Without a proxy the rows go nowhere and the answer is still accepted.
        if (BonusGameNewProxy::IsExist() && !BonusGameNewProxy::Instance()->SetBonusServerData(bg, gameNo))
            return false;
        if (answer.contains("achievement") && answer["achievement"].is_array())
            for (const auto& item : answer["achievement"]) {
                NotificationInfo info;
                // The answer's own class1 goes to achiClass1 instead: {"class1":1,"ref":7} gives
                // class1 3, achiClass1 1 and refVal 7.
                info.class1 = 3;
                // a kind or reference beyond 32 bits, or no number, leaves the notice's own
                AnswerValue::Keep(item, "class1", info.achiClass1);
                AnswerValue::Keep(item, "ref", info.refVal);
                info.gameid = gameId;
                _NotificationInfos.push_back(std::move(info));
            }
    }
    // Stored before the events below, so their listeners already find the new total.
    if (GameProxy::IsExist()) GameProxy::Instance()->Response().ServerTotalScore = total;
    if (answer.contains("luckyTime") && answer["luckyTime"].is_object()) {
        const platform::Json& lucky = answer["luckyTime"];
        // the shown numbers are floats: one the answer leaves out, or that no float holds (1e300), is not
        // raised and the bar keeps what it shows
        if (const std::optional<float> shown = AnswerValue::Float(total)) _LuckyTimeTotalWin.Invoke(*shown);
        AnswerValue::Take<float>(lucky, "goal", [this](float goal) { _LuckyTimeGoal.Invoke(goal); });
        // a level beyond 32 bits is no level: none raised
        const std::optional<int32_t> level = AnswerValue::Read<int32_t>(lucky, "lvPoint");
        // Zero raises nothing either: lvPoint 2 is passed on, 0 is not.
        if (level && *level > 0) _LuckyTimeLvPoint.Invoke(*level);
        AnswerValue::Take<float>(lucky, "ticket", [this](float ticket) { _LuckyTimeTicket.Invoke(ticket); });
    }
    // Unusable lucky-time values never refuse an answer; a ticket of "n/a" merely goes unraised.
    return true;
}
