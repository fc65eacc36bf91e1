/*
 * Builds the language buttons from the built-in list or a server answer, and handles the choice of
 * a language. Both sources fill their buttons through SetBtnValue, and IsGetLanguage records that
 * a list has been read, which GetAPI waits for. A button lights itself by comparing its code with
 * the stored one. Close resets the flag but leaves the buttons in place; OnDestroyLanguageBtn
 * removes them.
 */
#include "content/SelectLanguagePanel.h"

#include "content/I18n.h"
#include "content/LanguageDec.h"
#include "content/MultiLanguageParameters.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "net/http/RpcServices.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "services/push/FirebaseProxy.h"

namespace {

// Empty without a SystemProxy, in which case no button that has a code is lit.
std::string SelectLanguageStoredCode() {
    return SystemProxy::IsExist() ? SystemProxy::Instance()->LanguageCode() : std::string();
}

}  // namespace

// ---- the panel ----

void SelectLanguagePanelAPI::GetLanguageListParameter() {
    // A missing list counts as an empty one: the panel still opens, but no button is added.
    for (VexloSystemLanguage language :
         MultilanguageManager::GetLanguageList().value_or(std::vector<VexloSystemLanguage>{}))
        SetBtnValue(LanguageDec::LanguageCode(language),
                    MultilanguageManager::GetLanguageServerKey(language).value_or(""));
    IsGetLanguage = true;
    _OpenPanel.Invoke();
}

void SelectLanguagePanelAPI::StartGetAPI() {
    StartCoroutine(GetAPI());
}

platform::Routine SelectLanguagePanelAPI::GetAPI() {
    // The request has to go out before the wait, which ends as soon as the requester carries none.
    GetLanguageListAPI();
    // A failed request leaves the panel closed; the wait ends with the request.
    platform::Ref<RpcRequester> requester = _RpcRequester;
    co_await platform::WaitUntil{
        [this, requester] { return IsGetLanguage || !requester || !requester->IsCarryingRequest(); }};
    if (IsGetLanguage) _OpenPanel.Invoke();
}

void SelectLanguagePanelAPI::GetLanguageListAPI() {
    if (!_RpcRequester) return;
    platform::Ref<SelectLanguagePanelAPI> self(this);
    _RpcRequester->Request(
        kLanguageListPath, platform::Json::object(),
        [self](const platform::Json& answer) {
            // The answer may arrive after the panel is gone, hence the test of self. An answer
            // without a list does not set the flag.
            if (self && self->ReadLanguageList(answer)) self->IsGetLanguage = true;
        },
        [](const ErrorInfo& error) { Debug::LogFormat("Code: {0} Message{1}", error.Code, error.Message); });
}

bool SelectLanguagePanelAPI::ReadLanguageList(const platform::Json& answer) {
    // An answer that is not an object gets end() here, and the check below tests the type before
    // it looks at the iterator.
    auto data = answer.is_object() ? answer.find("data") : answer.end();
    if (!answer.is_object() || data == answer.end() || !data->is_array()) {
        Debug::LogErrorFormat("[LOG ERROR] {0}: the answer holds no language list \"data\"", kLanguageListPath);
        return false;
    }
    const int32_t count = static_cast<int32_t>(data->size());
    // With InitialCount 3, five entries grow the frame by two button heights; three or fewer leave
    // its size as it is.
    if (count > InitialCount) BorderResize(count - InitialCount);
    for (const platform::Json& entry : *data) {
        auto code = entry.is_object() ? entry.find("code") : entry.end();
        if (!entry.is_object() || code == entry.end() || !code->is_string() || code->get<std::string>().empty()) {
            Debug::LogErrorFormat("[LOG ERROR] {0}: a language without \"code\" is left out", kLanguageListPath);
            continue;
        }
        auto name = entry.find("name");
        // The name is optional: a missing one, or one that is not a string, becomes empty. The
        // caption does not suffer, as ShowValue looks it up by code.
        SetBtnValue(code->get<std::string>(), name != entry.end() && name->is_string() ? name->get<std::string>() : "");
    }
    return true;
}

void SelectLanguagePanelAPI::SetBtnValue(const std::string& code, const std::string& name) {
    if (!LayoutRoot) return;
    platform::SceneObject* button = nullptr;
    // The sample is cloned only when no pool exists. If an existing pool yields no button, the
    // language is left out.
    if (GameObjectPool::IsExist()) {
        button = GameObjectPool::Instance()->GetGameObject(kButtonPoolName, LayoutRoot.get(), LayoutRoot.get());
    } else if (LanguageBtnSample) {
        button = platform::Object::Instantiate(LanguageBtnSample.get(), LayoutRoot.get());
    }
    auto* text = button ? button->GetComponent<SelectLanguageBtnText>() : nullptr;
    if (!text) return;
    // The button goes by its code, so that a play can tap it.
    button->setName(code);
    text->Name = name;
    text->SystemCode = code;
    // ShowValue reads SystemCode, so the code is set first. The button is switched on last, when
    // its caption and highlight are in place.
    text->ShowValue();
    button->SetActive(true);
}

void SelectLanguagePanelAPI::BorderResize(int32_t count) {
    if (!MainBorder || count <= 0) return;
    const platform::RectTransform* sample =
        LanguageBtnSample ? platform::RectTransform::Of(LanguageBtnSample.get()) : nullptr;
    // Without a sample a button counts as 0 high, and the frame gets its own height.
    const float height = sample ? sample->sizeDelta().y : 0.0f;
    // The frame grows from its own height, so that opening the list again does not grow it further.
    if (!_borderHeight) _borderHeight = MainBorder->sizeDelta().y;
    platform::Vector2 size = MainBorder->sizeDelta();
    // With an own height of 200, buttons 40 high and a count of 2, the frame becomes 280, on the
    // first opening and on later ones.
    size.y = *_borderHeight + height * static_cast<float>(count);
    MainBorder->setSizeDelta(size);
}

void SelectLanguagePanelAPI::Close() {
    IsGetLanguage = false;
    _ClosePanel.Invoke();
}

void SelectLanguagePanelAPI::OnDestroyLanguageBtn() {
    if (!LayoutRoot) return;
    // Counts down so that the indices still to come stay valid if a child leaves the list at once.
    // Each button is hidden first, so it does not show should its destruction come later.
    for (int i = LayoutRoot->childCount() - 1; i >= 0; --i) {
        platform::Transform* child = LayoutRoot->GetChild(i);
        if (child && child->sceneObject()) {
            child->sceneObject()->SetActive(false);
            platform::Object::Destroy(child->sceneObject());
        }
    }
}

// ---- a language button ----

void SelectLanguageBtnText::ShowValue() {
    _BtnText.Invoke(MultilanguageManager::GetMultiLanguageData(SystemCode));
    HighLight();
}

void SelectLanguageBtnText::HighLight() {
    const bool current = SelectLanguageStoredCode() == SystemCode;
    // Both events are raised on each call with opposite values, so a button that is no longer
    // current also gets its highlight turned off.
    _OnHightLightEvent.Invoke(current);
    _OnOtherSystemCodeEvent.Invoke(!current);
}

// Stores and saves the code before the text table is reset, so that a table loaded afterwards can
// go by the new language. It does not restart anything itself; ReStartGame is a separate call.
void SelectLanguageBtnText::ClickChangeLanguage() {
    if (SystemProxy::IsExist()) {
        SystemProxy::Instance()->LanguageCode(SystemCode);
        SystemProxy::Instance()->SaveService();
    }
    Mgl::I18n::reInit();
    // Start-up subscribes the topics again, in the new language.
    FirebaseProxy::unSubscribe();
}

void SelectLanguageBtnText::ReStartGame() {
    rpc_services::RestartAtBoot();
}

// ---- layout report ----

void UISizeModify::Init() {
    // Without the reference rectangle there is nothing to measure, and nothing is logged.
    if (!ModifyReferenceRest1) return;
    Debug::LogFormat("preferred height {0}, height {1}",
                     platform::LayoutUtility::GetPreferredHeight(ModifyReferenceRest1.get()),
                     ModifyReferenceRest1->rect().height);
}
