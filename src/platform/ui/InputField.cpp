/*
 * Edits a line or block of text through an on-screen keyboard and keeps text, keyboard, caret and
 * display in step. Every change to the text goes through SetText, which runs Filter, which in turn
 * asks Validate about one character at a time. ActivateInputField opens the keyboard and
 * LateUpdate polls it, taking over new text or ending the edit once it has closed. Text is stored
 * as UTF-8, but the limit, caret and selection count UTF-16 units.
 */
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/text/Utf16.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
// Turns UTF-8 into whole code points by joining surrogate pairs: D83D DE00 becomes 0x10000 + (0x3D
// << 10) + 0x200 = 0x1F600. A surrogate without its partner is passed on unchanged.
std::u32string Decode(std::string_view utf8) {
    std::u16string s = ToUtf16(utf8);
    std::u32string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        out.push_back(c);
    }
    return out;
}

// Writes one code point as one to four UTF-8 bytes, the lead byte carrying the top bits and each
// later byte six more. U+00E9 becomes C3 A9.
std::string Encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Everything from 0x80 up counts as a letter, so accented and non-Latin letters pass. Zero does
// not, which matters where Validate uses 0 for "no previous character".
bool IsLetter(char32_t c) {
    return IsAsciiLetter(c) || c >= 0x80;
}
// Changes ASCII letters only; other characters come back as they are.
char32_t Upper(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - 32 : c;
}
char32_t Lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c + 32 : c;
}
}  // namespace

// ---- text ----

void InputField::SetText(std::string value, bool sendCallback) {
    // The whole value is filtered again from an empty base, so text set by code obeys the same
    // rules as typed text. If the result equals the current text, nothing is updated and no event
    // is raised.
    std::string next = Filter(value, {});
    if (next == text_) return;
    text_ = std::move(next);
    int length = static_cast<int>(Utf16Length(text_));
    // A shorter text could leave the caret or anchor past its end, so both are pulled back.
    caret_ = std::min(caret_, length);
    selectionAnchor_ = std::min(selectionAnchor_, length);
    if (keyboard_ && keyboard_->text() != text_) {
        keyboard_->setText(text_);
        // Recording what the keyboard now holds keeps LateUpdate from taking this write for typing
        // by the player.
        keyboardSeen_ = keyboard_->text();
    }
    ShowText();
    // Raised last, so listeners find the caret, keyboard and display already matching the new
    // text.
    if (sendCallback) onValueChanged_.Invoke(text_);
}

void InputField::setCharacterLimit(int limit) {
    // Negative limits become 0, which means no limit. Setting the text to itself then cuts it to
    // the new limit, and notifies if that changed it.
    characterLimit_ = limit < 0 ? 0 : limit;
    SetText(text_, true);
}

// Returns the character to add, possibly altered, or 0 to drop it. Filter passes the text accepted
// so far and its length in UTF-16 units as pos, so the rules look only at what comes before. A
// custom validator replaces all the rules below, including the one against line breaks and tabs in
// single-line fields.
char32_t InputField::Validate(const std::string& text, int pos, char32_t ch) const {
    if (onValidateInput_) return onValidateInput_(text, pos, ch);
    if (!multiLine() && (ch == U'\n' || ch == U'\r' || ch == U'\t')) return 0;
    std::u32string t = Decode(text);
    char32_t prev = t.empty() ? 0 : t.back();
    switch (characterValidation_) {
        case CharacterValidation::None:
            return ch;
        case CharacterValidation::Integer:
            if (IsDigit(ch)) return ch;
            // A minus sign is accepted only at the very start, so "1-2" is filtered to "12".
            if (ch == U'-' && pos == 0 && (t.empty() || t.front() != U'-')) return ch;
            return 0;
        case CharacterValidation::Decimal:
            if (IsDigit(ch)) return ch;
            if (ch == U'-' && pos == 0 && (t.empty() || t.front() != U'-')) return ch;
            // Point and comma share one allowance: whichever comes first is kept, and "1.2,3"
            // becomes "1.23".
            if ((ch == U'.' || ch == U',') && t.find(U'.') == std::u32string::npos &&
                t.find(U',') == std::u32string::npos)
                return ch;
            return 0;
        case CharacterValidation::Alphanumeric:
            return IsDigit(ch) || IsAsciiLetter(ch) ? ch : 0;
        case CharacterValidation::Name:
            // Capitalises the first letter and each letter after a space, and lowers the others. A
            // space or apostrophe must follow a letter, and only one apostrophe is allowed, so
            // "o'BRIEN  smith" becomes "O'brien Smith".
            if (IsLetter(ch)) return pos == 0 || prev == U' ' ? Upper(ch) : Lower(ch);
            if (ch == U' ') return IsLetter(prev) ? ch : 0;
            if (ch == U'\'') return IsLetter(prev) && t.find(U'\'') == std::u32string::npos ? ch : 0;
            return 0;
        case CharacterValidation::EmailAddress: {
            if (IsDigit(ch) || IsAsciiLetter(ch)) return ch;
            // Allows one '@', and a point neither first nor right after another point: ".a..b@c@d"
            // becomes "a.b@cd". This checks characters as they come, not whether the address is
            // complete.
            if (ch == U'@') return t.find(U'@') == std::u32string::npos ? ch : 0;
            if (ch == U'.') return pos > 0 && prev != U'.' ? ch : 0;
            static constexpr std::u32string_view specials = U"!#$%&'*+-/=?^_`{|}~";
            return specials.find(ch) != std::u32string_view::npos ? ch : 0;
        }
    }
    return ch;
}

std::string InputField::Filter(std::string_view typed, std::string base) const {
    size_t limit = characterLimit_ > 0 ? static_cast<size_t>(characterLimit_) : SIZE_MAX;
    size_t length = Utf16Length(base);
    for (char32_t c : Decode(typed)) {
        size_t units = c >= 0x10000 ? 2 : 1;
        // A character that does not fit ends the pass, while a rejected one is only skipped. With
        // a limit of 3, "ab" followed by a two-unit emoji and "c" stops at "ab", although "c"
        // alone would fit.
        if (length + units > limit) break;
        char32_t accepted = Validate(base, static_cast<int>(length), c);
        if (accepted == 0) continue;
        base += Encode(accepted);
        length += accepted >= 0x10000 ? 2 : 1;
    }
    return base;
}

void InputField::Append(std::string_view typed) {
    if (readOnly_) return;
    int length = static_cast<int>(Utf16Length(text_));
    int at = std::clamp(caret_, 0, length);
    std::string before = Utf16Substring(text_, 0, static_cast<size_t>(at));
    std::string after = Utf16Substring(text_, static_cast<size_t>(at));
    int afterUnits = static_cast<int>(Utf16Length(after));
    // Only the text before the caret serves as base, so validation sees the typed characters in
    // their real position. SetText later filters the joined text as a whole.
    std::string merged = Filter(typed, before);
    if (characterLimit_ > 0) {
        // Typed text gives way to the text after the caret. With a limit of 5 and "abcd" with the
        // caret at 2, typing "xyz" gives "abxyz", is cut to the 3 units left beside "cd", and ends
        // as "abxcd" with the caret at 3.
        int room = std::max(0, characterLimit_ - afterUnits);
        if (static_cast<int>(Utf16Length(merged)) > room) merged = Utf16Substring(merged, 0, static_cast<size_t>(room));
    }
    int newCaret = static_cast<int>(Utf16Length(merged));
    SetText(merged + after, true);
    // Clamped because filtering the joined text in SetText may have shortened it.
    caret_ = selectionAnchor_ = std::min(newCaret, static_cast<int>(Utf16Length(text_)));
}

// ---- settings ----

void InputField::setContentType(ContentType type) {
    contentType_ = type;
    // Standard and Autocorrected leave the line type alone, the other presets force a single line,
    // and Custom keeps every current setting. The existing text is not filtered here; the new
    // rules apply from the next SetText.
    switch (type) {
        case ContentType::Standard:
            inputType_ = InputType::Standard;
            keyboardType_ = TouchScreenKeyboardType::Default;
            characterValidation_ = CharacterValidation::None;
            break;
        case ContentType::Autocorrected:
            inputType_ = InputType::AutoCorrect;
            keyboardType_ = TouchScreenKeyboardType::Default;
            characterValidation_ = CharacterValidation::None;
            break;
        case ContentType::IntegerNumber:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            keyboardType_ = TouchScreenKeyboardType::NumberPad;
            characterValidation_ = CharacterValidation::Integer;
            break;
        case ContentType::DecimalNumber:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            keyboardType_ = TouchScreenKeyboardType::NumbersAndPunctuation;
            characterValidation_ = CharacterValidation::Decimal;
            break;
        case ContentType::Alphanumeric:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            keyboardType_ = TouchScreenKeyboardType::ASCIICapable;
            characterValidation_ = CharacterValidation::Alphanumeric;
            break;
        case ContentType::Name:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            keyboardType_ = TouchScreenKeyboardType::NamePhonePad;
            characterValidation_ = CharacterValidation::Name;
            break;
        case ContentType::EmailAddress:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            keyboardType_ = TouchScreenKeyboardType::EmailAddress;
            characterValidation_ = CharacterValidation::EmailAddress;
            break;
        case ContentType::Password:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Password;
            keyboardType_ = TouchScreenKeyboardType::Default;
            characterValidation_ = CharacterValidation::None;
            break;
        case ContentType::Pin:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Password;
            keyboardType_ = TouchScreenKeyboardType::NumberPad;
            characterValidation_ = CharacterValidation::Integer;
            break;
        case ContentType::Custom:
            break;
    }
    // The input type may have switched to or from Password, which changes how the same text is
    // displayed.
    ShowText();
}

void InputField::setInputType(InputType t) {
    inputType_ = t;
    ShowText();
}

void InputField::setTextComponent(Text* t) {
    textComponent_ = t;
    ShowText();
}

void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = g;
    ShowText();
}

void InputField::setCaretPosition(int position) {
    caret_ = selectionAnchor_ = std::clamp(position, 0, static_cast<int>(Utf16Length(text_)));
}

void InputField::MoveTextEnd(bool shift) {
    caret_ = static_cast<int>(Utf16Length(text_));
    // With shift the anchor stays put, so the range between anchor and caret becomes the
    // selection.
    if (!shift) selectionAnchor_ = caret_;
}

void InputField::MoveTextStart(bool shift) {
    caret_ = 0;
    if (!shift) selectionAnchor_ = 0;
}

void InputField::ShowText() {
    if (Text* t = textComponent_.get()) {
        // One star per UTF-16 unit, the same unit the caret counts in.
        if (inputType_ == InputType::Password)
            t->setText(std::string(Utf16Length(text_), '*'));
        else
            t->setText(text_);
    }
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

// ---- editing ----

void InputField::ActivateInputField() {
    // Both selecting and clicking call this, so a call during an edit must do nothing; otherwise
    // it would replace originalText_ and open another keyboard.
    if (focused_ || !IsActive() || !IsInteractable()) return;
    focused_ = true;
    wasCanceled_ = false;
    originalText_ = text_;
    // A read-only field gains focus without opening a keyboard.
    if (!readOnly_)
        keyboard_ = TouchScreenKeyboard::Open(text_, keyboardType_, inputType_ == InputType::AutoCorrect, multiLine(),
                                              inputType_ == InputType::Password, false, {}, characterLimit_);
    // The baseline for LateUpdate: only keyboard text that differs from this counts as typed.
    keyboardSeen_ = text_;
    // Focusing selects the whole text, with the caret at its end.
    caret_ = static_cast<int>(Utf16Length(text_));
    selectionAnchor_ = 0;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before any event is raised, so a listener that calls this again returns at once.
    focused_ = false;
    // A keyboard still visible here was not closed by the player, so it is told that it lost focus
    // before listeners read its status.
    if (keyboard_ && keyboard_->status() == TouchScreenKeyboard::Status::Visible) keyboard_->LoseFocus();
    // Restoring the text goes through SetText, so listeners get onValueChanged before onEndEdit.
    if (wasCanceled_) SetText(originalText_, true);
    std::shared_ptr<TouchScreenKeyboard> keyboard = keyboard_;  // still readable by the listeners
    onEndEdit_.Invoke(text_);
    if (keyboard) keyboard->setActive(false);
    // If a listener began a new edit and keyboard_ now points to another keyboard, that one is
    // kept.
    if (keyboard_ == keyboard) keyboard_.reset();
    caret_ = selectionAnchor_ = 0;
    ShowText();
}

void InputField::LateUpdate() {
    if (!focused_ || !keyboard_) return;
    TouchScreenKeyboard& kb = *keyboard_;
    if (kb.status() != TouchScreenKeyboard::Status::Visible || !kb.active()) {
        // Must be set before DeactivateInputField, which reads it to decide whether to restore the
        // text. For Done, onSubmit comes before onEndEdit.
        if (kb.status() == TouchScreenKeyboard::Status::Canceled) wasCanceled_ = true;
        if (kb.status() == TouchScreenKeyboard::Status::Done) onSubmit_.Invoke(text_);
        DeactivateInputField();
        // The base version is called directly, because the edit has already been ended above.
        Selectable::OnDeselect(nullptr);
        return;
    }
    if (kb.text() != keyboardSeen_) {
        // Copied first, since a listener called from SetText may end the edit and release the
        // keyboard. That is also why keyboard_ is tested again below instead of using kb.
        std::string typed = kb.text();
        SetText(typed, true);
        caret_ = selectionAnchor_ = static_cast<int>(Utf16Length(text_));
        // When every new character was rejected, SetText returns early without touching the
        // keyboard, so the rejected characters are removed from it here.
        if (keyboard_ && keyboard_->text() != text_) keyboard_->setText(text_);
        if (keyboard_) keyboardSeen_ = keyboard_->text();
    }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(PointerEventData* eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData* eventData) {
    // The edit ends first, so onEndEdit is raised before the base class handles the deselection.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    // Disabling the field in mid-edit still closes the keyboard and reports the text through
    // onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

std::string InputField::DebugState() const {
    // Passwords are masked here as well, so debug output shows their length but not their
    // characters.
    std::string shown = inputType_ == InputType::Password ? std::string(Utf16Length(text_), '*') : text_;
    return "\"" + shown + "\"" + (focused_ ? " editing" : "");
}

}  // namespace platform
