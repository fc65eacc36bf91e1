// ScreenCapture: the picture of the drawn frame. The frame buffer is a picture of the screen's size that
// the drawing fills each frame (tests fill it themselves); it is complete at the end of the frame, so a
// capture waits for that point:
//
//   co_await platform::EndOfFrame{};
//   auto shot = platform::ScreenCapture::Capture();          // a copy of the whole screen
//   auto band = platform::ScreenCapture::frame().GetPixels(0, 896, 1080, 607);
//
// or, outside a routine, ScreenCapture::CaptureAtEndOfFrame(done).
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/services/Picture.h"

namespace platform {

class ScreenCapture {
  public:
    // The frame buffer of the current engine, of the screen's size (a change of the screen's size gives
    // a cleared buffer of the new size).
    static Picture& frame();
    // A copy of the whole frame buffer.
    static std::shared_ptr<Picture> Capture();
    // Runs `done` with the frame buffer once the current frame has been drawn (at the end of this frame).
    static void CaptureAtEndOfFrame(std::function<void(const Picture& frame)> done);
    // What draws the frame buffer before a capture reads it (the canvas renderer, in runs that want
    // pictures); none by default, so the buffer keeps what was written into it.
    static void SetFrameSource(std::function<void(Picture& frame)> source);
    // How many captures were taken in this engine (Capture and CaptureAtEndOfFrame).
    static int captureCount();
};

}  // namespace platform
