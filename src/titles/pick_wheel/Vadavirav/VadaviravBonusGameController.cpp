/*
 * Drives a bonus round through two shared flags, _IsApiDone and failed_. NextRoundResult adds the
 * last score to the total, clears the response, asks the backend and starts WaitRound, which polls
 * both flags and raises _OnPlay or _OnFail. The answer may come later through ChooseData and
 * IsApiDone, or at once inside CallDll, so both flags are set before the request goes out.
 */
#include "titles/pick_wheel/Vadavirav/VadaviravBonusGameController.h"

#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/LocalRandEngine.h"
#include "slot/flow/BoundedWait.h"

namespace {

// A whole amount prints without a decimal part: 50.0 gives "50", while 2.5 goes through the JSON
// writer.
std::string VadaviravBonusDecimal(double v) {
    if (std::isfinite(v) && v == std::trunc(v)) return std::to_string(static_cast<int64_t>(v));
    return platform::Json(v).dump();
}

}  // namespace

void VadaviravBonusGameController::Initialize() {
    Initialize(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr);
}

void VadaviravBonusGameController::Initialize(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
    auto bonus = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    if (response && (response->_ResponseType == BackendType::Server || response->_ResponseType == BackendType::Dll))
        bonus->_ResponseType = response->_ResponseType;
    if (response && !response->FeatureGameResult.empty() && GameProxy::IsExist()) {
        const int32_t at = response->FeatureGameResultIndex;
        if (at >= 0 && static_cast<size_t>(at) < response->FeatureGameResult.size()) {
            const int32_t total = response->FeatureGameResult[static_cast<size_t>(at)].PlayTimes;
            GameProxy::Instance()->BonusGameTotalCount(total);
            // The count is set just when it is 0, so a bonus already under way keeps its place.
            // With PlayTimes 5 and a count of 0, the total becomes 5 and the count 4.
            if (GameProxy::Instance()->BonusGameCurrentCount() == 0)
                GameProxy::Instance()->BonusGameCurrentCount(total - 1);
        }
    }
    if (response) {
        bonus->Bet = response->Bet;
        bonus->BetLevel = response->BetLevel;
        bonus->SubBetLevel = response->SubBetLevel;
    }
    _OnInit.Invoke(bonus);
}

void VadaviravBonusGameController::NextRoundResult() {
    NextRoundResult(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_BonusGameResponse() : nullptr);
}

void VadaviravBonusGameController::NextRoundResult(const Bonus& response) {
    if (!response) return;
    // The score is added to the total before it is cleared: TotalScore 100 and CurrentScore 20
    // give 120, and a repeated call then adds 0.
    AnswerValue::Add<double>(response->TotalScore, response->CurrentScore, "a round's win");
    response->CleanData();
    response->CurrentScore = 0;
    failed_ = false;
    // round_ is set before the request, because a listener may call ChooseData from inside it,
    // which writes the pick into round_.
    round_ = response;
    switch (response->_ResponseType) {
        case BackendType::Server:
            if (InBonusGameCallAPI) {
                // Lowered before the event: a listener that answers at once would otherwise have
                // its true overwritten, and the round would run into the timeout.
                _IsApiDone = false;
                _GetBonusSpinAPI.Invoke(response);
            } else {
                _IsApiDone = true;
                // a stored result that is missing or does not parse ends the game
                if (!GameProxyStorage::IsExist() || !GameProxyStorage::Instance()->CallBonusGameData()) failed_ = true;
            }
            break;
        case BackendType::Dll:
            _IsApiDone = true;
            CallDll(response);
            break;
        default:
            return;
    }
    // An older wait polls the same two flags, so left running it would raise a second event for
    // this round.
    if (waiting_.isRunning()) StopCoroutine(waiting_);
    waiting_ = StartCoroutine(WaitRound(response));
}

platform::Routine VadaviravBonusGameController::WaitRound(Bonus response) {
    bool held = false;
    co_await SlotBoundedWait([this] { return _IsApiDone || failed_; }, _AnswerTimeout, &held);
    if (failed_ || !held) {
        Debug::LogError("VadaviravBonusGameController: the round brought no result; the game ends with its win");
        _OnFail.Invoke(response);
        co_return;
    }
    // failed_ is read again after the extra frame, since RoundFailed may be called in between.
    co_await platform::NextFrame{};
    if (failed_) {
        _OnFail.Invoke(response);
        co_return;
    }
    _OnPlay.Invoke(response);
}

void VadaviravBonusGameController::ChooseData(const ChooseResult& d) {
    _ChooseData = d;
    if (round_) round_->BonusChooseData = d;
}

// The bet is spread over the pay lines: 50 on 25 lines gives bet_lines 25 and bet_per_line 2.
// Without a pay table it is one line at 50.
platform::Json VadaviravBonusGameController::DllInput(double bet) const {
    int32_t lines = _PayTableParameter ? static_cast<int32_t>(_PayTableParameter->PayLines().size()) : 0;
    if (lines <= 0) lines = 1;  // a pay table without lines divides by nothing
    platform::Json input = platform::Json::object();
    input["mg_setup_rate"] = 0;
    input["mg_setup_rate_type"] = 0;
    input["bet_lines"] = lines;
    input["bet_per_line"] = bet / static_cast<double>(lines);
    input["game_no"] = BonusID;
    return input;
}

std::optional<std::string> VadaviravBonusGameController::GetJsonString(const std::string& FuctionName,
                                                                       const std::string& InputData) {
    const LocalRandEngineFunction* fn = LocalRandEngineRegistry::Find(kEngineClass, FuctionName);
    if (!fn || !*fn) {
        Debug::LogError(std::string("VadaviravBonusGameController: the local engine has no ") + kEngineClass + "." +
                        FuctionName);
        return std::nullopt;
    }
    return (*fn)(InputData);
}

// The round is the object under "bg_script". Text that does not parse, an answer that is not an
// object or a missing key leaves round empty; _OnResult is still raised, so its listeners have to
// accept an empty value.
void VadaviravBonusGameController::CallDll(const Bonus& response) {
    std::optional<platform::Json> round;
    if (auto text = GetJsonString("Rand_GetBonusGameResult", DllInput(response ? response->Bet : 0).dump())) {
        platform::Json answer = platform::Json::parse(*text, nullptr, false);
        auto bg = answer.is_object() ? answer.find("bg_script") : answer.end();
        if (answer.is_object() && bg != answer.end() && bg->is_object()) round = *bg;
    }
    if (!round) failed_ = true;
    _OnResult.Invoke(round);
}

// Both responses come from GameProxy, not from the argument. A spin with TotalScore 100 and
// CurrentScore 20 and a bonus total of 30 show 150.
void VadaviravBonusGameInit::init(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response) {
    (void)response;
    if (!GameProxy::IsExist()) return;
    const auto& main = GameProxy::Instance()->SlotModule_Response();
    const auto& bonus = GameProxy::Instance()->SlotModule_BonusGameResponse();
    _OnBetText.Invoke(VadaviravBonusDecimal(main ? main->Bet : 0));
    // a sum that does not fit shows the total held
    const double spin = main ? AnswerValue::Sum(main->TotalScore, main->CurrentScore).value_or(main->TotalScore) : 0.0;
    _OnTotalText.Invoke(AnswerValue::Sum(spin, bonus ? bonus->TotalScore : 0.0).value_or(spin));
}
