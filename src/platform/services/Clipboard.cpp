/*
 * Keeps the clipboard text with the current engine, or in one process-wide value while there is
 * none; text set in one is not visible in the other.
 */
#include "platform/services/Clipboard.h"

#include "platform/core/Engine.h"

namespace platform {

namespace {

struct ClipboardState {
    std::string text;
};

ClipboardState& ClipboardCurrent() {
    if (Engine* engine = Engine::Current()) return engine->Extension<ClipboardState>();
    static ClipboardState process;
    return process;
}

}  // namespace

const std::string& Clipboard::text() {
    return ClipboardCurrent().text;
}

void Clipboard::setText(std::string text) {
    ClipboardCurrent().text = std::move(text);
}

}  // namespace platform
