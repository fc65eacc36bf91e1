/*
 * Keeps the one on-screen keyboard of the current engine and edits its text. Open replaces the
 * keyboard held in the shared state, and typing, erasing and closing then act on the object
 * itself. Its status leaves Visible once and never returns, after which Type, Backspace and Close
 * do nothing. The last keyboard stays held after closing, so its final text and status can still
 * be read.
 */
#include "platform/input/TouchScreenKeyboard.h"

#include "platform/core/Engine.h"
#include "platform/text/Utf16.h"

namespace platform {

namespace {
struct KeyboardState {
    std::shared_ptr<TouchScreenKeyboard> shown;
    bool hideInput = false;
};

KeyboardState& KeyboardS() {
    if (Engine* e = Engine::Current()) return e->Extension<KeyboardState>();
    static KeyboardState none;
    return none;
}
}  // namespace

TouchScreenKeyboard::TouchScreenKeyboard(std::string text, TouchScreenKeyboardType type, bool multiline, bool secure,
                                         std::string placeholder, int characterLimit)
    : text_(std::move(text)),
      type_(type),
      multiline_(multiline),
      secure_(secure),
      placeholder_(std::move(placeholder)),
      characterLimit_(characterLimit < 0 ? 0 : characterLimit) {}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, TouchScreenKeyboardType type,
                                                               bool autocorrection, bool multiline, bool secure,
                                                               bool alert, std::string textPlaceholder,
                                                               int characterLimit) {
    (void)autocorrection;
    (void)alert;
    auto& s = KeyboardS();
    // Closed before it is replaced, so whoever still holds the old keyboard sees LostFocus. One
    // already closed keeps its own status.
    if (s.shown && s.shown->status_ == Status::Visible) s.shown->Close(Status::LostFocus);
    s.shown = std::make_shared<TouchScreenKeyboard>(std::move(text), type, multiline, secure,
                                                    std::move(textPlaceholder), characterLimit);
    return s.shown;
}

bool TouchScreenKeyboard::visible() {
    auto& s = KeyboardS();
    return s.shown && s.shown->active_ && s.shown->status_ == Status::Visible;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::current() {
    return visible() ? KeyboardS().shown : nullptr;
}

bool TouchScreenKeyboard::hideInput() {
    return KeyboardS().hideInput;
}
void TouchScreenKeyboard::setHideInput(bool value) {
    KeyboardS().hideInput = value;
}

void TouchScreenKeyboard::setText(std::string text) {
    // The limit counts UTF-16 units, not bytes, and 0 means no limit. With a limit of 5, typing
    // "def" after "abc" leaves "abcde".
    if (characterLimit_ > 0 && Utf16Length(text) > static_cast<size_t>(characterLimit_))
        text = Utf16Substring(text, 0, static_cast<size_t>(characterLimit_));
    text_ = std::move(text);
}

void TouchScreenKeyboard::setActive(bool value) {
    if (active_ == value) return;
    active_ = value;
    // Deactivating a visible keyboard counts as losing focus. Activating a closed one sets only
    // the flag, so visible() stays false.
    if (!value && status_ == Status::Visible) status_ = Status::LostFocus;
}

void TouchScreenKeyboard::Type(std::string_view text) {
    if (status_ != Status::Visible) return;
    setText(text_ + std::string(text));
}

void TouchScreenKeyboard::Backspace() {
    if (status_ != Status::Visible) return;
    size_t n = Utf16Length(text_);
    // The check keeps n - 1 from wrapping around on an empty text.
    if (n > 0) text_ = Utf16Substring(text_, 0, n - 1);
}

void TouchScreenKeyboard::Close(Status status) {
    // The first close wins: LoseFocus() after Done() leaves the status at Done.
    if (status_ != Status::Visible) return;
    status_ = status;
    active_ = false;
}

}  // namespace platform
