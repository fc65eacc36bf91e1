// What the tester panels of a slot scene on the local engine share: the scene's local-engine backend, the
// engine's line count, the player's current bet, and the base keys every test input starts with. Built
// into tester builds only.
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "slot/core/SlotModule_SymbolRank.h"

class DllSlotMachineBackend;

namespace tester_input {

// The first local-engine backend of the loaded scenes (inactive ones included); null without one.
DllSlotMachineBackend* FindBackend();
// The part of the game the local engine runs; None without an engine.
SlotModule::SlotType GamePart();
// The engine's line count ("max_line_num"); 0 before the engine is initialised or without an engine.
int32_t LineCount();
// The pay table's bet at the player's room and sub-bet level; 0 when the table has no such bet.
double CurrentBet();
// The engine's bet table at the game state's levels; 0 when it has no such bet.
double EngineBet();
// "mg_setup_rate" 0, "mg_setup_rate_type" 0, "bet_lines" the line count and "bet_per_line" K div the
// line count (0 while the count is 0).
platform::Json Base(int32_t K);
// The same with "bet_per_line" the bet over the line count, as a double (0 while the count is 0).
platform::Json BaseOfBet(double bet);
// A draw in [min, max) of the engine's generator.
int32_t Draw(int32_t min, int32_t maxExclusive);
// Switches the backend's test mode; nothing without a backend.
void TestMode(DllSlotMachineBackend* backend, bool on);
// Stores the input in the backend (and logs its JSON on the silent log).
void Store(DllSlotMachineBackend* backend, platform::Json input);
// A decimal whole number of 32 bits, or false.
bool ParseInt(const std::string& text, int32_t& out);

}  // namespace tester_input

#endif  // GLIX_TESTER_TOOLS
