/*
 * Charges medals for pachi games and picks where the reels come to rest. NextGameType sets the
 * type whose price gates a spin; both spin entries run through Spin, whose answer goes either to
 * the handler that takes the medals or to the one that just passes it on. DllChoiceState fills the
 * class-wide choice state, and ChoiceStateToType later turns it into a stop type for the reel
 * being stopped. For the last spinning reel under state 1 it calls LastReelInfo, which asks
 * LimitMap for forbidden rows, so the other reels must have come to rest before that.
 */
#include "slot/flow/machines/PachiSlotsMachine.h"

#include <algorithm>
#include <optional>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Random.h"
#include "platform/data/JsonText.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"

using SlotModule::SlotModule_SymbolRank;

namespace {

// Adjacent and apart row pairs (row on the first reel, row on the second) -> the last reel's forbidden row.
struct PachiRowRule {
    int32_t b, d, forbidden;
};
// With reels 0 and 1 stopped, {0, 1, 2} is the diagonal that would reach row 2 on reel 2. A pair
// not listed, such as rows 0 and 2, forbids nothing. LimitMap walks this table and the next with a
// fixed count of five, so both must keep five entries.
constexpr PachiRowRule kPachiAdjacentRows[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};
// Here the last reel stands between the two stopped ones: a rank in row 0 on one side and row 2 on
// the other would be joined through the middle row 1.
constexpr PachiRowRule kPachiApartRows[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 2, 1}, {2, 0, 1}};
// The order is a priority: LastReelInfo acts on the first of these ranks that has a limit and is
// on the ribbon.
constexpr SlotModule_SymbolRank kPachiLimitedRanks[] = {SlotModule_SymbolRank::King, SlotModule_SymbolRank::Queen,
                                                        SlotModule_SymbolRank::Jack};

// Just the topmost match counts; a second copy of the rank lower in the window is not seen. An
// absent rank gives nullopt.
std::optional<int32_t> PachiFirstRow(const std::vector<SlotModule_SymbolRank>& window, SlotModule_SymbolRank rank) {
    const auto at = std::find(window.begin(), window.end(), rank);
    if (at == window.end()) return std::nullopt;
    return static_cast<int32_t>(at - window.begin());
}

}  // namespace

PachiSlotsMachine::PachiSlotsMachine() {
    Instance = this;
    // The choice state is class-wide but belongs to the machine in play: a machine entered again starts
    // plain, not at the stop rule the last one ended with; its scene data turns the choice state on.
    HasChooseState = false;
    choiceState = 0;
}

// Instance may already point at a newer machine, whose pointer must survive the end of this one.
PachiSlotsMachine::~PachiSlotsMachine() {
    if (Instance == this) Instance = nullptr;
}

// The type is stored even when there is no table or player, and then the player's sub bet stays as
// it was. The first row listing the type wins.
void PachiSlotsMachine::NextGameType(PachiSlotGameType value) {
    _NextGameType = value;
    if (_PachiGameTypeSubBetLevel.empty() || !PlayerProxy::IsExist()) return;
    int32_t sub = 0;
    for (const auto& row : _PachiGameTypeSubBetLevel)
        if (row.type == value) {
            sub = row.subLevel;
            break;
        }
    PlayerProxy::Instance()->ChildBetLevel(sub);
}

// A type without a row costs 0, so the medal check in Spin then passes for any balance that is not
// negative.
double PachiSlotsMachine::GetNextGameTypeBet() const {
    for (const auto& row : _PachiGameTypeMai)
        if (row.type == _NextGameType) return row.mai;
    return 0;
}

void PachiSlotsMachine::SlotModule_Spin() {
    Spin(true);
}

void PachiSlotsMachine::PachiSlotModule_Spin() {
    Spin(false);
}

// The checks run before the request: player, bet table entry, medals, backend. Nothing is deducted
// here; a request that gets no answer costs no medals.
void PachiSlotsMachine::Spin(bool deduct) {
    if (!PlayerProxy::IsExist()) return;
    PlayerProxy* player = PlayerProxy::Instance();
    const int32_t room = player->BetLevel();
    const int32_t sub = player->ChildBetLevel();
    const auto bet = BetOf(room, sub);
    if (!bet) {
        Debug::LogError("PachiSlotsMachine: bet level " + std::to_string(room) + ", sub-bet level " +
                        std::to_string(sub) + " is not in the bet table; the spin is refused");
        return;
    }
    // medals, not the credit, pay for a pachi game
    if (!FreeSpin() && !(player->Mai() >= GetNextGameTypeBet())) {
        // Listeners receive the credit, although it was the medal count that fell short.
        _OnOutOfCoins.Invoke(player->PlayerScoreCredit());
        return;
    }
    SlotModule_SlotMachineBackend* backend = Backend();
    if (!backend) return;
    // The answer can come after the machine is gone, so the callback holds this handle and drops
    // the answer when it has become null.
    platform::Ref<PachiSlotsMachine> self = this;
    backend->Request({room, sub, *bet}, [self, deduct](std::shared_ptr<SlotModule::SlotModule_SlotsResponse> r) {
        if (!self) return;
        if (deduct)
            self->SlotModule_OnResponse(std::move(r));
        else
            self->SlotModule_NoDeductOnResponse(std::move(r));
    });
}

// Medals are taken when the answer arrives, before the spin listeners run, so these see the
// reduced count. The price is read again from the next game type, which must stay unchanged since
// the request for the checked and the charged amounts to agree.
void PachiSlotsMachine::SlotModule_OnResponse(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    if (!response) return;
    if (!FreeSpin() && PlayerProxy::IsExist())
        PlayerProxy::Instance()->Mai(PlayerProxy::Instance()->Mai() - GetNextGameTypeBet());
    _SlotModule_OnSpin.Invoke(response);
}

void PachiSlotsMachine::SlotModule_NoDeductOnResponse(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    _SlotModule_OnResponseEvent.Invoke(response);
}

// True does not mean that a state was found: another backend, a missing "reel" or a missing
// "script" also gives true and keeps the held state.
bool PachiSlotsMachine::DllChoiceState(std::string_view json) {
    if (GetBackendType() != BackendType::Dll) return true;
    platform::Json root;
    if (!platform::TryParseJson(json, root)) {
        Debug::LogError("PachiSlotsMachine: the engine's spin text is no JSON; the choice state is kept");
        return false;
    }
    if (!root.is_object() || !root.contains("reel") || !root["reel"].is_object()) return true;
    const platform::Json& reel = root["reel"];
    if (!reel.contains("script") || !reel["script"].is_array()) return true;
    // The loop runs on after a hit, so a later script overwrites an earlier one: states 2 and then
    // 1 leave 1.
    for (const auto& script : reel["script"]) {
        if (!script.is_object() || !script.contains("sp") || !script["sp"].is_object()) continue;
        const platform::Json& sp = script["sp"];
        if (!sp.contains("choice_state")) continue;
        const platform::Json& value = sp["choice_state"];
        if (value.is_number()) {
            // a state beyond 32 bits is no state: the one held stays (logged)
            if (const std::optional<int32_t> state = AnswerValue::Of<int32_t>(value))
                choiceState = *state;
            else
                Debug::LogError("PachiSlotsMachine: a \"choice_state\" beyond 32 bits is passed over");
        } else if (value.is_string() && !value.get<std::string>().empty()) {
            // stoi accepts a leading number, so "2x" gives 2. Text without one, or beyond the int
            // range, throws and becomes -1, unlike an oversized JSON number, which keeps the held
            // state.
            try {
                choiceState = std::stoi(value.get<std::string>());
            } catch (...) {
                choiceState = -1;
            }
        } else
            choiceState = -1;
    }
    return true;
}

// The count includes the reel being stopped as long as it is still marked as spinning; a count of
// 1 therefore means it is the last.
int32_t PachiSlotsMachine::ChoiceStateToType(SlotModule_Reel& reel) {
    int32_t spinning = 0;
    for (const auto& r : SlotModule_Reels)
        if (r && r->IsSpin()) ++spinning;
    if (spinning != 1) reel.PachinFinalSymbolsType = 3;
    if (choiceState == 2) {
        reel.PachinFinalSymbolsType = 3;
        return 2;
    }
    // Under state 1 earlier reels get type 2, and the last one gets its type and its
    // PachinFinalSymbolsType from LastReelInfo. For other states the number itself is the type,
    // and on the last reel PachinFinalSymbolsType is left as it was.
    if (choiceState == 1) return spinning == 1 ? LastReelInfo(reel) : 2;
    return choiceState;
}

std::map<SlotModule_SymbolRank, int32_t> PachiSlotsMachine::LimitMap(
    const std::map<int32_t, std::vector<SlotModule_SymbolRank>>& stopped, int32_t lastOrder) {
    std::map<SlotModule_SymbolRank, int32_t> limits;
    // The last reel's own window is ignored even if the caller put it into the map.
    auto has = [&](int32_t order) { return order != lastOrder && stopped.count(order) > 0; };
    int32_t first = -1, second = -1;
    const PachiRowRule* rules = nullptr;
    if (has(0) && has(1)) {
        first = 0, second = 1, rules = kPachiAdjacentRows;
    } else if (has(0) && has(2)) {
        first = 0, second = 2, rules = kPachiApartRows;
    } else if (has(1) && has(2)) {
        first = 1, second = 2, rules = kPachiAdjacentRows;
    }
    if (!rules) return limits;
    for (SlotModule_SymbolRank rank : kPachiLimitedRanks) {
        const auto b = PachiFirstRow(stopped.at(first), rank);
        const auto d = PachiFirstRow(stopped.at(second), rank);
        // A rank must show on both stopped reels to be limited.
        if (!b || !d) continue;
        for (size_t k = 0; k < 5; ++k)
            if (rules[k].b == *b && rules[k].d == *d) {
                limits[rank] = rules[k].forbidden;
                break;
            }
    }
    return limits;
}

int32_t PachiSlotsMachine::LastReelInfo(SlotModule_Reel& lastReel) {
    std::map<int32_t, std::vector<SlotModule_SymbolRank>> stopped;
    for (const auto& r : SlotModule_Reels) {
        if (!r || r->_OrderIndex == lastReel._OrderIndex) continue;
        std::vector<SlotModule_SymbolRank> window;
        // A missing symbol still takes a place, since the index in the window is the row that
        // LimitMap compares.
        for (SlotModule_Symbol* s : r->GetWindowSymbols()) window.push_back(s ? s->Rank() : SlotModule_SymbolRank{});
        stopped[r->_OrderIndex] = std::move(window);
    }
    const auto limits = LimitMap(stopped, lastReel._OrderIndex);
    const auto ribbon = lastReel.GetSymbolRibbon(3);
    int32_t stopIndex = 0;
    bool unlimited = true;
    for (SlotModule_SymbolRank rank : kPachiLimitedRanks) {
        const auto limit = limits.find(rank);
        if (limit == limits.end() || std::find(ribbon.begin(), ribbon.end(), rank) == ribbon.end()) continue;
        // one of the two rows other than the forbidden one
        stopIndex = platform::Random::Range(0, 2);
        // Steps over the forbidden row: with row 1 forbidden, a draw of 0 stays 0 and a draw of 1
        // becomes 2. With row 0 forbidden the draws become 1 and 2; with row 2 they stay as drawn.
        if (stopIndex >= limit->second) ++stopIndex;
        unlimited = false;
        // One limit decides the stop; those of later ranks are not applied.
        break;
    }
    lastReel.PachinFinalSymbolsType = unlimited ? 3 : RowToFinalSymbolsType(stopIndex);
    // the machine's trace of the decision: the limit map (rank name → forbidden row) and the ribbon
    platform::Json limitJson = platform::Json::object();
    for (const auto& [rank, row] : limits) limitJson[SymbolRankName(rank)] = row;
    platform::Json ribbonJson = platform::Json::array();
    for (SlotModule_SymbolRank rank : ribbon) ribbonJson.push_back(static_cast<int32_t>(rank));
    Debug::LogError("[PachiReelListenPlayer] limit : " + platform::DumpJson(limitJson));
    Debug::LogError("[PachiReelListenPlayer] ribbon : " + platform::DumpJson(ribbonJson));
    Debug::LogError("[PachiReelListenPlayer] LastReelInfo , stopIndex : " + std::to_string(stopIndex) +
                    ", unlimit : " + (unlimited ? "True" : "False"));
    // Unlimited gives type 2 with final type 3, the same pair as a limited stop at row 2. The
    // traced stopIndex stays 0 in that case.
    return unlimited ? 2 : stopIndex;
}

int32_t PachiSlotsMachine::RowToFinalSymbolsType(int32_t row) {
    return row == 0 ? 1 : row == 1 ? 2 : row == 2 ? 3 : 1;
}

// Inverts the order: {2, 0, 1} becomes {1, 2, 0}, as value 0 stands at position 1. The result has
// the length of the input, so a value at or beyond that length has no slot.
std::vector<int32_t> PachiSlotsMachine::ConvertStopReelOrder(const std::vector<int32_t>& order) {
    std::vector<int32_t> sequence(order.size(), -1);
    for (size_t s = 0; s < order.size(); ++s) {
        const auto at = std::find(order.begin(), order.end(), static_cast<int32_t>(s));
        if (at != order.end()) sequence[s] = static_cast<int32_t>(at - order.begin());
    }
    return sequence;
}
