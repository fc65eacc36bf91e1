// SlotsMachineOutFrame: an out-of-frame reel set of a slot machine: reels drawn outside the reel frame,
// so that big symbols can reach over it. Its reels show only the out-of-frame ranks it lists.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotsMachine.h"

class SlotModule_Reel;
class SlotModule_Symbol;

class SlotsMachineOutFrame : public platform::Component {
  public:
    std::vector<platform::Ref<SlotModule_Reel>> Reels;  // in reel order
    bool isWinTransparent = false;                      // its symbols follow the machine's win transparency
    bool isOufFrameTurnSymbol = false;                  // its reels turn their symbols
    std::vector<::SlotsMachineOutFrameInformation> SlotsMachineOutFrameInformation;  // the ranks it shows
    bool _isInitialTopBot = false;  // it takes the rows above and below the window from the result
    float InitialReelSpeed = 0;     // "Boost" of its reels at the last start
    float _SpinSpeed = 4;           // "Boost" a reel gets when it starts

    bool ShowsRank(SlotModule::SlotModule_SymbolRank rank) const;
    // Shows the machine's window (and top row) ranks on its reels, as the machine does on its own.
    void SlotModule_InitializeOutFrame(const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& ranks);
    // The same from the machine's window symbol views (rank and attachment of each cell).
    void SlotModule_InitializeOutFrameFromSymbol(const std::vector<SlotModule_Symbol*>& windowSymbols);
    // With _isInitialTopBot and a non-empty row: reel i takes {rank of ranks[i], no attachment} above
    // (below) its window.
    void SlotModule_InitializeOutFrameTopSymbol(
        const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& ranks);
    void SlotModule_InitializeOutFrameBotSymbol(
        const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& ranks);
    // Starts the reel of that order index at the frame's spin speed.
    void StartSpin(int32_t orderIndex);
    // Speeds up that reel when its "Boost" still equals InitialReelSpeed.
    void ReelListenUp(int32_t reelIndex, float speed);
    // Speeds up every reel whose "Boost" still equals InitialReelSpeed.
    void AllReelListenUp(float speed);
    // Every reel back to InitialReelSpeed, without the stop listeners added at run time.
    void ResetReelSpeed();
    // While the current record is in a spin, that reel takes its final symbols from the current script
    // entry (only the ranks the frame shows) and, when it stops on command, is stopped.
    void StopOutFrameReel(int32_t orderIndex);
    void BlackWindowOutSymbols(bool black);
    std::vector<SlotModule_Symbol*> GetWindowSymbols() const;

  private:
    SlotModule_Reel* ReelOfOrder(int32_t orderIndex) const;
};
