/*
 * Lets a frame source draw into one shared picture and hands that out, either at once as a copy or
 * at the end of the frame by reference. The picture, the source and the count belong to the
 * running engine, or to the process when there is none. Without a source, a capture still counts
 * and gives the picture as it stands.
 */
#include "platform/services/ScreenCapture.h"

#include "platform/app/Screen.h"
#include "platform/core/Engine.h"

namespace platform {

namespace {

struct ScreenCaptureState {
    std::shared_ptr<Picture> frame = Picture::Create("Frame", 0, 0);
    int captures = 0;
    std::function<void(Picture&)> source;
};

ScreenCaptureState& ScreenCaptureCurrent() {
    if (Engine* engine = Engine::Current()) return engine->Extension<ScreenCaptureState>();
    static ScreenCaptureState process;
    return process;
}

Routine ScreenCaptureAtEnd(std::function<void(const Picture& frame)> done) {
    co_await EndOfFrame{};
    auto& state = ScreenCaptureCurrent();
    ++state.captures;
    if (state.source) state.source(ScreenCapture::frame());
    if (done) done(ScreenCapture::frame());
}

}  // namespace

Picture& ScreenCapture::frame() {
    Picture& buffer = *ScreenCaptureCurrent().frame;
    // Checked at each access, so the buffer follows a change of screen size.
    if (buffer.width() != Screen::width() || buffer.height() != Screen::height())
        buffer.Reinitialize(Screen::width(), Screen::height());
    return buffer;
}

std::shared_ptr<Picture> ScreenCapture::Capture() {
    auto& state = ScreenCaptureCurrent();
    ++state.captures;
    if (state.source) state.source(frame());
    // A copy, because the next capture draws into the same buffer.
    return frame().Copy();
}

void ScreenCapture::CaptureAtEndOfFrame(std::function<void(const Picture& frame)> done) {
    // Without an engine nothing is started, and done is never called.
    if (Engine* engine = Engine::Current()) engine->StartRoutine(ScreenCaptureAtEnd(std::move(done)));
}

void ScreenCapture::SetFrameSource(std::function<void(Picture& frame)> source) {
    ScreenCaptureCurrent().source = std::move(source);
}

int ScreenCapture::captureCount() {
    return ScreenCaptureCurrent().captures;
}

}  // namespace platform
