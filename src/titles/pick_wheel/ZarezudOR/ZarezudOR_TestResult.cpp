/*
 * Turns the tester's choices into requests to the local engine, each sent through RandEngineProxy
 * with the current bet and the forced values as JSON. Without an engine nothing is sent. The wheel
 * entries differ only in the kind they ask of InnerOfKind and share CheckBG1InnerResult as sender,
 * while typed card text is first trimmed and strictly parsed.
 */
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_TestResult.h"

#ifdef GLIX_TESTER_TOOLS

#include "devtools/TesterInput.h"
#include "foundation/core/Debug.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovController.h"

namespace {

// The text trimmed; "0" when nothing is left.
std::string ZarezudORTestTrim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "0";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// stol stops at the first character it can't use, so the length check is what rejects "12a" (2
// characters used of 3). The range check matters where long is wider than 32 bits, and the catch
// takes text without digits or a value too large for long.
int32_t ZarezudORTestNumber(const std::string& text) {
    try {
        size_t used = 0;
        const long v = std::stol(text, &used);
        if (used == text.size() && v >= INT32_MIN && v <= INT32_MAX) return static_cast<int32_t>(v);
    } catch (...) {
    }
    Debug::LogError("ZarezudOR_TestResult: \"" + text + "\" is no whole number; 0 is sent");
    return 0;
}

// The bet of the current main-game result; 0 without one.
double ZarezudORTestBet() {
    return GameProxy::IsExist() && GameProxy::Instance()->SlotModule_Response()
               ? GameProxy::Instance()->SlotModule_Response()->Bet
               : 0;
}

// For draws 4, 4, 7, kind 1 rejects the repeated 4 and gives 4, 4, 7, while kind 2 gives 4, 7, 4.
std::vector<int32_t> ZarezudORTestInner(int32_t kind) {
    return ZarezudOR_TestResult::InnerOfKind(kind, [] { return tester_input::Draw(0, 10); });
}

}  // namespace

void ZarezudOR_TestResult::CheckBG3RoundResult() {
    if (!RandEngineProxy::IsExist()) return;
    auto* engine = RandEngineProxy::Instance();
    const double bet = ZarezudORTestBet();
    engine->OnlyCallResultByMethodName(SlotModule::ZuzuvoZidovController::kRoundMethod, bet);
    // The trimmed text is written back, so a blank field reads "0" afterwards, the same value that
    // is sent.
    _playerResult = ZarezudORTestTrim(_playerResult);
    _goldenResult = ZarezudORTestTrim(_goldenResult);
    platform::Json input = platform::Json::object();
    input["player_result"] = ZarezudORTestNumber(_playerResult);
    input["golden_result"] = ZarezudORTestNumber(_goldenResult);
    engine->GetResultByMethodName(kCheckMethod, bet, input);
}

void ZarezudOR_TestResult::BG1InnerAllSame() {
    CheckBG1InnerResult(ZarezudORTestInner(0));
}

void ZarezudOR_TestResult::BG1InnerTwoSameAdjacent() {
    CheckBG1InnerResult(ZarezudORTestInner(1));
}

void ZarezudOR_TestResult::BG1InnerTwoSameNotAdjacent() {
    CheckBG1InnerResult(ZarezudORTestInner(2));
}

void ZarezudOR_TestResult::BG1InnerAllDifferent() {
    CheckBG1InnerResult(ZarezudORTestInner(3));
}

void ZarezudOR_TestResult::CheckBG1InnerResult(const std::vector<int32_t>& innerResults) {
    if (!RandEngineProxy::IsExist()) return;
    RandEngineProxy::Instance()->GetResultByMethodName(kInnerMethod, ZarezudORTestBet(),
                                                       platform::Json{{"inner_result", innerResults}});
}

void ZarezudOR_TestResult::CheckBG1OuterResult(int32_t outerResults) {
    if (!RandEngineProxy::IsExist()) return;
    RandEngineProxy::Instance()->GetResultByMethodName(kOuterMethod, ZarezudORTestBet(),
                                                       platform::Json{{"outer_result", outerResults}});
}

#endif
