// InputFieldTool: tells how the player left an input field. When editing ends, _OnEndEditor gets the text
// if the edit was confirmed and _OnCancel otherwise; with _checkEmpty on, an empty text also raises
// _OnEmptyEditor. An edit is confirmed when the on-screen keyboard closed with Done, or, on a build with
// a hardware keyboard (the desktop window), when Enter went down in the frame the edit ended. An empty
// text never confirms unless _clickEmptyEvent is on.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/ui/InputField.h"

class InputFieldTool : public platform::Component {
  public:
    // ---- scene data ----
    std::shared_ptr<platform::TouchScreenKeyboard> _mobileKey;  // never assigned
    platform::Ref<platform::InputField> _InputField;            // found on this object at first use
    StringEvent _OnEndEditor;
    Event<> _OnEmptyEditor;
    StringEvent _OnCancel;
    bool _clickEmptyEvent = false;
    bool _checkEmpty = false;

    // ---- reading ----
    platform::InputField* InputField();
    const std::shared_ptr<platform::TouchScreenKeyboard>& MobileKey() const { return _mobileKey; }

    // ---- operations ----
    // Whether the end of editing with this text counts as confirmed.
    bool CheckEnter(const std::string& text);
    void OnInputEvent() {}

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnEndEdit(const std::string& text);
    std::optional<int> endEditListener_;
};
