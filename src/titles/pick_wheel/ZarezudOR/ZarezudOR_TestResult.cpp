#include "titles/pick_wheel/ZarezudOR/ZarezudOR_TestResult.h"

#ifdef GLIX_TESTER_TOOLS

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

}  // namespace

void ZarezudOR_TestResult::CheckBG3RoundResult() {
    if (!RandEngineProxy::IsExist()) return;
    auto* engine = RandEngineProxy::Instance();
    const double bet = GameProxy::IsExist() && GameProxy::Instance()->SlotModule_Response()
                           ? GameProxy::Instance()->SlotModule_Response()->Bet
                           : 0;
    engine->OnlyCallResultByMethodName(SlotModule::ZuzuvoZidovController::kRoundMethod, bet);
    _playerResult = ZarezudORTestTrim(_playerResult);
    _goldenResult = ZarezudORTestTrim(_goldenResult);
    platform::Json input = platform::Json::object();
    input["player_result"] = ZarezudORTestNumber(_playerResult);
    input["golden_result"] = ZarezudORTestNumber(_goldenResult);
    engine->GetResultByMethodName(kCheckMethod, bet, input);
}

#endif
