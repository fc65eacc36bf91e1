// InputField: a text box the player types into. A tap selects it, which starts editing: it opens the
// on-screen keyboard with its text (see TouchScreenKeyboard). While it is edited, what the player types
// on the keyboard is taken after each frame's updates, character by character through the content
// type's validation (and onValidateInput), up to characterLimit UTF-16 units (0: no limit); each change
// raises onValueChanged. When the keyboard closes (Done, Canceled, LostFocus) or the field is deselected,
// editing ends and onEndEdit reports the text; a cancelled edit first puts the text back as it was.
// During onEndEdit, touchScreenKeyboard() still gives the keyboard, so its status tells how it closed.
//
// It shows its text in its text component (one '*' per character for passwords) and its placeholder
// while the text is empty.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/input/TouchScreenKeyboard.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
  public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
    // Decides each typed character: the character to add, or 0 to drop it.
    using ValidateInput = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    InputField() = default;

    // ---- text ----
    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit); onValueChanged when it changed.
    void setText(std::string value) { SetText(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { SetText(std::move(value), false); }
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    UIEvent<std::string>& onValueChanged() { return onValueChanged_; }
    UIEvent<std::string>& onEndEdit() { return onEndEdit_; }
    UIEvent<std::string>& onSubmit() { return onSubmit_; }
    void setOnValidateInput(ValidateInput fn) { onValidateInput_ = std::move(fn); }

    // ---- kind of input ----
    ContentType contentType() const { return contentType_; }
    // Sets the validation, input type and keyboard that go with the content type.
    void setContentType(ContentType type);
    LineType lineType() const { return lineType_; }
    void setLineType(LineType t) { lineType_ = t; }
    bool multiLine() const { return lineType_ != LineType::SingleLine; }
    InputType inputType() const { return inputType_; }
    void setInputType(InputType t);
    TouchScreenKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(TouchScreenKeyboardType t) { keyboardType_ = t; }
    CharacterValidation characterValidation() const { return characterValidation_; }
    void setCharacterValidation(CharacterValidation v) { characterValidation_ = v; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v) { readOnly_ = v; }
    bool shouldHideMobileInput() const { return shouldHideMobileInput_; }
    void setShouldHideMobileInput(bool v) { shouldHideMobileInput_ = v; }

    // ---- parts ----
    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* g);

    // ---- editing ----
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // The keyboard of the current edit (null when none).
    TouchScreenKeyboard* touchScreenKeyboard() const { return keyboard_.get(); }
    bool wasCanceled() const { return wasCanceled_; }
    // In UTF-16 units.
    int caretPosition() const { return caret_; }
    void setCaretPosition(int position);
    int selectionAnchorPosition() const { return selectionAnchor_; }
    int selectionFocusPosition() const { return caret_; }
    void MoveTextEnd(bool shift);
    void MoveTextStart(bool shift);

    // Adds typed text at the caret, through validation and the limit (what a keyboard's keys do).
    void Append(std::string_view typed);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(PointerEventData* eventData) override;
    void OnDeselect(PointerEventData* eventData) override;

    std::string TypeName() const override { return "InputField"; }
    std::string DebugState() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void SetText(std::string value, bool sendCallback);
    // The text with the characters that validation and the limit let through.
    std::string Filter(std::string_view typed, std::string base) const;
    char32_t Validate(const std::string& text, int pos, char32_t ch) const;
    void ShowText();

    std::string text_;
    std::string originalText_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    InputType inputType_ = InputType::Standard;
    TouchScreenKeyboardType keyboardType_ = TouchScreenKeyboardType::Default;
    CharacterValidation characterValidation_ = CharacterValidation::None;
    bool readOnly_ = false;
    bool shouldHideMobileInput_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    bool wasCanceled_ = false;
    std::shared_ptr<TouchScreenKeyboard> keyboard_;
    std::string keyboardSeen_;
    int caret_ = 0;
    int selectionAnchor_ = 0;
    UIEvent<std::string> onValueChanged_, onEndEdit_, onSubmit_;
    ValidateInput onValidateInput_;
};

}  // namespace platform
