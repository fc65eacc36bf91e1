// WindowSymbolResult: puts a spin result's window on the machine before the reels stop: the window
// ranks into the result record, each reel's final symbols, the symbols just above and below the window,
// the jackpot attachments and the blanks of the ranks a title never shows. Two more operations put a
// result straight onto the window's symbol views, without spinning (restoring a window).
//
// A result without a current script entry, or whose "symbol" list is shorter than the window, changes
// nothing: the reels keep what they hold.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class WindowSymbolResult : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // Prepares a result for stopping.
    void Play(Response response);
    // Only the window ranks and the reels' final symbols (with the same blanks).
    void ResetReelFinalSymbolData(Response response);
    // Gives each cell with a jackpot marker the attachment that the engine's attachment table names.
    Response SetJackpotReelInformation(Response response);
    // Every window symbol view takes its cell of the result; then the out-of-frame machines take theirs
    // from the window.
    void ChangeWindowsSymbol(Response response);
    void OnlyChangeWindowsSymbol(Response response);

  private:
    // The window ranks of the current script entry; false when it holds no whole window.
    bool WriteWindow(SlotModule::SlotModule_SlotsResponse& response);
    // Each reel's final symbols from the window, with the title's blanks.
    void WriteFinals(const SlotModule::SlotModule_SlotsResponse& response);
};
