// PachiSlotsMachine: the slot machine of pachi-slot titles. A game costs medals (the player's Mai) by the
// type of the coming game instead of the bet from the credit, and the machine's choice state decides how
// its reels stop: plainly, or at a numbered stop type that shifts where a reel comes to rest. The
// choice state is class-wide, as the reels and the window result read it without a machine at hand; each
// new machine starts it afresh.
//
//   machine->_PachiGameTypeMai = {{PachiSlotGameType::BB, 3}};
//   machine->NextGameType(PachiSlotGameType::BB);   // the next game costs 3 medals
//   machine->SlotModule_Spin();                     // refused (OnOutOfCoins) below 3 medals
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "slot/core/SlotsMachine.h"

enum class PachiSlotGameType : int32_t { NG = 0, RB = 1, BB = 2, GD = 3, REPLAY = 4 };

struct PachiGameTypeSubBetLevel {
    PachiSlotGameType type = PachiSlotGameType::NG;
    int32_t subLevel = 0;
};

struct PachiGameTypeMai {
    PachiSlotGameType type = PachiSlotGameType::NG;
    double mai = 0;  // medals a game of the type costs
};

class PachiSlotsMachine : public SlotsMachine {
  public:
    PachiSlotsMachine();
    ~PachiSlotsMachine() override;

    // ---- class-wide ----
    static inline PachiSlotsMachine* Instance = nullptr;
    static bool IsExist() { return Instance != nullptr; }
    // Both start afresh with each machine (the constructor).
    static inline bool HasChooseState = false;  // the reels stop at numbered stop types
    static inline int32_t choiceState = 0;      // 1 and 2 have rules of their own; others are the type

    // ---- scene data ----
    PachiSlotGameType CurrentGameType = PachiSlotGameType::NG;
    std::vector<PachiGameTypeSubBetLevel> _PachiGameTypeSubBetLevel;
    std::vector<PachiGameTypeMai> _PachiGameTypeMai;
    SlotModule::SlotModule_SlotsResponseEvent _SlotModule_OnResponseEvent;  // spins without medal deduction
    SlotModule::SlotModule_SlotsResponseEvent& SlotModule_OnResponseEvent() { return _SlotModule_OnResponseEvent; }

    // ---- game type ----
    PachiSlotGameType NextGameType() const { return _NextGameType; }
    // Stores the type and sets the player's sub bet to the type's (0 when the table lists it not).
    void NextGameType(PachiSlotGameType value);
    double GetNextGameTypeBet() const;

    // ---- spins ----
    void SlotModule_Spin() override;
    void PachiSlotModule_Spin();
    void SlotModule_OnResponse(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
    void SlotModule_NoDeductOnResponse(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
    // Reads the choice state from the local engine's spin text; false for text that is no JSON.
    bool DllChoiceState(std::string_view json);

    // ---- stop types ----
    // The stop type of a reel being stopped, by the choice state and the reels still spinning.
    int32_t ChoiceStateToType(SlotModule_Reel& reel);
    // The stop row of the last of three reels, keeping it off the rows that would line the picture
    // ranks up with the two stopped reels.
    int32_t LastReelInfo(SlotModule_Reel& lastReel);
    // Rank -> forbidden row of the last reel, from the windows of the two stopped reels.
    static std::map<SlotModule::SlotModule_SymbolRank, int32_t> LimitMap(
        const std::map<int32_t, std::vector<SlotModule::SlotModule_SymbolRank>>& stoppedWindows, int32_t lastOrder);
    // The row a final-symbols type starts at: 0 -> 1, 1 -> 2, 2 -> 3, others -> 1.
    static int32_t RowToFinalSymbolsType(int32_t row);
    // sequence[s] = the first position whose value in `order` is s; -1 when absent.
    static std::vector<int32_t> ConvertStopReelOrder(const std::vector<int32_t>& order);

  private:
    void Spin(bool deduct);
    PachiSlotGameType _NextGameType = PachiSlotGameType::NG;
};
