// The language choice: SelectLanguagePanelAPI lists one button per language (the app's own list, or in
// its server variant the list that "setting.getLanguageList" answers), and SelectLanguageBtnText is each
// button: its caption is the text of its code, it is lit when its code is the stored one, and a tap
// stores the code, drops the text table, unsubscribes the push topics and restarts at the boot scene,
// which loads the table of the new language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcRequester;
namespace platform {
class RectTransform;
class SceneObject;
}  // namespace platform

class SelectLanguagePanelAPI : public platform::Component {
  public:
    static constexpr const char* kLanguageListPath = "setting.getLanguageList";
    static constexpr const char* kButtonPoolName = "LanguageBtn(Sample)";

    // ---- fields ----
    platform::Ref<platform::RectTransform> MainBorder;
    platform::Ref<platform::RectTransform> LayoutRoot;
    platform::Ref<platform::SceneObject> LanguageBtnSample;  // its height sizes the frame
    int32_t InitialCount = 3;                                // buttons the frame holds as it is
    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OpenPanel;
    Event<> _ClosePanel;
    bool IsGetLanguage = false;

    // ---- the app's own list ----
    void Open() { GetLanguageListParameter(); }
    void GetLanguageListParameter();

    // ---- the server's list ----
    void StartGetAPI();
    platform::Routine GetAPI();
    void GetLanguageListAPI();
    // The buttons of an answer of "setting.getLanguageList"; false (logged) when it holds no list.
    bool ReadLanguageList(const platform::Json& answer);

    void SetBtnValue(const std::string& code, const std::string& name);
    void BorderResize(int32_t count);
    void Close();
    void OnDestroyLanguageBtn();

  private:
    std::optional<float> _borderHeight;  // the frame's height before its first resize
};

class SelectLanguageBtnText : public platform::Component {
  public:
    std::string Name;        // the language's server key, or the name the server sends
    std::string SystemCode;  // the lower-case language code ("tw")
    StringEvent _BtnText;
    BoolEvent _OnHightLightEvent;
    BoolEvent _OnOtherSystemCodeEvent;

    const std::string& LanguageName() const { return Name; }
    void ShowValue();
    void HighLight();
    void ClickChangeLanguage();
    void ReStartGame();
};

// Writes the preferred and the actual height of its reference rectangle to the debug log; it changes no
// layout.
class UISizeModify : public platform::Component {
  public:
    platform::Ref<platform::RectTransform> OutsideRest;
    platform::Ref<platform::RectTransform> ModifyRest1;
    platform::Ref<platform::RectTransform> ModifyRest2;
    platform::Ref<platform::RectTransform> ModifyReferenceRest1;
    platform::Ref<platform::RectTransform> ModifyReferenceRest2;

    void Init();

  protected:
    void Start() override { Init(); }
};
