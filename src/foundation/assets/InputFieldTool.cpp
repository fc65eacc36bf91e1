/*
 * Turns the end of an edit into a confirm or a cancel event. Start subscribes to the field,
 * OnEndEdit asks CheckEnter which event to raise, and OnDestroy unsubscribes.
 */
#include "foundation/assets/InputFieldTool.h"

#include "platform/input/Input.h"

platform::InputField* InputFieldTool::InputField() {
    if (!_InputField) _InputField = GetComponent<platform::InputField>();
    return _InputField.get();
}

void InputFieldTool::Start() {
    if (auto* field = InputField()) {
        endEditListener_ = field->onEndEdit().AddListener([this](const std::string& text) { OnEndEdit(text); });
    }
}

void InputFieldTool::OnDestroy() {
    // The lambda captures this, so it must not outlive the component.
    if (_InputField && endEditListener_) _InputField->onEndEdit().RemoveListener(*endEditListener_);
    endEditListener_.reset();
}

bool InputFieldTool::CheckEnter(const std::string& text) {
    // Empty text counts as a cancel unless _clickEmptyEvent is set.
    if (!_clickEmptyEvent && text.empty()) return false;
    auto* field = InputField();
    auto* keyboard = field ? field->touchScreenKeyboard() : nullptr;
    if (keyboard && keyboard->status() == platform::TouchScreenKeyboard::Status::Done) return true;
    // A hardware keyboard has no Done key: its Enter confirms.
    return platform::Input::GetKeyDown(platform::KeyCode::Return);
}

void InputFieldTool::OnEndEdit(const std::string& text) {
    if (CheckEnter(text)) {
        _OnEndEditor.Invoke(text);
    } else {
        _OnCancel.Invoke(text);
    }
    // Comes in addition to the confirm or cancel event, after it.
    if (_checkEmpty && text.empty()) _OnEmptyEditor.Invoke();
}
