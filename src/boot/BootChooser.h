// The tester builds' server and bundle chooser of the boot screen: one button per server type of the gate
// document (or an API base typed by hand), and the source of the older pipeline's bundles ("rd", "prod"
// or "local"). A typed API base is taken only when it passes the gate's check (https, or http to the
// loopback address), so that no token goes to an unencrypted server. The boot sequence sets the server
// type and the bundle source to "prod" itself later on.
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/text/Color.h"

class BootParameter;
class GateData;
namespace platform {
class InputField;
class SceneObject;
class Text;
class Transform;
}  // namespace platform

class BootChooseServerPanel : public platform::Component {
  public:
    std::string _ButtonPoolName;
    platform::Ref<platform::Transform> ItemRoot;
    platform::Ref<platform::SceneObject> _ButtonSample;  // cloned when the scene has no object pool
    Event<> _OpenPanel;
    Event<> _ClosePanel;

    void OpenPanel();
    void ClosePanel();

  private:
    platform::Routine GateSetItem();
    void ReturnButtons();
};

class BootChooseItem : public platform::Component {
  public:
    int32_t ServerIndex = 0;
    std::string ServerType;
    platform::Ref<platform::Text> _text;
    platform::Ref<platform::InputField> _inputField;
    Event<> _OnGiveServer;
    platform::Color _color;
    platform::Color _textColor;
    std::string _title;

    void Initial(const GateData& data, int32_t index);
    void Initial(const std::string& text, int32_t index) { Initial(text, index, text); }
    void Initial(const std::string& text, int32_t index, const std::string& type);
    void Click();
    // False (with an alert) when the typed base is not https or loopback http.
    bool SpecificUriClick();
};

class BootChooseBundlePanel : public platform::Component {
  public:
    Event<> _OpenBundlePanel;
    Event<> _CloseBundlePanel;

    void OpenPanel();
    void ClosePanel() { _CloseBundlePanel.Invoke(); }
    void OnSelectBundleName(const std::string& name);
};

#endif  // GLIX_TESTER_TOOLS
