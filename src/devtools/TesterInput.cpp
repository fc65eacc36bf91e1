/*
 * Gathers what the tester tools need to build an engine input: the running part, line count and
 * bet, the base keys, and the calls that store the result. Each scene object is checked before
 * use, so a scene lacking one yields None, 0 or no action.
 */
#include "devtools/TesterInput.h"

#ifdef GLIX_TESTER_TOOLS

#include <charconv>

#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"
#include "slot/core/RandEngineProxy.h"

namespace tester_input {

DllSlotMachineBackend* FindBackend() {
    return platform::Object::FindObjectOfType<DllSlotMachineBackend>(true);
}

SlotModule::SlotType GamePart() {
    return RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotModule::SlotType::None;
}

int32_t LineCount() {
    return RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->RandomEngine.max_line_num : 0;
}

namespace {
// Returns 0 for a level or sub level outside the table. With one row {100, 250, 500}, level 0 and
// sub 1 give 250, while sub 3 or level 1 give 0.
double TesterInputBetAt(const std::vector<BetArray>& bets, int32_t level, int32_t sub) {
    if (level < 0 || static_cast<size_t>(level) >= bets.size()) return 0;
    const auto& row = bets[static_cast<size_t>(level)].SubBet;
    return sub >= 0 && static_cast<size_t>(sub) < row.size() ? row[static_cast<size_t>(sub)] : 0;
}
}  // namespace

double CurrentBet() {
    if (!PayTable::IsExist() || !PlayerProxy::IsExist()) return 0;
    return TesterInputBetAt(PayTable::Instance()->SlotModule_Bets(), PlayerProxy::Instance()->BetLevel(),
                            PlayerProxy::Instance()->ChildBetLevel());
}

// Unlike CurrentBet, this reads the engine parameter's own bets at GameProxy's levels, so the two
// can differ.
double EngineBet() {
    if (!RandEngineProxy::IsExist() || !RandEngineProxy::Instance()->_Parameter || !GameProxy::IsExist()) return 0;
    return TesterInputBetAt(RandEngineProxy::Instance()->_Parameter->Bets(), GameProxy::Instance()->BetLevel(),
                            GameProxy::Instance()->SubBetLevel());
}

namespace {
platform::Json TesterInputBase(int32_t lines, platform::Json betPerLine) {
    platform::Json input = platform::Json::object();
    input["mg_setup_rate"] = 0;
    input["mg_setup_rate_type"] = 0;
    input["bet_lines"] = lines;
    input["bet_per_line"] = std::move(betPerLine);
    return input;
}
}  // namespace

platform::Json Base(int32_t K) {
    const int32_t lines = LineCount();
    // Integer division drops the remainder: 110 over 25 lines gives 4, where BaseOfBet gives 4.4.
    // Without lines the result is 0, which avoids dividing by zero.
    return TesterInputBase(lines, lines > 0 ? K / lines : 0);
}

platform::Json BaseOfBet(double bet) {
    const int32_t lines = LineCount();
    return TesterInputBase(lines, lines > 0 ? bet / lines : 0.0);
}

int32_t Draw(int32_t min, int32_t maxExclusive) {
    return platform::Random::Range(min, maxExclusive);
}

void TestMode(DllSlotMachineBackend* backend, bool on) {
    if (backend) backend->OpenTestMode = on;
}

void Store(DllSlotMachineBackend* backend, platform::Json input) {
    // Logged before the move below, which may leave input empty, and logged even when there is no
    // backend.
    Debug::Log(input.dump());
    if (backend) backend->InputData(std::move(input));
}

bool ParseInt(const std::string& text, int32_t& out) {
    int32_t v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be one number: "12a" stops before the end, "+5" is refused because
    // from_chars takes no plus sign, and a value beyond 32 bits sets ec. On failure out keeps its
    // old value.
    if (ec != std::errc() || p != end || text.empty()) return false;
    out = v;
    return true;
}

}  // namespace tester_input

#endif  // GLIX_TESTER_TOOLS
