// SlotsMachineOutFrame: an out-of-frame reel set of a slot machine: reels drawn outside the reel frame,
// so that big symbols can reach over it. Its reels show only the out-of-frame ranks it lists.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotsMachine.h"

class SlotModule_Reel;
class SlotModule_Symbol;
class SpinPlayer;
namespace platform {
class Animator;
class RectMask2D;
}  // namespace platform

// Wake: without reels of its own it takes those below it; it builds its reel controllers by order index,
// takes its spin speed from the scene's spin player and, when its reels turn their symbols, hears their
// first start (out-of-frame permission on), loop start (rolling pictures) and loop stop (rolling off,
// permission off). Start: with every rank out of frame, it builds its rank table from the machine's
// identities and redraws both reel sets with it; then it raises _BeforeStart.

class SlotsMachineOutFrame : public platform::Component {
  public:
    platform::Ref<SpinPlayer> _spinPlayer;              // the scene's first when none is set
    std::vector<platform::Ref<SlotModule_Reel>> Reels;  // in reel order; those below it when none is set
    bool isWinTransparent = false;                      // its symbols follow the machine's win transparency
    bool isOufFrameTurnSymbol = false;                  // its reels turn their symbols
    std::vector<::SlotsMachineOutFrameInformation> SlotsMachineOutFrameInformation;  // the ranks it shows
    bool _isInitialTopBot = false;    // it takes the rows above and below the window from the result
    float InitialReelSpeed = 0;       // "Boost" of its reels at the last start
    float _SpinSpeed = 4;             // "Boost" a reel gets when it starts; the spin player's, from wake
    bool _isAllRankOutFrame = false;  // every rank stands out of frame: the front and final closes keep them
    std::vector<platform::Ref<platform::RectMask2D>> OutFrameReelMask;  // one clip mask per reel position
    float CloseRectMaskDuration = 0.2f;      // seconds before a reel's mask is switched off, at the spin speed
    float OpenRectMaskDuration = 0;          // seconds before a reel's mask is switched on
    float ResetOutFrameRankDuration = 0.3f;  // seconds before the slot below a reel's window is resized
    bool _spinOpenMask = false;              // one-shot: the next spin start switches the masks of reelPos on
    std::vector<int32_t> reelPos;
    platform::Vector2 _OutFrameSymbolSize;      // the built table's size, when both parts are above 0
    platform::Vector2 _OutFrameAttachPosBasic;  // the built table's attachment position
    bool _isShowAllAttach = false;              // a stop shows every cell's attachment and no symbol
    bool _runSetDesognationOutFrame = true;     // spin start allows the reel out of frame, loop end forbids
    std::vector<platform::Ref<platform::Animator>> _ReelAnimators;  // by order index, built at wake
    Event<> _BeforeStart;                                           // raised at the end of the start

    // ---- properties ----
    bool IsOutFrameTurnSymbol() const { return isOufFrameTurnSymbol; }
    void IsOutFrameTurnSymbol(bool v) { isOufFrameTurnSymbol = v; }
    bool isInitialTopBot() const { return _isInitialTopBot; }
    void isInitialTopBot(bool v) { _isInitialTopBot = v; }
    bool AllRankOutFrame() const { return _isAllRankOutFrame; }
    bool WinTransparent() const { return isWinTransparent; }
    bool isShowAllAttach() const { return _isShowAllAttach; }
    void isShowAllAttach(bool v) { _isShowAllAttach = v; }
    bool runSetDesognationOutFrame() const { return _runSetDesognationOutFrame; }
    const std::vector<int32_t>& ReelPos() const { return reelPos; }
    void ReelPos(std::vector<int32_t> v) { reelPos = std::move(v); }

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
    // The controller of that order index takes `speed` when it runs at another.
    void ResetReelSpeed(int32_t index, float speed);
    // While the current record is in a spin, that reel takes its final symbols from the current script
    // entry (the ranks the frame shows, each with the record's attachment of its cell; with
    // _isShowAllAttach the attachments alone) and, when it stops on command, is stopped.
    void StopOutFrameReel(int32_t orderIndex);
    // The same, the reel jumping to the end of its stop.
    void StopOutFrameReelWithoutAnimation(int32_t orderIndex);
    void BlackWindowOutSymbols(bool black);

    // ---- closing: the cells become empty (rank 0) ----
    void CloseOutFrame(int32_t orderIndex);  // every view of the reel and its attachment
    void CloseAllOutFrame();
    void CloseReelOutFrame(int32_t position);     // the same by position in Reels
    void CloseFrontOutFrame(int32_t orderIndex);  // its front rows and window top, unless every rank shows
    void CloseFinalOutFrame(int32_t orderIndex);  // its final rows, unless every rank shows

    // ---- masks ----
    void OpenRectMask(int32_t orderIndex);
    // Switches the mask off after CloseRectMaskDuration, shortened as the reel runs faster than the spin
    // speed.
    void CloseRectMask(int32_t orderIndex);
    void StartSpinCheckOpenMask();
    // After ResetOutFrameRankDuration (shortened as the reel runs faster), the machine's reel and this
    // set's reel at that position size the slot just below their window for its rank.
    void ResetOutFrameRank(int32_t orderIndex);
    bool SpinOpenMask() const { return _spinOpenMask; }
    void SpinOpenMask(bool v) { _spinOpenMask = v; }
    // `duration` scaled by the spin speed over the reel's "Boost"; a reel without a speed (0, a listen
    // factor of 0 gives it) waits the plain duration rather than dividing by it.
    float SpeedScaledDelay(float duration, int32_t position) const;
    std::vector<SlotModule_Symbol*> GetWindowSymbols() const;

    // ---- its reels' events (heard when its reels turn their symbols) ----
    void OutReelFirstSpinStart(int32_t index);
    void OutReelLoopStart(int32_t index);
    void OutReelLoopStop(int32_t index);

  protected:
    void Awake() override;
    void Start() override;

  private:
    // The controller of that order index: the one built at wake, else the reel's own.
    platform::Animator* ReelAnimator(int32_t orderIndex) const;
    void StopStep(int32_t orderIndex, bool animated);
    void BuildAllRankTable();
    SlotModule_Reel* ReelOfOrder(int32_t orderIndex) const;
    void SwitchMask(int32_t position, bool on);
    platform::Routine MaskAfter(int32_t position, bool on, float delay);
    void ResetRankNow(int32_t position);
    platform::Routine ResetRankAfter(int32_t position, float delay);
};
