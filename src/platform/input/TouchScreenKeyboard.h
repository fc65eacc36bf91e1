// TouchScreenKeyboard: the phone's on-screen keyboard. An input field opens one while it is being edited;
// the player (a test, a play script) types into it and closes it with Done, Cancel or by tapping away
// (LostFocus). One keyboard is shown at a time.
#pragma once

#include <memory>
#include <string>

namespace platform {

enum class TouchScreenKeyboardType {
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
    Social = 8,
    Search = 9,
    DecimalPad = 10,
};

class TouchScreenKeyboard {
  public:
    enum class Status { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };

    // Shows a keyboard holding `text` (the one shown before is closed as LostFocus).
    static std::shared_ptr<TouchScreenKeyboard> Open(std::string text,
                                                     TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
                                                     bool autocorrection = true, bool multiline = false,
                                                     bool secure = false, bool alert = false,
                                                     std::string textPlaceholder = {}, int characterLimit = 0);
    static bool isSupported() { return true; }
    // Whether a keyboard is shown now.
    static bool visible();
    // The keyboard shown now (null when none).
    static std::shared_ptr<TouchScreenKeyboard> current();
    static bool hideInput();
    static void setHideInput(bool value);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool active() const { return active_; }
    void setActive(bool value);
    Status status() const { return status_; }
    TouchScreenKeyboardType type() const { return type_; }
    bool secure() const { return secure_; }
    bool multiline() const { return multiline_; }
    int characterLimit() const { return characterLimit_; }
    const std::string& placeholder() const { return placeholder_; }

    // ---- the player ----
    // Types at the end of the text.
    void Type(std::string_view text);
    void Backspace();
    void Done() { Close(Status::Done); }
    void Cancel() { Close(Status::Canceled); }
    void LoseFocus() { Close(Status::LostFocus); }

    TouchScreenKeyboard(std::string text, TouchScreenKeyboardType type, bool multiline, bool secure,
                        std::string placeholder, int characterLimit);

  private:
    void Close(Status status);

    std::string text_;
    TouchScreenKeyboardType type_;
    bool multiline_;
    bool secure_;
    std::string placeholder_;
    int characterLimit_;
    bool active_ = true;
    Status status_ = Status::Visible;
};

}  // namespace platform
