// FrameOutput: what a run does with its frames when a picture is asked for: a PNG of the last frame
// when the run ends (snapshotFile), one PNG of each scene that becomes active (snapshotDir, files
// "001-Boot.png", "002-Lobby.png", ...; a client started again on the same folder, after a play's
// "restart", numbers on from the highest there), and a window that shows every frame (window). With none of them
// nothing is drawn but what a screen capture asks for: a capture draws the frame first.
//
// A scene's snapshot is its frame once it has run kSettleFrames frames and kSettleSeconds of game time
// (so that what it builds in its first frames is on it, and what shows over its first moments, a loading
// screen's tip, has left), or its last frame when it is left sooner or the run ends.
//
//   FrameOutput output({.snapshotFile = "last.png"});
//   if (!output.Start(error)) ...;
//   engine.Run([&] { return output.AfterFrame(); });
//   output.Finish();
#pragma once

#include <memory>
#include <string>

#include "platform/render/GameWindow.h"
#include "platform/services/Picture.h"

namespace platform {

struct FrameOutputOptions {
    std::string snapshotFile;
    std::string snapshotDir;
    bool window = false;
};

class FrameOutput {
  public:
    explicit FrameOutput(FrameOutputOptions options);

    bool wantsPictures() const {
        return !options_.snapshotFile.empty() || !options_.snapshotDir.empty() || options_.window;
    }
    // Opens the window and the snapshot folder when asked; false, with the reason, when one cannot be.
    bool Start(std::string& error);
    // After each frame: draws it when the window or a scene's coming snapshot wants it, writes the
    // snapshots that are due and shows the window; false once the window was closed.
    bool AfterFrame();
    // At the end of the run: writes the last frame to the snapshot file; false when it cannot be written.
    bool Finish(std::string& error);
    // The number of the last snapshot written to the folder (by this run or an earlier one on it).
    int snapshotsWritten() const { return written_; }
    // The highest "NNN-" number of the PNG files in the folder; 0 for none (or no folder).
    static int LastSnapshotNumber(const std::string& folder);
    GameWindow& window() { return window_; }

    // Writes a picture as a PNG file; false when it cannot be encoded or written.
    static bool WritePng(const Picture& picture, const std::string& path);

    // Told by the scene change as its loading screen comes up over the scene it leaves: a scene left
    // before its snapshot was due is snapshotted as it was last drawn, before the loading screen hid it.
    static void SceneLeaving() { leaving_ = true; }

    static constexpr long kSettleFrames = 30;
    static constexpr double kSettleSeconds = 1.0;

  private:
    void WritePending();

    FrameOutputOptions options_;
    GameWindow window_;
    Picture frame_{"Frame", 0, 0};
    int lastScene_ = 0;
    int written_ = 0;
    bool pending_ = false;
    std::string pendingName_;
    long pendingUntil_ = 0;
    double pendingUntilTime_ = 0;
    inline static bool leaving_ = false;  // main thread only, as the frames
};

}  // namespace platform
